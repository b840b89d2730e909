#pragma once
// Time-stamped trace lines for modules whose switch in Debug_Flags is on.
// Callers test their switch first. Writing never throws into the code that
// traced a line: a log that cannot be written loses the line, nothing else.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The game's buffered log lines; never created by this program.
struct TDebug_Log_Buffer {
    bool Log_Buffering = false;
    int32_t Log_Line_Count = 0;
    std::array<std::string, 101> Log_Lines; // 1..100
};
extern std::unique_ptr<TDebug_Log_Buffer> Debug_Log_Buffer;

// "backup/KZ7Game_Log.txt" below the program's folder.
std::string Debug_Log_File();
// "yy.mm.dd hh.mm.ss <tick> <text>", appended to the log (Module is not used).
void Write_Debug_Log(int Module, const std::string& Text);
// Adds a buffered line; writes all 100 and empties the buffer when full.
void Log_Buffer_Add(TDebug_Log_Buffer& Buffer, uint32_t Tick, const std::string& Text,
                    double Game_Time_MS);
// Where buffered lines take the game time from (the game's main form while
// it exists); null, the default, gives 0.
void Set_Game_Time_Source(std::function<double()> Source);
// Milliseconds since the machine started, wrapping at 2^32.
uint32_t Tick_Count();

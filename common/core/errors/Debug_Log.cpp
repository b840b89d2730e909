/*
 * Writes debug lines to a log file under the program folder, either one at a time or through a
 * buffer of 100 lines. Write_Debug_Log chooses the path. While Debug_Log_Buffer exists and is
 * buffering, lines gather with the game time from the source given to Set_Game_Time_Source.
 * Otherwise each line is stamped and appended at once.
 */
#include "core/errors/Debug_Log.h"

#include "core/files/File_System.h"
#include "core/text/Decimal_Digits.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <time.h>

std::unique_ptr<TDebug_Log_Buffer> Debug_Log_Buffer;

namespace {

std::string Time_Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%y.%m.%d %H.%M.%S", &local);
    return buf;
}

// Appends the lines; a failure drops them rather than disturbing the caller.
void Append_Lines(const std::string* first, const std::string* last) noexcept {
    try {
        const std::string path = Debug_Log_File();
        std::error_code ec;
        std::filesystem::create_directories(Extract_File_Folder(path), ec);
        std::ofstream log(path, std::ios::app | std::ios::binary);
        // Stops at the first failed write; the folder is created first since it may not exist yet.
        for (const std::string* line = first; line != last && log; ++line) log << *line << '\n';
    } catch (...) {
    }
}

std::function<double()>& Game_Time_Source() {
    static std::function<double()> source;
    return source;
}

} // namespace

void Set_Game_Time_Source(std::function<double()> Source) { Game_Time_Source() = std::move(Source); }

std::string Debug_Log_File() { return Program_Folder() + "backup/KZ7Game_Log.txt"; }

uint32_t Tick_Count() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Milliseconds of a monotonic clock cut to 32 bits, so the count wraps about every 49.7 days.
    return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u +
                                 static_cast<uint64_t>(ts.tv_nsec) / 1000000u);
}

void Write_Debug_Log(int, const std::string& Text) {
    try {
        if (Debug_Log_Buffer && Debug_Log_Buffer->Log_Buffering) {
            Log_Buffer_Add(*Debug_Log_Buffer, Tick_Count(), Text,
                           Game_Time_Source() ? Game_Time_Source()() : 0.0);
            return;
        }
        const std::string line = Time_Stamp() + " " + std::to_string(Tick_Count()) + " " + Text;
        Append_Lines(&line, &line + 1);
    } catch (...) {
    }
}

void Log_Buffer_Add(TDebug_Log_Buffer& Buffer, uint32_t, const std::string& Text,
                    double Game_Time_MS) {
    // Slots run from 1 to 100; a count outside 0..99 starts over at slot 1.
    if (Buffer.Log_Line_Count < 0 || Buffer.Log_Line_Count >= 100) Buffer.Log_Line_Count = 0;
    ++Buffer.Log_Line_Count;
    Buffer.Log_Lines[static_cast<size_t>(Buffer.Log_Line_Count)] =
        Time_Stamp() + " " + Fixed_Text(To_Decimal(Game_Time_MS, 18, 4), 4, false, false) + " " +
        Text;
    // The 100th line flushes all 100 slots in order and starts the buffer over; until then the
    // buffered lines stay only in memory.
    if (Buffer.Log_Line_Count == 100) {
        Append_Lines(&Buffer.Log_Lines[1], &Buffer.Log_Lines[1] + 100);
        Buffer.Log_Line_Count = 0;
    }
}

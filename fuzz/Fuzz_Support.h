#pragma once
// What every fuzz target shares: the sample game's data set up once, a
// scratch file to hand bytes to readers that take a file name, and a quiet
// report presenter so that error lists cost no terminal output.

#include <cstddef>
#include <cstdint>
#include <string>

// Sets Base_Folder, Path_Settings and, with Load_Text_Table, Main_Strings to
// the fuzz build's sample game; aborts when the text table does not load.
void Fuzz_Setup_Game_Data(bool Load_Text_Table = true);

// Writes the bytes to this process's scratch file and returns its path.
const std::string& Fuzz_Write_Input(const uint8_t* Data, size_t Size);

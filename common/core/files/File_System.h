#pragma once
// File access for game data written on any system: "\" inside a name is a
// folder separator, and a path that does not exist as written is found by
// matching each component without regard to case.

#include "core/text/Text_Helpers.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Turns every "\" into "/".
std::string Native_Path(std::string_view Path);
// The existing path that Path names, matching components without regard to
// case where the exact name is absent; Path itself (native) when none exists.
std::string Resolve_Path(std::string_view Path);
bool File_Exists(std::string_view Name);
// True when both paths name one existing file (also through links or a
// different spelling of the same folder).
bool Same_Existing_File(const std::string& A, const std::string& B);
// The file's lines; a line ends at CR, LF or CR LF. Raises EFile_Error when
// the file cannot be opened or read.
TString_List Read_Text_Lines(std::string_view Path);
// Folder part of Path, ending in "/" (empty when Path has no folder).
std::string Extract_File_Folder(std::string_view Path);
std::string Extract_File_Name(std::string_view Path);
// The folder holding the running program, ending in "/".
std::string Program_Folder();
// Tests place the program elsewhere; an empty text returns to the real folder.
void Set_Program_Folder(std::string_view Folder);
// Writes all Count bytes to the descriptor, going on after partial writes and
// interruptions; False on any other failure.
bool Write_All_Bytes(int Fd, const uint8_t* Bytes, size_t Count);

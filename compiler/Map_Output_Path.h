#pragma once
// Where a compile writes its compiled map.

#include <string>

// Folder + the file-name part of Map_File, in which every text (310, 5) is
// replaced by text (310, 6), ignoring case. Only the file name is changed:
// a folder whose name happens to hold text (310, 5) stays as it is.
std::string Compiled_Map_Path(const std::string& Map_File, const std::string& Folder);

// True when both paths name one existing file (also through links or a
// different spelling of the same folder).
bool Same_Existing_File(const std::string& A, const std::string& B);

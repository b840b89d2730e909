#pragma once
// Where a compile writes its compiled map.

#include <string>

// Folder + the file-name part of Map_File, in which every text (310, 5) is
// replaced by text (310, 6), ignoring case. Only the file name is changed:
// a folder whose name happens to hold text (310, 5) stays as it is.
std::string Compiled_Map_Path(const std::string& Map_File, const std::string& Folder);

#include "Map_Output_Path.h"

#include "Datafile_Main_Strings.h"
#include "File_System.h"
#include "Text_Helpers.h"

#include <filesystem>
#include <system_error>

std::string Compiled_Map_Path(const std::string& Map_File, const std::string& Folder) {
    const std::string name = Replace_Substring(Extract_File_Name(Native_Path(Map_File)),
                                               Main_Text(310, 5), Main_Text(310, 6),
                                               Replace_All | Replace_Ignore_Case);
    return Folder + name;
}

bool Same_Existing_File(const std::string& A, const std::string& B) {
    std::error_code error;
    const bool same = std::filesystem::equivalent(Native_Path(A), Native_Path(B), error);
    return !error && same;
}

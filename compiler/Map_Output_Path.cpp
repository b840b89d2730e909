/*
 * Builds the compiled map's path by rewriting only the file-name part of the map path. Folder is
 * prefixed as given and no separator is added, so Folder must end with its own.
 */
#include "Map_Output_Path.h"

#include "core/files/File_System.h"
#include "core/text/Text_Helpers.h"
#include "core/text_table/Datafile_Main_Strings.h"

std::string Compiled_Map_Path(const std::string& Map_File, const std::string& Folder) {
    const std::string name = Replace_Substring(Extract_File_Name(Native_Path(Map_File)),
                                               Main_Text(310, 5), Main_Text(310, 6),
                                               Replace_All | Replace_Ignore_Case);
    return Folder + name;
}

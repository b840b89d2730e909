#pragma once
// The common ending of every rules-data load: run the loader and, when it
// collected any error line, show them all under Title and answer False.

#include "core/errors/Error_Report.h"
#include "core/errors/Errors.h"
#include "core/text_data/Data_File_Loader.h"
#include "rules/formula/Datafile_Formula_List.h"

#include <string>

inline bool Run_Rules_File_Load(TData_File_Loader& Loader, const std::string& Title,
                                const std::string& Shown_Path) {
    Loader.Load();
    if (Loader.Get_Errors().empty()) return true;
    Show_Data_File_Errors(Loader.Get_Errors(), Title, Shown_Path);
    return false;
}

// A required formula field of the loader's current record: the index of the
// named or inline formula in Formula_List (0 when missing or bad, reported
// through the loader). Without a formula list the load fails.
inline int32_t Read_Formula_Index(TData_File_Loader& Loader, const std::string& Field) {
    if (!Formula_List) throw EStarhold_Error("No formula list is loaded");
    return Formula_List->Read_Formula_Field(Field, Loader.Make_Callbacks(), true);
}

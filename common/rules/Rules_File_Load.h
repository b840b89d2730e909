#pragma once
// The common ending of every rules-data load: run the loader and, when it
// collected any error line, show them all under Title and answer False.

#include "Data_File_Loader.h"
#include "Error_Report.h"

#include <string>

inline bool Run_Rules_File_Load(TData_File_Loader& Loader, const std::string& Title,
                                const std::string& Shown_Path) {
    Loader.Load();
    if (Loader.Get_Errors().empty()) return true;
    Show_Data_File_Errors(Loader.Get_Errors(), Title, Shown_Path);
    return false;
}

// A required formula field of the loader's current record: the index of the
// named or inline formula. Until the formula list is available the field is
// only checked for presence and answers 0 (no formula).
inline int32_t Read_Formula_Index(TData_File_Loader& Loader, const std::string& Field) {
    std::string value;
    Loader.Find_Field(Field, value, true);
    return 0;
}

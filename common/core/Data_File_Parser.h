#pragma once
// Splits a text data file into records of named fields. Reading starts after
// the first line holding "*BEGIN*" (the two lines after it are skipped) and
// stops at a line holding "*END*"; a line with ":=" is a field, a line with
// "//" but no ":=" a comment, and any other line ends a record.

#include "Text_Helpers.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Field names of one record, upper-cased, each with the index of its value.
using TField_Names = std::unordered_map<std::string, int32_t>;

class TData_File_Parser {
public:
    // Reads the whole file and finds its start; raises EFile_Error when the
    // file cannot be read. "Cannot find *BEGIN*" goes to Errors.
    TData_File_Parser(std::string File_Name, TString_List& Errors);

    // Reads the next record; False when no field was left.
    bool Read_Record(TField_Names& Names, TString_List& Values);
    bool At_End() const { return End_Reached; }

    std::string File_Name;
    bool End_Reached = false;
    std::string Current_Line;
    std::string Field_Name;
    std::string Field_Value;
    int32_t Next_Line = 1;

private:
    void Find_Begin();
    void Read_Line();

    std::string Text;                    // the whole file, as read
    std::vector<std::string_view> Lines; // views into Text
    TString_List& Errors;
};

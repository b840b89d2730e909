#pragma once
// Splits a text data file into records of named fields. Reading starts after
// the first line holding "*BEGIN*" (the two lines after it are skipped) and
// stops at a line holding "*END*"; a line with ":=" is a field, a line with
// "//" but no ":=" a comment, and any other line ends a record.

#include "Text_Helpers.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Field names compared without regard to case, found by any text without
// building an upper-cased copy.
struct TField_Name_Hash {
    using is_transparent = void;
    size_t operator()(std::string_view Name) const;
};
struct TField_Name_Equal {
    using is_transparent = void;
    bool operator()(std::string_view A, std::string_view B) const { return Same_Text(A, B); }
};
// Field names of one record, as first written, each with the index of its value.
using TField_Names = std::unordered_map<std::string, int32_t, TField_Name_Hash, TField_Name_Equal>;

class TData_File_Parser {
public:
    // Opens the file and finds its start; raises EFile_Error when the file
    // cannot be opened or read. "Cannot find *BEGIN*" goes to Errors.
    TData_File_Parser(std::string File_Name, TString_List& Errors);

    // Reads the next record; False when no field was left. A read failure
    // raises EFile_Error.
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
    // The file's next line without its end (CR, LF or the pair); False past
    // the last. The view holds until the next call.
    bool Next_Text_Line(std::string_view& Line);
    void Fill_Buffer();

    // The file is read a block at a time and its lines are handed on as they
    // are met: a map of any size costs one block, not the whole file.
    std::ifstream In;
    std::string Path;
    std::vector<char> Buffer;
    size_t Position = 0, Filled = 0;
    bool File_Ended = false;
    // A line that runs over the end of a block is gathered here.
    std::string Carried;
    bool Carried_Handed_On = false;
    // A CR ended the last block: a LF opening the next belongs to it.
    bool Skip_Line_Feed = false;
    TString_List& Errors;
};

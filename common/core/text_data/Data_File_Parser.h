#pragma once
// Splits a text data file into records of named fields. Reading starts after
// the first line holding "*BEGIN*" (the two lines after it are skipped) and
// stops at a line holding "*END*"; a line with ":=" is a field, a line with
// "//" but no ":=" a comment, and any other line ends a record.

#include "core/text/Text_Helpers.h"
#include "core/text_data/Data_Record.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

class TData_File_Parser {
public:
    // Opens the file and finds its start; raises EFile_Error when the file
    // cannot be opened or read. "Cannot find *BEGIN*" goes to Errors.
    TData_File_Parser(std::string File_Name, TString_List& Errors);

    // Reads the next record into Record (cleared first); False when no field
    // was left. A read failure raises EFile_Error.
    bool Read_Record(TData_Record& Record);
    bool At_End() const { return End_Reached; }
    // True once the file's last block is read: the rest of the file is in
    // memory, and no more of it comes from the disk.
    bool Read_To_End() const { return File_Ended || In.eof(); }

    std::string File_Name;
    bool End_Reached = false;
    int32_t Next_Line = 1;

private:
    enum class TLine_Kind { Field, Comment, Other, End };
    void Find_Begin();
    // The next line's kind; a field's trimmed name and value hold until the
    // next read.
    TLine_Kind Read_Line(std::string_view& Name, std::string_view& Value);
    // The file's next line without its end (CR, LF or the pair); False past
    // the last. The view holds until the next call.
    bool Next_Text_Line(std::string_view& Line);
    void Fill_Buffer();
    // Where the block's next line end (CR or LF) from Position stands;
    // Filled when none.
    size_t Line_End_At();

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
    // The block's next CR and next LF from where they were last looked for
    // (Filled: none), known until passed: a file that ends its lines with one
    // of the two is not searched to the block's end for the other per line.
    size_t CR_At = 0, LF_At = 0;
    bool Ends_Known = false;
    TString_List& Errors;
};

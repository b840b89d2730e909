/*
 * Reads a whole data file into one string, splits it into line views, and then hands out records.
 * The constructor finds the start, and each Read_Record call pulls lines through Read_Line until a
 * record ends. Next_Line is a 1-based index into Lines that all three steps share. Once
 * End_Reached is set, no more lines are read.
 */
#include "Data_File_Parser.h"

#include "Errors.h"
#include "File_System.h"

#include <fstream>
#include <iterator>

namespace {
bool Contains(std::string_view line, std::string_view what) {
    return line.find(what) != std::string_view::npos;
}
} // namespace

TData_File_Parser::TData_File_Parser(std::string File_Name_, TString_List& Errors_)
    : File_Name(std::move(File_Name_)), Errors(Errors_) {
    // The file is kept as one block with the lines as views into it: a large
    // map costs little more than its own size.
    const std::string path = Resolve_Path(File_Name);
    std::ifstream in(path, std::ios::binary);
    if (!in || !File_Exists(path)) throw EFile_Error("Cannot open file \"" + path + "\"");
    Text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) throw EFile_Error("Cannot read file \"" + path + "\"");

    Lines.reserve(10000);
    const std::string_view text = Text;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        Lines.push_back(text.substr(start, i - start));
        // A CR LF pair counts as one line end, while a lone CR or LF each ends a line: "a\r\nb\rc"
        // gives a, b and c.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // A last line without an end is kept; an empty file gives no lines, so Find_Begin reports the
    // missing *BEGIN*.
    if (start < text.size()) Lines.push_back(text.substr(start));
    Find_Begin();
}

void TData_File_Parser::Find_Begin() {
    while (true) {
        // An *END* met before any *BEGIN* also counts as no start.
        if (static_cast<size_t>(Next_Line) > Lines.size() ||
            Contains(Lines[static_cast<size_t>(Next_Line - 1)], "*END*")) {
            End_Reached = true;
            Errors.push_back("Cannot find *BEGIN*");
            return;
        }
        const std::string_view line = Lines[static_cast<size_t>(Next_Line - 1)];
        ++Next_Line;
        if (Contains(line, "*BEGIN*")) {
            Next_Line += 2;
            return;
        }
    }
}

void TData_File_Parser::Read_Line() {
    if (static_cast<size_t>(Next_Line) > Lines.size()) {
        End_Reached = true;
        return;
    }
    const std::string_view line = Lines[static_cast<size_t>(Next_Line - 1)];
    Current_Line.assign(line);
    ++Next_Line;
    if (Contains(line, "*END*")) {
        End_Reached = true;
        return;
    }
    // Only the first ":=" splits, so a value may itself hold ":=".
    const size_t p = line.find(":=");
    if (p != std::string_view::npos) {
        Field_Name = Trim_Text(line.substr(0, p));
        Field_Value = Trim_Text(line.substr(p + 2));
    } else if (Contains(line, "//")) {
        Field_Name = "//";
        Field_Value.clear();
    } else {
        Field_Name.clear();
        Field_Value.clear();
    }
}

bool TData_File_Parser::Read_Record(TField_Names& Names, TString_List& Values) {
    Names.clear();
    Values.clear();
    bool field_read = false;
    do {
        Field_Name.clear();
        if (!End_Reached) Read_Line();
        // A field named "//" is ignored like a comment. Names are upper-cased, so a repeated name
        // maps to its last value while Values keeps both.
        if (!Field_Name.empty() && !Same_Text(Field_Name, "//")) {
            Values.push_back(Field_Value);
            Names[Upper_Case_Text(Field_Name)] = static_cast<int32_t>(Values.size() - 1);
            field_read = true;
        }
    } while (!End_Reached && !(field_read && Field_Name.empty()));
    return !Names.empty();
}

/*
 * Reads a text data file in blocks of 64 KiB, splits it into lines at CR, LF or CR LF (even a CR
 * LF split between two blocks), and groups "name := value" lines into records. The constructor
 * opens the file and moves past the "*BEGIN*" line and the two lines after it. Each Read_Record
 * call then fills one record, and "*END*" or the file's end stops all further reading. A line is
 * handed out as a view into Buffer, or into Carried when it spans blocks; either view holds only
 * until the next line is read.
 */
#include "core/text_data/Data_File_Parser.h"

#include "core/errors/Errors.h"
#include "core/files/File_System.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {
bool Contains(std::string_view line, std::string_view what) {
    return line.find(what) != std::string_view::npos;
}

constexpr size_t Block_Size = size_t{1} << 16;
} // namespace

TData_File_Parser::TData_File_Parser(std::string File_Name_, TString_List& Errors_)
    : File_Name(std::move(File_Name_)), Path(Resolve_Path(File_Name)), Errors(Errors_) {
    std::error_code ec;
    // A folder opens as a stream too; only a file is read.
    if (!std::filesystem::is_regular_file(Path, ec))
        throw EFile_Error("Cannot open file \"" + Path + "\"");
    In.open(Path, std::ios::binary);
    if (!In) throw EFile_Error("Cannot open file \"" + Path + "\"");
    Buffer.resize(Block_Size);
    Find_Begin();
}

void TData_File_Parser::Fill_Buffer() {
    In.read(Buffer.data(), static_cast<std::streamsize>(Buffer.size()));
    if (In.bad()) throw EFile_Error("Cannot read file \"" + Path + "\"");
    Filled = static_cast<size_t>(In.gcount());
    Position = 0;
    Ends_Known = false;
    if (Filled == 0) File_Ended = true;
    if (Skip_Line_Feed && Filled > 0) {
        if (Buffer[0] == '\n') Position = 1;
        Skip_Line_Feed = false;
    }
}

size_t TData_File_Parser::Line_End_At() {
    // Returns Filled when the character does not occur in the rest of the block.
    const auto find = [this](char C) {
        const void* at = std::memchr(Buffer.data() + Position, C, Filled - Position);
        return at ? static_cast<size_t>(static_cast<const char*>(at) - Buffer.data()) : Filled;
    };
    // Each found end is kept until Position passes it, so lines ending in LF alone do not rescan
    // the block for a CR every time. For "a\nb\n" the first call finds LF at 1 and CR at Filled
    // (4); the next, from Position 2, rescans only the LF and finds 3.
    if (!Ends_Known || CR_At < Position) CR_At = find('\r');
    if (!Ends_Known || LF_At < Position) LF_At = find('\n');
    Ends_Known = true;
    return std::min(CR_At, LF_At);
}

bool TData_File_Parser::Next_Text_Line(std::string_view& Line) {
    // The previous line may have viewed Carried, so it is cleared only now.
    if (Carried_Handed_On) {
        Carried.clear();
        Carried_Handed_On = false;
    }
    while (true) {
        const char* const begin = Buffer.data() + Position;
        const char* const end = Buffer.data() + Filled;
        const char* const stop = Buffer.data() + Line_End_At();
        if (stop != end) {
            const size_t length = static_cast<size_t>(stop - begin);
            if (Carried.empty()) {
                Line = std::string_view(begin, length);
            } else {
                Carried.append(begin, length);
                Line = Carried;
                Carried_Handed_On = true;
            }
            Position += length + 1;
            // A CR ending the block leaves its LF for Fill_Buffer to drop from the next block, so
            // CR LF never counts as two line ends.
            if (*stop == '\r') {
                if (Position < Filled) {
                    if (Buffer[Position] == '\n') ++Position;
                } else {
                    Skip_Line_Feed = true;
                }
            }
            return true;
        }
        // No line end in the rest of the block: the piece is kept and the next block is read.
        Carried.append(begin, static_cast<size_t>(end - begin));
        Position = Filled;
        if (!File_Ended) Fill_Buffer();
        if (File_Ended) {
            // The last line may lack its end.
            if (Carried.empty()) return false;
            Line = Carried;
            Carried_Handed_On = true;
            return true;
        }
    }
}

void TData_File_Parser::Find_Begin() {
    std::string_view line;
    while (true) {
        // Reaching "*END*" before "*BEGIN*" is reported the same way as a file without "*BEGIN*".
        if (!Next_Text_Line(line) || Contains(line, "*END*")) {
            End_Reached = true;
            Errors.push_back("Cannot find *BEGIN*");
            return;
        }
        ++Next_Line;
        if (Contains(line, "*BEGIN*")) {
            // The two lines after "*BEGIN*" are passed over unread, but they still count in
            // Next_Line.
            for (int skipped = 0; skipped < 2 && Next_Text_Line(line); ++skipped) ++Next_Line;
            return;
        }
    }
}

TData_File_Parser::TLine_Kind TData_File_Parser::Read_Line(std::string_view& Name,
                                                          std::string_view& Value) {
    std::string_view line;
    if (!Next_Text_Line(line)) {
        End_Reached = true;
        return TLine_Kind::End;
    }
    ++Next_Line;
    if (Contains(line, "*END*")) {
        End_Reached = true;
        return TLine_Kind::End;
    }
    // Only the first ":=" splits the line, so a value may itself contain ":=".
    const size_t p = line.find(":=");
    if (p != std::string_view::npos) {
        Name = Trim_View(line.substr(0, p));
        Value = Trim_View(line.substr(p + 2));
        // A field without a name ends the record like any other line; one
        // named "//" is a comment.
        if (Name.empty()) return TLine_Kind::Other;
        return Name == "//" ? TLine_Kind::Comment : TLine_Kind::Field;
    }
    // A line without ":=" that holds "//" anywhere counts as a comment.
    return Contains(line, "//") ? TLine_Kind::Comment : TLine_Kind::Other;
}

bool TData_File_Parser::Read_Record(TData_Record& Record) {
    Record.Clear();
    std::string_view name, value;
    // Lines before the first field are passed over; after it, the first line
    // that is neither field nor comment ends the record.
    while (!End_Reached) {
        const TLine_Kind kind = Read_Line(name, value);
        if (kind == TLine_Kind::Field)
            Record.Add(name, value);
        else if (kind == TLine_Kind::Other && !Record.Empty())
            break;
    }
    return !Record.Empty();
}

#pragma once
// TError_Lines: the error lines of one data-file load, kept as pieces in one
// text and put together as a list only when someone reads them. A file that
// lacks most of its keys makes one line per key (thousands for the text
// table), and those lines differ only in the key's name: each is kept as its
// name inside a frame (the text before and after it) that the lines around it
// share. Adding a line allocates nothing of its own, and most loads that fail
// are only counted, never shown line by line.

#include "core/text/Text_Helpers.h"
#include "core/text_data/Data_Record.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class TError_Lines {
public:
    void Clear();
    bool Empty() const { return Line_Count == 0; }
    size_t Count() const { return Line_Count; }
    // Characters of every line together.
    size_t Text_Size() const { return Line_Chars; }
    // Adds one line made of the pieces, in order.
    void Add(std::initializer_list<std::string_view> Pieces);
    void Add(std::string_view Line) { Add({Line}); }
    // The frame of the lines that Add_Framed adds until the next Set_Frame.
    void Set_Frame(std::string_view Before, std::initializer_list<std::string_view> After);
    size_t Frame_Size() const;
    // Adds the line Before + Middle + After of the current frame.
    void Add_Framed(std::string_view Middle);
    // The same with the name's text, which is not copied: Name must outlive
    // the lines. Names met one after another in one array (a loader's fixed
    // list of keys) make one entry together.
    void Add_Framed(const TField_Name& Name) { Add_Framed_Run(&Name, 1, Name.Name.size()); }
    // The lines of Count names of one array from Names on, whose texts are
    // Chars characters together, as Add_Framed of each in turn.
    void Add_Framed_Run(const TField_Name* Names, size_t Count, size_t Chars);
    // Every line in the order added; the list holds until the next change.
    const TString_List& Lines() const;

private:
    // 32-bit places keep the entries small; Text grows past 4 GB never, as
    // the loader's limits end a load long before.
    struct TPiece {
        uint32_t At = 0, Size = 0;
    };
    struct TFrame {
        TPiece Before, After;
    };
    struct TEntry {
        TPiece Text;
        uint32_t Frame;                     // No_Frame for a whole line
        uint32_t Run = 0;                   // lines of Names[0 .. Run - 1], when Names is set
        const TField_Name* Names = nullptr; // else the line's text (or middle) is Text
    };
    static constexpr uint32_t No_Frame = UINT32_MAX;
    TPiece Append(std::string_view Piece);
    std::string_view View(TPiece Piece) const { return {Text.data() + Piece.At, Piece.Size}; }

    std::string Text;
    std::vector<TFrame> Frames;
    std::vector<TEntry> Entries;
    size_t Line_Chars = 0;
    size_t Line_Count = 0;
    mutable TString_List Shown;
    mutable bool Shown_Current = true;
};

/*
 * Stores every line as offsets into one Text. Add and Add_Framed append pieces and push an entry.
 * Set_Frame appends a frame's before and after texts, which later framed entries name by number.
 * Add_Framed_Run records a run of names by pointer. Line_Count and Line_Chars grow with each
 * addition, so Count and Text_Size need no assembly. Lines builds the strings into the mutable
 * Shown only after an addition has cleared Shown_Current.
 */
#include "core/text_data/Error_Lines.h"

#include "core/errors/Checked_Math.h"

void TError_Lines::Clear() {
    Text.clear();
    Frames.clear();
    Entries.clear();
    Line_Chars = 0;
    Line_Count = 0;
    Shown.clear();
    Shown_Current = true;
}

TError_Lines::TPiece TError_Lines::Append(std::string_view Piece) {
    const uint32_t at = Range_Cast<uint32_t>(Text.size());
    const uint32_t end = Range_Cast<uint32_t>(Text.size() + Piece.size());
    Text.append(Piece);
    return {at, end - at};
}

void TError_Lines::Add(std::initializer_list<std::string_view> Pieces) {
    // The pieces are appended back to back, so one piece from the line's start with the summed
    // size covers them all.
    TPiece line{Range_Cast<uint32_t>(Text.size()), 0};
    for (const std::string_view piece : Pieces)
        line.Size += Append(piece).Size;
    Entries.push_back({line, No_Frame});
    Line_Chars += line.Size;
    ++Line_Count;
    Shown_Current = false;
}

void TError_Lines::Set_Frame(std::string_view Before,
                             std::initializer_list<std::string_view> After) {
    const TPiece before = Append(Before);
    TPiece after{Range_Cast<uint32_t>(Text.size()), 0};
    for (const std::string_view piece : After)
        after.Size += Append(piece).Size;
    Frames.push_back({before, after});
}

size_t TError_Lines::Frame_Size() const {
    return Frames.empty() ? 0 : Frames.back().Before.Size + Frames.back().After.Size;
}

void TError_Lines::Add_Framed(std::string_view Middle) {
    // A framed line before any Set_Frame gets an empty frame, so the line is Middle alone.
    if (Frames.empty()) Set_Frame({}, {});
    Entries.push_back({Append(Middle), static_cast<uint32_t>(Frames.size() - 1)});
    Line_Chars += Frame_Size() + Middle.size();
    ++Line_Count;
    Shown_Current = false;
}

void TError_Lines::Add_Framed_Run(const TField_Name* Names, size_t Count, size_t Chars) {
    if (Count == 0) return;
    if (Frames.empty()) Set_Frame({}, {});
    const uint32_t frame = static_cast<uint32_t>(Frames.size() - 1);
    const uint32_t count = Range_Cast<uint32_t>(Count);
    TEntry* last = Entries.empty() ? nullptr : &Entries.back();
    // Names that continue the last run in the same array and frame extend it: Names[3] after a run
    // of Names[0..2] makes Run 4 instead of a new entry.
    if (last && last->Names && last->Frame == frame && last->Names + last->Run == Names)
        last->Run = Checked_Add(last->Run, count);
    else
        Entries.push_back({{}, frame, count, Names});
    // Each name's line carries the frame's text once. Three names of 10 characters in all, under a
    // 5-character frame, add 3 * 5 + 10 = 25.
    Line_Chars += Count * Frame_Size() + Chars;
    Line_Count += Count;
    Shown_Current = false;
}

const TString_List& TError_Lines::Lines() const {
    if (!Shown_Current) {
        Shown.clear();
        Shown.reserve(Line_Count);
        const auto framed = [this](const TFrame& F, std::string_view Middle) {
            std::string& line = Shown.emplace_back();
            line.reserve(F.Before.Size + Middle.size() + F.After.Size);
            line.append(View(F.Before)).append(Middle).append(View(F.After));
        };
        for (const TEntry& e : Entries) {
            if (e.Frame == No_Frame)
                Shown.emplace_back(View(e.Text));
            else if (!e.Names)
                framed(Frames[e.Frame], View(e.Text));
            else
                for (uint32_t i = 0; i < e.Run; ++i)
                    framed(Frames[e.Frame], e.Names[i].Name);
        }
        Shown_Current = true;
    }
    return Shown;
}

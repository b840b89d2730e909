#pragma once
// Every formula of the running game in one list: the named formulas of
// Formulas.txt and each inline formula another data file writes into a
// field. Rules data keep only a formula's index (1..Count; 0 is no formula),
// and compiled maps and saved games refer to formulas through those indices,
// so the numbering is fixed: entries are only appended, a text equal to an
// earlier one ignoring case reuses that entry, and a text that does not
// parse still takes its index.

#include "core/text_data/Data_File_Loader.h"
#include "rules/formula/Datafile_Formula_Line.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class TValue_Writer;
class TValue_Reader;

class TFormula_List {
public:
    TFormula_List();
    ~TFormula_List();
    TFormula_List(const TFormula_List&) = delete;
    TFormula_List& operator=(const TFormula_List&) = delete;

    int32_t Count() const { return static_cast<int32_t>(Entries.size()) - 1; }

    // Index := the entry whose text equals Text ignoring case, or a new entry
    // appended with Name and Text. True when that entry's formula parsed;
    // otherwise Index is 0 and Error holds the parser's message (every time
    // the same text is added again).
    bool Add_Formula(const std::string& Name, const std::string& Text, std::string& Error,
                     int32_t& Index);
    // First index whose name equals Name exactly (case matters); 0 when none.
    int32_t Find_By_Name(const std::string& Name) const;
    // The line of Index in 1..Count; nullptr for any other index.
    TFormula_Line* Get_Formula(int32_t Index) const;
    // Source text and name of Index as added; '' outside 1..Count.
    std::string Get_Text(int32_t Index) const;
    std::string Get_Name(int32_t Index) const;
    // Forgets the entries after the first Keep (0 .. Count), as if they had
    // never been added: for a process that loads the rules once and then
    // reads many files whose inline formulas must not pile up. Nothing may
    // still refer to a forgotten index.
    void Truncate(int32_t Keep);

    // A formula field of the current record of the loader the callbacks are
    // bound to: a formula's name, or an inline formula text (added under the
    // name text (49, 4) + " " + its index). Answers the index; 0 when the
    // field is missing (reported by the loader when Required) or the formula
    // does not parse (reported as a bad value with the parser's message).
    int32_t Read_Formula_Field(const std::string& Field_Name, const TData_File_Callbacks& Callbacks,
                               bool Required);

    // A reference: Boolean present, then text and name when present. An index
    // outside 1..Count is written as absent.
    void Write_Formula_Ref(TValue_Writer& Writer, int32_t Index) const;
    // Reads a reference and adds its text (Add_Formula): the result and
    // Index are Add_Formula's; False with Index 0 when absent. A stream that
    // does not hold a reference raises ERead_Error.
    bool Read_Formula_Ref(TValue_Reader& Reader, int32_t& Index);

private:
    struct TEntry {
        std::unique_ptr<TFormula_Line> Line;
        std::string Text;
        std::string Name;
        bool Parsed = false;
        std::string Error;
    };
    std::vector<TEntry> Entries; // element 0 unused
    // Lower-cased text -> index, and name -> first index: loading many data
    // files adds thousands of formulas, each compared with every earlier one.
    std::unordered_map<std::string, int32_t> By_Text;
    std::unordered_map<std::string, int32_t> By_Name;
};

extern std::unique_ptr<TFormula_List> Formula_List;

// The line of Index in Formula_List; nullptr without the list or the entry.
TFormula_Line* Find_Formula(int32_t Index);

class TFormula_List_Data_File_Loader : public TData_File_Loader {
public:
    using TData_File_Loader::TData_File_Loader;

protected:
    void Process_Record(int32_t Record_Number) override;
};

// Replaces Formula_List by a new list filled from the game's Formulas.txt.
// Errors are shown under the title text (49, 1) and answer False; the list
// then holds what was read.
bool Load_Formula_List();
void Free_Formula_List();

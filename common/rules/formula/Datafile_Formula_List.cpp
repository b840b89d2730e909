/*
 * Keeps every formula of the game in one indexed list and fills it from the formulas data file,
 * from inline formula fields and from saved references. Add_Formula is the only place entries are
 * made: each text, compared lower-cased through By_Text, gets one index for good, and By_Name
 * answers the first index of a name. Read_Formula_Field, Read_Formula_Ref and the loader's
 * Process_Record all go through Add_Formula, so a text met in any of them reuses one entry. The
 * list lives in the global Formula_List, which Load_Formula_List replaces and Free_Formula_List
 * drops.
 */
#include "rules/formula/Datafile_Formula_List.h"

#include "core/errors/Checked_Math.h"
#include "core/errors/Error_Report.h"
#include "core/files/Path_Settings.h"
#include "core/stream/Io.h"
#include "core/text_table/Datafile_Main_Strings.h"

std::unique_ptr<TFormula_List> Formula_List;

// Answers nullptr also while no list exists, before Load_Formula_List or after Free_Formula_List.
TFormula_Line* Find_Formula(int32_t Index) { return Formula_List ? Formula_List->Get_Formula(Index) : nullptr; }

// Element 0 is a placeholder, so Count starts at 0 and real indices start at 1.
TFormula_List::TFormula_List() : Entries(1) {}

TFormula_List::~TFormula_List() = default;

bool TFormula_List::Add_Formula(const std::string& Name, const std::string& Text,
                                std::string& Error, int32_t& Index) {
    Index = 0;
    Error.clear();
    // The index is reserved before the entry exists: Count() + 1 is the index that emplace_back
    // below gives it. When the text is already known, nothing is reserved and found points at the
    // earlier entry.
    const auto [found, added] = By_Text.try_emplace(Lower_Case_Text(Text), Count() + 1);
    if (!added) {
        // A known text answers the earlier entry's outcome and stored parse error without parsing
        // again; the new Name is ignored.
        const TEntry& entry = Entries[found->second];
        if (!entry.Parsed) {
            Error = entry.Error;
            return false;
        }
        Index = found->second;
        return true;
    }
    TEntry& entry = Entries.emplace_back();
    entry.Line = std::make_unique<TFormula_Line>();
    entry.Text = Text;
    entry.Name = Name;
    // Count() is now the new index; try_emplace keeps a name's first index, so a later formula
    // with the same name is reachable only by its index.
    By_Name.try_emplace(Name, Count());
    // The entry and its text mapping stay when parsing fails, so the failed text keeps its index
    // and each later Add_Formula of it fails at once.
    entry.Parsed = entry.Line->Parse(Text, entry.Error);
    if (!entry.Parsed) {
        Error = entry.Error;
        return false;
    }
    Index = Count();
    return true;
}

int32_t TFormula_List::Find_By_Name(const std::string& Name) const {
    const auto it = By_Name.find(Name);
    return it == By_Name.end() ? 0 : it->second;
}

TFormula_Line* TFormula_List::Get_Formula(int32_t Index) const {
    return Index >= 1 && Index <= Count() ? Entries[Index].Line.get() : nullptr;
}

std::string TFormula_List::Get_Text(int32_t Index) const {
    return Index >= 1 && Index <= Count() ? Entries[Index].Text : std::string();
}

std::string TFormula_List::Get_Name(int32_t Index) const {
    return Index >= 1 && Index <= Count() ? Entries[Index].Name : std::string();
}

void TFormula_List::Truncate(int32_t Keep) {
    Range_Check(Keep, 0, Count());
    // Walks from the last index down to Keep + 1, so with Count 10 and Keep 7 the entries 10, 9
    // and 8 are forgotten.
    for (int32_t i = Count(); i > Keep; --i) {
        const TEntry& entry = Entries[static_cast<size_t>(i)];
        // Each text and name maps to its first index: only those of a
        // forgotten entry go.
        if (const auto t = By_Text.find(Lower_Case_Text(entry.Text)); t != By_Text.end() && t->second == i)
            By_Text.erase(t);
        if (const auto n = By_Name.find(entry.Name); n != By_Name.end() && n->second == i)
            By_Name.erase(n);
    }
    // Keeping Keep + 1 elements keeps the placeholder at 0, so Count becomes Keep; Keep 0 empties
    // the list.
    Entries.resize(static_cast<size_t>(Keep) + 1);
}

int32_t TFormula_List::Read_Formula_Field(const std::string& Field_Name,
                                          const TData_File_Callbacks& Callbacks, bool Required) {
    std::string value;
    if (!Callbacks.Find_Field(Field_Name, value, Required)) return 0;
    // A value equal to a formula name (case matters) is that named formula, even when the same
    // words would also parse as an inline formula.
    if (const int32_t named = Find_By_Name(value)) return named;
    // The name carries the index a new entry would get: with Count 12 it ends in " 13". When the
    // text is already known, Add_Formula reuses the earlier entry and this name is dropped.
    const std::string name = Main_Text(49, 4) + " " + Integer_To_Text(Count() + 1);
    std::string error;
    int32_t index = 0;
    if (!Add_Formula(name, value, error, index)) {
        Callbacks.Report_Bad_Value_Extra(value, Field_Name, error);
        return 0;
    }
    return index;
}

void TFormula_List::Write_Formula_Ref(TValue_Writer& Writer, int32_t Index) const {
    const bool present = Index >= 1 && Index <= Count();
    Write_Boolean(Writer, present);
    if (!present) return;
    Write_String(Writer, Entries[Index].Text);
    Write_String(Writer, Entries[Index].Name);
}

bool TFormula_List::Read_Formula_Ref(TValue_Reader& Reader, int32_t& Index) {
    Index = 0;
    // Both strings are read before adding, so the reader stands after the whole reference even
    // when the formula fails; the parser's message is discarded.
    if (!Read_Boolean(Reader)) return false;
    const std::string text = Read_String(Reader);
    const std::string name = Read_String(Reader);
    std::string error;
    return Add_Formula(name, text, error, Index);
}

void TFormula_List_Data_File_Loader::Process_Record(int32_t) {
    std::string name, text;
    if (Find_Field(Main_Text(49, 2), name)) Set_Record_Name(name);
    Find_Field(Main_Text(49, 3), text);
    // A record missing either field, or with either one empty, is skipped without a report.
    if (name.empty() || text.empty() || !Formula_List) return;
    std::string error;
    int32_t index = 0;
    if (!Formula_List->Add_Formula(name, text, error, index))
        Report_Bad_Value_Extra(text, Main_Text(49, 3), error);
}

bool Load_Formula_List() {
    // Any TFormula_Line pointer taken from the old list is invalid from here on.
    Free_Formula_List();
    const std::string path = Path_Settings ? Path_Settings->Get_Formulas_File() : std::string();
    Formula_List = std::make_unique<TFormula_List>();
    TFormula_List_Data_File_Loader loader(path);
    loader.Load();
    // Errors do not discard the list: the formulas read so far stay in Formula_List.
    if (loader.Get_Errors().empty()) return true;
    Show_Data_File_Errors(loader.Get_Errors(), Main_Text(49, 1), path);
    return false;
}

void Free_Formula_List() { Formula_List.reset(); }

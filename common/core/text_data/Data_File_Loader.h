#pragma once
// The one reader of every text data file. A file's own loader class derives
// from TData_File_Loader and overrides Process_Record, which is called once
// per record; error lines collect in Errors and the load itself never raises.

#include "core/text/Text_Helpers.h"
#include "core/text_data/Data_File_Parser.h"
#include "core/text_data/Error_Lines.h"
#include "core/text_data/Field_Name_List.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TData_File_Loader;

// Four operations of one loader, lent to shared field readers (formula
// fields, ability blocks) so that their lookups see that loader's current
// record and their errors land in its list. The loader must outlive it.
class TData_File_Callbacks {
public:
    explicit TData_File_Callbacks(TData_File_Loader& Loader) : Loader(&Loader) {}
    bool Find_Field(const std::string& Name, std::string& Value, bool Report) const;
    void Report_Bad_Value(const std::string& Value, const std::string& Field) const;
    void Add_Error(const std::string& Text) const;
    void Report_Bad_Value_Extra(const std::string& Value, const std::string& Field,
                                const std::string& Extra) const;

private:
    TData_File_Loader* Loader;
};

class TData_File_Loader {
public:
    explicit TData_File_Loader(std::string File_Name);
    virtual ~TData_File_Loader() = default;
    TData_File_Loader(const TData_File_Loader&) = delete;
    TData_File_Loader& operator=(const TData_File_Loader&) = delete;

    // Reads the whole file. Anything raised while loading ends the load with
    // the line text (2, 1) + file name + '".'; After_Load then does not run.
    void Load();
    const TString_List& Get_Errors() const { return Errors.Lines(); }
    bool Has_Errors() const { return !Errors.Empty(); }

    void Set_Record_Name(const std::string& Name) {
        Record_Name = Name;
        ++Record_Name_Serial;
    }
    // Value of the current record's field (name compared ignoring case).
    // Missing: Value empty, False, and with Report one error line.
    bool Find_Field(const std::string& Name, std::string& Value, bool Report = true);
    // The same for a name kept for the loader's whole life (a static list, or
    // the loader's own): its missing-field lines refer to it, not copy it.
    bool Find_Field(const TField_Name& Name, std::string& Value, bool Report = true);
    // Every name of List looked up in the current record, in the list's order:
    // Found(I, Value) for each name I present, and the missing-field line
    // for each required name absent, as Find_Field would give name by name,
    // at the cost of the record's fields rather than of the list's names.
    // The lines refer to List's names: List must outlive them.
    template <class TFound> void Find_Fields(const TField_Name_List& List, TFound&& Found);
    void Report_Bad_Value(const std::string& Value, const std::string& Field);
    void Report_Bad_Value_Extra(const std::string& Value, const std::string& Field,
                                const std::string& Extra);
    // Past Max_Error_Lines lines or Max_Error_Text characters a file is
    // hopeless: the line that would pass the limit ends the load instead (it
    // raises, so the load's one generic line closes the list). Without the
    // limit every small record of a hostile file would add one line per
    // required key, each repeating the record's name: gigabytes of lines
    // and minutes of work from a file of a few kilobytes.
    void Add_Error(const std::string& Text);
    static constexpr size_t Max_Error_Lines = 10000;
    static constexpr size_t Max_Error_Text = 4'000'000;
    TData_File_Callbacks Make_Callbacks() { return TData_File_Callbacks(*this); }

    const std::string& Get_File_Name() const { return File_Name; }
    int32_t Get_Record_Number() const { return Record_Number; }
    const std::string& Get_Record_Name() const { return Record_Name; }

protected:
    virtual void Before_Load() {}
    virtual void Process_Record(int32_t Record_Number) = 0;
    virtual void After_Load() {}

    std::string File_Name;
    // Set by loaders of files that may be large: a file longer than the
    // parser's first block is split into records on a thread of its own
    // while Process_Record works through the earlier ones, in the file's
    // order, with the same records, error lines and end as a load on one
    // thread.
    bool Read_Ahead = false;
    int32_t Record_Number = 0;
    TError_Lines Errors;
    TData_Record Record;
    // For loaders that act between the names of their list (Find_Fields
    // without the steps in between): the places of List that the record
    // holds, in order, each with the record's last field of that name (into
    // Places), from one pass over the record's fields.
    void Find_Places(const TField_Name_List& List);
    std::vector<std::pair<size_t, size_t>> Places;
    // The missing-field lines of List's required names First .. Last - 1.
    void Report_Missing_Fields(const TField_Name_List& List, size_t First, size_t Last);

private:
    // The record loop of Load, with the parser on a thread of its own.
    void Load_Read_Ahead(TData_File_Parser& Parser);
    std::string Record_Name;
    uint32_t Record_Name_Serial = 0; // changes with every new Record_Name
    // Adds the line made of the pieces, within the limits of Add_Error.
    void Add_Error_Line(std::initializer_list<std::string_view> Pieces);
    // Record_Name, or the record number in Number when the name is empty.
    std::string_view Record_Label(std::string& Number) const;
    // Value := Found and True; without a field (Found_It False) the missing-field
    // case of Find_Field.
    bool Take_Field(bool Found_It, std::string_view Found, std::string& Value);
    // The missing-field line of the name, within the limits of Add_Error.
    template <class TName> void Report_Missing_Field(const TName& Name, size_t Name_Size);
    // Missing-field lines differ only in the field's name while the text
    // table, the record and its name stay: they share one frame of Errors.
    void Frame_Missing_Field_Lines();
    bool Frame_Set = false;
    uint64_t Frame_Text_Version = 0;
    uint32_t Frame_Record_Name_Serial = 0;
};

// Value converters: a text that does not convert (or does not fit) yields 0.
bool Parse_Boolean(const std::string& Text);
uint8_t Parse_Byte(const std::string& Text);
uint16_t Parse_Word(const std::string& Text);
// True when Text is a whole number that Parse_Word reads as 0 only because
// it lies outside 0..65535: for count fields, where such a 0 would silently
// drop every entry the file holds.
bool Beyond_Word(const std::string& Text);
int32_t Parse_Longint(const std::string& Text);
// The nearest single, rounded once from the text; 0 when the text rounds
// beyond the largest single.
float Parse_Single(const std::string& Text);
double Parse_Double(const std::string& Text);
std::string Parse_String(const std::string& Text);
// "r<sep>g<sep>b" with the separator text (309, 108), blanks around each part
// allowed: red in the low byte.
uint32_t Parse_Color(const std::string& Text);
// The same three parts with blue in the low byte.
uint32_t Parse_Color_RGB(const std::string& Text);

template <class TFound>
void TData_File_Loader::Find_Fields(const TField_Name_List& List, TFound&& Found) {
    Find_Places(List);
    size_t next = 0;
    for (const auto& [place, field] : Places) {
        Report_Missing_Fields(List, next, place);
        Found(place, Record.Value(field));
        next = place + 1;
    }
    Report_Missing_Fields(List, next, List.Size());
}

#pragma once
// The one reader of every text data file. A file's own loader class derives
// from TData_File_Loader and overrides Process_Record, which is called once
// per record; error lines collect in Errors and the load itself never raises.

#include "Data_File_Parser.h"
#include "Text_Helpers.h"

#include <cstdint>
#include <memory>
#include <string>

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
    const TString_List& Get_Errors() const { return Errors; }

    void Set_Record_Name(const std::string& Name) { Record_Name = Name; }
    // Value of the current record's field (name compared ignoring case).
    // Missing: Value empty, False, and with Report one error line.
    bool Find_Field(const std::string& Name, std::string& Value, bool Report = true);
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
    int32_t Record_Number = 0;
    TString_List Errors;
    TData_Record Record;
    std::string Record_Name;

private:
    size_t Error_Text_Size = 0;
    std::string Record_Label() const;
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

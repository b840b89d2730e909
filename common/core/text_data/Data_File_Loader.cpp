#include "core/text_data/Data_File_Loader.h"

#include "core/errors/Errors.h"
#include "core/text_table/Datafile_Main_Strings.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

bool TData_File_Callbacks::Find_Field(const std::string& Name, std::string& Value,
                                      bool Report) const {
    return Loader->Find_Field(Name, Value, Report);
}
void TData_File_Callbacks::Report_Bad_Value(const std::string& Value,
                                            const std::string& Field) const {
    Loader->Report_Bad_Value(Value, Field);
}
void TData_File_Callbacks::Add_Error(const std::string& Text) const {
    Loader->Add_Error(Text);
}
void TData_File_Callbacks::Report_Bad_Value_Extra(const std::string& Value,
                                                  const std::string& Field,
                                                  const std::string& Extra) const {
    Loader->Report_Bad_Value_Extra(Value, Field, Extra);
}

TData_File_Loader::TData_File_Loader(std::string File_Name_) : File_Name(std::move(File_Name_)) {}

void TData_File_Loader::Add_Error(const std::string& Text) {
    Add_Error_Line({Text});
}

void TData_File_Loader::Add_Error_Line(std::initializer_list<std::string_view> Pieces) {
    size_t size = 0;
    for (const std::string_view piece : Pieces)
        size += piece.size();
    if (Errors.Count() >= Max_Error_Lines || Errors.Text_Size() + size > Max_Error_Text)
        throw EStarhold_Error("too many errors in a data file");
    Errors.Add(Pieces);
}

void TData_File_Loader::Load() {
    Errors.Clear();
    Frame_Set = false;
    try {
        TString_List parser_errors;
        TData_File_Parser parser(File_Name, parser_errors);
        for (const std::string& line : parser_errors)
            Errors.Add(line);
        Before_Load();
        Record_Number = 0;
        // A file read to its end while its start was sought (a small map:
        // one block) is split into records in less time than a thread takes
        // to start and hand them over.
        if (Read_Ahead && !parser.Read_To_End()) {
            Load_Read_Ahead(parser);
            After_Load();
            return;
        }
        bool found = false;
        do {
            ++Record_Number;
            Record_Name.clear();
            ++Record_Name_Serial;
            found = parser.Read_Record(Record);
            if (found) Process_Record(Record_Number);
        } while (!parser.At_End() && found);
        After_Load();
    } catch (...) {
        // Whatever went wrong becomes one error line; the load never raises.
        Errors.Add({Main_Text(2, 1), File_Name, "\"."});
    }
}

namespace {

// Records read ahead by the parser's thread wait in a ring of slots whose
// storage goes back and forth between the two threads, so that reading
// allocates no more than reading one record at a time does.
class TRecord_Ring {
public:
    static constexpr size_t Slots = 64;
    struct TSlot {
        TData_Record Record;
        bool Found = false;
        bool At_End = false;
        std::exception_ptr Raised;
    };

    // The parser's side: the next free slot, or null once the reader stopped.
    TSlot* Free_Slot() {
        std::unique_lock lock(Guard);
        Changed.wait(lock, [&] { return Stopped || Filled < Slots; });
        return Stopped ? nullptr : &Ring[(First + Filled) % Slots];
    }
    void Fill() {
        {
            const std::lock_guard lock(Guard);
            ++Filled;
        }
        Changed.notify_all();
    }
    // The reader's side: the oldest filled slot, kept until Release.
    TSlot& Next() {
        std::unique_lock lock(Guard);
        Changed.wait(lock, [&] { return Filled > 0; });
        return Ring[First];
    }
    void Release() {
        {
            const std::lock_guard lock(Guard);
            First = (First + 1) % Slots;
            --Filled;
        }
        Changed.notify_all();
    }
    void Stop() {
        {
            const std::lock_guard lock(Guard);
            Stopped = true;
        }
        Changed.notify_all();
    }

private:
    std::mutex Guard;
    std::condition_variable Changed;
    std::array<TSlot, Slots> Ring;
    size_t First = 0, Filled = 0;
    bool Stopped = false;
};

} // namespace

void TData_File_Loader::Load_Read_Ahead(TData_File_Parser& Parser) {
    TRecord_Ring ring;
    const auto read = [&] {
        try {
            while (TRecord_Ring::TSlot* slot = ring.Free_Slot()) {
                slot->Found = Parser.Read_Record(slot->Record);
                slot->At_End = Parser.At_End();
                const bool last = !slot->Found || slot->At_End;
                ring.Fill();
                if (last) return;
            }
        } catch (...) {
            // Raised where the load on one thread would have raised: after
            // the records before it are processed.
            if (TRecord_Ring::TSlot* slot = ring.Free_Slot()) {
                slot->Raised = std::current_exception();
                ring.Fill();
            }
        }
    };
    // Whatever ends the loop, the parser's thread is stopped and joined
    // before the ring and the parser go.
    std::thread reader(read);
    const auto stop = [&](std::thread* Thread) {
        ring.Stop();
        Thread->join();
    };
    const std::unique_ptr<std::thread, decltype(stop)> joined(&reader, stop);
    bool found = false, at_end = false;
    do {
        ++Record_Number;
        Record_Name.clear();
        ++Record_Name_Serial;
        TRecord_Ring::TSlot& slot = ring.Next();
        if (slot.Raised) std::rethrow_exception(slot.Raised);
        found = slot.Found;
        at_end = slot.At_End;
        // The slot takes the storage of the record processed before.
        std::swap(Record, slot.Record);
        ring.Release();
        if (found) Process_Record(Record_Number);
    } while (!at_end && found);
}

std::string_view TData_File_Loader::Record_Label(std::string& Number) const {
    if (!Record_Name.empty()) return Record_Name;
    Number = Integer_To_Text(Record_Number);
    return Number;
}

bool TData_File_Loader::Find_Field(const std::string& Name, std::string& Value, bool Report) {
    std::string_view found;
    if (Take_Field(Record.Find(Name, found), found, Value)) return true;
    if (Report) Report_Missing_Field(std::string_view(Name), Name.size());
    return false;
}

bool TData_File_Loader::Find_Field(const TField_Name& Name, std::string& Value, bool Report) {
    std::string_view found;
    if (Take_Field(Record.Find(Name, found), found, Value)) return true;
    if (Report) Report_Missing_Field(Name, Name.Name.size());
    return false;
}

bool TData_File_Loader::Take_Field(bool Found_It, std::string_view Found, std::string& Value) {
    if (Found_It)
        Value.assign(Found);
    else
        Value.clear();
    return Found_It;
}

template <class TName>
void TData_File_Loader::Report_Missing_Field(const TName& Name, size_t Name_Size) {
    Frame_Missing_Field_Lines();
    if (Errors.Count() >= Max_Error_Lines ||
        Errors.Text_Size() + Errors.Frame_Size() + Name_Size > Max_Error_Text)
        throw EStarhold_Error("too many errors in a data file");
    Errors.Add_Framed(Name);
}

void TData_File_Loader::Find_Places(const TField_Name_List& List) {
    Places.clear();
    for (size_t field = 0; field < Record.Size(); ++field)
        for (size_t place = List.Find(Record.Name(field), Record.Hash(field));
             place != TField_Name_List::None; place = List.Next_Same(place))
            Places.emplace_back(place, field);
    // Files list their fields in the reading order: mostly sorted already.
    if (!std::is_sorted(Places.begin(), Places.end())) std::sort(Places.begin(), Places.end());
    // A name met twice in the record takes its later value, as in Find.
    size_t kept = 0;
    for (size_t i = 0; i < Places.size(); ++i) {
        if (kept > 0 && Places[kept - 1].first == Places[i].first)
            Places[kept - 1] = Places[i];
        else
            Places[kept++] = Places[i];
    }
    Places.resize(kept);
}

void TData_File_Loader::Report_Missing_Fields(const TField_Name_List& List, size_t First,
                                              size_t Last) {
    List.For_Required(First, Last, [&](size_t From, size_t To) {
        Frame_Missing_Field_Lines();
        const size_t count = To - From;
        const size_t chars = List.Chars(From, To);
        if (Errors.Count() + count <= Max_Error_Lines &&
            Errors.Text_Size() + count * Errors.Frame_Size() + chars <= Max_Error_Text) {
            Errors.Add_Framed_Run(&List[From], count, chars);
            return;
        }
        // The run passes a limit: line by line, so that the load ends at the
        // very line that passes it.
        for (size_t i = From; i < To; ++i)
            Report_Missing_Field(List[i], List[i].Name.size());
    });
}

void TData_File_Loader::Frame_Missing_Field_Lines() {
    if (Frame_Set && Frame_Text_Version == Main_Text_Version() &&
        Frame_Record_Name_Serial == Record_Name_Serial)
        return;
    Frame_Set = true;
    Frame_Text_Version = Main_Text_Version();
    Frame_Record_Name_Serial = Record_Name_Serial;
    // While the text table itself is read its own entries are not there yet.
    const std::string& start = Main_Text(2, 2);
    const bool fallback = start.empty();
    const std::string_view shown_start =
        fallback ? std::string_view("Could not find field \"") : start;
    if (!Record_Name.empty()) {
        Errors.Set_Frame(
            shown_start,
            {fallback ? std::string_view("\" in record \"") : Main_Text(2, 3), Record_Name, "\"."});
    } else {
        const std::string number = Integer_To_Text(Record_Number);
        Errors.Set_Frame(
            shown_start,
            {fallback ? std::string_view("\" in record ") : Main_Text(2, 4), " ", number, "."});
    }
}

void TData_File_Loader::Report_Bad_Value(const std::string& Value, const std::string& Field) {
    std::string number;
    Add_Error_Line({Main_Text(2, 5), Value, Main_Text(2, 6), " ", Field, " ", Main_Text(2, 7),
                    Record_Label(number), "\"."});
}

void TData_File_Loader::Report_Bad_Value_Extra(const std::string& Value, const std::string& Field,
                                               const std::string& Extra) {
    std::string number;
    Add_Error_Line({Main_Text(2, 8), Value, Main_Text(2, 6), " ", Field, " ", Main_Text(2, 7),
                    Record_Label(number), "\"."});
    Add_Error(Extra);
}

bool Parse_Boolean(const std::string& Text) {
    return Same_Text(Text, Main_Text(3, 4)) || Same_Text(Text, Main_Text(3, 5));
}

uint8_t Parse_Byte(const std::string& Text) {
    const int32_t v = Parse_Longint(Text);
    return (v >= 0 && v <= 255) ? static_cast<uint8_t>(v) : 0;
}

uint16_t Parse_Word(const std::string& Text) {
    const int32_t v = Parse_Longint(Text);
    return (v >= 0 && v <= 65535) ? static_cast<uint16_t>(v) : 0;
}

bool Beyond_Word(const std::string& Text) {
    const std::optional<int32_t> v = Try_Text_To_Integer(Text);
    return v && (*v < 0 || *v > 65535);
}

int32_t Parse_Longint(const std::string& Text) {
    return Try_Text_To_Integer(Text).value_or(0);
}

float Parse_Single(const std::string& Text) { return Try_Text_To_Single(Text).value_or(0); }

double Parse_Double(const std::string& Text) {
    return Try_Text_To_Float(Text).value_or(0);
}

std::string Parse_String(const std::string& Text) {
    return Text;
}

namespace {
struct TColor_Parts {
    uint32_t r, g, b;
};

// People write "255, 128, 0": the blanks around a part are no part of its number.
uint8_t Parse_Color_Part(std::string_view Part) { return Parse_Byte(Trim_Text(Part)); }

TColor_Parts Split_Color(const std::string& Text) {
    std::string s = Text;
    const std::string sep = Main_Text(309, 108);
    uint32_t part[2] = {0, 0};
    for (uint32_t& p : part) {
        const int32_t at = Find_Text(sep, s);
        p = Parse_Color_Part(Copy_Text(s, 1, at - 1));
        if (at > 0) s = Copy_Text(s, at + 1, static_cast<int64_t>(s.size()));
    }
    return {part[0], part[1], Parse_Color_Part(s)};
}
} // namespace

uint32_t Parse_Color(const std::string& Text) {
    const TColor_Parts c = Split_Color(Text);
    return c.r + 256 * c.g + 65536 * c.b;
}

uint32_t Parse_Color_RGB(const std::string& Text) {
    const TColor_Parts c = Split_Color(Text);
    return 65536 * c.r + 256 * c.g + c.b;
}

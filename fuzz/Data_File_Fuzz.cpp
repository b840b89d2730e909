// The text data-file reader with a loader that asks for every field it was
// given and for names it was not, and runs each value through every
// converter and error line: the reader's own splitting and the loader's
// bookkeeping under any bytes.
#include "Fuzz_Support.h"
#include "core/text_data/Data_File_Loader.h"

#include <cstdlib>
#include <set>

namespace {
class TAny_Data_File_Loader : public TData_File_Loader {
public:
    using TData_File_Loader::TData_File_Loader;

protected:
    void Process_Record(int32_t Record_Number) override {
        if (Record.Empty()) std::abort();
        std::string value;
        if (Find_Field("Name", value, false)) Set_Record_Name(value);
        // The last field of each name holds its value; lookups ignore case,
        // so the lower-case name finds the same value.
        std::set<std::string> seen;
        for (size_t i = Record.Size(); i-- > 0;) {
            const std::string name(Record.Name(i));
            if (!seen.insert(Upper_Case_Text(name)).second) continue;
            if (!Find_Field(Lower_Case_Text(name), value, true) || value != Record.Value(i))
                std::abort();
        }
        // A few values per record: the converters have a target of their own.
        for (size_t i = 0; i < Record.Size() && i < 4; ++i) {
            const std::string v(Record.Value(i));
            Parse_Boolean(v);
            if (Parse_Byte(v) == 0 && Parse_Word(v) != 0 && Parse_Word(v) < 256) std::abort();
            Parse_Longint(v);
            Parse_Single(v);
            Parse_Double(v);
            Parse_Color(v);
            Parse_Color_RGB(v);
            if (Parse_Longint(v) == 0) Report_Bad_Value(v, "Value");
        }
        Find_Field("Missing " + Integer_To_Text(Record_Number), value, true);
        Report_Bad_Value_Extra(value, "Missing", "extra line");
    }
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz_Setup_Game_Data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    TAny_Data_File_Loader loader(Fuzz_Write_Input(Data, Size));
    loader.Load();
    return 0;
}

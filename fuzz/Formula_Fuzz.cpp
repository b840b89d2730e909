// The formula language: any text either parses or fails with a message, and
// a parsed formula evaluates to a value or raises one of the system's own
// errors (overflow, range, nesting) - never anything else.
#include "Datafile_Formula_Line.h"
#include "Errors.h"
#include "Fuzz_Support.h"

#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz_Setup_Game_Data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string_view text(reinterpret_cast<const char*>(Data), Size);
    TFormula_Line line;
    std::string error;
    const bool parsed = line.Parse(text, error);
    line.Get_Text();
    line.Get_String_Constant();
    TString_List debug;
    line.Add_Debug_Lines(debug);
    if (!parsed) return 0;
    // The evaluations a data file's formula meets: plain, with the level
    // variable set, and as each result kind.
    const auto evaluate = [&line](auto How) {
        line.Set_Variable("[level]", 3);
        line.Set_Variable("[X]", -7);
        try {
            How();
        } catch (const EStarhold_Error&) {
        }
    };
    evaluate([&] { line.Evaluate_As_Real(); });
    evaluate([&] { line.Evaluate_As_String(); });
    evaluate([&] { line.Evaluate_As_Boolean(); });
    line.Replace_String_Constant_By_Long(5);
    line.Get_Text();
    return 0;
}

// The formula language: any text either parses or fails with a message, and
// a parsed formula evaluates to a value or raises one of the system's own
// errors (overflow, range, nesting) - never anything else. Where the typed
// form of a program answers, it answers exactly what the general program
// gives.
#include "Fuzz_Support.h"
#include "core/errors/Errors.h"
#include "rules/formula/Datafile_Formula_Line.h"
#include "rules/formula/Formula_Block.h"
#include "rules/formula/Formula_Program.h"

#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

void Check_Typed_Form(std::string_view Text) {
    TFormula_Block block;
    std::string error;
    if (!block.Parse(Text, error)) return;
    std::vector<std::string> names;
    block.Collect_Variable_Names(names);
    TFormula_Variable_List variables;
    variables.Set_Names(std::move(names));
    const TFormula_Program program(block, variables.Names());
    if (!program.Has_Typed_Form()) return;
    for (int32_t slot = 0; slot < variables.Count(); ++slot)
        variables.Set(slot, slot % 2 == 0 ? 3 : -7);
    const TFormula_Number typed = program.Run_Typed(variables);
    if (typed.Value_Kind == Formula_Kind_None) return;
    std::vector<TFormula_Number> room;
    TFormula_Number general;
    try {
        general = program.Run_Closed(variables, room);
    } catch (const EStarhold_Error&) {
        std::abort(); // the typed form answered where the general program raises
    }
    if (typed.Value_Kind != general.Value_Kind || typed.Value_Long != general.Value_Long ||
        !(typed.Value_Real == general.Value_Real ||
          (typed.Value_Real != typed.Value_Real && general.Value_Real != general.Value_Real)))
        std::abort();
}

} // namespace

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
    Check_Typed_Form(text);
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

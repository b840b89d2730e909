// The number readers and writers that every data file and text goes through:
// whatever a text holds, reading either gives a number or raises the
// conversion error (the non-raising readings answer nothing), and a number
// read back from its own text is the same.
#include "Fuzz_Support.h"
#include "core/errors/Errors.h"
#include "core/text/Text_Helpers.h"
#include "core/text_data/Data_File_Loader.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz_Setup_Game_Data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string text(reinterpret_cast<const char*>(Data), Size);
    // The readings that answer nothing instead of raising agree with the
    // raising ones on every text.
    const std::optional<int32_t> try_integer = Try_Text_To_Integer(text);
    const std::optional<double> try_float = Try_Text_To_Float(text);
    try {
        const int32_t n = Text_To_Integer(text);
        if (try_integer != n) std::abort();
        if (Text_To_Integer(Integer_To_Text(n)) != n) std::abort();
    } catch (const EConvert_Error&) {
        if (try_integer) std::abort();
    }
    try {
        const double v = Text_To_Float(text);
        if (try_float != v) std::abort();
        if (!std::isfinite(v)) std::abort();
        // 15 significant digits: the text of a number reads back within that.
        const std::string written = Float_To_Text(v);
        try {
            const double back = Text_To_Float(written);
            if (std::fabs(back - v) > std::fabs(v) * 1e-14) std::abort();
        } catch (const EConvert_Error&) {
            // Only the very largest numbers round up past the largest double.
            if (std::fabs(v) < 1e308) std::abort();
        }
        for (const TFloat_Format format : {TFloat_Format::General, TFloat_Format::Exponent,
                                           TFloat_Format::Fixed, TFloat_Format::Number})
            Float_To_Text_Formatted(v, format, 15, 2);
        Format_Float_Width(10, 3, 1, v);
    } catch (const EConvert_Error&) {
        if (try_float) std::abort();
    }
    Parse_Color(text);
    Parse_Color_RGB(text);
    Parse_Single(text);
    // The helpers that split and fill texts, with the text's two halves.
    const std::string_view all(text);
    const std::string_view a = all.substr(0, Size / 2), b = all.substr(Size / 2);
    Trim_Text(all);
    Find_Text(a, b);
    Copy_Text(all, static_cast<int64_t>(Size % 7) - 2, static_cast<int64_t>(Size % 11) - 3);
    Replace_Text(b, a.substr(0, 4), "12");
    Remove_Char(b, a.substr(0, 1));
    Compare_Text(a, b);
    return 0;
}

/*
 * Small text helpers: a line writer that throws EFile_Error on a failed stream, lowercasing,
 * length, and a 1-based substring.
 */
#include "media/manager/XDX_StringUtilities.h"

#include "core/errors/Errors.h"
#include "core/text/Text_Helpers.h"

#include <algorithm>

void WriteTextLine(std::ostream& F, std::string_view S) {
    F << S << '\n';
    if (!F) throw EFile_Error("I/O error");
}

// An Index below 1 counts as 1 and Count stops at the end of S: SubText("abcdef", 2, 3) gives
// "bcd", and SubText("abc", 0, 10) gives "abc".
std::string SubText(std::string_view S, int32_t Index, int32_t Count) {
    const int64_t from = std::max<int64_t>(Index, 1) - 1;
    if (Count <= 0 || from >= static_cast<int64_t>(S.size())) return {};
    return std::string(S.substr(static_cast<size_t>(from), static_cast<size_t>(Count)));
}

int32_t TextLength(std::string_view S) { return static_cast<int32_t>(S.size()); }

std::string LowerText(std::string_view S) { return Lower_Case_Text(S); }

#pragma once
// Text and number helpers that every other unit stands on. Texts are 8-bit
// strings kept byte for byte; positions are 1-based, as in the data files'
// own conventions. Number reading and writing never touch the process locale.

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using TString_List = std::vector<std::string>;

// Position of the first occurrence of Sub in S, 0 when absent or when Sub is empty.
int32_t Find_Text(std::string_view Sub, std::string_view S);
// S without leading and trailing blanks and control characters (codes 0..32).
std::string Trim_Text(std::string_view S);
// The same part of S, without a copy.
std::string_view Trim_View(std::string_view S);
// A letter a..z as A..Z, any other character as it is: the one case folding
// of every comparison that ignores case. A table, not a test: names are
// folded a character at a time in every lookup of every data file.
inline constexpr std::array<char, 256> Upper_Case_Chars = [] {
    std::array<char, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[static_cast<size_t>(c)] =
            static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return table;
}();
inline char Upper_Case_Char(char C) { return Upper_Case_Chars[static_cast<unsigned char>(C)]; }
// Position of the first occurrence of Sub in S at or after From, letters
// compared ignoring case as Upper_Case_Char folds them; npos when absent or
// when Sub is empty.
size_t Find_Text_Ignore_Case(std::string_view S, std::string_view Sub, size_t From = 0);
// 0 when equal ignoring the case of ASCII letters; otherwise negative or
// positive by (upper-cased) character order.
int Compare_Text(std::string_view A, std::string_view B);
bool Same_Text(std::string_view A, std::string_view B);
// Up to Count characters from the 1-based Index; empty when Index lies beyond the end.
std::string Copy_Text(std::string_view S, int64_t Index, int64_t Count);
int32_t Text_Length(std::string_view S);
std::string Lower_Case_Text(std::string_view S);
std::string Upper_Case_Text(std::string_view S);

std::string Integer_To_Text(int64_t N);
// General format with 15 significant digits ("1.5", "1E20", "1.5E-10").
std::string Float_To_Text(double V);

enum class TFloat_Format { General, Exponent, Fixed, Number };
// The float formatting of the class library: Precision significant digits,
// Digits decimals (Fixed, Number) or exponent digits (Exponent); halves are
// rounded away from zero in decimal. Number adds "," between thousands.
std::string Float_To_Text_Formatted(double V, TFloat_Format Format, int Precision, int Digits);
// V in a field of W characters with D decimals; Style 1 adds thousands separators.
std::string Format_Float_Width(int W, int D, int Style, double V);
// S right-aligned in a field of N characters; N = 0 leaves S as it is.
std::string Pad_Text_Left(std::string_view S, int N);

// Locale-neutral number reading: '.' is the decimal point, ',' and the user's
// own thousands separator are dropped. Text that is not a number (or does not
// fit) raises EConvert_Error.
int32_t Text_To_Integer(std::string_view S);
double Text_To_Float(std::string_view S);
// The same readings, answering nothing instead of raising: for callers that
// take junk as a normal value, where an exception per value would dominate
// the cost of reading a hostile file.
std::optional<int32_t> Try_Text_To_Integer(std::string_view S);
std::optional<double> Try_Text_To_Float(std::string_view S);
// The text as the nearest single, rounded once; nothing when it is no number
// or rounds beyond the largest single.
std::optional<float> Try_Text_To_Single(std::string_view S);
// The user's thousands separator as read once from the environment's locale.
const std::string& User_Thousands_Separator();

enum : unsigned { Replace_All = 1, Replace_Ignore_Case = 2 };
std::string Replace_Substring(std::string_view S, std::string_view Old, std::string_view New,
                              unsigned Flags);
// The same into Result, whose storage is kept: for names made again and again.
// S must not view Result.
void Replace_Substring_Into(std::string& Result, std::string_view S, std::string_view Old,
                            std::string_view New, unsigned Flags);
// Every occurrence, ignoring case: the way placeholders in text-table texts are filled.
std::string Replace_Text(std::string_view S, std::string_view Old, std::string_view New);
// S without every character equal to C (compared ignoring case); C may be a
// multi-byte sequence, which is removed whole.
std::string Remove_Char(std::string_view S, std::string_view C);
// Writes S and a line end; raises EFile_Error when the stream has failed.
void Write_Text_Line(std::ostream& F, std::string_view S);
// Sum of the character codes (unsigned bytes) of S; raises EInt_Overflow past 32 bits.
int32_t Text_Code_Sum(std::string_view S);

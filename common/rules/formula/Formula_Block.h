#pragma once
// An ordered list of formula words: a whole formula, a parenthesised part,
// a function parameter, or a group the precedence rules made. Parsing splits
// a text into words at blanks only (operators stand between blanks), reads
// a string constant from one double quote to the next, hands the text
// inside parentheses whole to a nested parse, and then groups the words by
// operator precedence: "^" binds tightest, then "*" "/", then "+" "-", then
// the comparisons, then the logic words; equal levels run left to right. A
// "-" or the not-word at the start or right after another operator applies
// to the one word after it.

#include "rules/formula/Formula_Word.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TFormula_Block {
public:
    // Parses Text into this (empty) block. On failure Error holds the
    // message (group 48 of the text table) and the block keeps the words read
    // so far, ungrouped. Parentheses nested deeper than Max_Formula_Depth
    // fail as unbalanced.
    bool Parse(std::string_view Text, std::string& Error);

    int32_t Count() const { return static_cast<int32_t>(Words.size()); }
    // Each word's text followed by one blank.
    std::string Get_Text() const;
    // Each word's lines, indented two blanks further.
    void Add_Debug_Lines(TString_List& Lines, const std::string& Indent) const;
    // Adds the name of every variable word in the block and below it that
    // Names does not hold yet, in the order they stand.
    void Collect_Variable_Names(std::vector<std::string>& Names) const;
    // Applies the words left to right to a running value that starts as the
    // long 0; an empty block is the long 0.
    void Evaluate(const TFormula_Variable_List* Variables, const TFormula_Object_Pointers& Objects,
                  TFormula_Value& Value) const;

    std::vector<TFormula_Word_Ptr> Words;

private:
    // The same with the debug line of the formula switch.
    void Evaluate_Traced(const TFormula_Variable_List* Variables,
                         const TFormula_Object_Pointers& Objects, TFormula_Value& Value) const;
    bool Parse_Nested(std::string_view Text, std::string& Error, int32_t Depth);
    bool Add_Word(std::string_view Word, std::string& Error);
    bool Add_Function(const std::string& Call, std::string& Error, int32_t Depth);
    bool Add_Group(const std::string& Group, std::string& Error, int32_t Depth);
    void Regroup_By_Precedence();
};

constexpr int32_t Max_Formula_Depth = 256;

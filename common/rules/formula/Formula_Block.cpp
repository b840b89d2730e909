/*
 * Turns formula text into a tree of words and nested blocks, and evaluates that tree. Parse_Nested
 * scans the text once, character by character, tracking whether it is inside a string, a function
 * call or a parenthesised group. Plain words go to Add_Word, and the whole text of a call or group
 * goes to Add_Function or Add_Group, which parse it again one level deeper. Once a level is read,
 * Regroup_By_Precedence rewrites its flat words into operand, operator, operand form, and
 * Group_By_Level nests the tighter operators into blocks, so Evaluate only runs each block left to
 * right.
 */
#include "rules/formula/Formula_Block.h"

#include "core/errors/Debug_Log.h"
#include "core/game/Global.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "rules/formula/Datafile_Formula_Functions.h"

#include <algorithm>

namespace {

bool Is_Digit(char C) { return C >= '0' && C <= '9'; }

// The text from group 48 is followed directly by the offending text and a closing double quote.
std::string Quoted_Error(int Index, std::string_view Text) {
    return Main_Text(48, Index) + std::string(Text) + '"';
}

// A number that does not convert is the constant 0, not an error.
TFormula_Word_Ptr Make_Number(const std::string& Text) {
    // Any '.' makes a real: 12 gives the long 12 and 12.0 gives the real 12.
    if (Text.find('.') != std::string::npos)
        return std::make_unique<TFormula_Word_Constant_Real>(Try_Text_To_Float(Text).value_or(0.0));
    return std::make_unique<TFormula_Word_Constant_Long>(Try_Text_To_Integer(Text).value_or(0));
}

// L is already lower-cased by Add_Word. The symbols are compared exactly; the logic words come
// from group 48, entries 4 onward, one per code from Formula_Op_And to Formula_Op_Not, so those
// codes must stay consecutive in that order. A word whose table entry is empty never matches. 0
// means no operator, so no operator code may be 0.
uint16_t Operator_Code_Of(const std::string& L) {
    static const struct {
        const char* Text;
        uint16_t Code;
    } symbols[] = {{"+", Formula_Op_Add},      {"-", Formula_Op_Subtract},
                   {"/", Formula_Op_Divide},   {"*", Formula_Op_Multiply},
                   {"^", Formula_Op_Power},    {"=", Formula_Op_Equal},
                   {"==", Formula_Op_Equal},   {"<>", Formula_Op_Not_Equal},
                   {">", Formula_Op_Greater},  {">=", Formula_Op_Greater_Equal},
                   {"<", Formula_Op_Less},     {"<=", Formula_Op_Less_Equal}};
    for (const auto& s : symbols)
        if (L == s.Text) return s.Code;
    for (uint16_t code = Formula_Op_And; code <= Formula_Op_Not; ++code) {
        const std::string& word = Main_Text(48, 4 + (code - Formula_Op_And));
        if (!word.empty() && Same_Text(L, word)) return code;
    }
    return 0;
}

std::unique_ptr<TFormula_Block> Block_Of(std::vector<TFormula_Word_Ptr> Words) {
    auto block = std::make_unique<TFormula_Block>();
    block->Words = std::move(Words);
    return block;
}

TFormula_Word_Ptr Block_Word_Of(std::vector<TFormula_Word_Ptr> Words) {
    return std::make_unique<TFormula_Word_Block>(Block_Of(std::move(Words)));
}

// An operator that, standing first or after another operator, applies to the
// one word after it.
bool Is_Unary(uint16_t Code) { return Code == Formula_Op_Subtract || Code == Formula_Op_Not; }

// Items alternate operand, operator, operand, ...; the operators of the
// loosest level split them into parts, and each part of more than one item
// becomes a block of its own, grouped the same way.
std::vector<TFormula_Word_Ptr> Group_By_Level(std::vector<TFormula_Word_Ptr> Items) {
    // Zero or one item needs no grouping and ends the recursion.
    if (Items.size() <= 1) return Items;
    // Operators sit at the odd positions, and the highest level number among them counts as the
    // loosest.
    int loosest = 0;
    for (size_t i = 1; i < Items.size(); i += 2)
        loosest = std::max(loosest, Formula_Operator_Level(Items[i]->Operator_Code()));
    std::vector<TFormula_Word_Ptr> result, part;
    auto close_part = [&] {
        if (part.size() == 1)
            result.push_back(std::move(part.front()));
        else
            result.push_back(Block_Word_Of(Group_By_Level(std::move(part))));
        part.clear();
    };
    // Example: in 1 + 2 * 3 with + looser, the parts are [1] and [2 * 3], giving 1, +, block(2 *
    // 3). A part holds only operators tighter than the ones split at, so the recursion ends; when
    // all operators share one level, every part is a single item and the order stays as it was.
    for (size_t i = 0; i < Items.size(); ++i) {
        if (i % 2 == 1 && Formula_Operator_Level(Items[i]->Operator_Code()) == loosest) {
            close_part();
            result.push_back(std::move(Items[i]));
        } else {
            part.push_back(std::move(Items[i]));
        }
    }
    close_part();
    return result;
}

} // namespace

// The outermost parse starts at nesting 0; each group, call or parameter below it adds one.
bool TFormula_Block::Parse(std::string_view Text, std::string& Error) {
    Error.clear();
    return Parse_Nested(Text, Error, 0);
}

bool TFormula_Block::Parse_Nested(std::string_view Text, std::string& Error, int32_t Nesting) {
    // Too deep a nesting is reported with the same message as unbalanced parentheses, quoting only
    // this level's text.
    if (Nesting > Max_Formula_Depth) {
        Error = Quoted_Error(1, Text);
        return false;
    }
    bool ok = true, in_call = false, in_group = false, in_string = false;
    int32_t depth = 0;
    std::string word, call, group, text;
    // Blanks around the text are dropped before scanning, and the loop stops at the first step
    // that fails.
    const std::string t = Trim_Text(Text);
    for (size_t i = 0; i < t.size() && ok; ++i) {
        const char c = t[i];
        // Inside a string, every character is text, parentheses and blanks included, up to the
        // next double quote; there is no escape for a quote.
        if (in_string) {
            if (c == '"') {
                Words.push_back(std::make_unique<TFormula_Word_Constant_String>(std::move(text)));
                text.clear();
                in_string = false;
            } else {
                text += c;
            }
        } else if (c == '(') {
            // A ( right after a word starts a call named by that word. A blank before the ( would
            // already have passed the word to Add_Word, so the name must touch the parenthesis.
            if (depth == 0) {
                if (!word.empty()) {
                    in_call = true;
                    call = word + '(';
                    word.clear();
                } else {
                    in_group = true;
                }
            } else {
                (in_call ? call : group) += c;
            }
            // depth counts every parenthesis. Only the pair at depth 0 opens and closes the call
            // or group; inner pairs stay in its text for the nested parse.
            ++depth;
        } else if (c == ')') {
            if (depth == 0) {
                // Without this a stray ")" would turn a later "(" into plain text.
                Error = Quoted_Error(1, Text);
                ok = false;
                break;
            }
            --depth;
            // Closing at depth 0 hands the collected text to the nested parse at once, so any
            // words after the ) continue at this level.
            if (depth == 0) {
                if (in_call) {
                    call += ')';
                    ok = Add_Function(call, Error, Nesting);
                    call.clear();
                    in_call = false;
                } else {
                    in_group = false;
                    ok = Add_Group(group, Error, Nesting);
                    group.clear();
                }
            } else {
                (in_call ? call : group) += c;
            }
        } else if (in_call) {
            // Inside a call or group, every character, blanks and quotes too, is collected for the
            // nested parse.
            call += c;
        } else if (in_group) {
            group += c;
        } else if (c == '"') {
            in_string = true;
        } else if (c == ' ') {
            // A blank ends a word; several blanks in a row give empty words, which are skipped.
            word = Trim_Text(word);
            if (!word.empty()) ok = Add_Word(word, Error);
            word.clear();
        } else {
            word += c;
        }
    }
    // A string still open at the end fails with message 8, quoting its text from the opening
    // double quote.
    if (ok && in_string) {
        Error = Quoted_Error(8, '"' + text);
        ok = false;
    }
    // The last word has no blank after it and is added here.
    if (ok && !word.empty()) ok = Add_Word(word, Error);
    // A formula that fails keeps the words read so far, and they are
    // evaluated: grouped, as every block is.
    Regroup_By_Precedence();
    // Checked after regrouping: the text of an unclosed call or group was never parsed, so only
    // the words before it remain.
    if (ok && depth != 0) {
        Error = Quoted_Error(1, Text);
        ok = false;
    }
    return ok;
}

bool TFormula_Block::Add_Word(std::string_view Word, std::string& Error) {
    // The word is trimmed and lower-cased for matching. The order of checks is the Boolean words
    // (group 48, entries 2 and 3), then operators, then variables, then numbers.
    const std::string w = Trim_Text(Word);
    const std::string l = Lower_Case_Text(w);
    if (l.empty()) return true;
    if (Same_Text(l, Main_Text(48, 2))) {
        Words.push_back(std::make_unique<TFormula_Word_Constant_Boolean>(true));
        return true;
    }
    if (Same_Text(l, Main_Text(48, 3))) {
        Words.push_back(std::make_unique<TFormula_Word_Constant_Boolean>(false));
        return true;
    }
    if (const uint16_t code = Operator_Code_Of(l)) {
        Words.push_back(std::make_unique<TFormula_Word_Operator>(code));
        return true;
    }
    // A word starting with [ is a variable, named by the whole lower-cased word with its brackets.
    if (l[0] == '[') {
        Words.push_back(std::make_unique<TFormula_Word_Variable>(l));
        return true;
    }
    // Numbers are made from the untouched text w.
    if (Is_Digit(l[0])) {
        Words.push_back(Make_Number(w));
        return true;
    }
    // A lone - was already taken as an operator above, so here the - is followed by more: -5 is
    // one negative constant, not an operator and an operand.
    if (l[0] == '-') {
        if (l.size() >= 2 && Is_Digit(l[1])) {
            Words.push_back(Make_Number(w));
            return true;
        }
        if (l.size() >= 2 && l[1] == '[') {
            // 0 - [x], kept together so that it is one operand wherever it stands.
            std::vector<TFormula_Word_Ptr> negated;
            negated.push_back(std::make_unique<TFormula_Word_Constant_Long>(0));
            negated.push_back(std::make_unique<TFormula_Word_Operator>(Formula_Op_Subtract));
            negated.push_back(std::make_unique<TFormula_Word_Variable>(l.substr(1)));
            Words.push_back(Block_Word_Of(std::move(negated)));
            return true;
        }
        Error.clear();
        return false;
    }
    // Any other word, such as an unknown name, fails with message 8 quoting it.
    Error = Quoted_Error(8, w);
    return false;
}

bool TFormula_Block::Add_Group(const std::string& Group, std::string& Error, int32_t Nesting) {
    auto block = std::make_unique<TFormula_Block>();
    // The group's block is kept among the words even when its parse fails, so a failing formula
    // also holds what was read inside the parentheses.
    const bool ok = block->Parse_Nested(Group, Error, Nesting + 1);
    Words.push_back(std::make_unique<TFormula_Word_Block>(std::move(block)));
    return ok;
}

bool TFormula_Block::Add_Function(const std::string& Call, std::string& Error, int32_t Nesting) {
    // Parse_Nested builds Call as the name, (, the inner text and ), so the inner text is
    // everything between the first ( and the last character.
    const size_t p = Call.find('(');
    if (p == std::string::npos) {
        Error = Quoted_Error(18, Call);
        return false;
    }
    const std::string name = Lower_Case_Text(Call.substr(0, p));
    int32_t expected = 0;
    // The lookup answers 0 for an unknown name; otherwise it sets expected, which is checked
    // against the parameter count below.
    const uint16_t id = Lookup_Builtin_Function(name, expected);
    if (id == 0) {
        Error = Main_Text(48, 14) + " " + name + " " + Quoted_Error(15, Call);
        return false;
    }
    auto function = std::make_unique<TFormula_Word_Function>(name, id);
    // Example: for max(1,(2+3)) the name is max and inner is 1,(2+3). The guard keeps inner empty
    // when Call is shorter than the name plus two characters.
    const std::string_view inner =
        std::string_view(Call).substr(p + 1, Call.size() >= p + 2 ? Call.size() - p - 2 : 0);
    int32_t depth = 0;
    size_t start = 0;
    // Runs one step past the end so the last piece is closed like the others. Only commas at depth
    // 0 split, so max(1, f(2, 3)) has two parameters.
    for (size_t i = 0; i <= inner.size(); ++i) {
        const bool end = i == inner.size();
        if (!end) {
            if (inner[i] == '(') ++depth;
            else if (inner[i] == ')') --depth;
        }
        if (end || (inner[i] == ',' && depth == 0)) {
            const std::string_view piece = inner.substr(start, i - start);
            start = i + 1;
            // Empty pieces are skipped, so f() has no parameters and f(1,,2) has two; the count
            // check below decides whether that fits.
            if (piece.empty()) continue;
            auto parameter = std::make_unique<TFormula_Block>();
            // A parameter that fails ends the call at once, and, unlike a group, the function word
            // is not added.
            if (!parameter->Parse_Nested(Trim_Text(piece), Error, Nesting + 1)) return false;
            function->Parameters.push_back(std::move(parameter));
        }
    }
    if (depth != 0) {
        Error = Quoted_Error(16, Call);
        return false;
    }
    if (function->Parameter_Count() != expected) {
        Error = Quoted_Error(17, Call);
        return false;
    }
    Words.push_back(std::move(function));
    return true;
}

namespace {

// Which of a run of operators before an operand applies it to the running
// value: the last one, unless that is a unary "-" or not-word that follows
// another operator, which then takes the operand alone.
struct TOperator_Run {
    size_t Binary = 0;   // index in the run of the operator between the operands
    bool Unary = false;  // the run's last operator applies to the operand alone
};

// Example: in 3 * - 2 the run is [*, -]: * joins 3 and the operand, and - applies to 2 alone.
// Before the first operand nothing is there to join, so the run's last operator applies alone: - 5
// becomes the block - 5.
TOperator_Run Read_Run(const std::vector<TFormula_Word_Ptr>& Run, bool First_Operand) {
    if (First_Operand) return {Run.size() - 1, true};
    if (Run.size() >= 2 && Is_Unary(Run.back()->Operator_Code())) return {Run.size() - 2, true};
    return {Run.size() - 1, false};
}

// The flat words evaluate left to right; they need grouping only when
// operators of different levels meet or a unary operator follows another.
bool Needs_Regrouping(const std::vector<TFormula_Word_Ptr>& Words) {
    // level is the level of the last operator before each operand, 0 until one is seen. A unary
    // operator after another one matters only after the first operand, since before it flat
    // evaluation already gives 0 - x. Example: 1 + 2 + 3 stays flat, while 1 + 2 * 3 and 3 * - 2
    // are regrouped.
    int level = 0;
    size_t run = 0;
    bool first = true;
    for (size_t i = 0; i < Words.size(); ++i) {
        if (Words[i]->Operator_Code() != 0) {
            ++run;
            continue;
        }
        if (run > 0) {
            const uint16_t last = Words[i - 1]->Operator_Code();
            if (!first && run >= 2 && Is_Unary(last)) return true;
            const int l = Formula_Operator_Level(last);
            if (level != 0 && l != level) return true;
            level = l;
        }
        first = false;
        run = 0;
    }
    return false;
}

// The block evaluates as the long 0 combined with the operand by Op, so for - 5 it gives 0 - 5.
TFormula_Word_Ptr Apply_Alone(TFormula_Word_Ptr Op, TFormula_Word_Ptr Operand) {
    std::vector<TFormula_Word_Ptr> words;
    words.push_back(std::move(Op));
    words.push_back(std::move(Operand));
    return Block_Word_Of(std::move(words));
}

} // namespace

void TFormula_Block::Regroup_By_Precedence() {
    if (!Needs_Regrouping(Words)) return;
    // Bring the words into the strict form operand (operator operand)*,
    // keeping what the left-to-right evaluation of the flat words gives: of
    // several operators in a row the last one counts; an operand right after
    // an operand repeats the last operator, or replaces the running value
    // before any operator; trailing operators do nothing.
    std::vector<TFormula_Word_Ptr> items, run;
    // last_binary is the operator repeated when two operands meet with nothing between them; it is
    // 0 until an operator first joins two operands.
    uint16_t last_binary = 0;
    for (TFormula_Word_Ptr& w : Words) {
        if (w->Operator_Code() != 0) {
            run.push_back(std::move(w));
            continue;
        }
        TFormula_Word_Ptr operand = std::move(w);
        const bool first = items.empty();
        // Example: 2 3 leaves only 3, while 1 + 2 3 becomes 1 + 2 + 3, just as flat evaluation
        // overwrites the running value or repeats the pending operator.
        if (run.empty()) {
            if (first) {
                items.push_back(std::move(operand));
            } else if (last_binary == 0) {
                items.back() = std::move(operand);
            } else {
                items.push_back(std::make_unique<TFormula_Word_Operator>(last_binary));
                items.push_back(std::move(operand));
            }
            continue;
        }
        const TOperator_Run r = Read_Run(run, first);
        if (r.Unary) operand = Apply_Alone(std::move(run.back()), std::move(operand));
        // Operators of the run other than the joining one and the unary one are dropped, since in
        // flat evaluation a later operator overrides them.
        if (!first) {
            last_binary = run[r.Binary]->Operator_Code();
            items.push_back(std::move(run[r.Binary]));
        }
        items.push_back(std::move(operand));
        run.clear();
    }
    // A run left after the last operand is never added, so trailing operators vanish.
    Words = Group_By_Level(std::move(items));
}

std::string TFormula_Block::Get_Text() const {
    std::string text;
    // Every word, the last one too, is followed by a blank.
    for (const TFormula_Word_Ptr& w : Words) text += w->Get_Text() + " ";
    return text;
}

void TFormula_Block::Add_Debug_Lines(TString_List& Lines, const std::string& Indent) const {
    for (const TFormula_Word_Ptr& w : Words) w->Add_Debug_Lines(Lines, Indent + "  ");
}

void TFormula_Block::Collect_Variable_Names(std::vector<std::string>& Names) const {
    // Names are collected in reading order without repeats, descending into function parameters
    // and nested blocks; other words add nothing.
    for (const TFormula_Word_Ptr& w : Words) {
        if (const auto* v = dynamic_cast<const TFormula_Word_Variable*>(w.get())) {
            if (std::find(Names.begin(), Names.end(), v->Name) == Names.end())
                Names.push_back(v->Name);
        } else if (const auto* f = dynamic_cast<const TFormula_Word_Function*>(w.get())) {
            for (const auto& parameter : f->Parameters) parameter->Collect_Variable_Names(Names);
        } else if (const auto* b = dynamic_cast<const TFormula_Word_Block*>(w.get())) {
            if (b->Block) b->Block->Collect_Variable_Names(Names);
        }
    }
}

void TFormula_Block::Evaluate(const TFormula_Variable_List* Variables,
                              const TFormula_Object_Pointers& Objects,
                              TFormula_Value& Value) const {
    if (Debug_Flags[6]) {
        Evaluate_Traced(Variables, Objects, Value);
        return;
    }
    // pending is not cleared after use, so an operand right after an operand repeats the last
    // operator, and an operand before any operator replaces the running value.
    Value.Set_Long(0);
    uint16_t pending = 0;
    TFormula_Value operand;
    for (const TFormula_Word_Ptr& w : Words) {
        if (const uint16_t code = w->Operator_Code()) {
            pending = code;
        } else if (pending) {
            w->Evaluate(Variables, Objects, operand);
            Apply_Formula_Operator(pending, Value, operand);
        } else {
            w->Evaluate(Variables, Objects, Value);
        }
    }
}

void TFormula_Block::Evaluate_Traced(const TFormula_Variable_List* Variables,
                                     const TFormula_Object_Pointers& Objects,
                                     TFormula_Value& Value) const {
    // The line shows the first value, then each operator, operand and running result, and it is
    // written once, at the end, under debug log 7.
    Value.Set_Long(0);
    std::string line;
    const TFormula_Word* pending = nullptr;
    TFormula_Value operand;
    for (const TFormula_Word_Ptr& w : Words) {
        if (w->Operator_Code() != 0) {
            pending = w.get();
        } else if (pending) {
            w->Evaluate(Variables, Objects, operand);
            Apply_Formula_Operator(pending->Operator_Code(), Value, operand);
            line += pending->Get_Text() + " " + Formula_Value_To_Text(operand) + " = " +
                    Formula_Value_To_Text(Value);
        } else {
            w->Evaluate(Variables, Objects, Value);
            line += Formula_Value_To_Text(Value) + " ";
        }
    }
    Write_Debug_Log(7, "  " + line);
}

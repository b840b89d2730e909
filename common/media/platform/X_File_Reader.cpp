/*
 * Parses a text X file into a TX_File_Document. Read_X_File checks the 16-byte header. TParser
 * then pulls tokens from TTokenizer, which holds one token of lookahead, builds each object by
 * recursion, and registers named objects in Named as they close. Any syntax fault throws
 * TSyntax_Error with a line number; Read_X_File catches it, clears Document and writes Why. Token
 * texts are views into the input, but the document keeps only copied strings, so it does not refer
 * to Bytes after the call.
 */
#include "X_File_Reader.h"

#include <charconv>
#include <cmath>

namespace {
enum class TToken_Kind : uint8_t { End, Name, Integer, Real, String, Guid, Open, Close, Separator };

// Text views the input for names, strings and numbers and stays empty for punctuation and
// identifiers; Number is filled for both number kinds; Line is the line where the token starts.
struct TToken {
    TToken_Kind Kind = TToken_Kind::End;
    std::string_view Text;
    double Number = 0;
    uint32_t Line = 1;
};

// Thrown by tokenizer and parser alike and caught only in Read_X_File, which builds Why from it.
class TSyntax_Error {
public:
    TSyntax_Error(uint32_t Line, std::string What) : Line(Line), What(std::move(What)) {}
    uint32_t Line;
    std::string What;
};

bool Is_Name_Start(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_'; }
bool Is_Digit(char C) { return C >= '0' && C <= '9'; }
bool Is_Name_Char(char C) { return Is_Name_Start(C) || Is_Digit(C) || C == '-' || C == '.'; }

class TTokenizer {
public:
    explicit TTokenizer(std::string_view Text) : Text(Text) {}

    // Reads ahead at most one token; repeated Peek calls return the same token until Next takes
    // it.
    const TToken& Peek() {
        if (!Has_Peeked) {
            Peeked = Read();
            Has_Peeked = true;
        }
        return Peeked;
    }
    TToken Next() {
        Peek();
        Has_Peeked = false;
        return Peeked;
    }
    uint32_t Line() const { return Current_Line; }

    // Skips a block whose "{" was the last token read, up to its "}": a
    // template's members and restrictions are not read as data.
    void Skip_Block() {
        // Works on raw characters from Pos onward, so it must run with no token peeked, and
        // Expect_Open's Next leaves none. An unclosed block is reported at the line where skipping
        // began.
        const uint32_t first_line = Current_Line;
        size_t depth = 1;
        while (depth > 0) {
            Skip_Blanks();
            if (Pos >= Text.size()) throw TSyntax_Error(first_line, "a template without its end");
            const char c = Text[Pos++];
            if (c == '{') ++depth;
            if (c == '}') --depth;
        }
    }

private:
    void Skip_Blanks() {
        while (Pos < Text.size()) {
            const char c = Text[Pos];
            // Newlines are counted only here and inside strings, which keeps Current_Line right
            // for every token.
            if (c == '\n') {
                ++Current_Line;
                ++Pos;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                ++Pos;
            } else if (c == '#' || (c == '/' && Pos + 1 < Text.size() && Text[Pos + 1] == '/')) {
                while (Pos < Text.size() && Text[Pos] != '\n') ++Pos;
            } else {
                return;
            }
        }
    }

    TToken Read() {
        Skip_Blanks();
        TToken t;
        t.Line = Current_Line;
        if (Pos >= Text.size()) return t;
        const size_t start = Pos;
        const char c = Text[Pos];
        switch (c) {
        case '{': t.Kind = TToken_Kind::Open; ++Pos; return t;
        case '}': t.Kind = TToken_Kind::Close; ++Pos; return t;
        case ';':
        case ',': t.Kind = TToken_Kind::Separator; ++Pos; return t;
        case '"': {
            // There are no escapes: the text runs to the next quote, and newlines inside it still
            // advance the line count.
            const size_t end = Text.find('"', Pos + 1);
            if (end == std::string_view::npos) throw TSyntax_Error(t.Line, "a text without its closing quote");
            t.Kind = TToken_Kind::String;
            t.Text = Text.substr(Pos + 1, end - Pos - 1);
            for (const char ch : t.Text)
                if (ch == '\n') ++Current_Line;
            Pos = end + 1;
            return t;
        }
        case '<': {
            const size_t end = Text.find('>', Pos + 1);
            // Allows at most 39 characters between the angle brackets, and only hex digits, '-'
            // and spaces; the value is dropped, leaving Text empty.
            if (end == std::string_view::npos || end - Pos > 40) throw TSyntax_Error(t.Line, "a damaged identifier");
            for (size_t i = Pos + 1; i < end; ++i) {
                const char ch = Text[i];
                if (!(Is_Digit(ch) || ch == '-' || ch == ' ' || (ch >= 'A' && ch <= 'F') || (ch >= 'a' && ch <= 'f')))
                    throw TSyntax_Error(t.Line, "a damaged identifier");
            }
            t.Kind = TToken_Kind::Guid;
            Pos = end + 1;
            return t;
        }
        default: break;
        }
        if (Is_Name_Start(c)) {
            while (Pos < Text.size() && Is_Name_Char(Text[Pos])) ++Pos;
            t.Kind = TToken_Kind::Name;
            t.Text = Text.substr(start, Pos - start);
            return t;
        }
        // A number is an optional sign, digits, an optional fraction, and an exponent taken only
        // when a digit follows it: +1.5e3 reads as the Real 1500, -7 as the Integer -7, and 1e as
        // the Integer 1, leaving e to be read next as a name.
        if (Is_Digit(c) || c == '-' || c == '+' || c == '.') {
            size_t p = Pos;
            if (Text[p] == '+' || Text[p] == '-') ++p;
            // from_chars does not accept a leading '+', so parsing starts after it; a '-' stays
            // in.
            const size_t first = Pos + (Text[Pos] == '+' ? 1 : 0);
            bool real = false, digits = false;
            while (p < Text.size() && Is_Digit(Text[p])) (++p, digits = true);
            if (p < Text.size() && Text[p] == '.') {
                real = true;
                ++p;
                while (p < Text.size() && Is_Digit(Text[p])) (++p, digits = true);
            }
            if (digits && p < Text.size() && (Text[p] == 'e' || Text[p] == 'E')) {
                size_t q = p + 1;
                if (q < Text.size() && (Text[q] == '+' || Text[q] == '-')) ++q;
                if (q < Text.size() && Is_Digit(Text[q])) {
                    real = true;
                    p = q;
                    while (p < Text.size() && Is_Digit(Text[p])) ++p;
                }
            }
            // A lone sign or dot, such as - or ., has no digits and is refused.
            if (!digits) throw TSyntax_Error(t.Line, "a number without digits");
            const std::from_chars_result r = std::from_chars(Text.data() + first, Text.data() + p, t.Number);
            // The whole scanned text must convert, and values beyond double's range, such as
            // 1e999, are refused.
            if (r.ec != std::errc() || r.ptr != Text.data() + p || !std::isfinite(t.Number))
                throw TSyntax_Error(t.Line, "a number out of range");
            t.Kind = real ? TToken_Kind::Real : TToken_Kind::Integer;
            t.Text = Text.substr(start, p - start);
            Pos = p;
            return t;
        }
        throw TSyntax_Error(t.Line, "an unexpected character");
    }

    std::string_view Text;
    size_t Pos = 0;
    uint32_t Current_Line = 1;
    TToken Peeked;
    bool Has_Peeked = false;
};

class TParser {
public:
    TParser(std::string_view Text, TX_File_Document& Document) : Tokens(Text), Document(Document) {}

    void Parse_File() {
        // At top level only a name may start an entry: either the word template or the template
        // name of a data object.
        while (Tokens.Peek().Kind != TToken_Kind::End) {
            const TToken t = Tokens.Next();
            if (t.Kind != TToken_Kind::Name) throw TSyntax_Error(t.Line, "a data object was expected");
            if (t.Text == "template")
                Skip_Template();
            else
                Document.Objects.push_back(Parse_Object(t, 1));
        }
    }

private:
    void Skip_Template() {
        const TToken name = Tokens.Next();
        if (name.Kind != TToken_Kind::Name) throw TSyntax_Error(name.Line, "a template without a name");
        Expect_Open();
        Tokens.Skip_Block();
    }

    void Expect_Open() {
        const TToken t = Tokens.Next();
        if (t.Kind != TToken_Kind::Open) throw TSyntax_Error(t.Line, "\"{\" was expected");
    }

    // Template Name [name] [<guid>] { ... }, the template name already read.
    std::unique_ptr<TX_File_Object> Parse_Object(const TToken& Template, int Depth) {
        // Top-level objects are depth 1, so 64 levels of nesting are read and a 65th throws.
        if (Depth > Max_X_File_Depth) throw TSyntax_Error(Template.Line, "data objects nested too deeply");
        auto object = std::make_unique<TX_File_Object>();
        object->Template = Template.Text;
        object->Line = Template.Line;
        // The name and the identifier are both optional, so Frame Root { and Mesh { both start an
        // object; an identifier is read and dropped.
        if (Tokens.Peek().Kind == TToken_Kind::Name) object->Name = Tokens.Next().Text;
        if (Tokens.Peek().Kind == TToken_Kind::Guid) Tokens.Next();
        Expect_Open();
        for (;;) {
            const TToken t = Tokens.Next();
            switch (t.Kind) {
            case TToken_Kind::End: throw TSyntax_Error(t.Line, "the file ends inside \"" + object->Template + "\"");
            case TToken_Kind::Close:
                // Children close before their parent, and try_emplace keeps the first entry. So
                // when a child and its parent share a name, Resolve finds the child. The pointer
                // stays valid because later moves of the unique_ptr leave the object where it is.
                if (!object->Name.empty()) Document.Named.try_emplace(object->Name, object.get());
                return object;
            case TToken_Kind::Separator:
            // Separators only divide values, and identifiers inside a body are not kept.
            case TToken_Kind::Guid: break;
            case TToken_Kind::Integer:
            case TToken_Kind::Real:
                object->Values.push_back({t.Kind == TToken_Kind::Integer ? TX_File_Value::TKind::Integer
                                                                          : TX_File_Value::TKind::Real,
                                          t.Number});
                break;
            case TToken_Kind::String:
                // A string value holds its index in Strings: the body 1.0; "a.bmp"; gives Values
                // Real 1 and String 0, and Strings holding a.bmp.
                object->Values.push_back(
                    {TX_File_Value::TKind::String, static_cast<double>(object->Strings.size())});
                object->Strings.emplace_back(t.Text);
                break;
            // A nested brace is a reference, and an inner name starts a child object one level
            // deeper.
            case TToken_Kind::Open: object->Children.push_back({nullptr, Parse_Reference()}); break;
            case TToken_Kind::Name: object->Children.push_back({Parse_Object(t, Depth + 1), {}}); break;
            }
        }
    }

    // { name [<guid>] } or { <guid> }, the "{" already read.
    std::string Parse_Reference() {
        std::string name;
        // { Frame1 } gives Frame1; { <identifier> } alone gives an empty Reference.
        if (Tokens.Peek().Kind == TToken_Kind::Name) name = Tokens.Next().Text;
        if (Tokens.Peek().Kind == TToken_Kind::Guid) Tokens.Next();
        const TToken t = Tokens.Next();
        if (t.Kind != TToken_Kind::Close) throw TSyntax_Error(t.Line, "a damaged reference");
        return name;
    }

    TTokenizer Tokens;
    TX_File_Document& Document;
};
} // namespace

// Null when no closed object carried that name.
const TX_File_Object* TX_File_Document::Resolve(const std::string& Name) const {
    const auto found = Named.find(Name);
    return found == Named.end() ? nullptr : found->second;
}

TDevice_Result Read_X_File(std::string_view Bytes, TX_File_Document& Document, std::string& Why) {
    Document = {};
    Why.clear();
    // The header is 16 bytes: xof and a space, four digits of version, four characters of format
    // and four of float size, as in xof 0302txt 0032.
    if (Bytes.size() < 16 || Bytes.substr(0, 4) != "xof " || !Is_Digit(Bytes[4]) || !Is_Digit(Bytes[5]) ||
        !Is_Digit(Bytes[6]) || !Is_Digit(Bytes[7])) {
        Why = "not an X file";
        return X_File_Bad_File_Type;
    }
    const std::string_view format = Bytes.substr(8, 4), float_size = Bytes.substr(12, 4);
    if (format == "bin " || format == "tzip" || format == "bzip") {
        Why = "a binary or compressed X file; only text X files are read";
        return X_File_Not_Text;
    }
    if (format != "txt " || (float_size != "0032" && float_size != "0064")) {
        Why = "an X file of an unknown kind";
        return X_File_Bad_File_Type;
    }
    // Checked after the format, so a large binary file is still reported as binary.
    if (Bytes.size() > Max_X_File_Bytes) {
        Why = "an X file too large for a model";
        return X_File_Too_Large;
    }
    try {
        TParser(Bytes.substr(16), Document).Parse_File();
    } catch (const TSyntax_Error& e) {
        // Objects parsed before the error are discarded, so Document is empty whenever the result
        // is not Device_Ok.
        Document = {};
        Why = "line " + std::to_string(e.Line) + ": " + e.What;
        return X_File_Bad_Syntax;
    }
    return Device_Ok;
}

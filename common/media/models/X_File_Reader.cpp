/*
 * Parses a text-format DirectX X file into a TX_File_Document that keeps the whole file text and
 * refers into it by byte offsets instead of copying tokens. Read_X_File checks the 16-byte header,
 * then TX_File_Parser pulls tokens from TTokenizer, skips template definitions and records each
 * data object as a TRecord: the offsets of its template name and optional name, plus slices of the
 * shared Values and Children arrays. Children that are references carry Reference_Bit together
 * with the referenced name's offset. TX_File_Object, TX_File_Children and Find scan the text again
 * at those offsets when asked, and syntax errors travel as TSyntax_Error until Read_X_File turns
 * them into a message with a line number.
 */
#include "media/models/X_File_Reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

// Every position must leave the reference bit free.
static_assert(Max_X_File_Bytes < (size_t{1} << 31));

namespace {
// Separator stands for both ';' and ','; Guid is an identifier in angle brackets that the parser
// reads and drops.
enum class TToken_Kind : uint8_t { End, Name, Integer, Real, String, Guid, Open, Close, Separator };

struct TToken {
    TToken_Kind Kind = TToken_Kind::End;
    // Where the token starts in the text.
    uint32_t At = 0;
    // The line where the token starts, used only in error messages.
    uint32_t Line = 1;
};

// Thrown only while parsing; Read_X_File catches it and reports Line and What.
class TSyntax_Error {
public:
    TSyntax_Error(uint32_t Line, std::string What) : Line(Line), What(std::move(What)) {}
    uint32_t Line;
    std::string What;
};

bool Is_Name_Start(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_'; }
bool Is_Digit(char C) { return C >= '0' && C <= '9'; }
// Names must start with a letter or '_' but may go on with digits, '-' and '.'.
bool Is_Name_Char(char C) { return Is_Name_Start(C) || Is_Digit(C) || C == '-' || C == '.'; }
// A sign or '.' also starts a number; Scan_Number then still requires at least one digit.
bool Is_Number_Start(char C) { return Is_Digit(C) || C == '-' || C == '+' || C == '.'; }

// The name that starts at Pos.
std::string_view Scan_Name(std::string_view Text, size_t Pos) {
    // Given a stored name offset, this rescans the same whole name, which is how offsets turn back
    // into names.
    size_t end = Pos;
    while (end < Text.size() && Is_Name_Char(Text[end])) ++end;
    return Text.substr(Pos, end - Pos);
}

// The number token that starts at Pos; Fault tells why it is none.
struct TNumber_Scan {
    size_t End = 0;
    double Number = 0;
    bool Real = false;
    const char* Fault = nullptr;
};

TNumber_Scan Scan_Number(std::string_view Text, size_t Pos) {
    TNumber_Scan scan;
    size_t p = Pos;
    if (Text[p] == '+' || Text[p] == '-') ++p;
    // std::from_chars refuses a leading '+', so conversion starts after it, while a '-' is kept.
    const size_t first = Pos + (Text[Pos] == '+' ? 1 : 0);
    bool digits = false;
    while (p < Text.size() && Is_Digit(Text[p])) (++p, digits = true);
    if (p < Text.size() && Text[p] == '.') {
        scan.Real = true;
        ++p;
        while (p < Text.size() && Is_Digit(Text[p])) (++p, digits = true);
    }
    // An exponent counts only when a digit follows the 'e' and its optional sign; otherwise the
    // number ends before the 'e', so "1e" scans as 1 and "e" is left to become a name.
    if (digits && p < Text.size() && (Text[p] == 'e' || Text[p] == 'E')) {
        size_t q = p + 1;
        if (q < Text.size() && (Text[q] == '+' || Text[q] == '-')) ++q;
        if (q < Text.size() && Is_Digit(Text[q])) {
            scan.Real = true;
            p = q;
            while (p < Text.size() && Is_Digit(Text[p])) ++p;
        }
    }
    scan.End = p;
    if (!digits) {
        scan.Fault = "a number without digits";
        return scan;
    }
    // The whole scanned span must convert to a finite double; a stop before its end, or a value
    // such as 1e999, counts as out of range.
    const std::from_chars_result r = std::from_chars(Text.data() + first, Text.data() + p, scan.Number);
    if (r.ec != std::errc() || r.ptr != Text.data() + p || !std::isfinite(scan.Number))
        scan.Fault = "a number out of range";
    return scan;
}

class TTokenizer {
public:
    TTokenizer(std::string_view Text, size_t Start) : Text(Text), Pos(Start) {}

    // One token of lookahead: Peek reads and caches, Next hands out the cached token and clears
    // the flag, so Peek followed by Next reads the text only once.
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

    // Skips a block whose "{" was the last token read, up to its "}": a
    // template's members and restrictions are not read as data.
    void Skip_Block() {
        // Errors report the line where the block began, while Skip_Blanks keeps Current_Line
        // moving inside it.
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
            // Only '\n' advances the line count, so "\r\n" line ends count once.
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
        // Offsets fit 32 bits because Max_X_File_Bytes keeps the file below 2^31 bytes.
        t.At = static_cast<uint32_t>(Pos);
        // At the end the token keeps kind End, which ends the parser's loops.
        if (Pos >= Text.size()) return t;
        const char c = Text[Pos];
        switch (c) {
        case '{': t.Kind = TToken_Kind::Open; ++Pos; return t;
        case '}': t.Kind = TToken_Kind::Close; ++Pos; return t;
        case ';':
        case ',': t.Kind = TToken_Kind::Separator; ++Pos; return t;
        case '"': {
            // A string runs to the next quote with no escapes; its newlines are counted so later
            // line numbers stay right. At points at the opening quote, which is how Value tells
            // strings from numbers.
            const size_t end = Text.find('"', Pos + 1);
            if (end == std::string_view::npos) throw TSyntax_Error(t.Line, "a text without its closing quote");
            t.Kind = TToken_Kind::String;
            Current_Line += static_cast<uint32_t>(std::count(Text.begin() + Pos, Text.begin() + end, '\n'));
            Pos = end + 1;
            return t;
        }
        case '<': {
            const size_t end = Text.find('>', Pos + 1);
            // An identifier must close within 40 characters and hold only hex digits, '-' and
            // spaces.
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
            Pos += Scan_Name(Text, Pos).size();
            t.Kind = TToken_Kind::Name;
            return t;
        }
        if (Is_Number_Start(c)) {
            const TNumber_Scan scan = Scan_Number(Text, Pos);
            if (scan.Fault != nullptr) throw TSyntax_Error(t.Line, scan.Fault);
            t.Kind = scan.Real ? TToken_Kind::Real : TToken_Kind::Integer;
            Pos = scan.End;
            return t;
        }
        throw TSyntax_Error(t.Line, "an unexpected character");
    }

    std::string_view Text;
    size_t Pos;
    uint32_t Current_Line = 1;
    TToken Peeked;
    bool Has_Peeked = false;
};

// The length of the header that comes before the data.
constexpr size_t Header_Size = 16;
} // namespace

// Values and children go onto stacks while their object is open, and into
// the document together when it closes: an object's values then lie side by
// side though its children's come between them in the file.
class TX_File_Parser {
public:
    // Tokens start after the 16-byte header, which Read_X_File has already checked.
    explicit TX_File_Parser(TX_File_Document& Document)
        : Tokens(Document.Text, Header_Size), Document(Document) {}

    void Parse_File() {
        // Record 0 is the root: the top-level objects are its children, pushed onto the child
        // stack and moved into it by Close(0, 0, 0) at the end.
        Document.Records.emplace_back();
        while (Tokens.Peek().Kind != TToken_Kind::End) {
            const TToken t = Tokens.Next();
            if (t.Kind != TToken_Kind::Name) throw TSyntax_Error(t.Line, "a data object was expected");
            // The keyword is compared by rescanning the name at its offset; a template leaves no
            // record.
            if (Scan_Name(Document.Text, t.At) == "template")
                Skip_Template();
            else
                Child_Stack.push_back(Parse_Object(t, 1));
        }
        Close(0, 0, 0);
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

    // Template Name [name] [<guid>] { ... }, the template name already read;
    // the object's number.
    uint32_t Parse_Object(const TToken& Template, int Depth) {
        // Depth is 1 for top-level objects, so Max_X_File_Depth bounds the recursion of
        // Parse_Object.
        if (Depth > Max_X_File_Depth) throw TSyntax_Error(Template.Line, "data objects nested too deeply");
        // The record is added before its children are parsed, so a parent always has a lower
        // number than its children; this number is what the parent's child entry holds.
        const auto number = static_cast<uint32_t>(Document.Records.size());
        Document.Records.emplace_back();
        Document.Records.back().Template_At = Template.At;
        // An optional object name is kept as its offset; a GUID in this place is read and dropped.
        if (Tokens.Peek().Kind == TToken_Kind::Name) Document.Records.back().Name_At = Tokens.Next().At;
        if (Tokens.Peek().Kind == TToken_Kind::Guid) Tokens.Next();
        Expect_Open();
        // Stack heights at the opening brace: everything pushed above them while this object is
        // open belongs to it, because each nested object pops its own entries in Close before
        // returning.
        const size_t values_from = Value_Stack.size(), children_from = Child_Stack.size();
        for (;;) {
            const TToken t = Tokens.Next();
            switch (t.Kind) {
            case TToken_Kind::End:
                throw TSyntax_Error(t.Line, "the file ends inside \"" +
                                                std::string(Scan_Name(Document.Text, Template.At)) + "\"");
            case TToken_Kind::Close: Close(number, values_from, children_from); return number;
            case TToken_Kind::Separator:
            // Separators and GUIDs among the data are skipped, so "1;2;,3" gives three values.
            case TToken_Kind::Guid: break;
            case TToken_Kind::Integer:
            case TToken_Kind::Real:
            // A value keeps only its start offset; its kind and number are found again from the
            // text when it is read.
            case TToken_Kind::String: Value_Stack.push_back(t.At); break;
            // A '{' among the data starts a reference; the bit tells it from an object number,
            // whose top bit the size limit keeps clear.
            case TToken_Kind::Open: Child_Stack.push_back(TX_File_Document::Reference_Bit | Parse_Reference()); break;
            case TToken_Kind::Name: Child_Stack.push_back(Parse_Object(t, Depth + 1)); break;
            }
        }
    }

    // { name [<guid>] } or { <guid> }, the "{" already read; where the name
    // starts, 0 for none.
    uint32_t Parse_Reference() {
        // 0 means no name: offset 0 lies inside the header, where no token starts.
        uint32_t name = 0;
        if (Tokens.Peek().Kind == TToken_Kind::Name) name = Tokens.Next().At;
        if (Tokens.Peek().Kind == TToken_Kind::Guid) Tokens.Next();
        const TToken t = Tokens.Next();
        if (t.Kind != TToken_Kind::Close) throw TSyntax_Error(t.Line, "a damaged reference");
        return name;
    }

    // Moves the values and children of the object Number, which lie on the
    // stacks from the given heights, into the document.
    void Close(uint32_t Number, size_t Values_From, size_t Children_From) {
        // The reference is taken only here, after every nested Parse_Object has finished growing
        // Records, and Close adds no records.
        TX_File_Document::TRecord& record = Document.Records[Number];
        // An object holding values 1 and 2 around a child that holds 3 closes its child first, so
        // Values becomes 3, 1, 2 and this record gets First_Value 1 with Value_Count 2.
        record.First_Value = static_cast<uint32_t>(Document.Values.size());
        record.Value_Count = static_cast<uint32_t>(Value_Stack.size() - Values_From);
        Document.Values.insert(Document.Values.end(), Value_Stack.begin() + static_cast<ptrdiff_t>(Values_From),
                               Value_Stack.end());
        Value_Stack.resize(Values_From);
        record.First_Child = static_cast<uint32_t>(Document.Children.size());
        record.Child_Count = static_cast<uint32_t>(Child_Stack.size() - Children_From);
        Document.Children.insert(Document.Children.end(),
                                 Child_Stack.begin() + static_cast<ptrdiff_t>(Children_From), Child_Stack.end());
        Child_Stack.resize(Children_From);
    }

    TTokenizer Tokens;
    TX_File_Document& Document;
    // Deques, not vectors: growing one never holds two copies of it.
    std::deque<uint32_t> Value_Stack;
    std::deque<uint32_t> Child_Stack;
};

// Names are rescanned from their offsets on each call; nothing is cached.
std::string_view TX_File_Object::Template() const {
    return Scan_Name(Owner->Text, Owner->Records[Number].Template_At);
}

std::string_view TX_File_Object::Name() const { return Owner->Name_At(Owner->Records[Number].Name_At); }

// Counts the newlines before the template name, so each call takes time linear in the file's size.
uint32_t TX_File_Object::Line() const {
    const std::string& text = Owner->Text;
    const auto at = static_cast<ptrdiff_t>(Owner->Records[Number].Template_At);
    return 1 + static_cast<uint32_t>(std::count(text.begin(), text.begin() + at, '\n'));
}

size_t TX_File_Object::Value_Count() const { return Owner->Records[Number].Value_Count; }

TX_File_Value TX_File_Object::Value(size_t I) const {
    const std::string_view text = Owner->Text;
    // One object's values lie side by side, so the I-th is at First_Value + I.
    const uint32_t at = Owner->Values[Owner->Records[Number].First_Value + I];
    TX_File_Value value;
    if (text[at] == '"') {
        value.Kind = TX_File_Value::TKind::String;
        // The text lies between the quotes, found again as the next quote just as the tokenizer
        // found it.
        value.Text = text.substr(at + 1, text.find('"', at + 1) - at - 1);
    } else {
        // The token was read whole once already.
        const TNumber_Scan scan = Scan_Number(text, at);
        // The same test as during tokenizing: a '.' or an exponent makes it Real; either way
        // Number holds a double.
        value.Kind = scan.Real ? TX_File_Value::TKind::Real : TX_File_Value::TKind::Integer;
        value.Number = scan.Number;
    }
    return value;
}

TX_File_Children TX_File_Object::Children() const {
    const TX_File_Document::TRecord& record = Owner->Records[Number];
    return {*Owner, record.First_Child, record.Child_Count};
}

TX_File_Child TX_File_Children::operator[](size_t I) const {
    const uint32_t entry = Owner->Children[First + I];
    // A reference yields no object and the name at the stored offset, empty for a reference made
    // only of a GUID; any other entry is the child's record number.
    if ((entry & TX_File_Document::Reference_Bit) != 0)
        return {std::nullopt, Owner->Name_At(entry & ~TX_File_Document::Reference_Bit)};
    return {TX_File_Object(*Owner, entry), {}};
}

std::string_view TX_File_Document::Name_At(uint32_t Position) const {
    return Position == 0 ? std::string_view() : Scan_Name(Text, Position);
}

TX_File_Children TX_File_Document::Objects() const {
    // A default-constructed document has no records and so no objects; otherwise the top-level
    // objects are the root's children.
    if (Records.empty()) return {*this, 0, 0};
    return TX_File_Object(*this, 0).Children();
}

std::optional<TX_File_Object> TX_File_Document::Find(std::string_view Template, std::string_view Name) const {
    auto key = [this](uint32_t Number) {
        const TRecord& r = Records[Number];
        return std::make_pair(Scan_Name(Text, r.Template_At), Scan_Name(Text, r.Name_At));
    };
    // The index of named records is built on the first call, even one with an empty Name, and
    // reused afterwards; the root is skipped because it has no name.
    if (!Named_Made) {
        size_t count = 0;
        for (const TRecord& r : Records) count += r.Name_At != 0 ? 1 : 0;
        Named.reserve(count);
        for (size_t n = 1; n < Records.size(); ++n)
            if (Records[n].Name_At != 0) Named.push_back(static_cast<uint32_t>(n));
        // Of equal keys the first in the file comes first.
        std::sort(Named.begin(), Named.end(), [&](uint32_t A, uint32_t B) {
            // Keys compare the template text first and then the name text; the record number
            // breaks ties.
            const auto a = key(A), b = key(B);
            return a < b || (a == b && A < B);
        });
        Named_Made = true;
    }
    // Only records with a name are indexed, so an empty name never matches.
    if (Name.empty()) return std::nullopt;
    const auto wanted = std::make_pair(Template, Name);
    // lower_bound finds the first key not below the wanted pair, which the tie rule makes the
    // earliest match in the file.
    const auto found =
        std::lower_bound(Named.begin(), Named.end(), wanted, [&](uint32_t N, const auto& Key) { return key(N) < Key; });
    if (found == Named.end() || key(*found) != wanted) return std::nullopt;
    return TX_File_Object(*this, *found);
}

TDevice_Result Read_X_File(std::string Bytes, TX_File_Document& Document, std::string& Why) {
    Document = {};
    Why.clear();
    // The 16-byte header is "xof ", four version digits, a four-character format and a
    // four-character float size.
    if (Bytes.size() < Header_Size || Bytes.substr(0, 4) != "xof " || !Is_Digit(Bytes[4]) || !Is_Digit(Bytes[5]) ||
        !Is_Digit(Bytes[6]) || !Is_Digit(Bytes[7])) {
        Why = "not an X file";
        return X_File_Bad_File_Type;
    }
    const std::string_view format = std::string_view(Bytes).substr(8, 4),
                           float_size = std::string_view(Bytes).substr(12, 4);
    // Binary and compressed files are recognized and refused with their own result, not as unknown
    // files.
    if (format == "bin " || format == "tzip" || format == "bzip") {
        Why = "a binary or compressed X file; only text X files are read";
        return X_File_Not_Text;
    }
    if (format != "txt " || (float_size != "0032" && float_size != "0064")) {
        Why = "an X file of an unknown kind";
        return X_File_Bad_File_Type;
    }
    // The size is checked after the format, so an oversized binary file still reports as not text;
    // the limit keeps every offset below the reference bit.
    if (Bytes.size() > Max_X_File_Bytes) {
        Why = "an X file too large for a model";
        return X_File_Too_Large;
    }
    // The document owns the text from here on; every offset and view it hands out later points
    // into it.
    Document.Text = std::move(Bytes);
    try {
        TX_File_Parser(Document).Parse_File();
    } catch (const TSyntax_Error& e) {
        // A partly filled document is reset, so a caller never sees half a parse.
        Document = {};
        Why = "line " + std::to_string(e.Line) + ": " + e.What;
        return X_File_Bad_Syntax;
    }
    return Device_Ok;
}

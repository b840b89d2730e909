#pragma once
// A reader of text X files (the "xof 0302txt 0032" model format): the tree
// of data objects the mesh loader walks, each with its template name, its
// name, its values in file order (numbers and strings; the separators ";"
// and "," only part them) and its children, which are objects or references
// to a named object. Template declarations are skipped: the loader knows
// the layouts it reads. Binary and compressed X files are refused.
//
// The document keeps the text and only an index into it: 24 bytes an object
// and 4 a value or a child, whatever the file says, so that its memory stays
// within a small multiple of the file's size (some 12 times, text included,
// for a file of nothing but empty objects, the densest there is). Safe on
// any bytes: nesting is limited and every token is checked as it is read.

#include "media/platform/Device_Result.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr TDevice_Result X_File_Bad_File_Type = Device_Result_Code(0x88760352);
constexpr TDevice_Result X_File_Not_Text = Device_Result_Code(0x88760353);
constexpr TDevice_Result X_File_Bad_Syntax = Device_Result_Code(0x88760354);
constexpr TDevice_Result X_File_Bad_Data = Device_Result_Code(0x88760355);
constexpr TDevice_Result X_File_Too_Large = Device_Result_Code(0x88760356);
// The enumeration of top-level objects has come to its end.
constexpr TDevice_Result X_File_No_More_Objects = Device_Result_Code(0x88760367);

// Objects nested deeper than this are refused.
constexpr int Max_X_File_Depth = 64;
// X files longer than this are not the game's models.
constexpr size_t Max_X_File_Bytes = size_t{16} << 20;

struct TX_File_Value {
    enum class TKind : uint8_t { Integer, Real, String };
    TKind Kind = TKind::Integer;
    // The number; 0 for a text.
    double Number = 0;
    // The characters of a text, without its quotes.
    std::string_view Text;
};

class TX_File_Document;
class TX_File_Children;

// A data object of a document; valid while the document is unchanged.
class TX_File_Object {
public:
    std::string_view Template() const;
    // Empty for an object without a name.
    std::string_view Name() const;
    // Line of the template name, for messages.
    uint32_t Line() const;
    size_t Value_Count() const;
    // Value I, below Value_Count.
    TX_File_Value Value(size_t I) const;
    TX_File_Children Children() const;
    // The document the object is in, where references are found.
    const TX_File_Document& Document() const { return *Owner; }

private:
    friend class TX_File_Document;
    friend class TX_File_Children;
    TX_File_Object(const TX_File_Document& Owner, uint32_t Number) : Owner(&Owner), Number(Number) {}
    const TX_File_Document* Owner;
    uint32_t Number;
};

// A child is an object of its own or, when Object is empty, a reference to
// the object named Reference (empty for a reference by identifier alone).
struct TX_File_Child {
    std::optional<TX_File_Object> Object;
    std::string_view Reference;
};

// The children of an object, or the top-level objects of a document, in
// file order.
class TX_File_Children {
public:
    class TIterator {
    public:
        TX_File_Child operator*() const { return (*Children)[Position]; }
        TIterator& operator++() {
            ++Position;
            return *this;
        }
        bool operator!=(const TIterator& Other) const { return Position != Other.Position; }

    private:
        friend class TX_File_Children;
        TIterator(const TX_File_Children& Children, size_t Position) : Children(&Children), Position(Position) {}
        const TX_File_Children* Children;
        size_t Position;
    };

    size_t size() const { return Count; }
    bool empty() const { return Count == 0; }
    // Child I, below size().
    TX_File_Child operator[](size_t I) const;
    TIterator begin() const { return {*this, 0}; }
    TIterator end() const { return {*this, Count}; }

private:
    friend class TX_File_Object;
    friend class TX_File_Document;
    TX_File_Children(const TX_File_Document& Owner, uint32_t First, uint32_t Count)
        : Owner(&Owner), First(First), Count(Count) {}
    const TX_File_Document* Owner;
    uint32_t First;
    uint32_t Count;
};

class TX_File_Document {
public:
    // The top-level objects, each a child with its Object (none in an empty
    // document).
    TX_File_Children Objects() const;
    bool Empty() const { return Records.size() <= 1; }
    // The first object in the file (by where it starts) of that template
    // and name; none for an empty name.
    std::optional<TX_File_Object> Find(std::string_view Template, std::string_view Name) const;

private:
    friend class TX_File_Object;
    friend class TX_File_Children;
    friend class TX_File_Parser;
    friend TDevice_Result Read_X_File(std::string Bytes, TX_File_Document& Document, std::string& Why);

    // Positions are offsets into Text; 0, which is inside the file's header,
    // stands for no name.
    struct TRecord {
        uint32_t Template_At = 0;
        uint32_t Name_At = 0;
        uint32_t First_Value = 0;
        uint32_t Value_Count = 0;
        uint32_t First_Child = 0;
        uint32_t Child_Count = 0;
    };
    // A child entry with this bit is a reference, the rest its name's
    // position; without it, an object's number.
    static constexpr uint32_t Reference_Bit = uint32_t{1} << 31;

    std::string_view Name_At(uint32_t Position) const;

    std::string Text;
    // Record 0 is the file itself, whose children are the top-level objects;
    // the others in the order they start in the file.
    std::deque<TRecord> Records;
    // Where each value's token starts; an object's values lie together.
    std::deque<uint32_t> Values;
    // Child entries; an object's children lie together.
    std::deque<uint32_t> Children;
    // The named objects' numbers by template, name and number, made by the
    // first Find.
    mutable std::vector<uint32_t> Named;
    mutable bool Named_Made = false;
};

// Reads Bytes into Document, which keeps them. Device_Ok, or
// X_File_Bad_File_Type (no X-file header), X_File_Not_Text (a binary or
// compressed X file), X_File_Too_Large or X_File_Bad_Syntax; Why then tells
// what and on which line, and Document is empty.
TDevice_Result Read_X_File(std::string Bytes, TX_File_Document& Document, std::string& Why);

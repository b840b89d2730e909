#pragma once
// A reader of text X files (the "xof 0302txt 0032" model format): the tree
// of data objects the mesh loader walks, each with its template name, its
// name, its values in file order (numbers and strings; the separators ";"
// and "," only part them) and its children, which are objects or references
// to a named object. Template declarations are skipped: the loader knows
// the layouts it reads. Binary and compressed X files are refused.
//
// Safe on any bytes: nesting is limited, every token is checked as it is
// read, and memory grows with the input only (at most a fixed factor of it).

#include "Device_Result.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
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
    // The number; for a string, its position in the object's Strings.
    double Number = 0;
};

struct TX_File_Object;

// A child is an object of its own or, when Object is null, a reference to
// the object named Reference.
struct TX_File_Child {
    std::unique_ptr<TX_File_Object> Object;
    std::string Reference;
};

struct TX_File_Object {
    std::string Template;
    std::string Name;
    std::vector<TX_File_Value> Values;
    std::vector<std::string> Strings;
    std::vector<TX_File_Child> Children;
    // Line of the object's template name, for messages.
    uint32_t Line = 0;
};

struct TX_File_Document {
    std::vector<std::unique_ptr<TX_File_Object>> Objects;
    // The first object of that name anywhere in the file, or null.
    const TX_File_Object* Resolve(const std::string& Name) const;

    std::unordered_map<std::string, const TX_File_Object*> Named;
};

// Reads Bytes into Document. Device_Ok, or X_File_Bad_File_Type (no X-file
// header), X_File_Not_Text (a binary or compressed X file), X_File_Too_Large
// or X_File_Bad_Syntax; Why then tells what and on which line, and Document
// is empty.
TDevice_Result Read_X_File(std::string_view Bytes, TX_File_Document& Document, std::string& Why);

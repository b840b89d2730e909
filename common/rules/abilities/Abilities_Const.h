#pragma once
// The fixed vocabulary of the ability system: the 18 scopes, the 240 ability
// types with their names (text group 4), the scope categories a query selects
// with, the rules by which equal results merge, and the types whose first
// value names an object of another list.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

constexpr uint16_t Ability_Type_Count = 240; // valid types are 1..239; 0 = none
constexpr uint8_t Ability_Scope_Count = 18;  // valid scopes are 1..18; 0 = none
constexpr uint16_t Single_Instance_Ability_Type = 114;

// What a combine rule does to one value when two equal results meet.
enum : uint8_t {
    Combine_Keep_First = 0,
    Combine_Must_Match = 1, // values and their texts must agree, or no merge
    Combine_Sum = 2,
    Combine_Larger = 3,
    Combine_Smaller = 4,
};

// Scope categories of a query.
enum : uint8_t {
    Scope_Category_All = 0,
    Scope_Category_Own = 1,    // 1, 2
    Scope_Category_Local = 2,  // sector and range: 3..10
    Scope_Category_System = 3, // 11..14
    Scope_Category_Stored = 4, // 3..14: what a system stores
    Scope_Category_Galaxy = 5, // 15..18
};

// text (4, Scope) for 1..18; empty otherwise.
std::string Get_Ability_Scope_Name(uint8_t Scope);
// The type's name; empty for 42, 84, 102, 139 and any type above 239.
std::string Get_Ability_Type_Name(uint16_t Type);
// The lowest type 1..239 whose name equals Name ignoring case; 0 when none.
// An empty name matches no type (the unnamed types would otherwise match it).
uint16_t Get_Ability_Type_By_Name(std::string_view Name);
// The highest such type, as an ability field of a data file names its type;
// the highest scope 1..18 named Name. 0 when none or Name is empty.
uint16_t Get_Last_Ability_Type_By_Name(std::string_view Name);
uint8_t Get_Last_Ability_Scope_By_Name(std::string_view Name);
// Index into text group 4 of the type's name; 0 for a type without a name.
int Ability_Type_Text_Index(uint16_t Type);

bool Is_Scope_In_Category(uint8_t Scope, uint8_t Category);
// (rule for value 1, rule for value 2); (0, 0) above 239.
std::pair<uint8_t, uint8_t> Get_Ability_Combine_Rules(uint16_t Type);
bool Is_Single_Instance_Ability_Type(uint16_t Type);
// Types whose first value names an entry of a name list or a vehicle unit type.
bool Is_Object_Reference_Ability_Type(uint16_t Type);

// Finds the object that Name names for an object-naming type. Only Selector 1
// does anything; any other selector or type answers False with Not_Found
// False. Searches name list B (type 16), name list A (145, 148) or the
// vehicle unit types (184..186), ignoring case; the last equal entry wins and
// Index is its 1-based number. No match, or no list: Not_Found True, False.
bool Resolve_Ability_Object_Name(uint16_t Type, uint8_t Selector, const std::string& Name,
                                 bool& Not_Found, int32_t& Index);

#pragma once
// Vehicle types: 1..7 are built into the game (ship, base and the small
// craft); a type of 8 or more is unit type (type - 7) of Vehicle_Unit_Types.

#include <cstdint>
#include <string>

enum : uint8_t {
    Vehicle_Type_Ship = 1,
    Vehicle_Type_Base = 2,
    Last_Built_In_Vehicle_Type = 7,
};

// The built-in type's name (text group 276) or the unit type's name; empty
// for 0 and for a unit type that does not exist.
std::string Get_Vehicle_Type_Name(uint8_t Type);

#pragma once
// The vehicle unit types of the rules data: a name per type and the mount
// locations each allows. Ability types 184..186 name a unit type. The map
// compiler loads no unit types (the global stays empty); this holds what the
// ability system asks of them, and the unit-type reader fills it.

#include "core/text/Text_Helpers.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TVehicle_Unit_Types {
public:
    // 16-bit count of types, as the rules keep it.
    uint16_t Get_Count() const;
    // Adds a type; its number is the new count. More than 65535 types raise
    // the range error.
    uint16_t Add(const std::string& Name, std::vector<uint8_t> Allowed_Locations = {});
    // Name of type I for 1..count; empty otherwise.
    std::string Get_Name(int32_t I) const;
    // Location allowed for type I; False for I outside 1..count.
    bool Is_Location_Allowed(int32_t I, uint8_t Location) const;

private:
    TString_List Names;
    std::vector<std::vector<uint8_t>> Allowed_Locations;
};

extern std::unique_ptr<TVehicle_Unit_Types> Vehicle_Unit_Types;

// The number of unit types; 0 without the table.
uint16_t Get_Vehicle_Unit_Type_Count();

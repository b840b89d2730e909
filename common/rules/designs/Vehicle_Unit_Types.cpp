#include "rules/designs/Vehicle_Unit_Types.h"

#include "core/errors/Checked_Math.h"

std::unique_ptr<TVehicle_Unit_Types> Vehicle_Unit_Types;

uint16_t TVehicle_Unit_Types::Get_Count() const { return static_cast<uint16_t>(Names.size()); }

uint16_t TVehicle_Unit_Types::Add(const std::string& Name, std::vector<uint8_t> Allowed) {
    // The number is checked before either list grows, so at 65535 types the cast of 65536 raises
    // and both lists stay unchanged and of equal length.
    const auto number = Range_Cast<uint16_t>(Names.size() + 1);
    Names.push_back(Name);
    Allowed_Locations.push_back(std::move(Allowed));
    return number;
}

std::string TVehicle_Unit_Types::Get_Name(int32_t I) const {
    if (I < 1 || I > Get_Count()) return {};
    return Names[static_cast<size_t>(I - 1)];
}

bool TVehicle_Unit_Types::Is_Location_Allowed(int32_t I, uint8_t Location) const {
    if (I < 1 || I > Get_Count()) return false;
    const auto& allowed = Allowed_Locations[static_cast<size_t>(I - 1)];
    // The byte list is indexed by location itself; with 5 bytes only locations 0..4 can be
    // allowed, and only where the byte is nonzero.
    return Location < allowed.size() && allowed[Location] != 0;
}

uint16_t Get_Vehicle_Unit_Type_Count() { return Vehicle_Unit_Types ? Vehicle_Unit_Types->Get_Count() : 0; }

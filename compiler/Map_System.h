#pragma once
// The records of a map file as read, before the compile builds the galaxy
// from them: one TMap_System per record with its TMap_Space_Object's. The
// records of the last map read stay in Map_Systems until freed; a compile
// frees each one as soon as its system is built.

#include "core/text/Text_Helpers.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TAbilities_Inherent;

class TMap_Space_Object {
public:
    TMap_Space_Object();
    ~TMap_Space_Object();
    TMap_Space_Object(const TMap_Space_Object&) = delete;
    TMap_Space_Object& operator=(const TMap_Space_Object&) = delete;

    int32_t Object_Number = 0;
    // 1 star, 2 planet, 3 asteroid field, 4 storm, 5 warp point; 0 = none matched.
    uint8_t Object_Kind = 0;
    int32_t Sector = 0;
    std::string Object_Name;
    std::array<int32_t, 3> Planet_Values{};
    std::array<float, 4> Planet_Singles{};
    std::array<int32_t, 3> Asteroid_Values{};
    std::string Destination_Name;
    int32_t Destination_Sector = 0;
    // Index into the stellar object types; 0 = none matched.
    int32_t Stellar_Type = 0;
    // Owner kind 16 (map-file object); never null.
    std::unique_ptr<TAbilities_Inherent> Abilities;
};

class TMap_System {
public:
    TMap_System();
    ~TMap_System();
    TMap_System(const TMap_System&) = delete;
    TMap_System& operator=(const TMap_System&) = delete;

    std::string Name;
    std::string Detail_Text;
    int32_t Grid_X = 0;
    int32_t Grid_Y = 0;
    // 1..3; 0 = none matched.
    uint8_t System_Type = 0;
    std::string Detail_Text_2;
    uint16_t Detail_Word = 0;
    uint16_t Background_Count = 0;
    // 1-based, Background_Count + 1 elements.
    std::vector<uint16_t> Background_Value_1;
    std::vector<uint16_t> Background_Value_2;
    std::vector<uint16_t> Background_Value_3;
    std::vector<std::string> Background_Text;
    bool Detail_Flag = false;
    bool Marked = false;
    double Coordinate_1 = 0;
    double Coordinate_2 = 0;
    TString_List Description_Lines;
    int32_t Description_Value_1 = 0;
    int32_t Description_Value_2 = 0;
    std::array<float, 4> Description_Singles{};
    std::string Description_Text;
    // Owner kind 15 (map-file system); never null.
    std::unique_ptr<TAbilities_Inherent> Abilities;
    int32_t Object_Count = 0;
    // 1-based, Object_Count + 1 elements; element 0 is empty.
    std::vector<std::unique_ptr<TMap_Space_Object>> Objects;
};

// Record n of the last map read is Map_Systems[n], n = 1..Map_System_Count;
// element 0 is empty.
extern std::vector<std::unique_ptr<TMap_System>> Map_Systems;
extern int32_t Map_System_Count;

void Free_Map_Systems();

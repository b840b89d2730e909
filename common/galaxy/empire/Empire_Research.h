#pragma once
// An empire's research: its level in each tech area (parallel to the rules'
// Tech_Areas) and the ids of what it has researched.

#include "core/lists/Lists_LongIntList.h"

#include <cstdint>
#include <string>
#include <vector>

class TEmpire_Research {
public:
    // Level of tech area K at [K] (element 0 unused); areas past the end
    // are at level 0.
    std::vector<uint16_t> Levels{0};
    TLongintList IDs;

    // Makes room for tech areas 1..N, keeping the first levels.
    void Set_Area_Count(int32_t N);
    // The level of the first tech area named Name (without regard to case);
    // 0 when no area has that name.
    uint16_t Get_Tech_Area_Level(const std::string& Name) const;
    bool Has_ID(uint16_t ID) const { return IDs.Index_Of(ID) >= 1; }
    // The sum of the levels over every tech area, each first lowered to its
    // area's highest level (the stored level changes). More than 65535 areas
    // raise the range error, a sum past 32 bits the integer overflow.
    int32_t Get_Total_Levels();

private:
    uint16_t Level(int32_t Area) const;
};

#pragma once
// A small galaxy for the model's tests: the sample text table, a 9 x 9
// sector grid (size 10, every sector inside), one stellar type of each kind
// the tests need, two planet sizes, and empty system and space-object lists.
// Everything is put back (empty) when the fixture ends.

#include "Test_Support.h"

#include <cstdint>
#include <string>

class TAbilities_Inherent;
class TStellar_Object_Type;

// Indexes of the stellar types the fixture loads.
enum : uint16_t {
    Type_Star = 1,       // kind 4, star details: size 3, attributes 2, 5, 1
    Type_Planet = 2,     // kind 1, planet size 1, physical 0, atmosphere 0; display 1.5
    Type_Asteroids = 3,  // kind 2, size 3, radius 2
    Type_Storm = 4,      // kind 3, size 2, sector extent 3
    Type_Warp_Point = 5, // kind 5, size 2
    Type_Bare = 6,       // kind 1 without details
    Type_Count = 6
};

class TGalaxy_Test_World {
public:
    TGalaxy_Test_World();
    ~TGalaxy_Test_World();
    TGalaxy_Test_World(const TGalaxy_Test_World&) = delete;
    TGalaxy_Test_World& operator=(const TGalaxy_Test_World&) = delete;

    static TStellar_Object_Type& Type(uint16_t Index);

private:
    TSample_Game_Data Data;
};

class TPlanet;

// Location code of sector (X, Y).
int32_t Loc(int32_t X, int32_t Y);

// Puts Made at Sector of System, hands it to Empire (which makes it a
// colony), adds it to Space_Object_List and recalculates the system; answers
// the planet held by the list.
TPlanet* Add_Colonised_Planet(TPlanet& Made, int32_t System, int32_t Sector, uint16_t Empire);

// Gives Holder one ability of Type for itself with the constant Value; the
// formula goes into Formula_List, which the test has created.
void Give_Ability(TAbilities_Inherent& Holder, uint16_t Type, const std::string& Value);

/*
 * Builds the global state that the galaxy tests share. It sets up game settings with sector size
 * 10, an 8 by 8 grid and system radius 1000, and a stellar type table whose slot 0 is null,
 * followed by six types in the order of the Type_ enum. It also adds one planet size and makes
 * empty system and space-object lists. The destructor empties all of these again. Loc,
 * Add_Colonised_Planet and Give_Ability are helpers that tests call while a fixture is alive.
 */
#include "Galaxy_Test_World.h"

#include "galaxy/objects/SpaceLst.h"
#include "galaxy/objects/SpaceObject_Planet.h"
#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/abilities/Abilities_Inherent.h"
#include "rules/formula/Datafile_Formula_List.h"
#include "rules/settings/Datafile_GameSettings.h"
#include "rules/tables/Datafile_PlanetSize.h"
#include "rules/tables/Datafile_StellarObjTypes.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Fills the fields every type shares, with its text and picture derived from Name; for example,
// "Ion Cloud" gets "Ion Cloud type" and "Ion Cloud.bmp". Kind-specific details are left to the
// caller.
std::unique_ptr<TStellar_Object_Type> Make_Type(const std::string& Name, uint8_t Kind) {
    auto Type = std::make_unique<TStellar_Object_Type>();
    Type->Name = Name;
    Type->Kind = Kind;
    Type->Type_Text = Name + " type";
    Type->Picture_1 = Name + ".bmp";
    return Type;
}

} // namespace

int32_t Loc(int32_t X, int32_t Y) { return TGame_Settings::Make_Location(X, Y); }

// Location and owner are set before Add, so the entry in the list already carries them.
TPlanet* Add_Colonised_Planet(TPlanet& Made, int32_t System, int32_t Sector, uint16_t Empire) {
    Made.Set_Location(System, Sector, true);
    Made.Transfer_To_Empire(Empire);
    const int32_t ID = Space_Object_List->Add(Made, true, true);
    // Looks the planet up by the returned ID so the caller gets the list's object, not Made.
    // dynamic_cast gives nullptr if the object found is not a TPlanet.
    auto* Planet = dynamic_cast<TPlanet*>(Space_Object_List->Find_By_ID(ID));
    System_List->Get_System(System)->Recalc_Full();
    return Planet;
}

// Indexes the table directly, so Type_Star (1) through Type_Bare (6) map to their slots.
TStellar_Object_Type& TGalaxy_Test_World::Type(uint16_t Index) {
    return *Stellar_Object_Types[Index];
}

TGalaxy_Test_World::TGalaxy_Test_World() {
    Game_Settings = std::make_unique<TGame_Settings>();
    Game_Settings->Sector_Size = 10;
    Game_Settings->Sector_Grid_Width = 8;
    Game_Settings->Sector_Grid_Height = 8;
    Game_Settings->System_Radius = 1000;
    // Bounds are derived from the sizes set above, and only then is the grid built.
    Game_Settings->Derive_Sector_Bounds();
    Game_Settings->Build_Sector_Grid();

    Stellar_Object_Types.clear();
    // Slot 0 stays null so type indexes start at 1, matching the enum.
    Stellar_Object_Types.push_back(nullptr);
    auto Star = Make_Type("Yellow Star", 4);
    Star->Star_Details = std::make_unique<TStellar_Object_Type_Star_Details>();
    Star->Star_Details->Size = 3;
    Star->Star_Details->Attribute_1 = 2;
    Star->Star_Details->Attribute_2 = 5;
    Star->Star_Details->Attribute_3 = 1;
    Star->Display_Value = 2.0f;
    Star->Type_Word = 7;
    Stellar_Object_Types.push_back(std::move(Star));
    auto Planet = Make_Type("Rock Planet", 1);
    Planet->Planet_Details = std::make_unique<TStellar_Object_Type_Planet_Details>();
    Planet->Planet_Details->Planet_Size = 1;
    Planet->Planet_Details->Text_13 = "Barren";
    Planet->Display_Value = 1.5f;
    Stellar_Object_Types.push_back(std::move(Planet));
    auto Asteroids = Make_Type("Rock Field", 2);
    Asteroids->Asteroids_Details = std::make_unique<TStellar_Object_Type_Asteroids_Details>();
    Asteroids->Asteroids_Details->Size = 3;
    Asteroids->Asteroids_Details->Details_Text = "Dense";
    Asteroids->Value_34 = 2;
    Stellar_Object_Types.push_back(std::move(Asteroids));
    auto Storm = Make_Type("Ion Cloud", 3);
    Storm->Storm_Details = std::make_unique<TStellar_Object_Type_Storm_Details>();
    Storm->Storm_Details->Size = 2;
    Storm->Value_35 = 3;
    Stellar_Object_Types.push_back(std::move(Storm));
    auto Warp = Make_Type("Warp Gate", 5);
    Warp->Warp_Point_Details = std::make_unique<TStellar_Object_Type_Warp_Point_Details>();
    Warp->Warp_Point_Details->Size = 2;
    Stellar_Object_Types.push_back(std::move(Warp));
    Stellar_Object_Types.push_back(Make_Type("Bare Planet", 1));
    // Six types were pushed after the null slot, which equals Type_Count.
    Stellar_Object_Type_Count = Type_Count;

    Planet_Sizes.clear();
    // Planet sizes are also indexed from 1, so the single size sits at index 1.
    Planet_Sizes.push_back(nullptr);
    auto Size = std::make_unique<TPlanet_Size>();
    Size->Index = 1;
    Size->Kind = 1;
    Size->Name = "Small";
    Size->Size_Class = 2;
    Planet_Sizes.push_back(std::move(Size));
    Planet_Size_Count = 1;

    System_List = std::make_unique<TSystem_List>();
    Space_Object_List = std::make_unique<TSpace_Object_List>();
}

// Lists that hold space objects are freed before the type and size tables and the settings.
TGalaxy_Test_World::~TGalaxy_Test_World() {
    Space_Object_List.reset();
    System_List.reset();
    Planet_Sizes.clear();
    Planet_Size_Count = 0;
    Stellar_Object_Types.clear();
    Stellar_Object_Type_Count = 0;
    Game_Settings.reset();
}

void Give_Ability(TAbilities_Inherent& Holder, uint16_t Type, const std::string& Value) {
    std::string Error;
    int32_t Index = 0;
    // If the formula fails, ASSERT_TRUE records the error and returns from this helper before
    // Holder is touched.
    ASSERT_TRUE(Formula_List->Add_Formula("", Value, Error, Index)) << Error;
    // Abilities are numbered from 1, so the new record sits at the new count.
    Holder.Set_Count(Holder.Get_Count() + 1);
    TAbility_Record& Ability = Holder.Ability(Holder.Get_Count());
    Ability.Ability_Type = Type;
    Ability.Scope = 1;
    Ability.Value_Formulas = {Index, 0};
}

#pragma once
// A colony whose numbers come from abilities: system 1 ("Sol") with two
// stars, empires 1 and 2 (both of race 1), and the planet "Terra" at (2, 2),
// colonised by empire 1 and stored in the space-object list, so that the
// galaxy query finds it through its colony. Facilities made with
// Add_Facility_With carry the abilities and work from the colony's cargo.
// Mood thresholds: 90, 70, 50, 30, 10 (a mood value of 40 is level 4, whose
// modifier is 100); modifiers of levels 1..6: 0, 50, 100, 100, 150, 120.

#include "Galaxy_Test_World.h"
#include "Rules_Table_Builders.h"
#include "Test_Empires.h"
#include "galaxy/cargo/Cargo_Item_List.h"
#include "galaxy/colony/Planet_Owner.h"
#include "galaxy/empire/Game_Setup.h"
#include "galaxy/objects/SpaceLst.h"
#include "galaxy/objects/SpaceObject_Planet.h"
#include "galaxy/objects/SpaceObject_Star.h"
#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/settings/Datafile_GameSettings.h"
#include "rules/tables/Datafile_PlanetSize.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

class TColony_Test_World {
public:
    static constexpr int32_t Neutral_Mood = 40;

    TColony_Test_World() {
        Game_Setup = std::make_unique<TGame_Setup>();
        Empire_Count = 2;
        TGame_Settings& S = *Game_Settings;
        S.Setting_330 = 90;
        S.Setting_331 = 70;
        S.Setting_332 = 50;
        S.Setting_333 = 30;
        S.Setting_334 = 10;
        S.Setting_130 = 0;
        S.Setting_131 = 50;
        S.Setting_132 = 100;
        S.Setting_133 = 100;
        S.Setting_134 = 150;
        S.Setting_135 = 120;
        System_List->Set_Number_Of_Systems(1);
        System_List->Get_System(1)->Set_Name("Sol");
        Race = &Add_Race(1, "Velari");
        Race->Base_Rating = 60;
        for (uint16_t E = 1; E <= 2; ++E)
            Add_Empire(E, 1).Queue_Holders.Empire = E;
        for (int32_t X : {0, 1}) {
            TStar Star;
            Star.Set_Up_Star_From_Map(Type_Star, "Sol");
            Star.Set_Location(1, Loc(X, 0), true);
            Space_Object_List->Add(Star, true, true);
        }
        TPlanet Made;
        Made.Set_Up_Planet_From_Map(Type_Planet, "Terra", {50, 50, 30}, 1.0f, 0, 0, 0);
        Planet = Add_Colonised_Planet(Made, 1, Loc(2, 2), 1);
    }
    ~TColony_Test_World() {
        Game_Setup.reset();
        Empire_Count = Saved_Empire_Count;
        Current_Turn = Saved_Turn;
    }
    TColony_Test_World(const TColony_Test_World&) = delete;
    TColony_Test_World& operator=(const TColony_Test_World&) = delete;

    TPlanet_Owner& Colony() const { return *Planet->Get_Planet_Owner(); }
    TCargo_Item_List& Cargo() const { return *Planet->Get_Cargo_List(); }
    static TEmpire& Empire(uint16_t E) { return *Main_Empire_List->Get_Empire(E); }

    // A facility with abilities of scope 1: (type, value 1) pairs.
    static int32_t
    Add_Facility_With(const std::string& Name,
                      std::initializer_list<std::pair<uint16_t, std::string>> Abilities) {
        TFacility& Facility = Add_Facility(Name);
        for (const auto& [Type, Value] : Abilities)
            Add_Test_Ability(*Facility.Abilities, Type, 1, Value);
        return Facilities.Count();
    }
    // Gives the last ability of Holder the value-2 formula Value.
    static void Set_Value_2(TAbilities_Inherent& Holder, const std::string& Value) {
        Holder.Ability(Holder.Get_Count()).Value_Formulas[1] = Add_Test_Formula(Value);
    }
    void Add_Population(int32_t Amount, int32_t Mood_Value, uint16_t Race_ID = 1) const {
        TCargo_Item Item;
        Item.Make_Kind(Cargo_Kind_Population);
        Item.Set_Population_Values(Race_ID, 1, Amount, Mood_Value, 1.0f);
        Cargo().Add(Item, false, 0);
    }
    void Add_Facility_Item(int32_t Index) const {
        TCargo_Item Item;
        Item.Make_Kind(Cargo_Kind_Facility);
        Item.Set_Facility_Values(Index, 1, 0, 10);
        Cargo().Add(Item, false, 0);
    }
    // One threshold row for every population up to 1,000,000.
    static void Set_Thresholds(int32_t Value_1, int32_t Value_2) {
        Game_Settings->Threshold_Count = 1;
        Game_Settings->Threshold_Table = {{}, {1000000, Value_1, Value_2}};
    }

    TPlanet* Planet = nullptr;
    TRace* Race = nullptr;

private:
    TGalaxy_Test_World World;
    TRules_Tables_Guard Tables;
    TEmpire_List_Guard Empires;
    uint16_t Saved_Empire_Count = Empire_Count;
    int32_t Saved_Turn = Current_Turn;
};

#pragma once
// Builders of the game's rules tables (races, traits, tech areas,
// facilities, damage types, component types, vehicle sizes, designs) for
// tests, in memory. Header-only: only the rules and galaxy tests, which link
// the rules library, include it. Empires come from the galaxy's tests
// (Test_Empires.h there) or from the rules' stand-in (Test_Rules_Galaxy.h).

#include "rules/abilities/Abilities_Const.h"
#include "rules/abilities/Abilities_Inherent.h"
#include "rules/designs/Datafile_ShipComponent.h"
#include "rules/designs/Datafile_VehicleSize.h"
#include "rules/designs/VehicleDesigns.h"
#include "rules/designs/Vehicle_Unit_Types.h"
#include "rules/formula/Datafile_Formula_List.h"
#include "rules/formula/Rules_Formula_World.h"
#include "rules/game/Datafile_DamageTypes.h"
#include "rules/game/Datafile_Facility.h"
#include "rules/game/Datafile_RacialTraits.h"
#include "rules/game/Datafile_TechArea.h"
#include "rules/game/RaceList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Empties every rules table, the race and unit-type lists and a
// fresh formula list for the guard's lifetime, and empties them again
// afterwards.
class TRules_Tables_Guard {
public:
    TRules_Tables_Guard() {
        Clear();
        Formula_List = std::make_unique<TFormula_List>();
    }
    ~TRules_Tables_Guard() { Clear(); }
    TRules_Tables_Guard(const TRules_Tables_Guard&) = delete;
    TRules_Tables_Guard& operator=(const TRules_Tables_Guard&) = delete;

private:
    static void Clear() {
        Racial_Traits.Clear();
        Tech_Areas.Clear();
        Facilities.Clear();
        Damage_Types.Clear();
        Ship_Components.Clear();
        Vehicle_Sizes.Clear();
        Main_Race_List.reset();
        Vehicle_Unit_Types.reset();
        Formula_List.reset();
        Effect_Source_Position = {};
        Effect_Source_ID = 0;
    }
};

// Installs the rules side of the formula world for the guard's lifetime.
class TRules_World_Guard {
public:
    TRules_World_Guard() : Previous(Set_Formula_World(std::make_unique<TRules_Formula_World>())) {}
    ~TRules_World_Guard() { Set_Formula_World(std::move(Previous)); }
    TRules_World_Guard(const TRules_World_Guard&) = delete;
    TRules_World_Guard& operator=(const TRules_World_Guard&) = delete;

private:
    std::unique_ptr<TFormula_World> Previous;
};

// Adds Text to the formula list (which must exist) and answers its index.
inline int32_t Add_Test_Formula(const std::string& Text) {
    std::string error;
    int32_t index = 0;
    EXPECT_TRUE(Formula_List->Add_Formula("Test", Text, error, index)) << Text << ": " << error;
    return index;
}

inline void Add_Racial_Trait(const std::string& Name) {
    auto trait = std::make_unique<TRacial_Trait>();
    trait->Name = Name;
    Racial_Traits.Add(std::move(trait));
}

// A race in Main_Race_List (created when missing) with the trait levels of
// traits 1, 2, ...
inline TRace& Add_Race(uint16_t ID, const std::string& Name, std::vector<uint8_t> Levels = {},
                       uint8_t Physical_Type = 0, uint8_t Atmosphere = 0) {
    if (!Main_Race_List) Main_Race_List = std::make_unique<TRace_List>();
    auto race = std::make_unique<TRace>();
    race->ID = ID;
    race->Name = Name;
    race->Trait_Levels.assign(1, 0);
    race->Trait_Levels.insert(race->Trait_Levels.end(), Levels.begin(), Levels.end());
    race->Native_Physical_Type = Physical_Type;
    race->Native_Atmosphere = Atmosphere;
    TRace& added = *race;
    Main_Race_List->Add(std::move(race));
    return added;
}

inline void Add_Tech_Area(const std::string& Name, uint16_t Max_Level) {
    auto area = std::make_unique<TTech_Area>();
    area->Name = Name;
    area->Max_Level = Max_Level;
    Tech_Areas.Add(std::move(area));
}

// A facility with a value formula (none when Value is empty).
inline TFacility& Add_Facility(const std::string& Name, const std::string& Value = {}) {
    auto facility = std::make_unique<TFacility>();
    facility->Name = Name;
    if (!Value.empty()) facility->Value_Formula = Add_Test_Formula(Value);
    TFacility& added = *facility;
    Facilities.Add(std::move(facility));
    return added;
}

inline TDamage_Type& Add_Damage_Type(const std::string& Name) {
    auto type = std::make_unique<TDamage_Type>();
    type->Name = Name;
    TDamage_Type& added = *type;
    Damage_Types.Add(std::move(type));
    return added;
}

// Appends an ability of Type and Scope whose value 1 is the formula Value_1
// (none when empty).
inline void Add_Test_Ability(TAbilities_Inherent& Holder, uint16_t Type, uint8_t Scope,
                             const std::string& Value_1 = {}) {
    Holder.Set_Count(Holder.Get_Count() + 1);
    TAbility_Record& a = Holder.Ability(Holder.Get_Count());
    a.Ability_Type = Type;
    a.Scope = Scope;
    if (!Value_1.empty()) a.Value_Formulas[0] = Add_Test_Formula(Value_1);
}

// A component type answering to Name and the further names Listed.
inline TShip_Component& Add_Ship_Component(const std::string& Name,
                                           TString_List Listed = {}) {
    auto component = std::make_unique<TShip_Component>();
    component->Name = Name;
    component->Names = std::move(Listed);
    TShip_Component& added = *component;
    Ship_Components.Add(std::move(component));
    return added;
}

// A vehicle size of Type with a value formula (none when empty).
inline TVehicle_Size& Add_Vehicle_Size(uint8_t Type, const std::string& Value = {}) {
    auto size = std::make_unique<TVehicle_Size>();
    size->Vehicle_Type = Type;
    if (!Value.empty()) size->Value_Formula = Add_Test_Formula(Value);
    TVehicle_Size& added = *size;
    Vehicle_Sizes.Add(std::move(size));
    return added;
}

// Appends a component of type Type with Quantity to Design and adds the
// quantity to the design's total.
inline TVehicle_Design_Component& Add_Design_Component(TVehicle_Design& Design, int32_t Type,
                                                       int32_t Quantity = 1, int32_t Level = 0) {
    auto component = std::make_unique<TVehicle_Design_Component>();
    component->Component_Type = Type;
    component->Quantity = Quantity;
    component->Level = Level;
    TVehicle_Design_Component& added = *component;
    Design.Components.Add(std::move(component));
    Design.Total_Quantity += Quantity;
    return added;
}

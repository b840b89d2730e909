// What cargo brings to the object carrying it: other empires' races,
// working facilities and units (by their mount locations), a unit's derived
// values from the galaxy query, and the formula built-ins that count the
// facilities of an object's cargo.

#include "Cargo_Test_Designs.h"
#include "Galaxy_Test_World.h"
#include "galaxy/abilities/Abilities_Galactic.h"
#include "galaxy/abilities/Galaxy_Formula_World.h"
#include "galaxy/cargo/Cargo_Abilities.h"
#include "galaxy/cargo/Cargo_Item_List.h"
#include "galaxy/empire/Empire_Bonus.h"
#include "galaxy/objects/SpaceObject_Star.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/abilities/Abilities_Global.h"
#include "rules/formula/Datafile_Formula_Functions.h"
#include "rules/formula/Formula_World.h"

#include <gtest/gtest.h>

namespace {

// A star carrying cargo, as a colony's planet will.
class TCargo_Carrier : public TStar {
public:
    // Mutable because the const Get_Cargo_List override must hand out a non-const pointer; passing
    // this makes the carrier the list's owner.
    mutable TCargo_Item_List Cargo{this};
    // Returned as the carrier's own design; it stays null except in the transfer test, which sets
    // it.
    TVehicle_Design* Record = nullptr;
    TCargo_Item_List* Get_Cargo_List() const override { return &Cargo; }
    TVehicle_Design* Get_Unit_Record() const override { return Record; }
};

class Cargo_Abilities_Test : public ::testing::Test {
protected:
    TGalaxy_Test_World World;
    TCargo_Test_Designs Designs;
    TCargo_Carrier Carrier;

    // Creates the holder on first use for the given owner and kind, and returns the existing one
    // otherwise, so test abilities can be added to a race, facility or design that starts without
    // one.
    static TAbilities_Inherent& Holder(std::unique_ptr<TAbilities_Inherent>& Slot, const void* Owner,
                                       uint8_t Kind) {
        if (!Slot) Slot = std::make_unique<TAbilities_Inherent>(Owner, Kind);
        return *Slot;
    }
    void Add_Population(uint16_t Race, uint16_t Empire, int32_t Amount) {
        TCargo_Item item;
        item.Make_Kind(Cargo_Kind_Population);
        // Arguments are race, empire and amount; the last two values stay 0.
        item.Set_Population_Values(Race, Empire, Amount, 0, 0);
        Carrier.Cargo.Add(item, false, 0);
    }
    void Add_Facility(int32_t Index, int32_t Damage_Taken, int32_t Structure) {
        TCargo_Item item;
        item.Make_Kind(Cargo_Kind_Facility);
        // Arguments are facility index, 1, damage taken and structure.
        item.Set_Facility_Values(Index, 1, Damage_Taken, Structure);
        Carrier.Cargo.Add(item, false, 0);
    }
    void Add_Unit(int32_t Design_ID, uint16_t Empire) {
        TCargo_Item item;
        item.Make_Kind(Cargo_Kind_Unit);
        item.Get_Unit()->Design_ID = Design_ID;
        // Fitting after the design id is set sizes the unit's component records to that design.
        item.Get_Unit()->Fit_Components();
        // The third argument is the unit's empire, not the list's.
        Carrier.Cargo.Add(item, false, Empire);
    }
    // (type, empire, scope) of every gathered result.
    std::vector<std::tuple<int, int, int>> Gathered(uint16_t Empire) {
        TAbility_Query_Scope scope;
        TAbility_Query_Record q;
        q.Empire = Empire;
        Carrier.Cargo.Get_Abilities().Gather_Abilities(q);
        std::vector<std::tuple<int, int, int>> results;
        // Ability_Results is a global filled by the gather and read 1-based here.
        for (int32_t i = 1; i <= Ability_Results.Count; ++i) {
            const auto& r = Ability_Results.Item(i);
            results.emplace_back(r.Ability_Type, r.Empire, r.Scope);
        }
        return results;
    }
};

TEST_F(Cargo_Abilities_Test, Races_Of_Other_Empires_And_Working_Facilities_Add_Their_Abilities) {
    TRace& race = Add_Race(1, "Velari");
    Add_Test_Ability(Holder(race.Abilities, &race, Owner_Kind_Race), 60, 1);
    TFacility& mine = ::Add_Facility("Mine");
    Add_Test_Ability(Holder(mine.Abilities, &mine, Owner_Kind_Facility), 70, 1);
    // With this setting at 0.5, a facility with 60 of 100 structure damaged is skipped while one
    // with 50 of 100 still counts.
    Game_Settings->Setting_313 = 0.5f;

    Add_Population(1, 1, 100); // the asking empire's own people
    Add_Population(1, 3, 0);   // nobody left
    Add_Facility(1, 60, 100);  // too damaged
    Add_Facility(2, 0, 100);   // no such facility
    // Nothing gathers yet: the population belongs to the asking empire or is empty, one facility
    // is too damaged and the other index has no facility.
    EXPECT_TRUE(Gathered(1).empty());

    Add_Population(1, 2, 100);
    Add_Facility(1, 50, 100);
    const auto results = Gathered(1);
    // The other empire's race gives type 60, reported under empire 2 and scope 2, and the
    // half-damaged mine gives type 70.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(std::get<0>(results[0]), 60);
    EXPECT_EQ(std::get<1>(results[0]), 2); // as the other empire's
    EXPECT_EQ(std::get<2>(results[0]), 2); // and as scope 2
    EXPECT_EQ(std::get<0>(results[1]), 70);

    // A list built without an owner gathers nothing.
    TCargo_Item_List unowned;
    TAbility_Query_Scope scope;
    TAbility_Query_Record q;
    unowned.Get_Abilities().Gather_Abilities(q);
    EXPECT_EQ(Ability_Results.Count, 0);
}

TEST_F(Cargo_Abilities_Test, Units_Add_Their_Design_Only_Where_Location_29_Is_Allowed) {
    // Only location 29 is allowed for the new unit type; a design whose size belongs to that type
    // is the only one that contributes.
    std::vector<uint8_t> allowed(30, 0);
    allowed[29] = 1;
    Vehicle_Unit_Types->Add("Lander", allowed);
    Add_Vehicle_Size(static_cast<uint8_t>(Last_Built_In_Vehicle_Type + 2));
    TVehicle_Design& fighter = TCargo_Test_Designs::Add_Design(5, 10, 0);
    TVehicle_Design& lander = TCargo_Test_Designs::Add_Design(6, 10, 0);
    // Size 2 belongs to the added type; the fighter keeps the default size, so its ability 80 is
    // never gathered.
    lander.Vehicle_Size_ID = 2;
    Add_Test_Ability(Holder(fighter.Extra_Abilities, &fighter, Owner_Kind_Vehicle_Design), 80, 1);
    Add_Test_Ability(Holder(lander.Extra_Abilities, &lander, Owner_Kind_Vehicle_Design), 81, 1);
    Add_Unit(5, 4);
    Add_Unit(6, 4);
    const auto results = Gathered(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(std::get<0>(results[0]), 81);
    EXPECT_EQ(std::get<1>(results[0]), 4); // for the unit's empire
}

TEST_F(Cargo_Abilities_Test, A_Unit_Refresh_Takes_Shields_And_Repair_From_The_Galaxy) {
    TVehicle_Design& design = TCargo_Test_Designs::Add_Design(5, 10, 0);
    TAbilities_Inherent& abilities = Holder(design.Extra_Abilities, &design, Owner_Kind_Vehicle_Design);
    // Ability 18 with value 5 sets the repair rate to 5; ability 145 with a second value of 30
    // sets the shield maximum to 30.
    Add_Test_Ability(abilities, 18, 1, "5");
    Add_Test_Ability(abilities, 145, 1, "0");
    abilities.Ability(abilities.Get_Count()).Value_Formulas[1] = Add_Test_Formula("30");
    Add_Unit(5, 1);
    TCargo_Item_Unit& unit = *Carrier.Cargo.Get_Item(1)->Get_Unit();
    EXPECT_FLOAT_EQ(unit.Repair_Rate, 5);
    EXPECT_EQ(unit.Max_Shields, 30);
    unit.Shields = 50;
    // Refresh pulls the stored shields of 50 down to the maximum of 30.
    unit.Refresh();
    EXPECT_FLOAT_EQ(unit.Shields, 30);
    // The query object keeps no pointer to the unit's passing holder.
    EXPECT_EQ(System_List->Get_Galaxy_Abilities().Get_Source_Kind(), 0);
    // While the game hands out its bonus, the empire's share adds to shields.
    Empire_Bonus_Table[1] = 7;
    // Empire 1's bonus of 7 is added only while the switch is on: 30 + 7 = 37 after this refresh.
    Empire_Bonus_Switch = 1;
    unit.Refresh();
    // Switch and table are reset before the check so the global bonus does not reach other tests.
    Empire_Bonus_Switch = 0;
    Empire_Bonus_Table[1] = 0;
    EXPECT_EQ(unit.Max_Shields, 37);
}

TEST_F(Cargo_Abilities_Test, Formula_Built_Ins_Count_The_Facilities_Of_An_Objects_Cargo) {
    Install_Galaxy_Formula_World();
    TFacility& mine = ::Add_Facility("Mine");
    Add_Test_Ability(Holder(mine.Abilities, &mine, Owner_Kind_Facility), 70, 1);
    ::Add_Facility("Farm");
    // Two cargo facilities have index 1 (Mine) and one has index 2 (Farm).
    Add_Facility(1, 0, 10);
    Add_Facility(1, 0, 10);
    Add_Facility(2, 0, 10);
    TEmpire& empire = Add_Empire(1);
    TFormula_Object_Pointers slots;
    // The carrier sits in object slot 19, which the cargo place reads.
    slots.Set<TSpace_Object>(19, &Carrier, 0);
    slots.Set<TRules_Empire>(Owner_Kind_Empire, &empire, 0);
    const TFormula_World& world = Formula_World();
    const std::string type_name = Get_Ability_Type_Name(70);
    // The name match ignores case, so "mine" finds both Mine items; searching by ability type also
    // gives 2 because only the Mine carries type 70.
    EXPECT_EQ(world.Count_Facilities(slots, TFormula_Facility_Place::Cargo_Of_Object, false, "mine"), 2);
    EXPECT_EQ(world.Count_Facilities(slots, TFormula_Facility_Place::Cargo_Of_Object, true, type_name), 2);
    EXPECT_EQ(world.Count_Facilities(slots, TFormula_Facility_Place::Cargo_Of_Object, true, "No such"), 0);
    TStar bare;
    // A plain star has no cargo list, so every count is 0.
    slots.Set<TSpace_Object>(19, &bare, 0);
    EXPECT_EQ(world.Count_Facilities(slots, TFormula_Facility_Place::Cargo_Of_Object, false, "Mine"), 0);
    Set_Formula_World(nullptr);
}

TEST_F(Cargo_Abilities_Test, A_Carrier_Passing_To_Another_Empire_Hands_Over_Its_Cargo) {
    TVehicle_Design& unit_design = TCargo_Test_Designs::Add_Design(5, 10, 0);
    TVehicle_Design& own_design = TCargo_Test_Designs::Add_Design(6, 10, 0);
    Carrier.Record = &own_design;
    TCargo_Item people;
    people.Make_Kind(Cargo_Kind_Population);
    // Race 1, empire 1, amount 100, value 1 of 7 and value 2 of 0.5.
    people.Set_Population_Values(1, 1, 100, 7, 0.5f);
    Carrier.Cargo.Add(people, false, 0);
    Add_Unit(5, 1);
    // The turn is a global; it is set to 12 for the transfer and restored straight after.
    const int32_t turn = Current_Turn;
    Current_Turn = 12;
    Carrier.Transfer_To_Empire(2);
    Current_Turn = turn;

    uint16_t race = 0, empire = 0;
    int32_t value_1 = -1;
    float value_2 = -1;
    Carrier.Cargo.Get_Item(1)->Get_Population_Details(race, empire, value_1, value_2);
    // After the hand-over the population belongs to empire 2, its first value is reset to 0 and
    // its second becomes 100.
    EXPECT_EQ(empire, 2);
    EXPECT_EQ(value_1, 0);
    EXPECT_FLOAT_EQ(value_2, 100);
    EXPECT_EQ(Carrier.Cargo.Get_Item(2)->Get_Empire(), 2);
    // Both the carried unit's design and the carrier's own design record turn 12, and the
    // carrier's design also counts one capture.
    EXPECT_EQ(unit_design.Slot_Values[2], 12);
    EXPECT_EQ(own_design.Slot_Values[2], 12);
    EXPECT_EQ(own_design.Statistics.Captured, 1);
}

} // namespace

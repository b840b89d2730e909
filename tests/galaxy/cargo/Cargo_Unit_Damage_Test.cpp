// A unit under fire: shields, armour and the components hit from the side
// the damage comes from; what the hit tells the empires, the attacker and
// the designs; shields and components coming back.

#include "Cargo_Test_Designs.h"
#include "Galaxy_Test_World.h"
#include "galaxy/abilities/Galaxy_Formula_World.h"
#include "galaxy/cargo/Cargo_Item_List.h"
#include "galaxy/empire/Empire_List.h"
#include "galaxy/objects/SpaceLst.h"
#include "galaxy/objects/SpaceObject_Star.h"
#include "rules/abilities/Abilities_Const.h"

#include <gtest/gtest.h>

namespace {

// What an attacking object was told.
struct TAttacker_Log {
    // Each Add_Stored_Amount call is appended here as (code, amount) in call order, so a test can
    // compare the whole sequence at once.
    std::vector<std::pair<int, float>> Stored; // (code, amount)
    // Get_Unit_Record hands back this pointer, which lets a test point the attacker at a design
    // and then check that design's statistics.
    TVehicle_Design* Record = nullptr;
};

// A star that writes whatever it is told into a log the test owns, so the test can still read it
// after adding the object to Space_Object_List.
class TAttacker : public TStar {
public:
    explicit TAttacker(TAttacker_Log& Log) : Log(Log) {}
    // The new instance is built on the same log reference, so an object made through New_Instance
    // still records into the test's log.
    std::unique_ptr<TSpace_Object> New_Instance() const override { return std::make_unique<TAttacker>(Log); }
    void Add_Stored_Amount(uint8_t Code, bool, float Amount) override { Log.Stored.emplace_back(Code, Amount); }
    TVehicle_Design* Get_Unit_Record() const override { return Log.Record; }

private:
    // A reference, so the log must outlive every instance; each test declares its log before
    // adding the attacker.
    TAttacker_Log& Log;
};

class Cargo_Unit_Damage_Test : public ::testing::Test {
protected:
    TGalaxy_Test_World World;
    TCargo_Test_Designs Designs;
    // The tests reach this damage type as Damage_Type 1, so changing Blast's fields changes how
    // the next Apply_Damage behaves.
    TDamage_Type& Blast = Add_Damage_Type("Blast");
    TShip_Component& Plate = Add_Ship_Component("Plate");

    Cargo_Unit_Damage_Test() { Blast.Factor_A = 100; }

    // A component of Kind at (Row, Column) with structure Max.
    static TVehicle_Design_Component& Part(TVehicle_Design& Design, uint8_t Kind, uint16_t Row, uint16_t Column,
                                           int32_t Max, int32_t Reduction = 0) {
        TVehicle_Design_Component& c = Add_Design_Component(Design, 1);
        c.Kind = Kind;
        c.Row = Row;
        c.Column = Column;
        c.Max_Structure = Max;
        c.Damage_Reduction = Reduction;
        // The reference is returned so a caller can set further fields, such as Component_Type, on
        // the new part.
        return c;
    }
    static std::unique_ptr<TCargo_Item> Unit(int32_t Design_ID, uint16_t Empire = 0) {
        auto item = std::make_unique<TCargo_Item>();
        item->Make_Kind(Cargo_Kind_Unit);
        TCargo_Item_Unit& unit = *item->Get_Unit();
        unit.Design_ID = Design_ID;
        unit.Empire_ID = Empire;
        // Runs once Design_ID and Empire_ID are set; afterwards Component_Damage has a slot 0 and
        // then one entry per part, which Damage_Of relies on.
        unit.Fit_Components();
        unit.Refresh();
        return item;
    }
    static std::vector<int32_t> Damage_Of(const TCargo_Item& Item) {
        const auto& d = Item.Get_Unit()->Component_Damage;
        // Slot 0 is dropped because component damage is indexed from 1, so element k of the result
        // belongs to the k-th part added by Part.
        return {d.begin() + 1, d.end()};
    }
};

TEST_F(Cargo_Unit_Damage_Test, Components_Are_Hit_From_The_Side_The_Damage_Comes_From) {
    // A at row 0, column 0; B at row 1, column 1; C (the second kind) is hit
    // only once A and B are gone.
    TVehicle_Design& design = TCargo_Test_Designs::Add_Design(5, 40, 0);
    // The parts are, in order: first, at row 0 and column 0; second, at row 1 and column 1; third,
    // of the other kind.
    Part(design, Component_Kind_Position_A, 0, 0, 10);
    Part(design, Component_Kind_Position_A, 1, 1, 10);
    Part(design, Component_Kind_Position_B, 0, 0, 10);
    struct TCase {
        int32_t Direction;
        float Damage;
        std::vector<int32_t> Expected;
        bool Destroyed;
        float Left;
    };
    // Directions 0, 1, 4 and 9 start with the first part: 15 fills its 10 and puts 5 on the
    // second. Directions 2 and 3 start with the second part. 25 fills both and puts 5 on the
    // third. 40 meets only 30 structure, so the unit is destroyed and 10 is handed back.
    const TCase cases[] = {
        {0, 15, {10, 5, 0}, false, 0}, {1, 15, {10, 5, 0}, false, 0}, {2, 15, {5, 10, 0}, false, 0},
        {3, 15, {5, 10, 0}, false, 0}, {4, 15, {10, 5, 0}, false, 0},
        {9, 15, {10, 5, 0}, false, 0}, // a side the game does not know: the front
        {0, 25, {10, 10, 5}, false, 0}, {0, 40, {10, 10, 10}, true, 10},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Direction << " " << c.Damage);
        auto item = Unit(5);
        TCargo_Damage_Context context;
        context.Damage_Type = 1;
        context.Direction = c.Direction;
        float damage = c.Damage;
        // Apply_Damage returns whether the unit was destroyed and lowers the damage in place to
        // what its parts did not absorb.
        EXPECT_EQ(item->Apply_Damage(context, damage), c.Destroyed);
        EXPECT_EQ(Damage_Of(*item), c.Expected);
        // The unit's total damage must equal the sum over its parts.
        EXPECT_EQ(item->Get_Damage(), c.Expected[0] + c.Expected[1] + c.Expected[2]);
        EXPECT_FLOAT_EQ(damage, c.Left);
    }
}

TEST_F(Cargo_Unit_Damage_Test, Shields_Then_Armour_Take_The_Hit_Before_The_Components) {
    TVehicle_Design& design = TCargo_Test_Designs::Add_Design(5, 40, 0);
    // The armour has type 1, structure 10 and reduction 2. It takes the hit before the Position_A
    // part.
    Part(design, Component_Kind_Armor, 0, 0, 10, 2).Component_Type = 1;
    Part(design, Component_Kind_Position_A, 0, 0, 10);
    struct TCase {
        const char* Name;
        float Shields;
        bool Stops_At_Shields, Stops_At_Armor;
        int32_t Shield_Bypass;
        float Damage;
        float Shields_Left;
        std::vector<int32_t> Expected;
    };
    // 20 against 30 shields leaves 10 shields and no part damage. With Stops_At_Shields, 5 shields
    // absorb all 100 and stay at 5. With Stops_At_Armor and no shields, the armour takes all 100
    // and nothing is recorded on either part. A 2-point hit is fully taken by the reduction of 2.
    const TCase cases[] = {
        {"shields hold", 30, false, false, 0, 20, 10, {0, 0}},
        {"shields stop all", 5, true, false, 0, 100, 5, {0, 0}},
        // 25: 5 passes, 20 meets 10 shields, 10 + 5 reach the armour, which
        // takes 2 off and 10 itself; 3 reach the component.
        {"bypass and reduction", 10, false, false, 20, 25, 0, {10, 3}},
        {"armour stops all", 0, false, true, 0, 100, 0, {0, 0}},
        {"reduction swallows a small hit", 0, false, false, 0, 2, 0, {0, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Blast.Stops_At_Shields = c.Stops_At_Shields;
        Blast.Stops_At_Armor = c.Stops_At_Armor;
        // A single table row. Its middle value sets how much slips past the shields: with 20, the
        // 25-point hit sends 5 past them, as the case comment traces.
        Blast.Table_A = {{0, c.Shield_Bypass, 100}};
        auto item = Unit(5);
        item->Get_Unit()->Shields = c.Shields;
        TCargo_Damage_Context context;
        context.Damage_Type = 1;
        float damage = c.Damage;
        // No case destroys the unit, and each one ends with no damage left over.
        EXPECT_FALSE(item->Apply_Damage(context, damage));
        EXPECT_FLOAT_EQ(item->Get_Unit()->Shields, c.Shields_Left);
        EXPECT_EQ(Damage_Of(*item), c.Expected);
        EXPECT_FLOAT_EQ(damage, 0);
    }
    // Without a damage type nothing is hit and the damage passes on.
    auto item = Unit(5);
    TCargo_Damage_Context context;
    // No damage type 4 is defined. Apply_Damage then returns false and leaves the damage
    // untouched.
    context.Damage_Type = 4;
    float damage = 50;
    EXPECT_FALSE(item->Apply_Damage(context, damage));
    EXPECT_FLOAT_EQ(damage, 50);
    EXPECT_EQ(Damage_Of(*item), (std::vector<int32_t>{0, 0}));
}

TEST_F(Cargo_Unit_Damage_Test, A_Hit_Tells_The_Losing_Empire_The_Attacker_And_The_Designs) {
    TVehicle_Design& design = TCargo_Test_Designs::Add_Design(5, 40, 0);
    Part(design, Component_Kind_Position_A, 0, 0, 10);
    TVehicle_Design& attacker_design = TCargo_Test_Designs::Add_Design(6, 20, 0);
    attacker_design.Empire_ID = 1;
    design.Empire_ID = 2;
    Add_Empire(1);
    TEmpire& loser = Add_Empire(2);
    loser.Design_Statistics.Set_Count(5);
    TAttacker_Log log;
    log.Record = &attacker_design;
    // Add returns the attacker's id. The id goes into the context, so that Apply_Damage reports to
    // this object.
    const int32_t attacker_id = Space_Object_List->Add(TAttacker(log), true, false);
    TCargo_Damage_Context context;
    context.Damage_Type = 1;
    context.Attacker_ID = attacker_id;
    context.System = 3;
    context.Sector = Loc(2, 2);

    auto item = Unit(5, 2);
    float damage = 4;
    // A 4-point hit that does not destroy the unit puts no marker on the loser's map and sends the
    // attacker a single report.
    EXPECT_FALSE(item->Apply_Damage(context, damage));
    EXPECT_EQ(loser.Map_Markers.Count(), 0);
    ASSERT_EQ(log.Stored.size(), 1u);
    EXPECT_EQ(log.Stored[0], (std::pair<int, float>{6, 0})); // what is left of the damage

    damage = 100;
    // With Quiet set, the destroying hit adds no marker, tells the attacker nothing and leaves the
    // design's Destroyed count at 0.
    context.Quiet = 1;
    EXPECT_TRUE(item->Apply_Damage(context, damage));
    EXPECT_EQ(loser.Map_Markers.Count(), 0);
    EXPECT_EQ(log.Stored.size(), 1u);
    EXPECT_EQ(design.Statistics.Destroyed, 0);

    // The previous unit was destroyed, so a fresh one is needed to check the non-quiet path.
    item = Unit(5, 2);
    context.Quiet = 0;
    damage = 100;
    EXPECT_TRUE(item->Apply_Damage(context, damage));
    // A destroying hit that is not quiet gives two markers: kind 19 at the context's system and
    // sector, then kind 25 with system 0. The attacker gets code 11 with 40, the size given to
    // Add_Design for design 5. The hit also updates the attacker design's Damage, design 5's
    // Destroyed count and the empire's losses for design 5.
    ASSERT_EQ(loser.Map_Markers.Count(), 2);
    EXPECT_EQ(loser.Map_Markers.Kinds.Get(1), 19);
    EXPECT_EQ(loser.Map_Markers.Systems.Get(1), 3);
    EXPECT_EQ(loser.Map_Markers.Sectors.Get(1), Loc(2, 2));
    EXPECT_EQ(loser.Map_Markers.Kinds.Get(2), 25);
    EXPECT_EQ(loser.Map_Markers.Systems.Get(2), 0);
    EXPECT_EQ(log.Stored.back(), (std::pair<int, float>{11, 40})); // the size of what it destroyed
    EXPECT_EQ(attacker_design.Statistics.Damage, 40);
    EXPECT_EQ(design.Statistics.Destroyed, 1);
    EXPECT_EQ(loser.Design_Statistics.Get_Lost(5), 1);
}

TEST_F(Cargo_Unit_Damage_Test, Shields_Come_Back_And_Components_Are_Repaired_Over_Time) {
    Add_Test_Ability(*Plate.Abilities, 18, 1, "5"); // a component of this type can be repaired
    Add_Ship_Component("Hull");
    TVehicle_Design& design = TCargo_Test_Designs::Add_Design(5, 40, 0);
    // The first part has type 1 (Plate, repairable); the second has type 2 (Hull, which has no
    // repair ability).
    Part(design, Component_Kind_Position_A, 0, 0, 10).Component_Type = 1;
    Part(design, Component_Kind_Position_A, 0, 1, 10).Component_Type = 2;
    auto item = Unit(5, 1);
    TCargo_Item_Unit& unit = *item->Get_Unit();
    // Resets the unit before each case. Sum_Damage is needed so that Get_Damage matches the new
    // per-part damage of 7 and 6.
    auto damaged = [&](int32_t Repairable, int32_t Other) {
        unit.Component_Damage = {0, Repairable, Other};
        unit.Sum_Damage();
        unit.Repair_Points = 0;
        unit.Shields = 0;
        unit.Max_Shields = 30;
        unit.Shield_Regeneration = 10;
        unit.Repair_Rate = 4;
    };
    struct TStep {
        uint8_t Mode;
        double Elapsed;
        float Shields;
        int32_t Repairable_Damage;
        float Points;
    };
    struct TCase {
        const char* Name;
        std::vector<TStep> Steps;
    };
    // In mode 2, shields regain 10 per 1000 and repair points build up at 4 per 1000. After 500:
    // shields 5, and 2 points repair 7 to 5. After 100 more: 0.4 points. After 200 more: 1.2
    // points, so 1 is spent (5 to 4) and 0.2 is kept. After 10000: shields cap at 30, and 40.2
    // points clear the last 4, leaving 36.2. Mode 1 restores everything at once; mode 3 changes
    // nothing.
    const TCase cases[] = {
        {"full restore", {{1, 0, 30, 0, 0}}},
        {"over time", {{2, 500, 5, 5, 0}, {2, 100, 6, 5, 0.4f}, {2, 200, 8, 4, 0.2f}, {2, 10000, 30, 0, 36.2f}}},
        {"unknown mode", {{3, 500, 0, 7, 0}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        damaged(7, 6);
        for (const TStep& s : c.Steps) {
            item->Regenerate(s.Mode, s.Elapsed);
            EXPECT_FLOAT_EQ(unit.Shields, s.Shields);
            EXPECT_EQ(unit.Component_Damage[1], s.Repairable_Damage);
            EXPECT_EQ(unit.Component_Damage[2], 6); // its type cannot be repaired
            // A tolerance is used because fractional points build up across calls.
            EXPECT_NEAR(unit.Repair_Points, s.Points, 1e-4);
            EXPECT_EQ(item->Get_Damage(), s.Repairable_Damage + 6);
        }
    }
    // With nothing left that can be repaired the points are not kept.
    damaged(0, 6);
    // Elapsed time of 1000 would earn 4 points, but with no repairable damage they are dropped.
    item->Regenerate(2, 1000);
    EXPECT_FLOAT_EQ(unit.Repair_Points, 0);
}

TEST_F(Cargo_Unit_Damage_Test, Lost_Population_And_Facilities_Are_Reported) {
    Blast.Population_Factor = 1;
    Blast.Factor_B = 100;
    Add_Facility("Mine");
    TEmpire& loser = Add_Empire(2);
    TVehicle_Design& attacker_design = TCargo_Test_Designs::Add_Design(6, 20, 0);
    TAttacker_Log log;
    log.Record = &attacker_design;
    TCargo_Damage_Context context;
    context.Damage_Type = 1;
    context.Attacker_ID = Space_Object_List->Add(TAttacker(log), true, false);
    context.System = 3;
    context.Sector = Loc(1, 2);

    TCargo_Item people;
    people.Make_Kind(Cargo_Kind_Population);
    // This cargo holds 100 people of empire 2, the empire that receives the markers.
    people.Set_Population_Values(1, 2, 100, 0, 0);
    float damage = 30;
    // Losing 30 of the 100 leaves the people in place and adds one kind-18 marker, with value 30,
    // at the context's system and sector.
    EXPECT_FALSE(people.Apply_Damage(context, damage));
    ASSERT_EQ(loser.Map_Markers.Count(), 1);
    EXPECT_EQ(loser.Map_Markers.Kinds.Get(1), 18);
    EXPECT_EQ(loser.Map_Markers.Values.Get(1), 30);
    EXPECT_EQ(loser.Map_Markers.Systems.Get(1), 3);
    EXPECT_EQ(loser.Map_Markers.Sectors.Get(1), Loc(1, 2));
    context.Quiet = 1; // the map stays quiet, the attacker still counts
    damage = 500;
    // 500 kills the remaining 70. The item reports destruction but adds no marker.
    EXPECT_TRUE(people.Apply_Damage(context, damage));
    EXPECT_EQ(loser.Map_Markers.Count(), 1);

    TCargo_Item facility;
    facility.Make_Kind(Cargo_Kind_Facility);
    facility.Set_Facility_Values(1, 1, 10, 50);
    damage = 15;
    EXPECT_FALSE(facility.Apply_Damage(context, damage));
    damage = 100;
    EXPECT_TRUE(facility.Apply_Damage(context, damage));
    // The attacker's reports in order: the two population losses (30, then 70), the facility hit
    // it survived, then the facility's destruction. Only the attacker design's Damage of 50 is
    // checked against them.
    const std::vector<std::pair<int, float>> expected = {{13, 30}, {13, 70}, {7, 40}, {12, 50}};
    EXPECT_EQ(log.Stored, expected);
    EXPECT_EQ(attacker_design.Statistics.Damage, 50);
}

TEST_F(Cargo_Unit_Damage_Test, A_Damage_Types_Requirements_Choose_The_Cargo_It_Hits) {
    // Installs a global formula world that the requirement formula needs; it is cleared at the
    // end.
    Install_Galaxy_Formula_World();
    Blast.Population_Factor = 1;
    Blast.Factor_B = 100;
    TFacility& mine = Add_Facility("Mine");
    mine.Abilities = std::make_unique<TAbilities_Inherent>(&mine, Owner_Kind_Facility);
    Add_Test_Ability(*mine.Abilities, 70, 1);
    Add_Facility("Farm");
    // In mode All, the single formula must hold for a cargo item to be hit, so only facilities
    // with ability 70 qualify.
    Blast.Requirements.Mode = Requirement_Mode_All;
    Blast.Requirements.Items = {
        {"mines only", Add_Test_Formula("Facility_Has_Ability(\"" + Get_Ability_Type_Name(70) + "\")")}};
    TCargo_Item_List list;
    for (int32_t index : {1, 2}) {
        TCargo_Item facility;
        facility.Make_Kind(Cargo_Kind_Facility);
        facility.Set_Facility_Values(index, 1, 0, 10);
        list.Add(facility, false, 0);
    }
    TCargo_Item people;
    people.Make_Kind(Cargo_Kind_Population);
    people.Set_Population_Values(1, 2, 100, 0, 0);
    list.Add(people, false, 0);
    TCargo_Damage_Context context;
    context.Damage_Type = 1;
    // Only the mine is hit; 1000 destroys it, and the list removes it. The farm moves up to index
    // 1, and the people keep their 100.
    EXPECT_FALSE(list.Apply_Damage(context, 1000));
    ASSERT_EQ(list.Count(), 2); // the mine is gone; the farm and the people were not hit
    EXPECT_EQ(list.Get_Item(1)->Get_Text(), "Farm");
    EXPECT_EQ(list.Get_Item(1)->Get_Damage(), 0);
    EXPECT_EQ(list.Get_Population_Total(), 100);
    Set_Formula_World(nullptr);
}

} // namespace

// Cargo items: storage and value by kind, damage to population, facilities,
// supplies and ordnance, a unit's loads and components, and the saved layout
// with its version gates.

#include "Cargo_Test_Designs.h"
#include "Galaxy_Test_World.h"
#include "core/errors/Errors.h"
#include "core/stream/Io.h"
#include "galaxy/cargo/Cargo_Item.h"

#include <array>

#include <gtest/gtest.h>

namespace {

class Cargo_Item_Test : public ::testing::Test {
protected:
    TSample_Game_Data Data;
    TCargo_Test_Designs Designs;

    // Population items are made for empire 2 with a first value of 7 and a second of 0.5; the race
    // can be chosen.
    static std::unique_ptr<TCargo_Item> Population(int32_t Amount, uint16_t Race = 1) {
        auto item = std::make_unique<TCargo_Item>();
        item->Make_Kind(Cargo_Kind_Population);
        item->Set_Population_Values(Race, 2, Amount, 7, 0.5f);
        return item;
    }
    // Facility index 1 with 3 as the second value; damage taken and structure are chosen.
    static std::unique_ptr<TCargo_Item> Facility(int32_t Damage_Taken, int32_t Structure) {
        auto item = std::make_unique<TCargo_Item>();
        item->Make_Kind(Cargo_Kind_Facility);
        item->Set_Facility_Values(1, 3, Damage_Taken, Structure);
        return item;
    }
    static std::unique_ptr<TCargo_Item> Unit(int32_t Design_ID) {
        auto item = std::make_unique<TCargo_Item>();
        item->Make_Kind(Cargo_Kind_Unit);
        item->Get_Unit()->Design_ID = Design_ID;
        item->Get_Unit()->Fit_Components();
        // Refresh after fitting so that shields and loads come from the design.
        item->Get_Unit()->Refresh();
        return item;
    }
    static std::vector<uint8_t> Saved(const TCargo_Item& Item) {
        TValue_Writer w;
        EXPECT_TRUE(Item.Save(w));
        return w.Bytes();
    }
    static std::unique_ptr<TCargo_Item> Loaded(const std::vector<uint8_t>& Bytes) {
        // Loading must succeed and consume every byte.
        auto item = std::make_unique<TCargo_Item>();
        TValue_Reader r(Bytes);
        EXPECT_TRUE(item->Load(r));
        EXPECT_TRUE(r.At_End());
        return item;
    }
};

TEST_F(Cargo_Item_Test, Storage_Value_And_Structure_Follow_The_Kind) {
    Game_Settings->Setting_223 = 0.5f; // storage per population unit
    Game_Settings->Setting_224 = 3.0f; // value per population unit
    // Setting_225 and Setting_227 scale supplies and ordnance to storage: 10.7 × 2 = 21.4 gives
    // 21, and 10 × 0.25 = 2.5 gives 2.
    Game_Settings->Setting_225 = 2.0f;
    Game_Settings->Setting_227 = 0.25f;
    TCargo_Test_Designs::Add_Design(5, 40, 2);
    TCargo_Item supplies, ordnance;
    supplies.Make_Supplies(10.7f);
    ordnance.Make_Ordnance(10.0f);
    const auto people = Population(101);
    const auto facility = Facility(30, 100);
    auto unit = Unit(5);
    // 15 damage on component 2 leaves the unit 40 - 15 = 25 of its structure.
    unit->Get_Unit()->Add_Component_Damage(2, 15, true);
    struct TCase {
        const TCargo_Item* Item;
        int32_t Storage, Value, Damage, Left;
    };
    // Population storage is 101 × 0.5 = 50.5, truncated to 50, and its value is 101 × 3 = 303; the
    // facility loses its 30 taken from a structure of 100, leaving 70.
    const TCase cases[] = {
        {&supplies, 21, 10, 0, 21},
        {&ordnance, 2, 10, 0, 2},
        {people.get(), 50, 303, 0, 50},
        {facility.get(), 100, 0, 30, 70}, // no facility entry: value 0
        {unit.get(), 40, 400, 15, 25},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Item->Kind));
        EXPECT_EQ(c.Item->Get_Storage(), c.Storage);
        EXPECT_EQ(c.Item->Get_Value(1), c.Value);
        EXPECT_EQ(c.Item->Get_Damage(), c.Damage);
        EXPECT_EQ(c.Item->Get_Structure_Left(), c.Left);
    }
    // An item made without a kind stores nothing and has no text.
    TCargo_Item empty;
    EXPECT_EQ(empty.Get_Storage(), 0);
    EXPECT_EQ(empty.Get_Text(), "");
}

TEST_F(Cargo_Item_Test, Texts_Name_The_Race_Facility_Design_Or_Amount) {
    Add_Race(1, "Velari");
    Add_Facility("Mine");
    TCargo_Test_Designs::Add_Design(5, 40, 0);
    TCargo_Item supplies;
    supplies.Make_Supplies(250);
    EXPECT_EQ(Population(300)->Get_Text(), "Velari population " + Format_Amount_Text(300));
    // Race 9 has no record, so the text falls back to the generic population wording.
    EXPECT_EQ(Population(300, 9)->Get_Text(), "Population " + Format_Amount_Text(300));
    EXPECT_EQ(Facility(0, 10)->Get_Text(), "Mine");
    EXPECT_EQ(Unit(5)->Get_Text(), "Design 5");
    // Design 6 does not exist, so the unit's text is empty.
    EXPECT_EQ(Unit(6)->Get_Text(), "");
    EXPECT_EQ(supplies.Get_Text(), "Supplies " + Format_Big_Number(250));
}

TEST_F(Cargo_Item_Test, Supplies_And_Ordnance_Take_Damage_By_Their_Storage) {
    Game_Settings->Setting_225 = 2.0f;
    Game_Settings->Setting_227 = 0.0f;
    struct TCase {
        uint8_t Kind;
        float Amount, Damage;
        bool Used_Up;
        float Amount_Left, Damage_Left;
    };
    // A storage of 2 per supply: 30 damage uses up the 20 storage of 10 supplies and passes on 10,
    // and 10 damage removes 5 supplies; negative damage changes nothing.
    const TCase cases[] = {
        {Cargo_Kind_Supplies, 10, 30, true, 0, 10},
        {Cargo_Kind_Supplies, 10, 10, false, 5, 0},
        {Cargo_Kind_Supplies, 10, 0, false, 10, 0},
        {Cargo_Kind_Supplies, 10, -4, false, 10, -4},
        {Cargo_Kind_Ordnance, 10, 4, false, 6, 0}, // no setting: a point per unit
        {Cargo_Kind_Ordnance, 10, 25, true, 0, 25},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Damage);
        TCargo_Item item;
        if (c.Kind == Cargo_Kind_Supplies) item.Make_Supplies(c.Amount);
        else item.Make_Ordnance(c.Amount);
        float damage = c.Damage;
        EXPECT_EQ(item.Apply_Damage({}, damage), c.Used_Up);
        float left = -1;
        // The ordnance getter leaves the value alone on a supplies item, so one variable serves
        // both kinds.
        item.Get_Supplies_Amount(left);
        item.Get_Ordnance_Amount(left);
        EXPECT_FLOAT_EQ(left, c.Amount_Left);
        EXPECT_FLOAT_EQ(damage, c.Damage_Left);
    }
}

TEST_F(Cargo_Item_Test, Population_And_Facilities_Take_Damage_By_The_Damage_Type) {
    TDamage_Type& type = Add_Damage_Type("Blast");
    type.Population_Factor = 2;
    type.Factor_B = 50;
    struct TCase {
        uint8_t Kind;
        float Population_Factor, Facility_Percent, Damage;
        bool Destroyed;
        int32_t Left;
        float Damage_Left;
    };
    // Population of 100; facility of structure 100 with 20 taken.
    const TCase cases[] = {
        {Cargo_Kind_Population, 2, 50, 30, false, 40, 0},
        {Cargo_Kind_Population, 2, 50, 80, true, 0, 30},
        {Cargo_Kind_Population, 0, 50, 80, false, 100, 0}, // nobody killed, all absorbed
        {Cargo_Kind_Population, 2, 50, 0, false, 100, 0},
        {Cargo_Kind_Facility, 2, 50, 100, false, 30, 0},
        {Cargo_Kind_Facility, 2, 50, 200, true, 0, 40},
        {Cargo_Kind_Facility, 2, 0, 200, false, 80, 200}, // factor 0: no hit, no 0/0
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.Kind} << " " << c.Damage);
        type.Population_Factor = c.Population_Factor;
        type.Factor_B = c.Facility_Percent;
        auto item = c.Kind == Cargo_Kind_Population ? Population(100) : Facility(20, 100);
        float damage = c.Damage;
        TCargo_Damage_Context context;
        context.Damage_Type = 1;
        EXPECT_EQ(item->Apply_Damage(context, damage), c.Destroyed);
        // For population the structure left always equals the storage, so only the amount shows
        // the losses.
        EXPECT_EQ(item->Get_Structure_Left(), c.Kind == Cargo_Kind_Population ? item->Get_Storage() : c.Left);
        if (c.Kind == Cargo_Kind_Population) {
            uint16_t race = 0, empire = 0;
            int32_t amount = -1;
            item->Get_Population_Values(race, empire, amount);
            EXPECT_EQ(amount, c.Left);
        }
        EXPECT_FLOAT_EQ(damage, c.Damage_Left);
    }
    // Without a damage type nothing is hit and the damage passes on.
    const auto people = Population(100);
    const auto facility = Facility(0, 100);
    for (TCargo_Item* item : {people.get(), facility.get()}) {
        float damage = 50;
        TCargo_Damage_Context context;
        // Only damage type 1 exists, so type 7 finds no record.
        context.Damage_Type = 7;
        EXPECT_FALSE(item->Apply_Damage(context, damage));
        EXPECT_FLOAT_EQ(damage, 50);
        EXPECT_EQ(item->Get_Structure_Left(), item->Get_Storage());
    }
}

TEST_F(Cargo_Item_Test, Unit_Loads_Stay_Within_Capacity_And_Sixteen_Bits) {
    // Design 5 holds 100 supplies and 70000 ordnance.
    TCargo_Test_Designs::Add_Design(5, 40, 0, 100, 70000);
    auto item = Unit(5);
    TCargo_Item_Unit& unit = *item->Get_Unit();
    // Stored loads are cut to whole units between 0 and 65000, whatever the design allows.
    const std::pair<float, uint16_t> stores[] = {{-3, 0}, {12.9f, 12}, {65000, 65000}, {70000, 65000}};
    for (const auto& [value, stored] : stores) {
        unit.Set_Supplies(value);
        EXPECT_EQ(unit.Supplies, stored) << value;
    }
    unit.Set_Supplies(80);
    // 80 + 50 exceeds the capacity of 100, so the unit fills to 100 and the 30 that did not fit is
    // returned.
    EXPECT_FLOAT_EQ(item->Add_Unit_Supplies(50), 30);
    EXPECT_EQ(unit.Supplies, 100);
    // A negative amount is returned unchanged.
    EXPECT_FLOAT_EQ(item->Add_Unit_Supplies(-5), -5);
    unit.Set_Supplies(10);
    EXPECT_FLOAT_EQ(item->Add_Unit_Supplies(50), 0);
    EXPECT_EQ(unit.Supplies, 60);
    item->Fill_Unit_Ordnance();
    // Ordnance fills only to 65000, below the design's 70000.
    EXPECT_EQ(unit.Ordnance, 65000);
    TCargo_Item supplies;
    supplies.Make_Supplies(1);
    // An item that is not a unit takes nothing and returns the whole amount.
    EXPECT_FLOAT_EQ(supplies.Add_Unit_Supplies(50), 50);
}

TEST_F(Cargo_Item_Test, Unit_Component_Damage_Sums_Fits_And_Repairs_To_Zero) {
    TCargo_Test_Designs::Add_Design(5, 40, 3);
    auto item = Unit(5);
    TCargo_Item_Unit& unit = *item->Get_Unit();
    ASSERT_EQ(unit.Component_Count(), 3);
    // Damage is indexed from component 1: 4 on the first and 6 on the third give 10.
    unit.Add_Component_Damage(1, 4, false);
    unit.Add_Component_Damage(3, 6, true);
    EXPECT_EQ(unit.Damage_Total, 10);
    // Removing 9 from a component holding 4 stops at 0, so the total drops by only 4.
    unit.Remove_Component_Damage(1, 9, true);
    EXPECT_EQ(unit.Component_Damage[1], 0);
    EXPECT_EQ(unit.Damage_Total, 6);
    // The third component's condition shows the 6 added with the flag set.
    TVehicle_Design_Component* third = item->Get_Unit_Component(3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->Condition, 6);
    // Out of range: the array is fitted to the design, which keeps equal counts.
    EXPECT_EQ(item->Get_Unit_Component(4), nullptr);
    EXPECT_EQ(unit.Component_Damage[3], 6);
    // The damage array is grown by hand past the design's count.
    unit.Component_Damage.resize(6);
    unit.Add_Component_Damage(9, 1, false);
    // An add to component 9 fits the array back to the design's three components; the value at 3
    // then reads 0.
    EXPECT_EQ(unit.Component_Count(), 3);
    EXPECT_EQ(unit.Component_Damage[3], 0);
}

TEST_F(Cargo_Item_Test, A_Unit_Without_Its_Design_Keeps_No_Shields) {
    TCargo_Test_Designs::Add_Design(5, 40, 2);
    // Design 8 does not exist, so refresh leaves a maximum of 0 and clears the shields.
    auto lost = Unit(8);
    lost->Get_Unit()->Shields = 50;
    lost->Get_Unit()->Refresh();
    EXPECT_EQ(lost->Get_Unit()->Max_Shields, 0);
    EXPECT_EQ(lost->Get_Unit()->Shields, 0.0f);

    // A stored unit whose design is gone loads without its shields.
    auto kept = Unit(5);
    kept->Get_Unit()->Shields = 50;
    const std::vector<uint8_t> bytes = Saved(*kept);
    EXPECT_EQ(Loaded(bytes)->Get_Unit()->Shields, 50.0f) << "no galaxy: the stored shields stay";
    // A fresh, empty design list removes design 5 before the second load.
    Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
    const auto loaded = Loaded(bytes);
    EXPECT_EQ(loaded->Get_Unit()->Design_ID, 5);
    EXPECT_EQ(loaded->Get_Unit()->Max_Shields, 0);
    EXPECT_EQ(loaded->Get_Unit()->Shields, 0.0f);
}

TEST_F(Cargo_Item_Test, A_Copy_Holds_Its_Own_Details_And_Never_Points_At_Its_Template) {
    TCargo_Test_Designs::Add_Design(5, 40, 2);
    auto unit = Unit(5);
    unit->Set_ID(4);
    unit->Extra = 1.5f;
    unit->Get_Unit()->Add_Component_Damage(2, 3, true);
    TCargo_Item copy;
    // The copy gets its own unit details, pointing back at the copy, so later damage to the
    // template does not change it.
    copy.Assign(*unit);
    ASSERT_NE(copy.Get_Unit(), nullptr);
    EXPECT_EQ(copy.Get_Unit()->Owner_Item, &copy);
    EXPECT_EQ(copy.ID, 4);
    EXPECT_EQ(copy.Extra, 1.5f);
    EXPECT_EQ(copy.Get_Damage(), 3);
    unit->Get_Unit()->Add_Component_Damage(1, 5, true);
    EXPECT_EQ(copy.Get_Damage(), 3);
    // A kind without details copies the kind alone.
    TCargo_Item bare;
    bare.Kind = Cargo_Kind_Facility;
    // Assigning a kind without details also drops the unit details the copy held.
    copy.Assign(bare);
    EXPECT_EQ(copy.Kind, Cargo_Kind_Facility);
    EXPECT_FALSE(copy.Has_Details());
    EXPECT_EQ(copy.Get_Unit(), nullptr);
}

TEST_F(Cargo_Item_Test, Saved_Layout_Is_The_Common_Fields_Then_The_Details) {
    TCargo_Test_Designs::Add_Design(5, 40, 2);
    auto unit = Unit(5);
    unit->Set_ID(9);
    unit->Flag = true;
    unit->Vector = Make_D3DVector(1, 2, 3);
    unit->Get_Unit()->Empire_ID = 3;
    unit->Get_Unit()->Unit_Value = 77;
    unit->Get_Unit()->Shields = 2.5f;
    unit->Get_Unit()->Add_Component_Damage(2, 300, true);
    unit->Get_Unit()->Supplies = 12;
    unit->Get_Unit()->Ordnance = 70;
    TValue_Writer expected;
    // Common fields: id, kind, flag, vector, a single and whether details follow.
    Write_Integer(expected, 9);
    Write_Byte(expected, Cargo_Kind_Unit);
    Write_Boolean(expected, true);
    Write_Vector(expected, Make_D3DVector(1, 2, 3));
    Write_Single(expected, 0);
    Write_Boolean(expected, true);
    // Unit details: empire, design, unit value and shields, then the component count 2 with one
    // damage value per component (0 and 300), then supplies and ordnance as words.
    Write_Word(expected, 3);
    Write_Integer(expected, 5);
    Write_Integer(expected, 77);
    Write_Single(expected, 2.5f);
    Write_Integer(expected, 2);
    Write_Integer(expected, 0);
    Write_Integer(expected, 300);
    Write_Word(expected, 12);
    Write_Word(expected, 70);
    EXPECT_EQ(Saved(*unit), expected.Bytes());

    auto people = Population(1234);
    TValue_Writer population;
    Write_Integer(population, 0);
    Write_Byte(population, Cargo_Kind_Population);
    Write_Boolean(population, false);
    Write_Vector(population, {});
    Write_Single(population, 0);
    Write_Boolean(population, true);
    // Population details: race and empire as words, amount and first value as integers, and the
    // second value as a single.
    Write_Word(population, 1);
    Write_Word(population, 2);
    Write_Integer(population, 1234);
    Write_Integer(population, 7);
    Write_Single(population, 0.5f);
    EXPECT_EQ(Saved(*people), population.Bytes());

    // Loading and saving again reproduces the same bytes for both kinds.
    for (const TCargo_Item* item : {unit.get(), people.get()}) {
        const auto again = Loaded(Saved(*item));
        EXPECT_EQ(Saved(*again), Saved(*item));
    }
    // A kind without details writes no details and reads none.
    TCargo_Item bare;
    // A supplies item without details writes the details flag as false and loads without details.
    bare.Kind = Cargo_Kind_Supplies;
    const auto read = Loaded(Saved(bare));
    EXPECT_EQ(read->Kind, Cargo_Kind_Supplies);
    EXPECT_FALSE(read->Has_Details());
}

TEST_F(Cargo_Item_Test, Older_Versions_Load_Population_And_Units_In_Their_Own_Layout) {
    // Design 5 has two components and holds 90 supplies and 45 ordnance.
    TCargo_Test_Designs::Add_Design(5, 40, 2, 90, 45);
    // Before 0.77 Value_2 is an integer.
    Load_Version = "0.76";
    TValue_Writer old_people;
    Write_Integer(old_people, 1);
    Write_Byte(old_people, Cargo_Kind_Population);
    Write_Boolean(old_people, false);
    Write_Vector(old_people, {});
    Write_Single(old_people, 0);
    Write_Boolean(old_people, true);
    Write_Word(old_people, 4);
    Write_Word(old_people, 2);
    Write_Integer(old_people, 500);
    Write_Integer(old_people, 6);
    // In 0.76 the second value is written as an integer and read back as 3.0.
    Write_Integer(old_people, 3);
    const auto people = Loaded(old_people.Bytes());
    uint16_t race = 0, empire = 0;
    int32_t value_1 = 0;
    float value_2 = 0;
    people->Get_Population_Details(race, empire, value_1, value_2);
    EXPECT_EQ(race, 4);
    EXPECT_EQ(empire, 2);
    EXPECT_EQ(value_1, 6);
    EXPECT_EQ(value_2, 3.0f);

    // Before 0.82 a unit has no stored loads and is filled; a stored count
    // beyond the design's keeps the first values.
    const auto unit_record = [](int32_t Design, std::vector<int32_t> Damage) {
        TValue_Writer w;
        Write_Integer(w, 2);
        Write_Byte(w, Cargo_Kind_Unit);
        Write_Boolean(w, false);
        Write_Vector(w, {});
        Write_Single(w, 0);
        Write_Boolean(w, true);
        Write_Word(w, 1);
        Write_Integer(w, Design);
        Write_Integer(w, 0);
        Write_Single(w, 0);
        Write_Integer(w, static_cast<int32_t>(Damage.size()));
        for (int32_t d : Damage) Write_Integer(w, d);
        return w.Bytes();
    };
    Load_Version = "0.81";
    const auto unit = Loaded(unit_record(5, {1, 2, 3, 4}));
    // Of the four stored values only the first two fit design 5, and 1 + 2 = 3 is the damage; the
    // loads are filled to the design's 90 and 45.
    EXPECT_EQ(unit->Get_Unit()->Component_Damage, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(unit->Get_Unit()->Supplies, 90);
    EXPECT_EQ(unit->Get_Unit()->Ordnance, 45);
    EXPECT_EQ(unit->Get_Damage(), 3);
    // Without its design the unit keeps every stored value.
    const auto lost = Loaded(unit_record(8, {1, 2, 3, 4}));
    // Without a design all four values are kept and the loads stay empty.
    EXPECT_EQ(lost->Get_Unit()->Component_Damage, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(lost->Get_Unit()->Supplies, 0);
}

TEST_F(Cargo_Item_Test, Upkeep_Is_The_Kinds_Cost_Scaled_For_The_Empire) {
    Game_Settings->Setting_91 = 50;  // units
    Game_Settings->Setting_92 = 200; // facilities
    Game_Settings->Setting_93 = 0.5f; // population, resource 1 only
    Game_Settings->Setting_94 = 0;
    Game_Settings->Setting_95 = 0;
    Add_Race(1, "Velari");
    // The Mine costs 10 of resource 1, and the design costs 8 of resource 1 and 4 of resource 2.
    Add_Facility("Mine").Cost.Cost_Formulas[1] = Add_Test_Formula("10");
    TCargo_Test_Designs::Add_Design(5, 40, 0).Costs.Amount = {0, 8, 4, 0};
    Add_Empire(2).Upkeep_Scaling = true;
    Add_Empire(3); // pays no upkeep
    TCargo_Upkeep_Percents percents;
    // Units then cost 8 × 50% = 4 plus half again = 6, and 4 × 50% = 2 plus half again = 3.
    percents.Percent[1] = 50; // units cost half as much again
    const auto people = Population(100);
    const auto mine = Facility(0, 10);
    const auto unit = Unit(5);
    struct TCase {
        const TCargo_Item* Item;
        uint16_t Empire;
        std::array<int32_t, 4> Expected;
    };
    // Population is 100 × 0.5 = 50 and the mine 10 × 200% = 20, both in resource 1; empire 3 and
    // the missing empire 9 pay nothing.
    const TCase cases[] = {
        {people.get(), 2, {0, 50, 0, 0}}, {mine.get(), 2, {0, 20, 0, 0}}, {unit.get(), 2, {0, 6, 3, 0}},
        {mine.get(), 3, {}}, {unit.get(), 3, {}}, {unit.get(), 9, {}}, // no such empire
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.Item->Kind} << " for " << c.Empire);
        TResource_Amounts amounts;
        // The starting 9s are overwritten, so every case shows only the upkeep it computed.
        amounts.Amount = {9, 9, 9, 9};
        c.Item->Get_Upkeep(c.Empire, percents, amounts);
        EXPECT_EQ(amounts.Amount, c.Expected);
    }
}

} // namespace

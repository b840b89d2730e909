// The cargo item list: ids, adding and deleting, copies, totals and
// searches, population removal, supplies and ordnance, damage spreading and
// the saved list, including damaged records.

#include "Cargo_Test_Designs.h"
#include "Galaxy_Test_World.h"
#include "core/errors/Errors.h"
#include "core/stream/Io.h"
#include "galaxy/cargo/Cargo_Item_List.h"
#include "galaxy/objects/SpaceObject_Star.h"

#include <gtest/gtest.h>

namespace {

// A carrier whose units do not take what arrives, as no kind of the galaxy
// model does yet.
class TRefill_Skipping_Carrier : public TStar {
public:
    // Toggled per case so the same carrier can first skip and then accept the refill.
    bool Skips = true;
    bool Skips_Unit_Refill() const override { return Skips; }
};

class Cargo_Item_List_Test : public ::testing::Test {
protected:
    TSample_Game_Data Data;
    TCargo_Test_Designs Designs;
    TCargo_Item_List List;

    // Each helper returns the id the list gives the new item.
    int32_t Add_Population(uint16_t Race, int32_t Amount, int32_t Value_1 = 0) {
        TCargo_Item item;
        item.Make_Kind(Cargo_Kind_Population);
        item.Set_Population_Values(Race, 1, Amount, Value_1, 0);
        return List.Add(item, false, 0);
    }
    int32_t Add_Unit(int32_t Design_ID, uint16_t Empire) {
        TCargo_Item item;
        item.Make_Kind(Cargo_Kind_Unit);
        item.Get_Unit()->Design_ID = Design_ID;
        item.Get_Unit()->Fit_Components();
        return List.Add(item, false, Empire);
    }
    int32_t Add_Supplies(float Amount) {
        TCargo_Item item;
        item.Make_Supplies(Amount);
        return List.Add(item, false, 0);
    }
    std::vector<int32_t> Population_Amounts() const {
        std::vector<int32_t> amounts;
        for (int32_t i = 1; i <= List.Count(); ++i) {
            uint16_t race = 0, empire = 0;
            int32_t amount = 0;
            // The values are read from every item, but only population items add an amount.
            List.Get_Item(i)->Get_Population_Values(race, empire, amount);
            if (List.Get_Item(i)->Kind == Cargo_Kind_Population) amounts.push_back(amount);
        }
        return amounts;
    }
    // Saving must succeed; the written bytes serve for later comparisons.
    static std::vector<uint8_t> Saved(const TCargo_Item_List& L) {
        TValue_Writer w;
        EXPECT_TRUE(L.Save(w));
        return w.Bytes();
    }
};

TEST_F(Cargo_Item_List_Test, Ids_Start_At_One_Are_Never_Reused_And_Wrap_Below_Two_Billion) {
    EXPECT_EQ(Add_Supplies(1), 1);
    // Deleting frees the position but not the id: the next item gets 2, and even Clear keeps the
    // counter, so the item after that gets 3.
    List.Delete(1, false);
    EXPECT_EQ(List.Count(), 0);
    EXPECT_EQ(List.Get_Item(1), nullptr);
    EXPECT_EQ(Add_Supplies(1), 2);
    List.Clear();
    EXPECT_EQ(Add_Supplies(1), 3);

    struct TCase {
        int32_t Last_ID;
        bool Holds_One;
        int32_t Next;
    };
    // Ids wrap after 1999999999 back to 1, and when an item already holds id 1 the next free one,
    // 2, is chosen.
    const TCase cases[] = {{1999999998, false, 1999999999}, {1999999999, false, 1}, {1999999999, true, 2}};
    for (const TCase& c : cases) {
        List.Clear();
        if (c.Holds_One) {
            // Resetting the counter to 0 makes the added supplies item take id 1.
            List.Set_Last_ID(0);
            Add_Supplies(1);
        }
        List.Set_Last_ID(c.Last_ID);
        EXPECT_EQ(List.New_ID(), c.Next) << c.Last_ID;
    }
}

TEST_F(Cargo_Item_List_Test, Deleting_Closes_The_Gap_And_Assigning_Copies_Ids) {
    Add_Population(1, 10);
    const int32_t middle = Add_Supplies(5);
    Add_Population(2, 20);
    // Positions 0 and 4 are outside the three items, so both deletes change nothing.
    List.Delete(0, false);
    List.Delete(4, false);
    EXPECT_EQ(List.Count(), 3);
    List.Delete_By_ID(middle, false);
    // An unknown id is ignored as well.
    List.Delete_By_ID(99, false);
    ASSERT_EQ(List.Count(), 2);
    // Items after a deleted one move up a position but keep their ids: the third item added, id 3,
    // is now at position 2.
    EXPECT_EQ(List.Get_Item(2)->ID, 3);
    EXPECT_EQ(List.Find_By_ID(middle), nullptr);

    TCargo_Item_List copy;
    // The copy has its own item objects yet keeps their ids and the last id, and its population
    // totals 10 + 20 = 30.
    copy.Assign(List, false);
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.Get_Item(2)->ID, 3);
    EXPECT_EQ(copy.Get_Last_ID(), 3);
    EXPECT_EQ(copy.Get_Population_Total(), 30);
    EXPECT_NE(copy.Get_Item(1), List.Get_Item(1));
}

TEST_F(Cargo_Item_List_Test, Population_Totals_Largest_Race_And_Weighted_Average) {
    // An empty list gives 0 for both the average and the largest race.
    EXPECT_EQ(List.Get_Average_Value_1(), 0);
    EXPECT_EQ(List.Get_Largest_Race(), 0);
    Add_Population(4, 30, 10);
    Add_Population(6, 60, 21);
    Add_Population(5, 60, 3);
    Add_Supplies(7);
    EXPECT_EQ(List.Get_Population_Total(), 150);
    // Races 6 and 5 both hold 60 here; the result is race 6.
    EXPECT_EQ(List.Get_Largest_Race(), 6);
    // Each term is truncated: 30/150*10 = 2, 60/150*21 = 8.4, 60/150*3 = 1.2.
    EXPECT_EQ(List.Get_Average_Value_1(), 11);
    // A race's own first value is returned; a race that is not in the list gives 0.
    EXPECT_EQ(List.Get_Race_Value_1(5), 3);
    EXPECT_EQ(List.Get_Race_Value_1(9), 0);
    // Every population item takes the value, so the weighted average becomes exactly 40.
    List.Set_All_Value_1(40, false);
    EXPECT_EQ(List.Get_Average_Value_1(), 40);
    TString_List lines;
    List.List_Population_Amounts(lines);
    // One line per population item; the supplies item adds none.
    EXPECT_EQ(lines.size(), 3u);
}

TEST_F(Cargo_Item_List_Test, Removing_Population_Takes_In_Order_And_Nothing_For_Negative_Amounts) {
    struct TCase {
        int32_t Amount, Removed;
        std::vector<int32_t> Left;
    };
    // Removal starts at the first population item: 45 takes all 30 from it and 15 from the second,
    // leaving 35; an emptied item is deleted; 500 is capped at the 80 there are; zero or negative
    // takes nothing.
    const TCase cases[] = {
        {0, 0, {30, 50}},
        {-20, 0, {30, 50}},
        {20, 20, {10, 50}},
        {30, 30, {50}},
        {45, 45, {35}},
        {500, 80, {}},
    };
    for (const TCase& c : cases) {
        List.Clear();
        Add_Population(1, 30);
        Add_Supplies(3);
        Add_Population(2, 50);
        EXPECT_EQ(List.Remove_Population(c.Amount, false), c.Removed) << c.Amount;
        EXPECT_EQ(Population_Amounts(), c.Left) << c.Amount;
        // The supplies item between the two population items is never touched.
        EXPECT_FLOAT_EQ(List.Get_Supplies_Total(), 3);
    }
}

TEST_F(Cargo_Item_List_Test, Supplies_Go_To_Units_Then_The_First_Supplies_Item) {
    // Design 5 holds 40 supplies.
    TCargo_Test_Designs::Add_Design(5, 10, 0, 40);
    struct TCase {
        bool With_Unit;
        float Existing; // 0: no supplies item
        bool Fill_Units;
        float Amount;
        float Unit_Load, Total;
        int32_t Count;
    };
    // With units filled first, 50 puts 40 into the unit and 10 into a new item; 30 fits into the
    // unit entirely, so no item is made; without filling, 50 joins the existing 30 for 80.
    const TCase cases[] = {
        {false, 0, true, 50, 0, 50, 1},
        {false, 0, true, -50, 0, 0, 0},
        {false, 30, true, 20, 0, 50, 1},
        {false, 30, true, -20, 0, 10, 1},
        {false, 30, true, -50, 0, 0, 0}, // more than there is: the item goes
        {true, 0, true, 50, 40, 10, 2},
        {true, 0, true, 30, 30, 0, 1},
        {true, 30, false, 50, 0, 80, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.With_Unit << " " << c.Existing << " " << c.Amount);
        List.Clear();
        if (c.With_Unit) Add_Unit(5, 1);
        if (c.Existing > 0) Add_Supplies(c.Existing);
        List.Add_Supplies(false, c.Fill_Units, c.Amount);
        EXPECT_FLOAT_EQ(List.Get_Supplies_Total(), c.Total);
        EXPECT_EQ(List.Count(), c.Count);
        if (c.With_Unit) {
            EXPECT_EQ(List.Get_Item(1)->Get_Unit()->Supplies, c.Unit_Load);
        }
    }
    List.Clear();
    // Ordnance has its own total, and a list holding only ordnance reports no non-supply items.
    List.Add_Ordnance(false, false, 12);
    EXPECT_FLOAT_EQ(List.Get_Ordnance_Total(), 12);
    EXPECT_FLOAT_EQ(List.Get_Supplies_Total(), 0);
    EXPECT_FALSE(List.Has_Non_Supply_Items());
}

TEST_F(Cargo_Item_List_Test, Units_Take_No_Supplies_Or_Ordnance_When_Their_Owner_Skips_The_Refill) {
    // Design 5 holds 40 supplies and 40 ordnance.
    TCargo_Test_Designs::Add_Design(5, 10, 0, 40, 40);
    // A list with no owner never skips the refill.
    EXPECT_FALSE(List.Owner_Skips_Unit_Refill()) << "no owner";
    TRefill_Skipping_Carrier carrier;
    TCargo_Item_List cargo(&carrier);
    TCargo_Item unit;
    unit.Make_Kind(Cargo_Kind_Unit);
    unit.Get_Unit()->Design_ID = 5;
    cargo.Add(unit, false, 1);
    const struct {
        bool Skips;
        float Unit_Load, Left;
    } cases[] = {{true, 0, 30}, {false, 30, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skips);
        carrier.Skips = c.Skips;
        EXPECT_EQ(cargo.Owner_Skips_Unit_Refill(), c.Skips);
        while (cargo.Count() > 1) cargo.Delete(2, false);
        cargo.Get_Item(1)->Get_Unit()->Set_Supplies(0);
        cargo.Get_Item(1)->Get_Unit()->Set_Ordnance(0);
        // While skipping, the unit stays empty and all 30 land in separate items; otherwise the
        // unit takes all 30 and nothing is left over.
        cargo.Add_Supplies(false, true, 30);
        cargo.Add_Ordnance(false, true, 30);
        EXPECT_EQ(cargo.Get_Item(1)->Get_Unit()->Supplies, c.Unit_Load);
        EXPECT_EQ(cargo.Get_Item(1)->Get_Unit()->Ordnance, c.Unit_Load);
        EXPECT_FLOAT_EQ(cargo.Get_Supplies_Total(), c.Left);
        EXPECT_FLOAT_EQ(cargo.Get_Ordnance_Total(), c.Left);
    }
}

TEST_F(Cargo_Item_List_Test, Item_Texts_Name_Population_Units_Supplies_And_Ordnance_Only) {
    Add_Facility("Mine");
    TCargo_Test_Designs::Add_Design(5, 10, 0);
    // An item of a kind the game does not know, as a load keeps it.
    TValue_Writer w;
    // A hand-written saved list: a count of 2, then an item of kind 7 and one of kind None, each
    // with empty common fields and no details, then the last id.
    Write_Integer(w, 2);
    int32_t id = 0;
    for (uint8_t kind : {uint8_t{7}, uint8_t{Cargo_Kind_None}}) {
        Write_Integer(w, ++id);
        Write_Byte(w, kind);
        Write_Boolean(w, false);
        Write_Vector(w, {});
        Write_Single(w, 0);
        Write_Boolean(w, false);
    }
    Write_Integer(w, id);
    TValue_Reader r(w.Bytes());
    ASSERT_TRUE(List.Load(r));
    // Loading keeps an item of an unknown kind unchanged.
    ASSERT_EQ(List.Get_Item(1)->Kind, 7);

    Add_Population(9, 300);
    TCargo_Item facility;
    facility.Make_Kind(Cargo_Kind_Facility);
    facility.Set_Facility_Values(1, 1, 0, 10);
    List.Add(facility, false, 0);
    Add_Unit(5, 1);
    Add_Supplies(250);
    List.Add_Ordnance(false, false, 12);
    // The stale line is dropped, so the call replaces the list's content rather than appending to
    // it.
    TString_List lines{"stale"};
    List.List_Item_Texts(lines);
    // Race 9 has no name, so the generic population text is used; the facility, the unknown-kind
    // item and the None item give no line here.
    EXPECT_EQ(lines, (TString_List{"Population " + Format_Amount_Text(300), "Design 5",
                                   "Supplies " + Format_Big_Number(250),
                                   "Ordnance " + Format_Big_Number(12)}));
    // The facility list holds only the Mine item's name.
    List.List_Facility_Texts(lines);
    EXPECT_EQ(lines, TString_List{"Mine"});
}

TEST_F(Cargo_Item_List_Test, Units_At_Location_19_Name_A_Sole_Empire_Or_None) {
    // Design 5 has two components at location 19.
    TCargo_Test_Designs::Add_Design(5, 10, 2);
    struct TCase {
        std::vector<uint16_t> Empires;
        uint16_t Sole;
    };
    // Units of empire 0 are skipped: no units or only empire 0 give 0, all 3 gives 3, and a mix of
    // 3 and 4 gives 0.
    const TCase cases[] = {{{}, 0}, {{3, 3}, 3}, {{3, 0, 3}, 3}, {{3, 4}, 0}, {{0}, 0}};
    for (const TCase& c : cases) {
        List.Clear();
        Add_Population(1, 10);
        for (uint16_t empire : c.Empires) Add_Unit(5, empire);
        EXPECT_EQ(List.Get_Sole_Unit_Empire(), c.Sole);
        // Foreign units are reported only in the mixed case.
        EXPECT_EQ(List.Has_Foreign_Units(3), c.Sole == 0 && !c.Empires.empty() && c.Empires[0] != 0);
    }
    List.Clear();
    Add_Unit(5, 1);
    Add_Unit(6, 1); // no design
    Add_Unit(5, 2);
    EXPECT_EQ(List.Count_Units(), 3);
    // Design 5 gives 2 components per unit and design 6 gives none: 2 + 0 + 2 = 4.
    EXPECT_EQ(List.Count_Components_At_Location(19), 4);
    EXPECT_EQ(List.Count_Components_At_Location(1), 0);
    ASSERT_NE(List.Get_Component_At_Location(19, 3), nullptr);
    // Components are counted across units in list order, so the third one belongs to the empire-2
    // unit.
    EXPECT_EQ(List.Get_Component_At_Location(19, 3)->Empire_ID, 2);
    EXPECT_EQ(List.Get_Component_At_Location(19, 5), nullptr);
    EXPECT_NE(List.Get_First_Vehicle_Size(), nullptr);
}

TEST_F(Cargo_Item_List_Test, Damage_Is_Spread_Until_Used_Up_And_Reports_What_Is_Left) {
    // Damage type 1 kills one population unit per damage point, and each supplies unit has a
    // storage of 1.
    TDamage_Type& type = Add_Damage_Type("Blast");
    type.Population_Factor = 1;
    Game_Settings->Setting_225 = 1;
    TCargo_Damage_Context context;
    context.Damage_Type = 1;
    // Damage against an empty list returns true.
    EXPECT_TRUE(List.Apply_Damage(context, 10));
    Add_Supplies(5);
    EXPECT_TRUE(List.Apply_Damage(context, 0));
    // 50 damage uses up the 5 supplies, and the emptied item is deleted.
    EXPECT_TRUE(List.Apply_Damage(context, 50));
    EXPECT_EQ(List.Count(), 0);

    // A wiped-out item spends a try: of two, one is hit and the rest of the
    // damage is dropped.
    Add_Population(1, 10);
    Add_Population(2, 10);
    EXPECT_FALSE(List.Apply_Damage(context, 25));
    EXPECT_EQ(List.Count(), 1);
    EXPECT_EQ(List.Get_Population_Total(), 10);
    Add_Population(2, 10);
    // 5 damage kills 5 of the 10 in the first item, giving 10 + 5 = 15.
    EXPECT_FALSE(List.Apply_Damage(context, 5));
    EXPECT_EQ(List.Get_Population_Total(), 15);
    // A damage type that spares population leaves it alone.
    type.Population_Factor = 0;
    EXPECT_FALSE(List.Apply_Damage(context, 100));
    EXPECT_EQ(List.Get_Population_Total(), 15);

    // Damage can also be aimed at one item through its id.
    const int32_t id = List.Get_Item(1)->ID;
    type.Population_Factor = 1;
    EXPECT_TRUE(List.Apply_Damage_To_Item(id, context, 100));
    EXPECT_EQ(List.Find_By_ID(id), nullptr);
    // Once that item is gone, the same id returns false.
    EXPECT_FALSE(List.Apply_Damage_To_Item(id, context, 100));
}

TEST_F(Cargo_Item_List_Test, Saved_List_Round_Trips_And_A_Damaged_One_Changes_Nothing) {
    // Design 5 has two components and holds 20 supplies and 20 ordnance.
    TCargo_Test_Designs::Add_Design(5, 10, 2, 20, 20);
    Add_Population(1, 10, 4);
    Add_Unit(5, 2);
    Add_Supplies(2.5f);
    // The supplies item is deleted before saving, yet the last id stays 3 after loading.
    List.Delete(3, false);
    const std::vector<uint8_t> bytes = Saved(List);

    TCargo_Item_List copy;
    TValue_Reader r(bytes);
    ASSERT_TRUE(copy.Load(r));
    EXPECT_TRUE(r.At_End());
    EXPECT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.Get_Last_ID(), 3);
    // Each loaded item points back at the list that loaded it.
    EXPECT_EQ(copy.Get_Item(1)->Owner_List, &copy);
    EXPECT_EQ(Saved(copy), bytes);

    // Every cut short record fails without touching the list it loads into.
    for (size_t n = 0; n < bytes.size(); ++n) {
        TValue_Reader cut(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(n)));
        EXPECT_THROW(copy.Load(cut), EStarhold_Error) << n;
        EXPECT_EQ(Saved(copy), bytes) << n;
    }
    // A negative count is a read error.
    TValue_Writer negative;
    // The count is -1, followed by a last id of 0.
    Write_Integer(negative, -1);
    Write_Integer(negative, 0);
    TValue_Reader bad(negative.Bytes());
    EXPECT_THROW(copy.Load(bad), ERead_Error);
    // The failed load leaves the earlier two items in place.
    EXPECT_EQ(copy.Count(), 2);
}

} // namespace

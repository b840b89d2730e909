// The empire record's answers and the small records it keeps: lookups by id,
// bonuses, option multipliers, upkeep scaling, markers and statistics.

#include "Rules_Table_Builders.h"
#include "Test_Empires.h"
#include "core/errors/Errors.h"
#include "galaxy/empire/Empire_Bonus.h"
#include "galaxy/empire/Empire_List.h"
#include "galaxy/empire/Game_Setup.h"
#include "galaxy/objects/Find_Object_By_ID.h"
#include "rules/designs/VehicleDesigns.h"
#include "rules/designs/Vehicle_Statistics.h"
#include "rules/settings/Datafile_GameSettings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TItem {
    int32_t ID = 0;
};

// The minimal list shape that Find_Object_By_ID works with: a Count and a 1-based Get, which
// indexes K - 1 and so expects K in 1 through Count.
struct TItems {
    std::vector<TItem> Items;
    int32_t Count() const { return static_cast<int32_t>(Items.size()); }
    const TItem* Get(int32_t K) const { return &Items[static_cast<size_t>(K - 1)]; }
};

TEST(Find_Object_By_ID, Ascending_Descending_And_Small_Lists) {
    // Ids at both ends and in the middle are found, while 1 below the first, 6 in a gap and 32
    // above the last return nullptr.
    const TItems Ascending{{{2}, {5}, {9}, {14}, {20}, {31}}};
    for (int32_t ID : {2, 5, 9, 14, 20, 31})
        EXPECT_EQ(Find_Object_By_ID(Ascending, ID)->ID, ID);
    for (int32_t ID : {1, 6, 32})
        EXPECT_EQ(Find_Object_By_ID(Ascending, ID), nullptr);
    // Descending ids fall back to the search from the front.
    const TItems Descending{{{31}, {20}, {14}, {9}, {5}, {2}}};
    for (int32_t ID : {2, 9, 31})
        EXPECT_EQ(Find_Object_By_ID(Descending, ID)->ID, ID);
    EXPECT_EQ(Find_Object_By_ID(Descending, 10), nullptr);
    // An empty list yields nullptr, and a single item is found only by its own id.
    EXPECT_EQ(Find_Object_By_ID(TItems{}, 1), nullptr);
    EXPECT_EQ(Find_Object_By_ID(TItems{{{7}}}, 7)->ID, 7);
    EXPECT_EQ(Find_Object_By_ID(TItems{{{7}}}, 8), nullptr);
}

TEST(Empire, Race_From_The_Race_List_By_Its_Id) {
    TRules_Tables_Guard tables;
    TEmpire_List_Guard empires;
    // Race 4 is added second, so the lookup goes by Race_ID, not by position. An id that no race
    // has and a missing race list both give nullptr.
    Add_Race(3, "Early");
    Add_Race(4, "Other");
    TEmpire& empire = Add_Empire(1, 4);
    ASSERT_NE(empire.Get_Race(), nullptr);
    EXPECT_EQ(empire.Get_Race()->Name, "Other");
    empire.Race_ID = 9;
    EXPECT_EQ(empire.Get_Race(), nullptr);
    Main_Race_List.reset();
    empire.Race_ID = 4;
    EXPECT_EQ(empire.Get_Race(), nullptr);
}

TEST(Empire, Bonus_And_Options_Multiplier) {
    Empire_Bonus_Table[1] = 10;
    Empire_Bonus_Table[24] = 240;
    // Index 24 still reads the table, while 25 lies past it and gives 0.
    EXPECT_EQ(Get_Empire_Bonus(0), 0);
    EXPECT_EQ(Get_Empire_Bonus(1), 10);
    EXPECT_EQ(Get_Empire_Bonus(24), 240);
    EXPECT_EQ(Get_Empire_Bonus(25), 0);
    // The bonus table is global, so it is zeroed again for later tests.
    Empire_Bonus_Table.fill(0);

    Game_Settings = std::make_unique<TGame_Settings>();
    Game_Settings->Setting_384 = 1.25f;
    Game_Settings->Setting_385 = 2.5f;
    Game_Settings->Setting_386 = 4.0f;
    TGame_Setup Setup;
    // Mode 1 gives a plain 1.0, modes 2 to 4 return Setting_384 to Setting_386 in order, and modes
    // 0 and 5 give 0.
    const std::pair<uint8_t, double> Modes[] = {{0, 0.0}, {1, 1.0}, {2, 1.25}, {3, 2.5}, {4, 4.0},
                                                {5, 0.0}};
    for (const auto& [Mode, Expected] : Modes) {
        Setup.Multiplier_Mode = Mode;
        EXPECT_EQ(Get_Options_Multiplier(Setup), Expected) << int(Mode);
    }
    Game_Settings.reset();
}

TEST(Empire, Switches_Of_The_Game_Setup) {
    TEmpire E;
    E.First_Name = "  Vey";
    E.Second_Name = "Concord ";
    // The full name trims surrounding spaces and joins the parts with one space, adding none when
    // the first name is empty.
    EXPECT_EQ(E.Get_Full_Name(), "Vey Concord");
    E.First_Name.clear();
    EXPECT_EQ(E.Get_Full_Name(), "Concord");
    EXPECT_FALSE(E.Is_AI_Controlled());
    EXPECT_FALSE(E.Has_Full_View());
    Game_Setup = std::make_unique<TGame_Setup>();
    Game_Setup->AI_Control_Switch = 1;
    Game_Setup->Visibility_Mode = Visibility_Full;
    EXPECT_TRUE(E.Is_AI_Controlled());
    EXPECT_TRUE(E.Has_Full_View());
    Game_Setup->AI_Control_Switch = 0;
    Game_Setup->Visibility_Mode = Visibility_Where_Present;
    EXPECT_FALSE(E.Is_AI_Controlled());
    EXPECT_FALSE(E.Has_Full_View());
    // Either the setup or the empire's own flag turns each answer on; with no Game_Setup, both
    // answers start off.
    E.AI_Controlled = true;
    E.Full_View = true;
    EXPECT_TRUE(E.Is_AI_Controlled());
    EXPECT_TRUE(E.Has_Full_View());
    Game_Setup.reset();
}

TEST(Empire, Base_Production_And_Upkeep_Scaling) {
    Game_Settings = std::make_unique<TGame_Settings>();
    Game_Settings->Setting_107 = 100;
    Game_Settings->Setting_108 = 200;
    Game_Settings->Setting_109 = 300;
    Game_Settings->Setting_90 = 50.0f;
    Game_Settings->Setting_91 = -10.0f;
    Game_Settings->Setting_92 = 150.0f;
    TEmpire E;
    TResource_Amounts Out;
    // Base production fills slots 1 to 3 from Setting_107 to Setting_109 and leaves slot 0 at 0.
    E.Get_Base_Production(Out);
    EXPECT_EQ(Out.Amount, (std::array<int32_t, 4>{0, 100, 200, 300}));

    TResource_Amounts Upkeep;
    Upkeep.Amount = {0, 101, 40, -7};
    Out.Amount = {0, 9, 9, 9};
    // Without Upkeep_Scaling, every slot of Out is overwritten with 0, clearing the 9s rather than
    // keeping them.
    E.Scale_Upkeep(Upkeep, 1, 0.0f, Out);
    EXPECT_EQ(Out.Amount, (std::array<int32_t, 4>{0, 0, 0, 0})); // the empire does not scale
    E.Upkeep_Scaling = true;
    struct TCase {
        uint8_t Kind;
        float Percent;
        std::array<int32_t, 4> Expected;
    };
    // Kinds 1 to 3 scale by Setting_90 to Setting_92 as percentages, truncated toward zero, and
    // then 100 + Percent applies as a second percentage. For example, kind 1 with Percent 100
    // takes 101 to 50 and then to 100, and -7 to -3 and then to -6; kind 4 with Percent 50 takes
    // 101 to 151.
    const TCase Cases[] = {
        {1, 0.0f, {0, 50, 20, -3}},  // half, toward zero
        {2, 0.0f, {0, 0, 0, 0}},     // a negative factor counts as 0
        {3, 0.0f, {0, 151, 60, -10}},
        {4, 0.0f, {0, 101, 40, -7}}, // other kinds: unscaled
        {4, 50.0f, {0, 151, 60, -10}},
        {4, -250.0f, {0, 0, 0, 0}},  // a negative extra factor counts as 0
        {1, 100.0f, {0, 100, 40, -6}},
    };
    for (const TCase& C : Cases) {
        E.Scale_Upkeep(Upkeep, C.Kind, C.Percent, Out);
        EXPECT_EQ(Out.Amount, C.Expected) << int(C.Kind) << " " << C.Percent;
    }
    Upkeep.Amount = {0, INT32_MAX, 0, 0};
    // Kind 3 at 150% pushes INT32_MAX past the int32_t range, which raises ERange_Error.
    EXPECT_THROW(E.Scale_Upkeep(Upkeep, 3, 0.0f, Out), ERange_Error);
    Game_Settings.reset();
}

TEST(Empire, Map_Markers_Stop_At_Ten_Thousand) {
    TMap_Markers M;
    // Adds 10000 markers of kind 18 with values 1 through 10000, filling the list to its limit.
    for (int K = 1; K <= 10000; ++K) M.Add(18, static_cast<uint16_t>(K), 101101, 3);
    EXPECT_EQ(M.Count(), 10000);
    // The 10001st add is dropped and the last marker is still the 10000th. The kind, value, system
    // and sector lists stay the same length.
    M.Add(19, 1, 0, 0);
    EXPECT_EQ(M.Count(), 10000);
    EXPECT_EQ(M.Kinds.Get(10000), 18);
    EXPECT_EQ(M.Values.Get(10000), 10000);
    EXPECT_EQ(M.Systems.Count(), 10000);
    EXPECT_EQ(M.Sectors.Get(1), 101101);
}

class TDesign_Of : public TStatistics_Vehicle {
public:
    // Reports a fixed empire and design id to the statistics code.
    TDesign_Of(uint16_t Empire, uint16_t Design) : Empire(Empire), Design(Design) {}
    uint16_t Get_Statistics_Empire() const override { return Empire; }
    uint16_t Get_Statistics_Design_ID() const override { return Design; }
    uint16_t Empire, Design;
};

TEST(Empire, Design_And_Vehicle_Statistics) {
    Main_Empire_List = std::make_unique<TEmpire_List>();
    auto Record = std::make_unique<TEmpire>();
    Record->Number = 2;
    // Empire 2 keeps statistics for three designs, which is why design 4 below counts nothing.
    Record->Design_Statistics.Set_Count(3);
    Main_Empire_List->Set_Empire(std::move(Record));
    TDesign_Statistics& S = Main_Empire_List->Get_Empire(2)->Design_Statistics;

    const TDesign_Of Design(2, 3);
    TVehicle_Statistics V;
    V.Vehicle = &Design;
    V.Update_Design_Statistics(Statistics_Built, 5);
    V.Add_Destroyed(2);
    V.Add_Captured(1);
    V.Add_Damage(40);
    // Losses add destroyed and captured (2 + 1 = 3), and the current count is built minus lost (5
    // - 3 = 2); damage stays on the vehicle.
    EXPECT_EQ(S.Get_Built(3), 5);
    EXPECT_EQ(S.Get_Lost(3), 3);
    EXPECT_EQ(S.Get_Current(3), 2);
    EXPECT_EQ(V.Destroyed, 2);
    EXPECT_EQ(V.Captured, 1);
    EXPECT_EQ(V.Damage, 40);

    // Designs outside the statistics, other empires and other kinds count nothing.
    const TDesign_Of Unknown(2, 4), Nobody(0, 3), Stranger(7, 1);
    for (const TStatistics_Vehicle* Other : {static_cast<const TStatistics_Vehicle*>(&Unknown),
                                             static_cast<const TStatistics_Vehicle*>(&Nobody),
                                             static_cast<const TStatistics_Vehicle*>(&Stranger)}) {
        V.Vehicle = Other;
        V.Add_Destroyed(1);
    }
    V.Vehicle = &Design;
    V.Update_Design_Statistics(4, 9);
    EXPECT_EQ(S.Get_Lost(3), 3);
    EXPECT_EQ(S.Get_Built(4), 0);
    // The vehicle's own Destroyed still rises once for each of the three, from 2 to 5, though the
    // empire's statistics do not.
    EXPECT_EQ(V.Destroyed, 5);

    // A design carries its own statistics, counted for its empire and id; an
    // id beyond a word has no entry in the empire's statistics.
    struct TCase {
        int32_t ID;
        int32_t Lost_3;
    };
    // In the second case Lost_3 stays 5: the first case raised design 3's losses from 3 to 5, and
    // 65536 + 3 does not wrap onto design 3.
    for (const TCase& c : {TCase{3, 5}, TCase{65536 + 3, 5}}) {
        TVehicle_Design Own;
        Own.Empire_ID = 2;
        Own.ID = c.ID;
        Own.Statistics.Add_Destroyed(2);
        EXPECT_EQ(Own.Statistics.Destroyed, 2) << c.ID;
        EXPECT_EQ(S.Get_Lost(3), c.Lost_3) << c.ID;
    }
    Main_Empire_List.reset();
}

} // namespace

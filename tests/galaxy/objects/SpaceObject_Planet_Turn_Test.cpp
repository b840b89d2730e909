// A colonised planet's turn work driven by its facilities: the condition and
// the values growing every tenth turn, terraforming every turn, and the
// resources used up at the colony's rates, each with the owner's events.

#include "Colony_Test_World.h"

#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/empire/Empire_List.h"
#include "galaxy/politics/Event_Log.h"
#include "rules/tables/Datafile_StellarObjTypes.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The colony world supplies Planet with its Colony, Cargo and Race, and helpers that add
// population and facilities with abilities.
class Planet_Turn_Test : public ::testing::Test, protected TColony_Test_World {
protected:
    // Packs the three values so each case can compare them in one check.
    std::array<int32_t, 3> Values() const {
        return {Planet->Get_Value(1), Planet->Get_Value(2), Planet->Get_Value(3)};
    }
    // Empire 1's log is where these tests find the planet's events.
    static TEvent_Log& Log() { return Empire(1).Event_Log; }
};

// Garden's ability 91 raises the condition and 104 to 106 change values 1 to 3. In percent mode
// the totals are truncated, so 0.4 adds nothing.
TEST_F(Planet_Turn_Test, Every_Tenth_Turn_Condition_And_Values_Grow_By_The_Abilities) {
    Main_Strings->Set_Log_Message(203, "Thriving", "[planet] thrives");
    Add_Population(100, Neutral_Mood);
    Add_Facility_Item(
        Add_Facility_With("Garden", {{91, "10"}, {104, "10"}, {105, "-20"}, {106, "0.4"}}));
    // Blight is made once but added only in its own case and removed at that case's end, so other
    // cases see only the Garden.
    const int32_t Blight = Add_Facility_With("Blight", {{91, "-30"}});
    struct TCase {
        const char* Name;
        int32_t Turn;
        bool Raw;
        bool With_Blight;
        TThree_Values Before;
        float Condition_Before;
        std::array<int32_t, 3> After;
        float Condition_After;
        int32_t Events;
    };
    const TCase Cases[] = {
        // Percent values grow by the truncated totals: +10, -20, +0.4 -> 0.
        {"percent", 10, false, false, {50, 50, 30}, 1.0f, {60, 30, 30}, 1.1f, 0},
        // Raw values grow by percentages: 10 % of 1000, -20 % of 2000, 0.4 % of 3000.
        {"raw", 0, true, false, {1000, 2000, 3000}, 1.0f, {1100, 1600, 3012}, 1.1f, 0},
        {"not a tenth turn", 11, false, false, {50, 50, 30}, 1.0f, {50, 50, 30}, 1.0f, 0},
        {"condition capped and told", 20, false, false, {50, 50, 30}, 1.4f, {60, 30, 30}, 1.5f, 1},
        {"a total at or below 0 leaves the condition",
         30,
         false,
         true,
         {50, 50, 30},
         1.0f,
         {60, 30, 30},
         1.0f,
         0},
        // Percent values stay within 0..250.
        {"values clamped", 40, false, false, {245, 10, 30}, 1.0f, {250, 0, 30}, 1.1f, 0},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Game_Setup->Raw_Values = C.Raw;
        // Set-up resets values and condition for each case, so no case feeds the next.
        Planet->Set_Up_Planet_From_Map(Type_Planet, "Terra", C.Before, C.Condition_Before, 0, 0, 0);
        // With Blight added, ability 91 totals 10 - 30 = -20, so the condition stays at 1.0 while
        // the values still change.
        if (C.With_Blight) Add_Facility_Item(Blight);
        Log().Set_Count(0);
        // The step runs only when Current_Turn is a multiple of ten, which turn 0 in the raw case
        // also is.
        Current_Turn = C.Turn;
        Planet->Process_Turn_Condition();
        EXPECT_EQ(Values(), C.After);
        EXPECT_FLOAT_EQ(Planet->Get_Condition(), C.Condition_After);
        ASSERT_EQ(Log().Count(), C.Events);
        // Only the case that reaches the 1.5 cap logs: message 203 with [planet] replaced by the
        // planet's name, under code 35.
        if (C.Events == 1) {
            EXPECT_EQ(Log().Get_Entry(1)->Text, "Terra thrives");
            EXPECT_EQ(Log().Get_Entry(1)->Code, 35);
        }
        // Deleting the last cargo item removes the Blight just added.
        if (C.With_Blight) Cargo().Delete(Cargo().Count(), false);
    }
    // Without a colony nothing changes.
    Planet->Remove_Colony();
    Planet->Process_Turn_Condition();
    // 250, 0 and 30 are the last case's results, left untouched.
    EXPECT_EQ(Values(), (std::array<int32_t, 3>{250, 0, 30}));
}

// A new type with atmosphere 2 is appended so the planet has a target matching the race's native
// atmosphere. Stellar_Object_Type_Count is raised so the new number is reachable.
TEST_F(Planet_Turn_Test, Terraforming_Runs_Every_Turn_At_The_Abilitys_Pace) {
    Main_Strings->Set_Log_Message(5, "Terraformed", "[planet] changed");
    auto Garden = std::make_unique<TStellar_Object_Type>();
    Garden->Kind = 1;
    Garden->Name = "Garden";
    Garden->Picture_1 = "garden.bmp";
    Garden->Planet_Details = std::make_unique<TStellar_Object_Type_Planet_Details>();
    Garden->Planet_Details->Planet_Size = 1;
    Garden->Planet_Details->Atmosphere = 2;
    Stellar_Object_Types.push_back(std::move(Garden));
    Stellar_Object_Type_Count = Type_Count + 1;
    Race->Native_Atmosphere = 2;
    Add_Population(100, Neutral_Mood);
    // Turn 11 is not a tenth turn, so only terraforming acts in these calls.
    Current_Turn = 11;

    // Type 83's largest value in tenths: 0.05 is below one tenth.
    Add_Facility_Item(Add_Facility_With("Dredge", {{83, "0.05"}}));
    Planet->Process_Turn_Condition();
    EXPECT_EQ(Colony().Terraform_Counter, 0);

    // 0.5 (the larger of the two) is 5 turns: the sixth turn changes the type.
    Add_Facility_Item(Add_Facility_With("Shaper", {{83, "0.5"}}));
    // The counter rises by one per call whatever the turn, since Current_Turn stays 11 throughout.
    for (uint8_t Turn = 1; Turn <= 5; ++Turn) {
        Planet->Process_Turn_Condition();
        EXPECT_EQ(Colony().Terraform_Counter, Turn);
    }
    EXPECT_EQ(Planet->Get_Stellar_Type(), Type_Planet);
    // The sixth call switches to the appended type, resets the counter and logs one event with
    // code 4, icon 6 and the new picture name.
    Planet->Process_Turn_Condition();
    EXPECT_EQ(Planet->Get_Stellar_Type(), Type_Count + 1);
    EXPECT_EQ(Colony().Terraform_Counter, 0);
    ASSERT_EQ(Log().Count(), 1);
    const TLog_Entry& Entry = *Log().Get_Entry(1);
    EXPECT_EQ(Entry.Text, "Terra changed");
    EXPECT_EQ(Entry.Code, 4);
    EXPECT_EQ(Entry.Icon, 6);
    EXPECT_EQ(Entry.Text_2, Planet->Get_Picture_Name(4));
    // The planet now has the atmosphere its people want.
    Planet->Process_Turn_Condition();
    EXPECT_EQ(Colony().Terraform_Counter, 0);
}

// The log message is built from the resource and planet keys in the main texts. They are checked
// non-empty first, so the expected text really depends on their replacement.
TEST_F(Planet_Turn_Test, Raw_Resources_Are_Used_Up_At_The_Colonys_Rates) {
    const std::string& Planet_Key = Main_Text(270, 3);
    const std::string& Resource_Key = Main_Text(270, 21);
    ASSERT_FALSE(Planet_Key.empty());
    ASSERT_FALSE(Resource_Key.empty());
    Main_Strings->Set_Log_Message(204, "Used up", Resource_Key + " on " + Planet_Key);
    Add_Population(100, Neutral_Mood);
    // Rates 10.7, 5 and 3.
    Add_Facility_Item(Add_Facility_With("Works", {{128, "10.7"}, {129, "5"}, {130, "3"}}));
    struct TCase {
        const char* Name;
        bool Raw;
        bool Announce;
        int32_t Mood_Value;
        TThree_Values Before;
        std::array<int32_t, 3> After;
        std::vector<int> Used_Up;
    };
    // 1000 less 10.7 gives 990, so the fraction cuts no further. 5 - 5 and 2 - 3 both end at 0,
    // never below, and each value falling below 1 is logged in order, 2 then 3. 6 - 5 leaves 1,
    // which is not told.
    const TCase Cases[] = {
        {"used up", true, true, Neutral_Mood, {1000, 5, 2}, {990, 0, 0}, {2, 3}},
        {"a value already below 1 is not told again",
         true,
         true,
         Neutral_Mood,
         {1000, 6, 0},
         {990, 1, 0},
         {}},
        {"quietly", true, false, Neutral_Mood, {1000, 5, 2}, {990, 0, 0}, {}},
        {"percent values are not used up", false, true, Neutral_Mood, {50, 5, 2}, {50, 5, 2}, {}},
        {"no rates at mood level 1", true, true, 95, {1000, 5, 2}, {1000, 5, 2}, {}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Game_Setup->Raw_Values = C.Raw;
        // Sets the mood value on the cargo before each case. 95 is the mood at which the colony
        // has no rates, so nothing is used.
        Cargo().Set_All_Value_1(C.Mood_Value, false);
        Planet->Set_Up_Planet_From_Map(Type_Planet, "Terra", C.Before, 1.0f, 0, 0, 0);
        Log().Set_Count(0);
        Planet->Process_Turn_Values(C.Announce);
        EXPECT_EQ(Values(), C.After);
        ASSERT_EQ(Log().Count(), static_cast<int32_t>(C.Used_Up.size()));
        for (size_t I = 0; I < C.Used_Up.size(); ++I) {
            const TLog_Entry& Entry = *Log().Get_Entry(static_cast<int32_t>(I + 1));
            EXPECT_EQ(Entry.Text, Get_Resource_Name(C.Used_Up[I]) + " on Terra");
            EXPECT_EQ(Entry.Title, "Used up");
            EXPECT_EQ(Entry.Code, 43);
        }
    }
}

} // namespace

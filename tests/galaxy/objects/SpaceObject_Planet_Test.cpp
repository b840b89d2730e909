// The planet: map set-up, details from its type, values and condition,
// the word map of remembered owners, and its saved record.

#include "Galaxy_Test_World.h"
#include "core/errors/Errors.h"
#include "core/stream/Encrypt.h"
#include "core/stream/Io.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/empire/Game_Setup.h"
#include "galaxy/objects/SpaceObject_Planet.h"
#include "galaxy/objects/SpaceObject_Star.h"
#include "rules/abilities/Abilities_Inherent.h"
#include "rules/designs/Vehicle_Unit_Types.h"
#include "rules/settings/Datafile_GameSettings.h"
#include "rules/tables/Datafile_PlanetSize.h"
#include "rules/tables/Datafile_StellarObjTypes.h"

#include <gtest/gtest.h>

namespace {

// A fresh fixture is built for each test. Globals that a test replaces, such as Game_Setup,
// Vehicle_Unit_Types and Load_Version, are reset or cleared by that test before it ends.
class Planet_Test : public ::testing::Test {
protected:
    TGalaxy_Test_World World;
    TEncrypt_State_Guard Scrambler;
    TPlanet Planet;

    void SetUp() override {
        // Condition 1.6 lies above the 1.5 that Set_Condition caps to. Value 2 is negative, value
        // 3 is far above the percent limits used later, and 65535 is the largest 16-bit word.
        Planet.Set_Up_Planet_From_Map(Type_Planet, "Terra", {120, -5, 999999}, 1.6f, 2.5f, -7,
                                      65535);
    }
};

// Map set-up stores values unclamped, so the 1.6 condition and the value 999999 come back as
// given, unlike after Set_Condition or Set_Value.
TEST_F(Planet_Test, Map_Set_Up_Keeps_Every_Value_As_Given) {
    EXPECT_EQ(Planet.Get_Name(), "Terra");
    EXPECT_EQ(Planet.Get_Value(1), 120);
    EXPECT_EQ(Planet.Get_Value(2), -5);
    EXPECT_EQ(Planet.Get_Value(3), 999999);
    EXPECT_EQ(Planet.Get_Condition(), 1.6f);
    EXPECT_EQ(Planet.Get_Detail_Single(), 2.5f);
    EXPECT_EQ(Planet.Get_Detail_Integer(), -7);
    EXPECT_EQ(Planet.Get_Detail_Word(), 65535);
    // Values are numbered 1 to 3, and index 4 throws ERange_Error rather than answering 0.
    EXPECT_THROW(Planet.Get_Value(4), ERange_Error);
    // The three detail texts have different formats: the word is followed by a space before its
    // suffix, the single is shown with two decimals ("2.50"), and the integer keeps its sign with
    // no space.
    EXPECT_EQ(Planet.Get_Detail_Word_Text(), "65535 " + Main_Text(270, 22));
    EXPECT_EQ(Planet.Get_Detail_Single_Text(), "2.50" + Main_Text(270, 23));
    EXPECT_EQ(Planet.Get_Detail_Integer_Text(), "-7" + Main_Text(270, 24));
}

// Type_Planet's stellar type supplies the object type, the type name and planet size 1. Get_Size
// reports 2 for planet size 1, so the two sizes are not the same number.
TEST_F(Planet_Test, Details_Come_From_The_Stellar_Type) {
    EXPECT_EQ(Planet.Get_Object_Type(), 4);
    EXPECT_EQ(Planet.Get_Type_Text(), "Rock Planet");
    EXPECT_EQ(Planet.Get_Planet_Size(), 1);
    EXPECT_EQ(Planet.Get_Size(), 2);
    EXPECT_EQ(Planet.Get_Planet_Size_Name(), "Small");
    EXPECT_EQ(Planet.Get_Planet_Size_Text(), "Small " + Main_Text(270, 16));
    EXPECT_EQ(Planet.Get_Planet_Text_1(), "Barren");
    EXPECT_EQ(Planet.Get_Display_Size(), 6.0f);
    EXPECT_EQ(Planet.Get_Sort_Key(), 1001.0f);
    EXPECT_TRUE(Planet.Is_Not_Asteroid_Kind());
    EXPECT_TRUE(Planet.Is_Concealable());
    EXPECT_TRUE(Planet.Is_Uncolonised_Body());
    EXPECT_EQ(Planet.Get_Type_Description(), Main_Text(270, 4) + " Terra");
    EXPECT_EQ(Planet.Get_Colonised_Text(), Main_Text(270, 1));

    TPlanet Bare;
    // Type_Bare with an empty value list has planet size 0, which gives Get_Size 0 and a fixed
    // size text in place of a size name.
    Bare.Set_Up_Planet_From_Map(Type_Bare, "Nowhere", {}, 1, 0, 0, 0);
    EXPECT_EQ(Bare.Get_Planet_Size(), 0);
    EXPECT_EQ(Bare.Get_Size(), 0);
    EXPECT_EQ(Bare.Get_Planet_Size_Text(), Main_Text(270, 15));

    // A planet whose type is of the asteroid kind is named bare.
    TGalaxy_Test_World::Type(Type_Bare).Kind = 2;
    // The kind is changed after set-up and still takes effect, so the planet reads its type's kind
    // at each call. Kind 2 drops the main-text prefix and counts as asteroid or storm.
    EXPECT_EQ(Bare.Get_Type_Description(), "Nowhere");
    EXPECT_FALSE(Bare.Is_Not_Asteroid_Kind());
    EXPECT_TRUE(Bare.Is_Asteroid_Or_Storm_Type());
}

// Kinds 0 and 1 are not read from Capacity_Normal, whose first two slots are 0. The expected 19
// matches 12 + 7 from kinds 2 and 3, and 80 matches Population_Normal 40 times Setting_224 2.0.
// Kinds 2 to 5 come from their slots, and kind 6 lies past them and gives 0.
TEST_F(Planet_Test, Capacities_Come_From_The_Planet_Size) {
    TPlanet_Size& Size = *Planet_Sizes[1];
    Size.Population_Normal = 40;
    Size.Capacity_Normal = {0, 0, 12, 7, 2.5f, 1.5f};
    Game_Settings->Setting_224 = 2.0f;
    struct {
        uint8_t Kind;
        float Capacity;
    } const Cases[] = {{0, 19}, {1, 80}, {2, 12}, {3, 7}, {4, 2.5f}, {5, 1.5f}, {6, 0}};
    for (const auto& Case : Cases)
        EXPECT_EQ(Planet.Get_Cargo_Capacity(Case.Kind), Case.Capacity) << int(Case.Kind);
    EXPECT_EQ(Planet.Get_Supply_Capacity(), 2.5f);
    EXPECT_EQ(Planet.Get_Ordnance_Capacity(), 1.5f);
    // With no cargo loaded, the free capacity of kind 2 equals its full 12.
    EXPECT_EQ(Planet.Get_Free_Cargo_Capacity(2), 12.0f);
    EXPECT_EQ(Planet.Get_Max_Population(), 40);

    // A bare type has planet size 0, so it has no cargo room and no population.
    TPlanet Bare;
    Bare.Set_Up_Planet_From_Map(Type_Bare, "Nowhere", {}, 1, 0, 0, 0);
    EXPECT_EQ(Bare.Get_Cargo_Capacity(0), 0.0f);
    EXPECT_EQ(Bare.Get_Max_Population(), 0);
}

// Get_Unit_Type_Limits returns the unit type count, 2 here. It sizes each vector to count + 1 and
// leaves slot 0 unused, so types are indexed from 1.
TEST_F(Planet_Test, Unit_Type_Limits_Are_Sized_To_The_Unit_Types) {
    Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
    Vehicle_Unit_Types->Add("Fighter");
    Vehicle_Unit_Types->Add("Mine");
    std::vector<bool> Can;
    std::vector<int32_t> Time, Group;
    EXPECT_EQ(Planet.Get_Unit_Type_Limits(Can, Time, Group, 0), 2);
    EXPECT_EQ(Can, (std::vector<bool>{false, false, false}));
    // Only an owned planet may build. Before the transfer every flag is false; after it both types
    // are allowed with the same time and group limits.
    Planet.Transfer_To_Empire(1);
    Planet.Get_Unit_Type_Limits(Can, Time, Group, 0);
    EXPECT_EQ(Can, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(Time, (std::vector<int32_t>{0, 6000, 6000}));
    EXPECT_EQ(Group, (std::vector<int32_t>{0, 10000, 10000}));
    // The global list is dropped again so later tests do not see these two types.
    Vehicle_Unit_Types.reset();
}

TEST_F(Planet_Test, Condition_Bands_Give_Text_And_Modifiers) {
    struct {
        float Condition;
        int Text;
        int32_t A, B;
    } const Cases[] = {{0.0f, 8, -20, 3},  {0.29f, 8, -20, 3}, {0.3f, 9, -5, 2},
                       {0.5f, 10, -2, 1},  {1.0f, 11, 0, 0},   {1.29f, 11, 0, 0},
                       {1.3f, 12, 2, -1},  {1.5f, 13, 5, -2}};
    for (const auto& Case : Cases) {
        Planet.Set_Condition(false, Case.Condition);
        EXPECT_EQ(Planet.Get_Condition_Text(false), Main_Text(270, Case.Text)) << Case.Condition;
        EXPECT_EQ(Planet.Get_Condition_Modifier_A(), Case.A) << Case.Condition;
        EXPECT_EQ(Planet.Get_Condition_Modifier_B(), Case.B) << Case.Condition;
    }
}

// Set_Condition clamps to 0..1.5, but Change_Condition stops at 0.1: 1.0 - 1.0 ends at 0.1, not 0.
TEST_F(Planet_Test, Condition_Changes_Stay_Within_Their_Limits) {
    Planet.Set_Condition(false, 1.6f);
    EXPECT_EQ(Planet.Get_Condition(), 1.5f);
    Planet.Set_Condition(false, -1.0f);
    EXPECT_EQ(Planet.Get_Condition(), 0.0f);
    Planet.Set_Condition(false, 1.0f);
    Planet.Change_Condition(false, -1.0);
    EXPECT_FLOAT_EQ(Planet.Get_Condition(), 0.1f);
    Planet.Set_Condition(false, 1.0f);
    // Scale_Condition takes a percent, so 50 halves 1.0 to 0.5, and 0 percent ends at the same 0.1
    // floor.
    Planet.Scale_Condition(50, false);
    EXPECT_FLOAT_EQ(Planet.Get_Condition(), 0.5f);
    Planet.Scale_Condition(0, false);
    EXPECT_FLOAT_EQ(Planet.Get_Condition(), 0.1f);
}

// With no Game_Setup the values are percents limited by Setting_194 and Setting_195. 300 falls to
// 250 and 5 rises to 10, but a negative value becomes 0 rather than the minimum.
TEST_F(Planet_Test, Values_Are_Clamped_By_The_Value_Mode) {
    Game_Settings->Setting_194 = 250; // percent maximum
    Game_Settings->Setting_195 = 10;  // percent minimum
    Game_Settings->Setting_196 = 5000;
    Game_Settings->Setting_197 = 100;
    Planet.Set_Value(1, 300, false);
    Planet.Set_Value(2, 5, false);
    Planet.Set_Value(3, -1, false);
    EXPECT_EQ(Planet.Get_Value(1), 250);
    EXPECT_EQ(Planet.Get_Value(2), 10);
    EXPECT_EQ(Planet.Get_Value(3), 0);
    EXPECT_EQ(Planet.Get_Value_Text(1), "250%");
    EXPECT_EQ(Planet.Get_Value_Total(), 260000.0);

    // Raw_Values switches to the raw limits Setting_196 and Setting_197, so 9000 falls to 5000 and
    // 5 rises to 100.
    Game_Setup = std::make_unique<TGame_Setup>();
    Game_Setup->Raw_Values = true;
    Planet.Set_Value(1, 9000, false);
    Planet.Set_Value(2, 5, false);
    EXPECT_EQ(Planet.Get_Value(1), 5000);
    EXPECT_EQ(Planet.Get_Value(2), 100);
    // Scale_Values takes a percent, so 50 halves 5000 to 2500.
    Planet.Scale_Values(50, false);
    EXPECT_EQ(Planet.Get_Value(1), 2500);
    // Game_Setup is dropped so later tests are back in percent mode.
    Game_Setup.reset();
}

// 70 shows that the minimum is tested first: checked against the maximum first it would become 50,
// but being below the minimum it becomes 100. 100 passes the minimum test and is then cut to 50.
TEST_F(Planet_Test, A_Minimum_Above_The_Maximum_Is_Tested_First) {
    Game_Settings->Setting_194 = 50;  // percent maximum
    Game_Settings->Setting_195 = 100; // percent minimum
    const std::pair<int32_t, int32_t> Cases[] = {{120, 50}, {70, 100}, {100, 50}, {-5, 0}};
    for (const auto& [Value, Stored] : Cases) {
        Planet.Set_Value(1, Value, false);
        EXPECT_EQ(Planet.Get_Value(1), Stored) << Value;
    }
}

// Raw texts divide by a thousand, rounding half up, so 1500 shows 2 thousand. 999500 rounds to
// 1000 thousand and is shown as 1 million instead, and 1000000000 gives 1000 million.
TEST_F(Planet_Test, Raw_Value_Texts_Round_Up_To_Thousands_And_Millions) {
    Game_Setup = std::make_unique<TGame_Setup>();
    Game_Setup->Raw_Values = true;
    const std::string K = Main_Text(270, 6), M = Main_Text(270, 7);
    struct {
        int32_t Value;
        std::string Text;
    } const Cases[] = {{0, "0" + K},          {1500, "2" + K},          {999000, "999" + K},
                       {999500, "1" + M},     {1000000000, "1000" + M}};
    for (const auto& Case : Cases) {
        // Map set-up keeps each value unclamped, so even the largest case reaches the text routine
        // as given.
        Planet.Set_Up_Planet_From_Map(Type_Planet, "Terra", {Case.Value, 0, 0}, 1, 0, 0, 0);
        EXPECT_EQ(Planet.Get_Value_Text(1), Case.Text) << Case.Value;
    }
    Game_Setup.reset();
}

// In remembered values, 0 means absent: reading a missing key gives 0, setting a key again
// replaces its single entry, and setting it to 0 removes it.
TEST_F(Planet_Test, Remembered_Values_Keep_One_Entry_Per_Key) {
    EXPECT_EQ(Planet.Get_Remembered_Value(3), 0);
    Planet.Set_Remembered_Value(3, 0); // nothing stored, nothing made
    Planet.Set_Remembered_Value(3, 7);
    Planet.Set_Remembered_Value(5, 9);
    Planet.Set_Remembered_Value(3, 8);
    EXPECT_EQ(Planet.Get_Remembered_Value(3), 8);
    EXPECT_EQ(Planet.Get_Remembered_Value(5), 9);
    Planet.Set_Remembered_Value(3, 0);
    Planet.Set_Remembered_Value(5, 0);
    EXPECT_EQ(Planet.Get_Remembered_Value(5), 0);

    // Removing the last key frees both lists: the record says so.
    TValue_Writer W;
    // The compiled record (true) ends with two presence Booleans. With no keys left both are
    // false, which the test checks by matching the record's last two bytes.
    Planet.Save(W, true, false);
    TValue_Writer Tail;
    Write_Boolean(Tail, false);
    Write_Boolean(Tail, false);
    ASSERT_GE(W.Bytes().size(), Tail.Bytes().size());
    EXPECT_TRUE(std::equal(Tail.Bytes().begin(), Tail.Bytes().end(),
                           W.Bytes().end() - static_cast<long>(Tail.Bytes().size())));
}

// The base fields come first: object type 4, ID 3, then the system number 2 and the location from
// Set_Location. The planet's stellar type, name, condition, three values and three details follow.
TEST_F(Planet_Test, Compiled_Map_Record) {
    Planet.ID = 3;
    Planet.Set_Location(2, Loc(0, 1), true);
    TValue_Writer Actual, Expected;
    EXPECT_TRUE(Planet.Save(Actual, true, false));
    Write_Byte(Expected, 4);
    Write_LongInt(Expected, 3);
    Write_LongInt(Expected, 2);
    Write_LongInt(Expected, Loc(0, 1));
    Write_LongInt(Expected, 0);
    Write_Single(Expected, 0);
    // Position is taken from the planet itself, so this checks only where it sits in the record,
    // not how Set_Location computes it.
    Write_Vector(Expected, Planet.Position);
    Write_Boolean(Expected, false);
    Write_Vector(Expected, TVector3{});
    Write_Single(Expected, 0);
    Write_Byte(Expected, 0);
    Write_Word(Expected, Type_Planet);
    Write_String(Expected, "Terra");
    // The condition is saved as 1.6, beyond the 1.5 cap, because set-up stored it unclamped.
    Write_Single(Expected, 1.6f);
    Write_LongInt(Expected, 120);
    Write_LongInt(Expected, -5);
    Write_LongInt(Expected, 999999);
    Write_Single(Expected, 2.5f);
    Write_LongInt(Expected, -7);
    Write_Word(Expected, 65535);
    // With no colony the remaining fields are false or 0. The last two Booleans are the word map's
    // presence flags.
    Write_Boolean(Expected, false);
    Write_Byte(Expected, 0);
    Write_Boolean(Expected, false);
    Write_Boolean(Expected, false);
    EXPECT_EQ(Actual.Bytes(), Expected.Bytes());
}

TEST_F(Planet_Test, Game_Save_Round_Trip_Keeps_Colony_And_Word_Map) {
    Planet.Transfer_To_Empire(4);
    Planet.Set_Remembered_Value(2, 4);
    Planet.Get_Own_Abilities().Set_Count(1);
    Planet.Get_Own_Abilities().Ability(1).Ability_Type = 90;
    TValue_Writer W;
    Encrypt_Start_Write(W, true);
    Planet.Save(W, false, false);

    for (const char* Version : {"1.57", "1.6", "1.54"}) {
        TValue_Reader R(W.Bytes());
        Decrypt_Start_Read(R, true);
        Load_Version = Version;
        TPlanet Back;
        EXPECT_TRUE(Back.Load(R, false));
        EXPECT_EQ(Back.Get_Owner(), 4) << Version;
        EXPECT_EQ(Back.Get_Remembered_Value(2), 4) << Version;
        EXPECT_EQ(Back.Get_Own_Abilities().Get_Ability(1).Ability_Type, 90);
        EXPECT_EQ(Back.Get_Value(3), 999999);
        // At_End shows that the loader consumes exactly what Save wrote under each version.
        EXPECT_TRUE(R.At_End()) << Version;
    }
    // Load_Version is a global, and clearing it keeps later loads from seeing the last version set
    // here.
    Load_Version.clear();
}

// Before 1.54 the loader reads no word-map flags, so a stream missing those two trailing bytes
// still loads and ends exactly. This save is not encrypted.
TEST_F(Planet_Test, Streams_Before_1_54_Hold_No_Word_Map) {
    TValue_Writer W;
    Planet.Save(W, false, false);
    // Cut the two presence Booleans that an older stream lacks.
    std::vector<uint8_t> Bytes = W.Bytes();
    Bytes.resize(Bytes.size() - 2);
    TValue_Reader R(Bytes);
    Load_Version = "1.53";
    TPlanet Back;
    EXPECT_TRUE(Back.Load(R, false));
    Load_Version.clear();
    EXPECT_TRUE(R.At_End());
    EXPECT_EQ(Back.Get_Name(), "Terra");
}

TEST_F(Planet_Test, Damaged_Record_Answers_False) {
    TValue_Writer W;
    Planet.Save(W, false, false);
    std::vector<uint8_t> Bytes = W.Bytes();
    // Cutting the bytes in half ends the record mid-way, and Load reports it by returning false
    // rather than throwing.
    Bytes.resize(Bytes.size() / 2);
    TValue_Reader R(Bytes);
    TPlanet Back;
    EXPECT_FALSE(Back.Load(R, false));
}

// Assign gives the copy the new ID 21 but its own colony, abilities and word map. Removing the key
// and the colony from the source afterwards leaves the copy's owner and value at 6.
TEST_F(Planet_Test, Assign_Copies_Colony_Abilities_And_Word_Map_Independently) {
    Planet.Transfer_To_Empire(6);
    Planet.Set_Remembered_Value(1, 6);
    Planet.Get_Own_Abilities().Set_Count(1);
    TPlanet Copy;
    Copy.Assign(Planet, 21, 0);
    EXPECT_EQ(Copy.ID, 21);
    EXPECT_EQ(Copy.Get_Owner(), 6);
    EXPECT_EQ(Copy.Get_Name(), "Terra");
    EXPECT_EQ(Copy.Get_Detail_Word(), 65535);
    EXPECT_EQ(Copy.Get_Own_Abilities().Get_Count(), 1);
    Planet.Set_Remembered_Value(1, 0);
    Planet.Remove_Colony();
    EXPECT_EQ(Copy.Get_Remembered_Value(1), 6);
    EXPECT_EQ(Copy.Get_Owner(), 6);

    // From another kind only the base is copied.
    TStar Star;
    Star.Set_Location(5, Loc(0, 0), true);
    // Assign from a TStar takes only the base fields: the system number 5 comes over while the
    // name stays "Terra".
    Copy.Assign(Star, 22, 0);
    EXPECT_EQ(Copy.System_Number, 5);
    EXPECT_EQ(Copy.Get_Name(), "Terra");
}

} // namespace

// The base space object and the four simple kinds: creation, placement,
// location by extent, type-derived answers, copying and the saved records.

#include "Galaxy_Test_World.h"
#include "core/errors/Errors.h"
#include "core/stream/Encrypt.h"
#include "core/stream/Io.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/objects/SpaceObject_Asteroids.h"
#include "galaxy/objects/SpaceObject_Planet.h"
#include "galaxy/objects/SpaceObject_Star.h"
#include "galaxy/objects/SpaceObject_Storm.h"
#include "galaxy/objects/SpaceObject_WarpPoint.h"
#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/abilities/Abilities_Inherent.h"
#include "rules/settings/Datafile_GameSettings.h"
#include "rules/settings/SectorTypeConstants.h"
#include "rules/tables/Datafile_StellarObjTypes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test gets a fresh test world and scrambler guard, so changes made to shared tables and
// settings start over per test.
class Space_Object_Test : public ::testing::Test {
protected:
    TGalaxy_Test_World World;
    TEncrypt_State_Guard Scrambler;
};

// A default-constructed object has no id, system, sector or position, and Last_Vector holds -9999
// in each coordinate.
TEST_F(Space_Object_Test, New_Object_Has_No_Place_And_Neutral_Values) {
    TStar Star;
    EXPECT_EQ(Star.ID, 0);
    EXPECT_EQ(Star.System_Number, 0);
    EXPECT_EQ(Star.Sector, 0);
    EXPECT_EQ(Star.Position, TVector3{});
    EXPECT_EQ(Star.Last_Vector, (TVector3{-9999.0f, -9999.0f, -9999.0f}));
    EXPECT_EQ(Star.Get_Stellar_Type(), 0);
    EXPECT_EQ(Star.Get_Abilities().Get_Count(), 0);
    EXPECT_TRUE(Star.Is_Stellar_Object());
    // Without a type every type reading is neutral.
    EXPECT_EQ(Star.Get_Star_Size(), 0);
    EXPECT_EQ(Star.Get_Sort_Key(), 0.0f);
    EXPECT_EQ(Star.Get_Type_Text(), "");
    EXPECT_EQ(Star.Get_Sector_Extent(), 1);
    EXPECT_EQ(Star.Get_Type_Radius(), 0);
}

// Applying a location moves the object to its sector's centre and clears the motion flag, vector
// and value, as well as Mark_Value.
TEST_F(Space_Object_Test, Set_Location_Places_At_The_Sector_Centre_And_Clears_Motion) {
    TStar Star;
    Star.Motion_Flag = true;
    Star.Motion_Vector = {1, 2, 3};
    Star.Motion_Value = 4;
    Star.Mark_Value = 9;
    Star.Set_Location(2, Loc(1, 0), true);
    EXPECT_EQ(Star.System_Number, 2);
    EXPECT_EQ(Star.Sector, Loc(1, 0));
    EXPECT_EQ(Star.Position, (TVector3{15, 10, 0}));
    EXPECT_FALSE(Star.Motion_Flag);
    EXPECT_EQ(Star.Motion_Vector, TVector3{});
    EXPECT_EQ(Star.Motion_Value, 0.0f);
    EXPECT_EQ(Star.Mark_Value, 0);

    // A system of 0, or a location value of 0, leaves the position at zero.
    for (auto [System, Location] : {std::pair{0, Loc(1, 0)}, std::pair{2, 0}}) {
        Star.Set_Location(System, Location, true);
        EXPECT_EQ(Star.Position, TVector3{}) << System << " " << Location;
    }
}

// The storm reaches Loc(2, 0), Loc(0, -2) and Loc(1, 1) but not Loc(3, 0), while the star matches
// only its own sector. The same sectors in system 2 match neither object, because the system must
// also agree.
TEST_F(Space_Object_Test, Is_At_Location_Covers_The_Sector_Extent_Within_Its_System) {
    TStorm Storm; // its type covers 3 sectors: two hex steps around it
    Storm.Set_Up_Storm_From_Map(Type_Storm, "ignored");
    Storm.Set_Location(1, Loc(0, 0), true);
    TStar Star; // extent 1: its own sector only
    Star.Set_Up_Star_From_Map(Type_Star, "Sol");
    Star.Set_Location(1, Loc(0, 0), true);
    struct {
        int32_t System, Location;
        bool Storm, Star;
    } const Cases[] = {
        {1, Loc(0, 0), true, true},   {1, Loc(1, 0), true, false},
        {1, Loc(2, 0), true, false},  {1, Loc(0, -2), true, false},
        {1, Loc(3, 0), false, false}, {1, Loc(1, 1), true, false},
        {2, Loc(0, 0), false, false}, {2, Loc(1, 0), false, false},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(Storm.Is_At_Location(Case.System, Case.Location), Case.Storm)
            << Case.System << " " << Case.Location;
        EXPECT_EQ(Star.Is_At_Location(Case.System, Case.Location), Case.Star)
            << Case.System << " " << Case.Location;
    }
}

TEST_F(Space_Object_Test, Type_Index_Outside_The_Table_Reads_As_No_Type) {
    // Index 0, one past the table and 65535 all fall outside the type table. Each one gives the
    // same neutral readings as having no type.
    for (uint16_t Index : {uint16_t{0}, uint16_t{Type_Count + 1}, uint16_t{65535}}) {
        TAsteroids Field;
        Field.Set_Up_Asteroids_From_Map(Index, "Belt", {1, 2, 3});
        EXPECT_EQ(Field.Get_Sector_Extent(), 1);
        EXPECT_EQ(Field.Get_Type_Radius(), 0);
        EXPECT_EQ(Field.Get_Size(), 0);
        EXPECT_EQ(Field.Get_Display_Size(), 0.0f);
        EXPECT_EQ(Field.Get_Picture_Name(1), "");
    }
}

TEST_F(Space_Object_Test, Kinds_Answer_From_Their_Stellar_Type) {
    TStar Star;
    Star.Set_Up_Star_From_Map(Type_Star, "Sol");
    TAsteroids Field;
    Field.Set_Up_Asteroids_From_Map(Type_Asteroids, "Belt", {10, 20, 30});
    TStorm Storm;
    Storm.Set_Up_Storm_From_Map(Type_Storm, "Named storm");
    TWarp_Point Warp;
    Warp.Set_Up_Warp_Point_From_Map(Type_Warp_Point, 7, Loc(2, 2));

    // Expected answers for each kind, checked one case at a time. The storm and the warp point
    // take their names from Main_Text rather than from the set-up call, so the storm's "Named
    // storm" is not used.
    struct {
        const TSpace_Object& Object;
        uint8_t Type_Code;
        std::string Name, Type_Text, Picture;
        float Sort_Key;
        std::string Size_Name;
    } const Cases[] = {
        {Star, 1, "Sol", "Yellow Star type", "Yellow Star.bmp", 4003, Get_Stellar_Size_Name(3)},
        {Field, 8, "Belt", "Rock Field type", "Rock Field.bmp", 2003, Get_Stellar_Size_Name(3)},
        {Storm, 3, Main_Text(273, 1), "Ion Cloud type", "Ion Cloud.bmp", 3002,
         Get_Stellar_Size_Name(2)},
        {Warp, 2, Main_Text(275, 1), "Warp Gate type", "Warp Gate.bmp", 5002,
         Get_Stellar_Size_Name(2)},
    };
    for (const auto& Case : Cases) {
        const TSpace_Object& O = Case.Object;
        EXPECT_EQ(O.Get_Object_Type(), Case.Type_Code);
        EXPECT_EQ(O.Get_Name(), Case.Name);
        EXPECT_EQ(O.Get_Type_Text(), Case.Type_Text);
        EXPECT_EQ(O.Get_Picture_Name(1), Case.Picture);
        // Picture index 1 gives the type's bitmap name, while index 3 gives an empty string for
        // every kind here.
        EXPECT_EQ(O.Get_Picture_Name(3), "");
        EXPECT_EQ(O.Get_Sort_Key(), Case.Sort_Key) << Case.Name;
        EXPECT_TRUE(O.Is_Stellar_Body());
        EXPECT_FALSE(O.Is_Concealable());
        // Get_Active_Abilities returns the object's own ability list itself, not a copy, since the
        // addresses are equal.
        EXPECT_EQ(O.Get_Active_Abilities(), &O.Get_Abilities());
    }
    // Star-only readings come from the star details of Type_Star.
    EXPECT_EQ(Star.Get_Display_Size(), 8.0f);
    EXPECT_EQ(Star.Get_Type_Word(), 7);
    EXPECT_EQ(Star.Get_Star_Size_Name(), Get_Stellar_Size_Name(3));
    EXPECT_EQ(Star.Get_Star_Attribute_1_Name(), Get_Star_Attribute_1_Name(2));
    EXPECT_EQ(Star.Get_Star_Attribute_2_Name(), Get_Star_Attribute_2_Name(5));
    EXPECT_EQ(Star.Get_Star_Attribute_3_Name(), Get_Star_Attribute_3_Name(1));
    EXPECT_EQ(Field.Get_Asteroid_Size_Name(), Get_Stellar_Size_Name(3));
    EXPECT_EQ(Field.Get_Asteroid_Details_Text(), "Dense");
    EXPECT_EQ(Storm.Get_Storm_Size_Name(), Get_Stellar_Size_Name(2));
    EXPECT_EQ(Warp.Get_Warp_Point_Size_Name(), Get_Stellar_Size_Name(2));
    EXPECT_TRUE(Warp.Is_Warp_Point());
    EXPECT_FALSE(Star.Is_Warp_Point());
    EXPECT_TRUE(Field.Is_Uncolonised_Body());
    EXPECT_TRUE(Storm.Is_Asteroid_Storm_Or_Planet());
    EXPECT_FALSE(Star.Is_Asteroid_Storm_Or_Planet());
}

// Type_Bare carries no star details, so size and attribute read as 0 and the size name falls back
// to Main_Text(256, 1).
TEST_F(Space_Object_Test, Star_Without_Star_Details_Has_Size_Zero) {
    TStar Star;
    Star.Set_Up_Star_From_Map(Type_Bare, "Odd");
    EXPECT_EQ(Star.Get_Star_Size(), 0);
    EXPECT_EQ(Star.Get_Star_Attribute_2(), 0);
    EXPECT_EQ(Star.Get_Star_Size_Name(), Main_Text(256, 1));
}

TEST_F(Space_Object_Test, Asteroid_Values_And_Their_Texts) {
    TAsteroids Field;
    Field.Set_Up_Asteroids_From_Map(Type_Asteroids, "Belt", {2500, 1500000, 40});
    EXPECT_EQ(Field.Get_Value(2), 1500000);
    // Get_Value takes positions 1 to 3, and 0 or 4 throw ERange_Error. Value text checks the
    // position the same way.
    EXPECT_THROW(Field.Get_Value(0), ERange_Error);
    EXPECT_THROW(Field.Get_Value(4), ERange_Error);
    // No game set-up (the compiler): values are percentages.
    EXPECT_EQ(Field.Get_Asteroid_Value_Text(3), "40%");
    EXPECT_THROW(Field.Get_Asteroid_Value_Text(4), ERange_Error);
}

TEST_F(Space_Object_Test, Warp_Point_Limits_By_Size) {
    // With the warp type's size as set up, the limit reads Setting_204 (22, not 11). Changing the
    // size in the shared table changes what this same object answers, and both 0 and 6 give
    // 100000.
    Game_Settings->Setting_203 = 11;
    Game_Settings->Setting_204 = 22;
    TWarp_Point Warp;
    Warp.Set_Up_Warp_Point_From_Map(Type_Warp_Point, 7, Loc(2, 2));
    EXPECT_EQ(Warp.Get_Limit(), 22);
    TGalaxy_Test_World::Type(Type_Warp_Point).Warp_Point_Details->Size = 0;
    EXPECT_EQ(Warp.Get_Limit(), 100000);
    TGalaxy_Test_World::Type(Type_Warp_Point).Warp_Point_Details->Size = 6;
    EXPECT_EQ(Warp.Get_Limit(), 100000);
    EXPECT_EQ(Warp.Get_Warp_Point_State_Text(), Main_Text(275, 4));
    EXPECT_EQ(Warp.Get_Destination_System(), 7);
    EXPECT_EQ(Warp.Get_Destination_Sector(), Loc(2, 2));
}

// Assign copies the source's base and kind fields under the id it is given. The copy keeps its own
// Player_Flag, which is false here even though the source's is true.
TEST_F(Space_Object_Test, Assign_Copies_Under_The_New_Id_And_Keeps_Own_Player_Flag) {
    TAsteroids Source;
    Source.Set_Up_Asteroids_From_Map(Type_Asteroids, "Belt", {1, 2, 3});
    Source.Set_Location(3, Loc(1, 1), true);
    Source.Player_Flag = true;
    Source.Extra_Value_4 = 44;
    Source.Get_Abilities().Set_Count(1);
    Source.Get_Abilities().Ability(1).Ability_Type = 47;

    TAsteroids Copy;
    Copy.Assign(Source, 12, 0);
    EXPECT_EQ(Copy.ID, 12);
    EXPECT_EQ(Copy.System_Number, 3);
    EXPECT_EQ(Copy.Position, Source.Position);
    EXPECT_EQ(Copy.Extra_Value_4, 44);
    EXPECT_FALSE(Copy.Player_Flag);
    EXPECT_EQ(Copy.Get_Name(), "Belt");
    EXPECT_EQ(Copy.Get_Value(3), 3);
    EXPECT_EQ(Copy.Get_Abilities().Get_Ability(1).Ability_Type, 47);

    // The copy is independent of its source.
    Source.Get_Abilities().Ability(1).Ability_Type = 50;
    Source.Set_Up_Asteroids_From_Map(Type_Asteroids, "Other", {7, 8, 9});
    EXPECT_EQ(Copy.Get_Abilities().Get_Ability(1).Ability_Type, 47);
    EXPECT_EQ(Copy.Get_Name(), "Belt");
}

// Assigning from a star into a warp point takes only the base fields (id, system). The warp point
// keeps its own stellar type and destination.
TEST_F(Space_Object_Test, Assign_Between_Kinds_Copies_Only_The_Base) {
    TStar Star;
    Star.Set_Up_Star_From_Map(Type_Star, "Sol");
    Star.Set_Location(2, Loc(0, 1), true);
    TWarp_Point Warp;
    Warp.Set_Up_Warp_Point_From_Map(Type_Warp_Point, 5, Loc(1, 1));
    Warp.Assign(Star, 4, 0);
    EXPECT_EQ(Warp.ID, 4);
    EXPECT_EQ(Warp.System_Number, 2);
    EXPECT_EQ(Warp.Get_Stellar_Type(), Type_Warp_Point);
    EXPECT_EQ(Warp.Get_Destination_System(), 5);
}

TEST_F(Space_Object_Test, Transfer_To_Nobody_Touches_No_Explored_Bit) {
    // One system is set up so that system 1 exists for the explored checks.
    System_List->Set_Number_Of_Systems(1);
    TStar Star;
    Star.Set_Location(1, Loc(0, 0), true);
    Star.Transfer_To_Empire(0); // owner is already 0: nothing to do
    TPlanet Planet;
    Planet.Set_Location(1, Loc(0, 0), true);
    // Giving the planet to empire 3 marks system 1 as explored for empire 3. Transferring it to 0
    // then clears both the owner and the colonised state.
    Planet.Transfer_To_Empire(3);
    EXPECT_EQ(Planet.Get_Owner(), 3);
    EXPECT_TRUE(System_List->Get_System(1)->Is_Explored(3));
    Planet.Transfer_To_Empire(0);
    EXPECT_EQ(Planet.Get_Owner(), 0);
    EXPECT_FALSE(Planet.Is_Colonised());
}

TEST_F(Space_Object_Test, Visibility_Outside_Any_Explored_System_Is_Not_Seen) {
    System_List->Set_Number_Of_Systems(1);
    TPlanet Planet;
    // An unplaced planet reads level 1. After empire 2 takes it (the repeated transfer changes
    // nothing), the owner reads 3 and empire 4, which never explored system 1, still reads 1.
    EXPECT_EQ(Planet.Get_Visibility_Level(1), 1);
    Planet.Set_Location(1, Loc(0, 0), true);
    Planet.Transfer_To_Empire(2);
    Planet.Transfer_To_Empire(2);
    EXPECT_EQ(Planet.Get_Visibility_Level(2), 3);
    EXPECT_EQ(Planet.Get_Visibility_Level(4), 1); // empire 4 never explored system 1
}

// The values a record must hold, written one by one in the layout's order.
using TExpected = std::function<void(TValue_Writer&)>;

// Writes the base part of a compiled-map record: the type byte, id, system, sector, a zero longint
// and a zero single, and the position. It then writes a false flag, a zero vector and a zero
// single (the motion fields the player-only test also shows), and a zero ability count.
void Expect_Base_Record(TValue_Writer& W, const TSpace_Object& O) {
    Write_Byte(W, O.Get_Object_Type());
    Write_LongInt(W, O.ID);
    Write_LongInt(W, O.System_Number);
    Write_LongInt(W, O.Sector);
    Write_LongInt(W, 0);
    Write_Single(W, 0);
    Write_Vector(W, O.Position);
    Write_Boolean(W, false);
    Write_Vector(W, TVector3{});
    Write_Single(W, 0);
    Write_Byte(W, 0); // no abilities
}

// Each kind's compiled-map record is the shared base part followed by its own part. The star adds
// its type word and name, the field its type word, name and three values, the storm only its type
// word (its name is dropped), and the warp point its type word, destination system and destination
// sector.
TEST_F(Space_Object_Test, Compiled_Map_Records_Of_Each_Kind) {
    TStar Star;
    Star.Set_Up_Star_From_Map(Type_Star, "Sol");
    TAsteroids Field;
    Field.Set_Up_Asteroids_From_Map(Type_Asteroids, "Belt", {1, -2, 300000});
    TStorm Storm;
    Storm.Set_Up_Storm_From_Map(Type_Storm, "dropped");
    TWarp_Point Warp;
    Warp.Set_Up_Warp_Point_From_Map(Type_Warp_Point, 7, Loc(-2, 3));
    int32_t ID = 0;
    // Ids 1 to 4 are given and all four sit in the same sector, so their base parts differ only in
    // type byte and id.
    for (TSpace_Object* O : std::initializer_list<TSpace_Object*>{&Star, &Field, &Storm, &Warp}) {
        O->ID = ++ID;
        O->Set_Location(1, Loc(1, -1), true);
    }
    const std::pair<const TSpace_Object*, TExpected> Cases[] = {
        {&Star, [](TValue_Writer& W) { Write_Word(W, Type_Star), Write_String(W, "Sol"); }},
        {&Field,
         [](TValue_Writer& W) {
             Write_Word(W, Type_Asteroids);
             Write_String(W, "Belt");
             Write_LongInt(W, 1);
             Write_LongInt(W, -2);
             Write_LongInt(W, 300000);
         }},
        {&Storm, [](TValue_Writer& W) { Write_Word(W, Type_Storm); }},
        {&Warp,
         [](TValue_Writer& W) {
             Write_Word(W, Type_Warp_Point);
             Write_LongInt(W, 7);
             Write_LongInt(W, Loc(-2, 3));
         }},
    };
    for (const auto& [Object, Own_Part] : Cases) {
        TValue_Writer Actual, Expected;
        EXPECT_TRUE(Object->Save(Actual, true, false));
        Expect_Base_Record(Expected, *Object);
        Own_Part(Expected);
        EXPECT_EQ(Actual.Bytes(), Expected.Bytes()) << int(Object->Get_Object_Type());
    }
}

// In the player-only form (false, true) the base part holds just the motion flag, vector and
// value: no type byte, id or location. The storm's type word follows.
TEST_F(Space_Object_Test, Player_Only_Base_Record_Holds_Only_The_Motion) {
    TStorm Storm;
    Storm.Set_Up_Storm_From_Map(Type_Storm, "");
    Storm.ID = 5;
    TValue_Writer Actual, Expected;
    Storm.Save(Actual, false, true);
    Write_Boolean(Expected, false);
    Write_Vector(Expected, TVector3{});
    Write_Single(Expected, 0);
    Write_Word(Expected, Type_Storm);
    EXPECT_EQ(Actual.Bytes(), Expected.Bytes());
}

// A game save (false, false) is written and read back with encryption started on both ends.
TEST_F(Space_Object_Test, Game_Save_Round_Trip_With_The_Scrambler_On) {
    TAsteroids Field;
    Field.Set_Up_Asteroids_From_Map(Type_Asteroids, "Kuiper", {5, 6, 7});
    Field.ID = 9;
    Field.Set_Location(4, Loc(2, -1), true);
    Field.Motion_Flag = true;
    Field.Get_Abilities().Set_Count(1);
    Field.Get_Abilities().Ability(1).Ability_Type = 150;
    Field.Get_Abilities().Ability(1).Description = "Hides ships";
    TWarp_Point Warp;
    Warp.Set_Up_Warp_Point_From_Map(Type_Warp_Point, 3, Loc(0, 2));
    Warp.ID = 10;

    TValue_Writer W;
    Encrypt_Start_Write(W, true);
    Field.Save(W, false, false);
    Warp.Save(W, false, false);
    Write_String(W, "end");

    TValue_Reader R(W.Bytes());
    Decrypt_Start_Read(R, true);
    // Load_Version is set for the load and cleared afterwards so that later tests do not read it.
    Load_Version = "1.57";
    TAsteroids Field_Back;
    TWarp_Point Warp_Back;
    EXPECT_TRUE(Field_Back.Load(R, false));
    EXPECT_TRUE(Warp_Back.Load(R, false));
    // Reading "end" straight after the two records shows each Load consumed exactly its own
    // record.
    EXPECT_EQ(Read_String(R), "end");
    Load_Version.clear();

    EXPECT_EQ(Field_Back.ID, 9);
    EXPECT_EQ(Field_Back.Sector, Loc(2, -1));
    EXPECT_EQ(Field_Back.Position, Field.Position);
    EXPECT_TRUE(Field_Back.Motion_Flag);
    EXPECT_EQ(Field_Back.Get_Name(), "Kuiper");
    EXPECT_EQ(Field_Back.Get_Value(3), 7);
    EXPECT_EQ(Field_Back.Get_Abilities().Get_Ability(1).Description, "Hides ships");
    EXPECT_EQ(Warp_Back.Get_Destination_System(), 3);
    EXPECT_EQ(Warp_Back.Get_Destination_Sector(), Loc(0, 2));
}

// A stream tagged 1.06 holds the full base record even when it is loaded for a player (second
// argument true). Reading it back restores the id and reaches the end of the stream.
TEST_F(Space_Object_Test, Old_Streams_Hold_The_Full_Base_Record_Even_For_A_Player) {
    TStorm Storm;
    Storm.Set_Up_Storm_From_Map(Type_Storm, "");
    Storm.ID = 77;
    TValue_Writer W;
    Storm.Save(W, false, false); // the full record
    TValue_Reader R(W.Bytes());
    Load_Version = "1.06";
    TStorm Back;
    Back.Load(R, true);
    Load_Version.clear();
    EXPECT_EQ(Back.ID, 77);
    EXPECT_TRUE(R.At_End());
}

} // namespace

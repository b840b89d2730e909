// The star system: creation, setters, recalculation of a small system (cache,
// warp links, floors, marks) and its saved record.

#include "Colony_Test_World.h"
#include "Galaxy_Test_World.h"
#include "core/errors/Errors.h"
#include "core/stream/Encrypt.h"
#include "core/stream/Io.h"
#include "galaxy/objects/SpaceLst.h"
#include "galaxy/objects/SpaceObject_Asteroids.h"
#include "galaxy/objects/SpaceObject_Planet.h"
#include "galaxy/objects/SpaceObject_Star.h"
#include "galaxy/objects/SpaceObject_Storm.h"
#include "galaxy/objects/SpaceObject_WarpPoint.h"
#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/abilities/Abilities_Inherent.h"
#include "rules/formula/Datafile_Formula_List.h"
#include "rules/settings/Datafile_GameSettings.h"
#include "rules/tables/Datafile_StellarObjTypes.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh test world with two systems. System() is system 1, where the objects
// below are placed unless a test says otherwise.
class System_Test : public ::testing::Test {
protected:
    TGalaxy_Test_World World;
    TEncrypt_State_Guard Scrambler;

    void SetUp() override { System_List->Set_Number_Of_Systems(2); }
    TSystem& System() { return *System_List->Get_System(1); }

    // Location is passed both to the map setup and to Set_Location. Destination is the system the
    // link leads to.
    void Add_Warp_Point(int32_t System_Number, int32_t Location, int32_t Destination) {
        TWarp_Point Warp;
        Warp.Set_Up_Warp_Point_From_Map(Type_Warp_Point, Destination, Location);
        Warp.Set_Location(System_Number, Location, true);
        Space_Object_List->Add(Warp, true, true);
    }
};

TEST_F(System_Test, New_System_Defaults) {
    const TSystem Fresh;
    TSystem Other;
    // A default-constructed system outside the list starts at base level 1 with no links or
    // objects, and link 1 of a system with no links reads 0.
    EXPECT_EQ(Fresh.Get_Base_Level(), 1);
    EXPECT_EQ(Fresh.Get_Link_Count(), 0);
    EXPECT_EQ(Fresh.Get_Object_Count(), 0);
    EXPECT_EQ(Fresh.Get_Connected_System(1), 0);
    // Empire 0 reads as explored although no bit was set; empire 24 is valid and starts
    // unexplored.
    EXPECT_TRUE(Other.Is_Explored(0));
    EXPECT_FALSE(Other.Is_Explored(24));
    Other.Set_Explored(24, true);
    EXPECT_TRUE(Other.Is_Explored(24));
    EXPECT_FALSE(Other.Is_Explored(23));
    Other.Set_Explored(0, true); // nobody: no bit to set
    // The second background value must fit in a byte: 256 throws ERange_Error.
    EXPECT_THROW(Other.Add_Background(1, 256, 0, "x"), ERange_Error);
}

TEST_F(System_Test, Recalc_Collects_Objects_Links_Floors_And_Marks) {
    TStar Star;
    Star.Set_Up_Star_From_Map(Type_Star, "Sol");
    Star.Set_Location(1, Loc(0, 0), true);
    Space_Object_List->Add(Star, true, true);
    TAsteroids Field; // radius 2: marks its sector and its neighbours
    Field.Set_Up_Asteroids_From_Map(Type_Asteroids, "Belt", {});
    Field.Set_Location(1, Loc(3, 0), true);
    Space_Object_List->Add(Field, true, true);
    Add_Warp_Point(1, Loc(-2, 1), 7);
    Add_Warp_Point(2, Loc(0, 0), 1); // another system's
    // Recalc_Full gathers only system 1's objects, so the warp point placed in system 2 is neither
    // an object nor a link here.
    System().Recalc_Full();

    // The star, the field and system 1's warp point, in the order they were added. Index 4 is past
    // the end and answers nullptr.
    EXPECT_EQ(System().Get_Object_Count(), 3);
    EXPECT_EQ(System().Get_Object(1)->Get_Name(), "Sol");
    EXPECT_EQ(System().Get_Object(3)->Get_Object_Type(), 2);
    EXPECT_EQ(System().Get_Object(4), nullptr);
    EXPECT_EQ(System().Count_Stars(), 1);
    EXPECT_EQ(System().Get_Link_Count(), 1);
    // The only link leads to system 7, the warp point's destination. Links 0 and 2 lie outside the
    // range and read 0.
    EXPECT_EQ(System().Get_Connected_System(1), 7);
    EXPECT_EQ(System().Get_Connected_System(0), 0);
    EXPECT_EQ(System().Get_Connected_System(2), 0);

    // The field at (3, 0) marks its own sector and the adjacent (4, 0) and (3, 1), but not (3,
    // -2), two rows away. The star's sector stays unmarked, and so does (1, 0).
    for (auto [Location, Mark] : {std::pair{Loc(3, 0), 1}, std::pair{Loc(4, 0), 1},
                                  std::pair{Loc(3, 1), 1}, std::pair{Loc(3, -2), 0},
                                  std::pair{Loc(1, 0), 0}, std::pair{Loc(0, 0), 0}})
        EXPECT_EQ(System().Get_Sector_Mark(Location), Mark) << Location;
    // No empire list: nothing is seen, one empire column is covered.
    bool Memory = true;
    uint8_t Marked = 9;
    EXPECT_EQ(System().Sector_Visibility(Loc(0, 0), 1, Memory, Marked), 0);
    EXPECT_FALSE(Memory);
    EXPECT_EQ(System().Get_Pair_Byte(1, 1), 0);
    // A sector inside the system floors at the base level 1; (50, 0) reads 0.
    EXPECT_EQ(System().Get_Sector_Floor(Loc(0, 0)), 1);
    EXPECT_EQ(System().Get_Sector_Floor(Loc(50, 0)), 0);
}

TEST_F(System_Test, Object_Abilities_Raise_Floors_And_Sector_Totals) {
    // A formula list is needed for the ability values given as text; it is reset at the end of the
    // test.
    Formula_List = std::make_unique<TFormula_List>();
    TAsteroids Field; // hides what is in its sector: level 4
    Field.Set_Up_Asteroids_From_Map(Type_Asteroids, "Belt", {});
    Give_Ability(Field.Get_Abilities(), 150, "4");
    Field.Set_Location(1, Loc(-3, 0), true);
    Space_Object_List->Add(Field, true, true);
    TStorm Storm; // extent 3: type 47 adds 5 to its sector and its neighbours
    Storm.Set_Up_Storm_From_Map(Type_Storm, "");
    Give_Ability(Storm.Get_Abilities(), 47, "5");
    Storm.Set_Location(1, Loc(2, 0), true);
    Space_Object_List->Add(Storm, true, true);
    TStar Star; // a star's level never counts toward a floor
    Give_Ability(Star.Get_Abilities(), 150, "9");
    Star.Set_Location(1, Loc(0, 3), true);
    Space_Object_List->Add(Star, true, true);
    System().Recalc_Full();

    // The field, added first, reads its ability 150 value of 4 as its level.
    EXPECT_EQ(Space_Object_List->Get_Object(1)->Get_Ability_150_Level(), 4);
    // Level 4 raises only the field's own sector. The neighbour (-2, 0) and the star's sector (0,
    // 3) keep the base level 1.
    EXPECT_EQ(System().Get_Sector_Floor(Loc(-3, 0)), 4);
    EXPECT_EQ(System().Get_Sector_Floor(Loc(-2, 0)), 1);
    EXPECT_EQ(System().Get_Sector_Floor(Loc(0, 3)), 1);
    // The storm's 5 lands on its own sector (2, 0) and on the adjacent (3, 0) and (2, -1). It does
    // not land on (4, 0) or (2, -2), two steps away, nor on the field's sector.
    for (auto [Location, Total] : {std::pair{Loc(2, 0), 5.0f}, std::pair{Loc(3, 0), 5.0f},
                                   std::pair{Loc(2, -1), 5.0f}, std::pair{Loc(4, 0), 0.0f},
                                   std::pair{Loc(2, -2), 0.0f}, std::pair{Loc(-3, 0), 0.0f}})
        EXPECT_EQ(System().Get_Sector_Ability_Total(Location), Total) << Location;
    Formula_List.reset();
}

TEST_F(System_Test, Ability_47_Reaches_Sectors_Only_For_An_Extent_Of_One_Or_More) {
    Formula_List = std::make_unique<TFormula_List>();
    TStorm Storm;
    Storm.Set_Up_Storm_From_Map(Type_Storm, "");
    Give_Ability(Storm.Get_Abilities(), 47, "5");
    Storm.Set_Location(1, Loc(2, 0), true);
    Space_Object_List->Add(Storm, true, true);
    // A type's extent written as text that is no whole number reads as 0.
    const std::pair<int32_t, float> Cases[] = {{2, 5.0f}, {1, 5.0f}, {0, 0.0f}, {-3, 0.0f}};
    for (const auto& [Extent, Own_Sector] : Cases) {
        // Value_35 is the storm type's extent. It is set on the shared type and read again by each
        // Recalc_Full. Extents 1 and 2 give the storm's own sector the full 5 but reach no
        // neighbour, where the extent of 3 in the test above did.
        TGalaxy_Test_World::Type(Type_Storm).Value_35 = Extent;
        System().Recalc_Full();
        EXPECT_EQ(System().Get_Sector_Ability_Total(Loc(2, 0)), Own_Sector) << Extent;
        EXPECT_EQ(System().Get_Sector_Ability_Total(Loc(3, 0)), 0.0f) << Extent;
    }
    Formula_List.reset();
}

TEST_F(System_Test, Six_Warp_Points_Give_Six_Links) {
    // Six warp points in system 1, at (-2, 0) to (3, 0), leading to systems 11 to 16.
    for (int32_t K = 1; K <= 6; ++K) Add_Warp_Point(1, Loc(K - 3, 0), 10 + K);
    System().Recalc_Full();
    ASSERT_EQ(System().Get_Link_Count(), 6);
    // The links keep the order in which their warp points were added.
    for (int32_t K = 1; K <= 6; ++K) EXPECT_EQ(System().Get_Connected_System(K), 10 + K);
}

TEST_F(System_Test, Cache_Grows_Past_Its_Capacity_And_Keeps_Id_Order) {
    // K % 2 + 1 alternates between systems 2 and 1, so 30 of the 60 stars land in system 1.
    for (int32_t K = 0; K < 60; ++K) {
        TStar Star;
        Star.Set_Location(K % 2 + 1, Loc(0, 0), true);
        Space_Object_List->Add(Star, true, true);
    }
    System().Recalc(true);
    ASSERT_EQ(System().Get_Object_Count(), 30);
    // The cache lists objects in rising ID order.
    for (int32_t I = 2; I <= 30; ++I)
        EXPECT_LT(System().Get_Object(I - 1)->ID, System().Get_Object(I)->ID);
}

TEST_F(System_Test, Colony_Queries_Read_The_Planets_Owners) {
    TPlanet Planet;
    Planet.Set_Location(1, Loc(1, 1), true);
    // The owner is set after the planet is placed; the recalculation below then lists the planet
    // as empire 3's colony.
    Planet.Transfer_To_Empire(3);
    const int32_t ID = Space_Object_List->Add(Planet, true, true);
    System().Recalc_Full();
    EXPECT_TRUE(System().Has_Colony_Of_Empire(3));
    EXPECT_FALSE(System().Has_Colony_Of_Empire(2));
    EXPECT_TRUE(System().Has_Object_Of_Empire(3, true));
    TLongintList IDs;
    // Collect_Colony_IDs appends the planet's object ID, the one Add returned.
    System().Collect_Colony_IDs(3, IDs);
    ASSERT_EQ(IDs.Count(), 1);
    EXPECT_EQ(IDs.Get(1), ID);
}

TEST_F(System_Test, Compiled_Map_Record_Leaves_Out_The_Empire_Data) {
    System().Set_Name("Vega");
    // The details set here appear in Head in the same order: a text, a byte, a boolean, a text and
    // a word.
    System().Set_Details("Bright", 2, false, "Note", 12);
    System().Set_Coordinates(1.5, -2.25);
    System().Add_Background(1, 2, 3, "Nebula");
    System().Add_Background(255, 0, 9, "Dust");

    // The part both save forms share: the name, three long integers, the details, the coordinates
    // as doubles, a boolean and an ability count byte of 0.
    const auto Head = [](TValue_Writer& W) {
        Write_String(W, "Vega");
        Write_LongInt(W, 1);
        Write_LongInt(W, 0);
        Write_LongInt(W, 0);
        Write_String(W, "Bright");
        Write_Byte(W, 2);
        Write_Boolean(W, false);
        Write_String(W, "Note");
        Write_Word(W, 12);
        Write_Double(W, 1.5);
        Write_Double(W, -2.25);
        Write_Boolean(W, false);
        Write_Byte(W, 0); // no abilities
    };
    // A word count of backgrounds, then each entry as three bytes and its text, in the order they
    // were added.
    const auto Backgrounds = [](TValue_Writer& W) {
        Write_Word(W, 2);
        for (auto [A, B, C, Text] :
             {std::tuple{1, 2, 3, "Nebula"}, std::tuple{255, 0, 9, "Dust"}}) {
            Write_Byte(W, static_cast<uint8_t>(A));
            Write_Byte(W, static_cast<uint8_t>(B));
            Write_Byte(W, static_cast<uint8_t>(C));
            Write_String(W, Text);
        }
    };
    TValue_Writer Actual, Expected;
    // Flags true, false give the compiled map record. It writes a false flag in place of the
    // description block and ends after the backgrounds.
    EXPECT_TRUE(System().Save(Actual, true, false));
    Head(Expected);
    Write_Boolean(Expected, false); // no description block
    Backgrounds(Expected);
    EXPECT_EQ(Actual.Bytes(), Expected.Bytes());

    // A game save adds the description block and the empire data.
    System().Set_Description_Block({"line 1", "line 2"}, 4, 5, 1, 2, 3, 4, "Text");
    System().Set_Explored(2, true);
    System().Set_Empire_Text(24, "Last");
    TValue_Writer Full, Full_Expected;
    System().Save(Full, false, false);
    Head(Full_Expected);
    Write_Boolean(Full_Expected, true);
    // The description block follows its true flag: the lines, two long integers, four singles and
    // a text, in that order.
    Write_Strings(Full_Expected, {"line 1", "line 2"});
    Write_LongInt(Full_Expected, 4);
    Write_LongInt(Full_Expected, 5);
    for (float V : {1.0f, 2.0f, 3.0f, 4.0f}) Write_Single(Full_Expected, V);
    Write_String(Full_Expected, "Text");
    Backgrounds(Full_Expected);
    // The explored empires as a bit list: with empire 2 explored, it has two bits and only bit 1
    // set.
    TBitList Explored;
    Explored.Set_Size(2);
    Explored.Set_Bit(1, true);
    Write_BitList(Full_Expected, Explored);
    // A count byte of 24, then one text for each of empires 1 to 24, with only the last one set.
    Write_Byte(Full_Expected, 24);
    for (int E = 1; E <= 24; ++E) Write_String(Full_Expected, E == 24 ? "Last" : "");
    // One cardinal of 0 for each sector the game settings count.
    for (int32_t I = 1; I <= Game_Settings->Sector_Count(); ++I) Write_Cardinal(Full_Expected, 0);
    EXPECT_EQ(Full.Bytes(), Full_Expected.Bytes());
}

// Every empire's text reads empty until it is set, an empty text may be set
// before any other, and a text set later leaves the others empty; a
// player-only save writes the player's text.
TEST_F(System_Test, Empire_Texts_Read_Empty_Until_Set) {
    TSystem& S = System();
    // Empire texts are indexed 0 to 24; -1 and 25 throw on both read and write.
    for (int32_t E : {0, 1, 24}) EXPECT_EQ(S.Get_Empire_Text(E), "") << E;
    for (int32_t E : {-1, 25}) {
        EXPECT_THROW(S.Get_Empire_Text(E), ERange_Error) << E;
        EXPECT_THROW(S.Set_Empire_Text(E, "x"), ERange_Error) << E;
    }
    S.Set_Empire_Text(3, "");
    EXPECT_EQ(S.Get_Empire_Text(3), "");
    S.Set_Empire_Text(3, "Seen by three");
    // Empire 0 holds a text of its own, separate from empire 3's.
    S.Set_Empire_Text(0, "Nobody's");
    EXPECT_EQ(S.Get_Empire_Text(3), "Seen by three");
    EXPECT_EQ(S.Get_Empire_Text(0), "Nobody's");
    for (int32_t E : {1, 2, 4, 24}) EXPECT_EQ(S.Get_Empire_Text(E), "") << E;
    S.Set_Empire_Text(3, "");
    EXPECT_EQ(S.Get_Empire_Text(3), "");

    const uint16_t Saved_Player = Player_Empire_Number;
    S.Set_Empire_Text(2, "Player's");
    // A player-only save (flags false, true) of a system with Player_Flag set writes just the text
    // of Player_Empire_Number, here empire 2.
    S.Player_Flag = true;
    Player_Empire_Number = 2;
    TValue_Writer Actual, Expected;
    EXPECT_TRUE(S.Save(Actual, false, true));
    Player_Empire_Number = Saved_Player;
    Write_String(Expected, "Player's");
    EXPECT_EQ(Actual.Bytes(), Expected.Bytes());
}

// A pair is set while an empire sees an owned object and cleared by the
// next recalculation once it no longer does; a system whose pairs were never
// set answers 0 for every pair all the same.
TEST(System_Contact_Pairs, Follow_Sight_From_Recalculation_To_Recalculation) {
    TColony_Test_World World;
    std::vector<uint8_t> Row;
    // Pairs read 0 even for empire numbers up to 25. Get_Pair_Row returns 0 and fills a row of two
    // zeros for each empire tried.
    const auto Expect_No_Pairs = [&](const TSystem& System, const char* When) {
        for (int32_t E1 = 0; E1 <= 25; ++E1)
            for (int32_t E2 = 0; E2 <= 25; ++E2)
                EXPECT_EQ(System.Get_Pair_Byte(E1, E2), 0) << When << " " << E1 << "," << E2;
        for (int32_t E : {0, 1, 2, 24}) {
            EXPECT_EQ(System.Get_Pair_Row(Row, E), 0) << When << " " << E;
            EXPECT_EQ(Row, std::vector<uint8_t>(2, 0)) << When << " " << E;
        }
    };
    // Kept outside the list and given empire 1's explored bit, it still sets no pair when
    // recalculated.
    TSystem Empty; // no objects: nobody sees anything there
    Empty.Set_ID_And_Position(7, 0, 0);
    Empty.Set_Explored(1, true);
    Empty.Recalc_Full();
    Expect_No_Pairs(Empty, "never set");

    // The checks below take system 1 of the colony world to hold empire 1's colony.
    TSystem& Sol = *System_List->Get_System(1);
    Sol.Set_Explored(1, true);
    Sol.Recalc_Full();
    EXPECT_EQ(Sol.Get_Pair_Byte(1, 1), 1); // empire 1 sees its own colony
    EXPECT_EQ(Sol.Get_Pair_Byte(1, 2), 0);
    EXPECT_EQ(Sol.Get_Pair_Byte(2, 1), 0);
    // With a pair set, Get_Pair_Row returns 1 and fills Row with that empire's bytes. Empire 0
    // gets the same row as empire 1 here.
    EXPECT_EQ(Sol.Get_Pair_Row(Row, 1), 1);
    EXPECT_EQ(Row, (std::vector<uint8_t>{1, 0}));
    EXPECT_EQ(Sol.Get_Pair_Row(Row, 0), 1);
    EXPECT_EQ(Row, (std::vector<uint8_t>{1, 0}));

    // Clearing empire 1's explored bit takes its sight away, so the next recalculation clears
    // every pair. Setting the bit again brings pair 1,1 back.
    Sol.Set_Explored(1, false);
    Sol.Recalc_Full();
    Expect_No_Pairs(Sol, "after the sight is lost");
    Sol.Set_Explored(1, true);
    Sol.Recalc_Full();
    EXPECT_EQ(Sol.Get_Pair_Byte(1, 1), 1);
}

} // namespace

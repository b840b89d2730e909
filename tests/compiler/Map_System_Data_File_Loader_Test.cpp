/*
 * Tests Load_Map_File on map files written by the compile fixture. One test reads every field of
 * two systems and five kinds of object into Map_Systems. One drives a table of faults and compares
 * the exact error lines. Two more cover an object of unknown kind and a location that cannot be
 * read. Errors_Of turns each load into the lines the error window would show.
 */
#include "Map_System_Data_File_Loader.h"

#include "Compile_Fixture.h"
#include "Frm_Map.h"
#include "rules/abilities/Abilities_Inherent.h"
#include "rules/settings/Datafile_GameSettings.h"
#include "rules/tables/Datafile_StellarObjTypes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class Map_Reader : public ::testing::Test {
protected:
    // The load needs the game data, such as the stellar object types that Stellar_Type_Index
    // searches; TearDown frees it so each test starts without any.
    void SetUp() override { ASSERT_TRUE(Form.Load_Game_Data()); }
    void TearDown() override { Form.Free_Game_Data(); }

    // The error lines that reading the records shows; empty when it loaded.
    TString_List Errors_Of(const std::vector<TMap_Record>& Records) {
        const std::string path = F.Write_Map("test.txt", Records);
        F.Face.Error_Windows.clear();
        const bool loaded = Load_Map_File(path);
        if (loaded) {
            EXPECT_TRUE(F.Face.Error_Windows.empty());
            return {};
        }
        // A failed load shows exactly one error window; its memo holds the heading in entry 0 and
        // the map path in entry 2, and the fault lines start at entry 4.
        EXPECT_EQ(F.Face.Error_Windows.size(), 1u);
        const TString_List& memo = F.Face.Error_Windows.at(0).Memo;
        EXPECT_EQ(memo.at(0), "Errors in the map file");
        EXPECT_EQ(memo.at(2), "Map file: " + path);
        return TString_List(memo.begin() + 4, memo.end());
    }

    // Returns the last type from 1 to Stellar_Object_Type_Count whose name matches by Same_Text,
    // or 0 when none does, so a stored index can be checked against a type name.
    int32_t Stellar_Type_Index(const std::string& Name) const {
        int32_t found = 0;
        for (int32_t t = 1; t <= Stellar_Object_Type_Count; ++t)
            if (Same_Text(Stellar_Object_Types[static_cast<size_t>(t)]->Name, Name)) found = t;
        return found;
    }

    TCompile_Fixture F;
    TFrm_Map Form;
};

// Builders of expected lines: Missing starts a missing-field line, and Bad gives the line for a
// field whose value cannot be used.
const std::string Missing = "Could not find the field \"";
std::string Bad(const std::string& Value, const std::string& Field, const std::string& Record) {
    return "Bad value \"" + Value + "\" in the field " + Field + " of record \"" + Record + "\".";
}

} // namespace

TEST_F(Map_Reader, Reads_Every_Field_Of_Systems_And_Objects) {
    // Alpha sits on the corner cell (67, 49), the largest grid position that still loads, and sets
    // every optional field, with numbers at the edges of their ranges such as 65535 for a word and
    // 255 for a background byte.
    TMap_Record a("Alpha", 67, 49);
    a.Set("Description", "First light").Set("Type", Test_System_Type).Set("Class", "Dense")
        .Set("Class Number", "65535").Set("Number of Backgrounds", "2")
        .Set("Background 1 Value 1", "1").Set("Background 1 Value 2", "2")
        .Set("Background 1 Value 3", "255").Set("Background 1 Picture", "a.jpg")
        .Set("Background 2 Value 1", "4").Set("Background 2 Value 2", "5")
        .Set("Background 2 Value 3", "6").Set("Background 2 Picture", "b.jpg")
        .Set("Show Details", "No").Set("Marked", "yes").Set("Coordinate 1", "-12.25")
        .Set("Coordinate 2", "1,000.5").Set("Number of Description Lines", "2")
        .Set("Description Line 1", "one").Set("Description Line 2", "two := 2")
        .Set("Description Value 1", "-7").Set("Description Value 2", "70000")
        .Set("Description Amount 1", "0.5").Set("Description Amount 2", "1.5")
        .Set("Description Amount 3", "2.5").Set("Description Amount 4", "3.5")
        .Set("Description Text", "note").Set("Number of Abilities", "1")
        .Set("Ability 1 Type", "Sensor Reach").Set("Ability 1 Description", "sees")
        .Set("Ability 1 Scope", "System - All").Set("Ability 1 Range Formula", "3")
        .Set("Ability 1 Value 1 Formula", "[level] * 2")
        .Set("Ability 1 Value 2 Formula", "4");
    // Add_Object returns the prefix of the object's field names; kind names match without regard
    // to case, as "star" and "PLANET" show.
    a.Add_Object("star", "0,1", "Alpha Prime", Test_Star_Type);
    const std::string planet = a.Add_Object("PLANET", "1,0", "Alpha II", Test_Planet_Type);
    a.Set(planet + "Planet Value 1", "10").Set(planet + "Planet Value 2", "-20")
        .Set(planet + "Planet Value 3", "30").Set(planet + "Planet Condition", "0.75")
        .Set(planet + "Planet Amount", "12.5").Set(planet + "Planet Number", "-99999")
        .Set(planet + "Planet Level", "65535").Set(planet + "Number of Abilities", "1")
        .Set(planet + "Ability 1 Type", "Mineral Yield").Set(planet + "Ability 1 Description", "ore")
        .Set(planet + "Ability 1 Scope", "Self").Set(planet + "Ability 1 Range Formula", "0")
        .Set(planet + "Ability 1 Value 1 Formula", "5")
        .Set(planet + "Ability 1 Value 2 Formula", "6");
    const std::string belt = a.Add_Object("Asteroid Field", "-1,1", "Belt", Test_Asteroid_Type);
    a.Set(belt + "Asteroid Value 1", "7").Set(belt + "Asteroid Value 2", "8")
        .Set(belt + "Asteroid Value 3", "9");
    a.Add_Object("Storm", "0,-1", "Squall", Test_Storm_Type);
    const std::string warp = a.Add_Object("Warp Point", "1,1", "Gate", Test_Warp_Type);
    a.Set(warp + "Warp Destination", "Beta").Set(warp + "Warp Destination Sector", "-1,0");
    TMap_Record b("Beta", 1, 1);

    ASSERT_EQ(Errors_Of({a, b}), TString_List());
    ASSERT_EQ(Map_System_Count, 2);
    // Both lists keep a filler at index 0, so two systems give three entries, just as five objects
    // give six.
    ASSERT_EQ(Map_Systems.size(), 3u);
    const TMap_System& m = *Map_Systems[1];
    EXPECT_EQ(m.Name, "Alpha");
    EXPECT_EQ(m.Detail_Text, "First light");
    EXPECT_EQ(m.Grid_X, 67);
    EXPECT_EQ(m.Grid_Y, 49);
    EXPECT_GE(m.System_Type, 1);
    EXPECT_EQ(m.Detail_Text_2, "Dense");
    EXPECT_EQ(m.Detail_Word, 65535);
    ASSERT_EQ(m.Background_Count, 2);
    // Background arrays hold a filler 0 or empty name at index 0, then one entry per background in
    // field order.
    EXPECT_EQ(m.Background_Value_1, (std::vector<uint16_t>{0, 1, 4}));
    EXPECT_EQ(m.Background_Value_2, (std::vector<uint16_t>{0, 2, 5}));
    EXPECT_EQ(m.Background_Value_3, (std::vector<uint16_t>{0, 255, 6}));
    EXPECT_EQ(m.Background_Text, (std::vector<std::string>{"", "a.jpg", "b.jpg"}));
    EXPECT_FALSE(m.Detail_Flag);
    EXPECT_TRUE(m.Marked);
    EXPECT_EQ(m.Coordinate_1, -12.25);
    // "1,000.5" reads as 1000.5, so a comma inside a number is taken as a thousands separator.
    EXPECT_EQ(m.Coordinate_2, 1000.5);
    EXPECT_EQ(m.Description_Lines, (TString_List{"one", "two := 2"}));
    EXPECT_EQ(m.Description_Value_1, -7);
    EXPECT_EQ(m.Description_Value_2, 70000);
    EXPECT_EQ(m.Description_Singles, (std::array<float, 4>{0.5f, 1.5f, 2.5f, 3.5f}));
    EXPECT_EQ(m.Description_Text, "note");
    ASSERT_EQ(m.Abilities->Get_Count(), 1);
    EXPECT_NE(m.Abilities->Get_Ability(1).Ability_Type, 0);
    EXPECT_EQ(m.Abilities->Get_Ability(1).Description, "sees");

    ASSERT_EQ(m.Object_Count, 5);
    ASSERT_EQ(m.Objects.size(), 6u);
    // Kinds are numbered star 1, planet 2, asteroid field 3, storm 4, warp point 5, in the order
    // the objects were added.
    const uint8_t kinds[] = {1, 2, 3, 4, 5};
    const char* types[] = {Test_Star_Type, Test_Planet_Type, Test_Asteroid_Type, Test_Storm_Type,
                           Test_Warp_Type};
    const std::pair<int, int> sectors[] = {{0, 1}, {1, 0}, {-1, 1}, {0, -1}, {1, 1}};
    for (int k = 1; k <= 5; ++k) {
        const TMap_Space_Object& o = *m.Objects[static_cast<size_t>(k)];
        EXPECT_EQ(o.Object_Number, k);
        EXPECT_EQ(o.Object_Kind, kinds[k - 1]);
        EXPECT_EQ(o.Sector, TGame_Settings::Make_Location(sectors[k - 1].first, sectors[k - 1].second));
        EXPECT_EQ(o.Stellar_Type, Stellar_Type_Index(types[k - 1]));
        EXPECT_GT(o.Stellar_Type, 0);
    }
    const TMap_Space_Object& p = *m.Objects[2];
    EXPECT_EQ(p.Object_Name, "Alpha II");
    EXPECT_EQ(p.Planet_Values, (std::array<int32_t, 3>{10, -20, 30}));
    // A planet's condition, amount, number and level are all stored as floats, so -99999 and 65535
    // come back as -99999.0 and 65535.0.
    EXPECT_EQ(p.Planet_Singles, (std::array<float, 4>{0.75f, 12.5f, -99999.0f, 65535.0f}));
    ASSERT_EQ(p.Abilities->Get_Count(), 1);
    EXPECT_EQ(p.Abilities->Get_Ability(1).Description, "ore");
    EXPECT_EQ(m.Objects[3]->Asteroid_Values, (std::array<int32_t, 3>{7, 8, 9}));
    EXPECT_EQ(m.Objects[5]->Destination_Name, "Beta");
    EXPECT_EQ(m.Objects[5]->Destination_Sector, TGame_Settings::Make_Location(-1, 0));
    // Kind-specific fields of other kinds are not read.
    EXPECT_EQ(m.Objects[1]->Planet_Values, (std::array<int32_t, 3>{}));

    const TMap_System& second = *Map_Systems[2];
    EXPECT_EQ(second.Name, "Beta");
    // A system without objects or description lines reads as zero objects and an empty line list.
    EXPECT_EQ(second.Object_Count, 0);
    EXPECT_TRUE(second.Description_Lines.empty());
}

TEST_F(Map_Reader, Reports_Each_Fault_With_Its_Exact_Lines_In_Order) {
    // Each case changes a fresh Alpha at (10, 10) and lists the exact lines expected, in order; an
    // empty list means the load succeeded.
    const std::string x_range = "Grid X must lie between 1 and 67.";
    const std::string y_range = "Grid Y must lie between 1 and 49.";
    struct TCase {
        const char* What;
        std::function<void(TMap_Record&)> Change;
        TString_List Expected;
    };
    // Adds one object in sector 0,1 and returns its field prefix; only a planet gets a planet
    // type, every other kind a star type.
    const auto object = [](TMap_Record& r, const std::string& Kind) {
        return r.Add_Object(Kind, "0,1", "Thing", Kind == "Planet" ? Test_Planet_Type : Test_Star_Type);
    };
    // A missing Grid X gives both its missing-field line and the range line; 0 and junk text both
    // fail the range check; a missing name makes the record be named by its number; 3000000000 is
    // above the signed 32-bit maximum of 2147483647.
    const std::vector<TCase> cases{
        {"corner positions pass", [](TMap_Record& r) { r.Set("Grid X", "67").Set("Grid Y", "49"); }, {}},
        {"missing X gives both lines", [](TMap_Record& r) { r.Remove("Grid X"); },
         {Missing + "Grid X\" in record \"Alpha\".", x_range}},
        {"X and Y out of range", [](TMap_Record& r) { r.Set("Grid X", "68").Set("Grid Y", "50"); },
         {x_range, y_range}},
        {"zero and junk positions", [](TMap_Record& r) { r.Set("Grid X", "0").Set("Grid Y", "abc"); },
         {x_range, y_range}},
        {"missing name names the record by number", [](TMap_Record& r) { r.Remove("Name"); },
         {Missing + "Name\" in record 1."}},
        {"unknown type", [](TMap_Record& r) { r.Set("Type", "Nebula"); },
         {Bad("Nebula", "Type", "Alpha"), "The system type must be one of Normal System, Nebula System, Deep Space."}},
        {"sector without separator",
         [&](TMap_Record& r) { r.Set(object(r, "Star") + "Sector", "5"); },
         {"Object 1 has a sector location that is not a sector of the grid."}},
        {"sector outside the grid",
         [&](TMap_Record& r) { r.Set(object(r, "Star") + "Sector", "99,99"); },
         {"Object 1 has a sector location that is not a sector of the grid."}},
        {"warp destination sector outside the grid",
         [&](TMap_Record& r) { r.Set(object(r, "Warp Point") + "Warp Destination Sector", "1;1"); },
         {"Object 1 has a warp destination sector that is not a sector of the grid."}},
        {"unknown stellar type",
         [&](TMap_Record& r) { r.Set(object(r, "Star") + "Stellar Type", "Quasar"); },
         {Bad("Quasar", "Object 1 Stellar Type", "Alpha")}},
        {"unknown kind", [&](TMap_Record& r) { r.Set(object(r, "Star") + "Kind", "Comet"); },
         {Bad("Comet", "Object 1 Kind", "Alpha")}},
        {"background value above a byte",
         [](TMap_Record& r) {
             // Value 2 is 256, one past the largest byte, while 0 on the other values passes.
             r.Set("Number of Backgrounds", "1").Set("Background 1 Value 1", "0")
                 .Set("Background 1 Value 2", "256").Set("Background 1 Value 3", "0")
                 .Set("Background 1 Picture", "x");
         },
         {Bad("256", "Background 1 Value 2", "Alpha")}},
        {"planet number beyond 32 bits",
         [&](TMap_Record& r) { r.Set(object(r, "Planet") + "Planet Number", "3000000000"); },
         {Bad("3000000000", "Object 1 Planet Number", "Alpha")}},
        {"planet level outside a word",
         [&](TMap_Record& r) {
             // Level -1 lies below a word's range, whose top value 65535 loads in the first test.
             const std::string p = object(r, "Planet");
             r.Set(p + "Planet Level", "-1");
         },
         {Bad("-1", "Object 1 Planet Level", "Alpha")}},
    };
    for (const TCase& c : cases) {
        TMap_Record r("Alpha", 10, 10);
        c.Change(r);
        EXPECT_EQ(Errors_Of({r}), c.Expected) << c.What;
    }
}

TEST_F(Map_Reader, An_Object_Of_No_Kind_Still_Reads_Its_Common_Fields) {
    TMap_Record r("Alpha", 10, 10);
    const std::string p = r.Add_Object("Comet", "1,0", "Wanderer", Test_Star_Type);
    r.Set(p + "Planet Value 1", "5");
    // The returned lines are not checked here; the object is still stored in system 1, so its
    // fields can be read.
    Errors_Of({r});
    const TMap_Space_Object& o = *Map_Systems.at(1)->Objects.at(1);
    // An unknown kind leaves kind 0, while sector, name and stellar type are still read and the
    // planet value set above stays 0.
    EXPECT_EQ(o.Object_Kind, 0);
    EXPECT_EQ(o.Sector, TGame_Settings::Make_Location(1, 0));
    EXPECT_EQ(o.Object_Name, "Wanderer");
    EXPECT_GT(o.Stellar_Type, 0);
    EXPECT_EQ(o.Planet_Values[0], 0);
}

TEST_F(Map_Reader, A_Location_That_Is_No_Number_Ends_The_Load_With_One_Line) {
    TMap_Record a("Alpha", 10, 10), b("Beta", 11, 11);
    // Sector "x,1" has no number before the comma, unlike the out-of-grid cases, which hold
    // numbers.
    a.Set(a.Add_Object("Star", "0,1", "Sun", Test_Star_Type) + "Sector", "x,1");
    b.Remove("Grid X");
    const std::string path = F.Root() + "maps/test.txt";
    // Only the single read-failure line is shown; Beta's missing Grid X is not reported.
    EXPECT_EQ(Errors_Of({a, b}), TString_List{"Could not read the data file \"" + path + "\"."});
    // Alpha is counted though the load failed, and Beta is never reached.
    EXPECT_EQ(Map_System_Count, 1);
}

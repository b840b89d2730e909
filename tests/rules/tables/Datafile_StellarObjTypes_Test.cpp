/*
 * Tests the stellar object types loader and the global Load_Stellar_Object_Types against the
 * tables that resolve their names: formulas, planet physical types, atmosphere types and planet
 * sizes. The fixture loads those four in that order, expects no report, and frees them after each
 * test, stellar object types first. Load writes the records to a temporary file, clears the global
 * type list and returns the loader's errors. Common writes the fields every kind shares, and each
 * test appends the fields of the record's kind. Each type is expected to carry one details object,
 * the one for its Kind.
 */
#include "rules/tables/Datafile_StellarObjTypes.h"

#include "Test_Support.h"
#include "core/files/Path_Settings.h"
#include "rules/formula/Datafile_Formula_List.h"
#include "rules/settings/SectorTypeConstants.h"
#include "rules/tables/Datafile_AtmosphereTypes.h"
#include "rules/tables/Datafile_PlanetPhysicalTypes.h"
#include "rules/tables/Datafile_PlanetSize.h"

#include <gtest/gtest.h>

namespace {

class Stellar_Object_Types_Test : public ::testing::Test {
protected:
    Stellar_Object_Types_Test() {
        TReport_Capture capture;
        EXPECT_TRUE(Load_Formula_List());
        EXPECT_TRUE(Load_Planet_Physical_Types());
        EXPECT_TRUE(Load_Atmosphere_Types());
        EXPECT_TRUE(Load_Planet_Sizes());
        // An empty capture means all four tables loaded without a report.
        EXPECT_TRUE(capture.Lists.empty());
    }
    ~Stellar_Object_Types_Test() override {
        Clear_Stellar_Object_Types();
        Clear_Planet_Sizes();
        Free_Atmosphere_Types();
        Free_Planet_Physical_Types();
        Free_Formula_List();
    }

    TString_List Load(const std::string& Records) {
        Path = Folder.Write("types.txt", "*BEGIN*\n\n\n" + Records + "*END*\n");
        // Clearing first makes each test's types count from index 1.
        Clear_Stellar_Object_Types();
        TStellar_Object_Type_Data_File_Loader loader(Path);
        loader.Load();
        return loader.Get_Errors();
    }

    static std::string Common(const std::string& Name, const std::string& Kind) {
        return "Name := " + Name + "\nDescription := d\nDisplay Size := 1.5\nType Number := 3\n"
               "Picture := p.png\nSecond Picture := q.png\nType Text := t\nKind := " + Kind + "\n";
    }

    static const TStellar_Object_Type& Type(int32_t I) {
        // Types are stored as pointers from index 1, so the index must lie within the current
        // count.
        return *Stellar_Object_Types[static_cast<size_t>(I)];
    }

    TSample_Game_Data Game;
    TTemp_Folder Folder;
    std::string Path;
};

TEST_F(Stellar_Object_Types_Test, Sample_Types_Carry_The_Details_Of_Their_Kind) {
    TReport_Capture capture;
    ASSERT_TRUE(Load_Stellar_Object_Types());
    ASSERT_EQ(Stellar_Object_Type_Count, 11);
    // Indexed by Kind from 0 to 7; slot 0 is never checked.
    bool kinds[8] = {};
    for (int32_t i = 1; i <= Stellar_Object_Type_Count; ++i) {
        const TStellar_Object_Type& t = Type(i);
        kinds[t.Kind] = true;
        // Exactly one details pointer must be set, whichever one the kind calls for.
        const int details = int(t.Planet_Details != nullptr) + int(t.Asteroids_Details != nullptr) +
                            int(t.Star_Details != nullptr) + int(t.Warp_Point_Details != nullptr) +
                            int(t.Storm_Details != nullptr) + int(t.Comet_Details != nullptr);
        EXPECT_EQ(details, 1) << t.Name;
    }
    for (int k = 1; k <= 7; ++k) EXPECT_TRUE(kinds[k]) << "kind " << k;

    const TStellar_Object_Type& gas = Type(3);
    ASSERT_TRUE(gas.Planet_Details);
    EXPECT_EQ(gas.Planet_Details->Planet_Size, 5);
    EXPECT_EQ(gas.Planet_Details->Physical_Type, 3);
    EXPECT_EQ(gas.Planet_Details->Atmosphere, 3);
    EXPECT_EQ(gas.Planet_Details->Text_13, "Cloud bands");
    EXPECT_EQ(gas.Display_Value, 2.0f);
    EXPECT_EQ(gas.Value_35, 1);
    EXPECT_EQ(gas.Value_34, 0);

    const TStellar_Object_Type& dark = Type(10);
    // This kind is not the plain star kind, yet it still fills Star_Details.
    EXPECT_EQ(dark.Kind, Stellar_Kind_Second_Star);
    ASSERT_TRUE(dark.Star_Details);
    EXPECT_EQ(dark.Star_Details->Size, 2);
    EXPECT_EQ(dark.Star_Details->Attribute_1, 1);
    EXPECT_EQ(dark.Star_Details->Attribute_2, 7);
    EXPECT_EQ(dark.Star_Details->Attribute_3, 2);
    EXPECT_EQ(dark.Value_35, 4);
    EXPECT_EQ(dark.Value_34, 2);

    EXPECT_EQ(Type(5).Asteroids_Details->Details_Text, "Rich in metals");
    EXPECT_EQ(Type(6).Storm_Details->Size, 4);
    EXPECT_EQ(Type(9).Warp_Point_Details->Size, 2);
    EXPECT_FALSE(Type(9).Warp_Point_Details->Flag_23);
    EXPECT_EQ(Type(11).Comet_Details->Size, 1);
}

TEST_F(Stellar_Object_Types_Test, Names_That_Match_Nothing_Are_Bad_Values) {
    const TString_List errors = Load(
        Common("Cloud", "Nebula") + "\n" +
        Common("Wrong", "Planet") +
        "Planet Size := Field\nPhysical Type := Lava\nAtmosphere := Smoke\nSurface Text := s\n"
        "Climate Text := c\nPlanet Formula 1 := 1\nPlanet Formula 2 := 2\nPlanet Formula 3 := 3\n\n" +
        Common("Odd Star", "STAR") +
        "Star Size := medium\nStar Brightness := Glowing\nStar Colour := yellow\nStar Activity := Calm\n\n" +
        Common("Rocks", "Asteroids") + "Asteroid Size := Enormous\nAsteroid Details := x\n");
    // Only these five lines appear. The lower-case star size and the unknown asteroid size give 0
    // without a line, while "yellow" and "Calm" are accepted.
    EXPECT_EQ(errors,
              (TString_List{"Bad value \"Nebula\" in the field Kind of record \"Cloud\".",
                            "Bad value \"Field\" in the field Planet Size of record \"Wrong\".",
                            "Bad value \"Lava\" in the field Physical Type of record \"Wrong\".",
                            "Bad value \"Smoke\" in the field Atmosphere of record \"Wrong\".",
                            "Bad value \"Glowing\" in the field Star Brightness of record \"Odd Star\"."}));
    EXPECT_EQ(Type(1).Kind, 0);
    EXPECT_FALSE(Type(1).Planet_Details || Type(1).Star_Details || Type(1).Storm_Details);
    EXPECT_EQ(Type(2).Planet_Details->Planet_Size, 0);
    EXPECT_EQ(Type(3).Star_Details->Size, 0) << "size names match only exactly";
    EXPECT_EQ(Type(3).Star_Details->Attribute_2, 2);
    EXPECT_EQ(Type(4).Asteroids_Details->Size, 0);
}

TEST_F(Stellar_Object_Types_Test, Picture_Names_By_Mode) {
    Load(Common("Moon", "Comet") + "Comet Size := Tiny\n");
    const TStellar_Object_Type& t = Type(1);
    // Mode 1 gives the bare file name, mode 2 prefixes Base_Folder and the planets picture folder,
    // and mode 4 gives that folder path without Base_Folder. Other modes give "".
    EXPECT_EQ(t.Get_Picture_Name_1(1), "p.png");
    EXPECT_EQ(t.Get_Picture_Name_1(2), Base_Folder + "pictures/planets/p.png");
    EXPECT_EQ(t.Get_Picture_Name_2(4), "pictures/planets/q.png");
    for (int mode : {0, 3, 5}) EXPECT_EQ(t.Get_Picture_Name_1(mode), "") << mode;
}

TEST_F(Stellar_Object_Types_Test, Indices_Past_Their_Type_Fail_With_The_Range_Line) {
    // Complete records: a file with an error in each would end at the error
    // limit long before.
    std::string records;
    const std::string storm = Common("T", "Storm") + "Storm Size := Large\n\n";
    // This adds one record past the limit.
    for (int i = 1; i <= Max_Stellar_Object_Types + 1; ++i) records += storm;
    TString_List errors = Load(records);
    // The range line comes last, after any earlier error lines.
    EXPECT_EQ(errors.back(), "Could not read the data file \"" + Path + "\".");
    // The count stops at the limit.
    EXPECT_EQ(Stellar_Object_Type_Count, Max_Stellar_Object_Types);

    // A physical type at index 256 does not fit the planet details' byte.
    for (int i = 1; i <= 255; ++i) Planet_Physical_Types->Add("Filler", "", 0, "");
    errors = Load(Common("Far", "Planet") +
                  "Planet Size := Small\nPhysical Type := Rock\nAtmosphere := Oxygen\n"
                  "Surface Text := s\nClimate Text := c\nPlanet Formula 1 := 1\n"
                  "Planet Formula 2 := 2\nPlanet Formula 3 := 3\n\n");
    // Rock comes early in the physical types list, so the fillers do not affect it, and this load
    // gives no error.
    EXPECT_EQ(errors, TString_List{});
    // Last is added after every filler, so the same record now ends the load with the range line.
    Planet_Physical_Types->Add("Last", "", 0, "");
    errors = Load(Common("Far", "Planet") +
                  "Planet Size := Small\nPhysical Type := Last\nAtmosphere := Oxygen\n"
                  "Surface Text := s\nClimate Text := c\nPlanet Formula 1 := 1\n"
                  "Planet Formula 2 := 2\nPlanet Formula 3 := 3\n\n");
    EXPECT_EQ(errors, TString_List{"Could not read the data file \"" + Path + "\"."});
}

} // namespace

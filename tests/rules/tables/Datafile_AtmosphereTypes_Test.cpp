/*
 * Tests how an atmosphere type turns its "Allowed Physical Types" text into atmosphere and
 * physical type name pairs, matched against the global physical types list, which the fixture
 * fills with three names. It also tests that the loader skips records that have no name. Pairs
 * reads the 1-based pair arrays back in order for comparison.
 */
#include "rules/tables/Datafile_AtmosphereTypes.h"

#include "Test_Support.h"
#include "rules/tables/Datafile_PlanetPhysicalTypes.h"

#include <gtest/gtest.h>

namespace {

class Atmosphere_Types_Test : public ::testing::Test {
protected:
    Atmosphere_Types_Test() {
        Planet_Physical_Types = std::make_unique<TPlanet_Physical_Types>();
        // Descriptions and numbers play no part here; only the names are matched.
        Planet_Physical_Types->Add("A", "", 0, "");
        Planet_Physical_Types->Add("B", "", 0, "");
        Planet_Physical_Types->Add("Deep Ocean", "", 0, "");
    }
    ~Atmosphere_Types_Test() override { Free_Planet_Physical_Types(); }

    using TPairs = std::vector<std::pair<std::string, std::string>>;
    static TPairs Pairs(const TAtmosphere_Types& Types) {
        TPairs pairs;
        // The pair arrays start at index 1 and run up to Pair_Count.
        for (int32_t i = 1; i <= Types.Pair_Count; ++i)
            pairs.emplace_back(Types.Pair_Atmospheres[static_cast<size_t>(i)],
                               Types.Pair_Physical_Types[static_cast<size_t>(i)]);
        return pairs;
    }

    TSample_Game_Data Game;
};

TEST_F(Atmosphere_Types_Test, Allowed_Lists_Make_Lower_Case_Pairs) {
    struct TCase {
        std::string allowed;
        TPairs pairs;
    };
    const TCase cases[] = {
        {" A, b, ,Nowhere, deep OCEAN ", {{"thin air", "a"}, {"thin air", "b"}, {"thin air", "deep ocean"}}},
        {"aLL", {{"thin air", "a"}, {"thin air", "b"}, {"thin air", "deep ocean"}}},
        {"NONE", {}},
        {"  ", {}},
        {"b,b", {{"thin air", "b"}, {"thin air", "b"}}},
    };
    for (const TCase& c : cases) {
        TAtmosphere_Types types;
        types.Add("Thin Air", "t", 3, c.allowed);
        EXPECT_EQ(Pairs(types), c.pairs) << c.allowed;
        EXPECT_EQ(types.Count, 1);
        EXPECT_EQ(types.Get_Name(1), "Thin Air");
    }
}

TEST_F(Atmosphere_Types_Test, No_Physical_Types_No_Pairs) {
    // With the global list freed, nothing can match, not even "All", yet both records are still
    // added.
    Free_Planet_Physical_Types();
    TAtmosphere_Types types;
    types.Add("Thin Air", "t", 3, "All");
    types.Add("Thick Air", "t", 3, "A");
    EXPECT_EQ(types.Pair_Count, 0);
    EXPECT_EQ(types.Count, 2);
}

TEST_F(Atmosphere_Types_Test, Loader_Skips_Unnamed_Records) {
    TTemp_Folder folder;
    const std::string path = folder.Write(
        "atm.txt", "*BEGIN*\n\n\nName := Air\nDescription := d\nNumber := 4\n"
                   "Allowed Physical Types := a\n\nName :=\nDescription := d\nNumber := 4\n"
                   "Allowed Physical Types := all\n*END*\n");
    TAtmosphere_Types types;
    TAtmosphere_Types_Data_File_Loader loader(path, types);
    loader.Load();
    EXPECT_TRUE(loader.Get_Errors().empty());
    EXPECT_EQ(types.Count, 1);
    EXPECT_EQ(types.Records[1].Number, 4);
    EXPECT_EQ(Pairs(types), (TPairs{{"air", "a"}}));
}

} // namespace

// The record a data file is read into is reused for every record of the file:
// what one record held must never show through in the next, whatever their
// sizes, and lookups must answer as a case-blind map of the last values would.

#include "core/text/Text_Helpers.h"
#include "core/text_data/Data_Record.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(Data_Record, Finds_Names_Ignoring_Case_And_Keeps_The_Last_Value) {
    TData_Record record;
    record.Add("Name", "Sol");
    record.Add("Object 1 Kind", "Star");
    record.Add("NAME", "Vega");
    record.Add("Empty", "");
    std::string_view value;
    ASSERT_TRUE(record.Find("name", value));
    EXPECT_EQ(value, "Vega");
    ASSERT_TRUE(record.Find("object 1 kind", value));
    EXPECT_EQ(value, "Star");
    ASSERT_TRUE(record.Find("Empty", value));
    EXPECT_EQ(value, "");
    EXPECT_FALSE(record.Find("Object 1", value));
    EXPECT_FALSE(record.Find("", value));
    // Every field stays listed in the order added, the replaced one too.
    ASSERT_EQ(record.Size(), 4u);
    EXPECT_EQ(record.Name(0), "Name");
    EXPECT_EQ(record.Value(0), "Sol");
    EXPECT_EQ(record.Name(2), "NAME");
    EXPECT_EQ(record.Value(3), "");
    record.Clear();
    EXPECT_TRUE(record.Empty());
    EXPECT_FALSE(record.Find("Name", value));
}

TEST(Data_Record, Records_Of_Any_Size_In_Turn_Answer_Like_A_Fresh_Map) {
    // Large records grow the index; the small ones after must not see their
    // fields, and repeated names must not use up the index.
    TData_Record record;
    for (const int fields : {3, 5000, 1, 0, 200, 4000, 2}) {
        record.Clear();
        std::map<std::string, std::string> expected;
        for (int i = 0; i < fields; ++i) {
            // Every third name repeats an earlier one in another case.
            const int n = i % 3 == 2 ? i / 2 : i;
            const std::string name = (i % 2 ? "field " : "FIELD ") + std::to_string(n);
            const std::string value = std::to_string(fields) + "/" + std::to_string(i);
            record.Add(name, value);
            expected[Upper_Case_Text(name)] = value;
        }
        EXPECT_EQ(record.Empty(), fields == 0);
        std::string_view value;
        for (int n = 0; n < 5000; n += 7) {
            const std::string name = "Field " + std::to_string(n);
            const auto it = expected.find(Upper_Case_Text(name));
            ASSERT_EQ(record.Find(name, value), it != expected.end()) << fields << ' ' << name;
            if (it != expected.end()) {
                EXPECT_EQ(value, it->second) << fields << ' ' << name;
            }
        }
    }
}

} // namespace

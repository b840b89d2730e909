/*
 * Damage types live in a global table looked up by number, with the first entry serving as the
 * default. Each type answers percents by kind from its own lists: the first matching entry wins,
 * and an unlisted kind gives 100 percent with value 0.
 */
#include "rules/game/Datafile_DamageTypes.h"

#include "Rules_Table_Builders.h"

#include <gtest/gtest.h>

TEST(Damage_Types, Default_Type_And_Lookup_By_Number) {
    TRules_Tables_Guard tables;
    EXPECT_EQ(Get_Default_Damage_Type(), nullptr);
    EXPECT_EQ(Get_Damage_Type(0), nullptr);
    EXPECT_EQ(Get_Damage_Type(1), nullptr);
    TDamage_Type& normal = Add_Damage_Type("Normal");
    // Number 0 answers the default, and the rest count from 1. So Normal is 1, the null entry is 2
    // and Ion is 3, and 4 lies past the end.
    Damage_Types.Add(nullptr);
    TDamage_Type& ion = Add_Damage_Type("Ion");
    EXPECT_EQ(Get_Default_Damage_Type(), &normal);
    EXPECT_EQ(Get_Damage_Type(0), &normal);
    EXPECT_EQ(Get_Damage_Type(3), &ion);
    EXPECT_EQ(Get_Damage_Type(2), nullptr); // an empty entry
    EXPECT_EQ(Get_Damage_Type(4), nullptr);
}

TEST(Damage_Types, Percentages_By_Kind_First_Entry_Wins) {
    TDamage_Type type;
    type.Factor_A = 25.0f;
    type.Factor_B = 75.0f;
    type.Kind_Percents = {{3, 50.0f}, {1, 10.0f}, {3, 80.0f}};
    type.Table_A = {{4, 30, 60.0f}, {4, 99, 1.0f}};
    type.Table_B = {{2, 5, 0.0f}};
    EXPECT_EQ(type.Get_Factor_A(), 25.0f);
    EXPECT_EQ(type.Get_Factor_B(), 75.0f);
    EXPECT_EQ(type.Get_Percent_For_Kind(3), 50.0f);
    EXPECT_EQ(type.Get_Percent_For_Kind(1), 10.0f);
    EXPECT_EQ(type.Get_Percent_For_Kind(2), 100.0f);

    struct TCase {
        bool Table_B;
        uint16_t Kind;
        float Percent;
        int32_t Value;
    };
    // For kind 4 in table A, the entry (30, 60) comes first and wins over (99, 1).
    for (const TCase& c : {TCase{false, 4, 60.0f, 30}, TCase{false, 2, 100.0f, 0},
                           TCase{true, 2, 0.0f, 5}, TCase{true, 4, 100.0f, 0}}) {
        float percent = -1.0f;
        int32_t value = -1;
        if (c.Table_B)
            type.Get_Percent_And_Value_B(c.Kind, percent, value);
        else
            type.Get_Percent_And_Value_A(c.Kind, percent, value);
        EXPECT_EQ(percent, c.Percent) << c.Kind;
        EXPECT_EQ(value, c.Value) << c.Kind;
    }
}

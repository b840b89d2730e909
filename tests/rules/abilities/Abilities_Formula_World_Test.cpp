/*
 * Checks the formula built-ins that ask ability holders about types named by text. Call runs
 * built-in Id with the name as first argument and P2 as second, against the object slots in
 * Objects. Each test installs a fresh TAbilities_Formula_World and restores the previous world
 * afterwards. TObject_With_Holder exposes a TTest_Holder that records each query, and its own
 * empire is 6, so a test can tell which empire a query carried.
 */
#include "rules/abilities/Abilities_Formula_World.h"

#include "Ability_Test_Holder.h"
#include "Test_Rules_Galaxy.h"
#include "Test_Support.h"
#include "rules/formula/Datafile_Formula_Functions.h"

#include <gtest/gtest.h>

namespace {
// The holder is mutable so that the const Get_Ability_Holder can return a writable pointer to it.
class TObject_With_Holder : public TAbility_Holder_Object {
public:
    TAbilities_Base* Get_Ability_Holder() const override { return &Holder; }
    uint16_t Get_Ability_Empire() const override { return 6; }
    mutable TTest_Holder Holder;
};

class Abilities_Formula_World_Test : public ::testing::Test {
protected:
    // Set_Formula_World hands back the world it replaces, kept so TearDown can put it back.
    void SetUp() override { Previous = Set_Formula_World(std::make_unique<TAbilities_Formula_World>()); }
    void TearDown() override { Set_Formula_World(std::move(Previous)); }

    // The third argument is always 0; only the name and P2 vary.
    TFormula_Value Call(uint16_t Id, const std::string& Name, TFormula_Value P2 = TFormula_Value::Real(0)) {
        return Execute_Builtin_Function(Id, Objects, TFormula_Value::String(Name), P2,
                                        TFormula_Value::Real(0));
    }

    // Supplies the sample ability type names, so "research output" resolves to type 18.
    TSample_Game_Data Data; // ability type names
    std::unique_ptr<TFormula_World> Previous;
    TFormula_Object_Pointers Objects;
    TObject_With_Holder Object;
};
} // namespace

// Built-in 37 asks the holder in slot 1 whether the named type is present (1 or 0). Built-in 39
// asks the holder in slot 3, using the empire in slot 21.
TEST_F(Abilities_Formula_World_Test, HolderQuestionsOfTheLevelObjectAndTheFacility) {
    Object.Holder.Add(18, 1); // Research Output
    const std::string name = "research output";
    EXPECT_EQ(Call(37, name).Value_Long, 0); // nothing in slot 1 yet
    Objects.Set<TAbility_Holder_Object>(1, &Object, 0);
    EXPECT_EQ(Call(37, name).Value_Long, 1);
    EXPECT_EQ(Call(37, "Cloak Strength").Value_Long, 0);
    // Slot 3 has nothing yet, so the answer is 0 even though slot 1 holds the object.
    EXPECT_EQ(Call(39, name).Value_Long, 0); // the facility slot is empty
    TTest_Empire empire;
    empire.Number = 3;
    Objects.Set<TRules_Empire>(21, &empire, 0);
    Objects.Set<TAbility_Holder_Object>(3, &Object, 0);
    EXPECT_EQ(Call(39, name).Value_Long, 1);
    // The query carried empire 3 from slot 21, not the object's own empire 6.
    EXPECT_EQ(Object.Holder.Queries.back().Empire, 3);
}

TEST_F(Abilities_Formula_World_Test, DesignTotalsAndCountsForTheDesignsEmpire) {
    Object.Holder.Add(18, 1.5f, 10);
    Object.Holder.Add(18, 2.0f, 20);
    Objects.Set<TAbility_Holder_Object>(12, &Object, 0);
    EXPECT_EQ(Call(24, "Research Output", TFormula_Value::Long(1)).Value_Real, 3.5);
    EXPECT_EQ(Call(24, "Research Output", TFormula_Value::Long(2)).Value_Real, 30.0);
    EXPECT_EQ(Call(24, "Research Output", TFormula_Value::Long(3)).Value_Real, 0.0);
    EXPECT_EQ(Call(24, "No Such Type", TFormula_Value::Long(1)).Value_Real, 0.0);
    EXPECT_EQ(Call(25, "research output").Value_Long, 2);
    // Without an empire slot the query uses the object's own empire, 6.
    EXPECT_EQ(Object.Holder.Queries.back().Empire, 6);
}

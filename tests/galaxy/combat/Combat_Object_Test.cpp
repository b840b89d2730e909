// Damage effects on a combat object: capped values, the attacker's
// accumulation and the effect state with its draw object and sound.

#include "Test_Support.h"
#include "core/errors/Errors.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/combat/Combat_Object.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Effect 6 keeps Effect_A within 2500, 13 keeps Effect_B within 70, and 10 and 14 keep Effect_C
// and Effect_D within 20000; each adds to the value held before capping: 2500 - 500 = 2000, 19999
// + 2 = 20000.
TEST(Combat_Object, Effect_Values_Are_Capped) {
    TCombat_Object O;
    O.Apply_Special_Effect_6(3000);
    EXPECT_EQ(O.Effect_A, 2500);
    O.Apply_Special_Effect_6(-500);
    EXPECT_EQ(O.Effect_A, 2000);
    O.Apply_Special_Effect_13(80);
    EXPECT_EQ(O.Effect_B, 70);
    O.Apply_Special_Effect_10(15000);
    O.Apply_Special_Effect_10(15000);
    EXPECT_EQ(O.Effect_C, 20000.0f);
    O.Apply_Special_Effect_14(19999);
    EXPECT_EQ(O.Effect_D, 19999.0f);
    O.Apply_Special_Effect_14(2);
    EXPECT_EQ(O.Effect_D, 20000.0f);
    O.Entry_Values = {0.0f, 100.0f, 2400.0f};
    // Effect 7 adds 200 to entries 1 and 2; 2400 + 200 is capped at 2500.
    O.Apply_Special_Effect_7(200);
    EXPECT_EQ(O.Entry_Values[1], 300.0f);
    EXPECT_EQ(O.Entry_Values[2], 2500.0f);
    // INT32_MAX - 1 + 5 overflows before any cap applies and throws EInt_Overflow.
    O.Effect_A = INT32_MAX - 1;
    EXPECT_THROW(O.Apply_Special_Effect_6(5), EInt_Overflow);
    // Impulses add component by component into Motion.
    O.Add_Impulse({1, 2, 3});
    O.Add_Impulse({1, 0, -3});
    EXPECT_EQ(O.Motion, (std::array<float, 3>{2, 2, 0}));
}

// Records every attacker passed to Notify_Attacker together with the accumulation at that moment,
// so the test can see that notification comes before capping.
class TNotified_Object : public TCombat_Object {
public:
    std::vector<uint16_t> Notified;
    void Notify_Attacker(uint16_t Attacker) override {
        Notified.push_back(Attacker);
        // The notification sees the accumulation before it is capped.
        Seen.push_back(Attack_Accumulated);
    }
    std::vector<float> Seen;
};

TEST(Combat_Object, Attacks_Accumulate_Per_Attacker) {
    TNotified_Object O;
    O.Value = 55.0f;
    O.Apply_Special_Effect_8(1000, 3);
    EXPECT_EQ(O.Attack_Start_Value, 55.0f);
    O.Value = 10.0f;
    // Same attacker 3: 1000 + 19500 = 20500 is seen by the notification, then capped to 20000;
    // Attack_Start_Value stays 55 although Value is now 10.
    O.Apply_Special_Effect_8(19500, 3);
    EXPECT_EQ(O.Attack_Accumulated, 20000.0f);
    EXPECT_EQ(O.Seen.back(), 20500.0f);
    // A new attacker 4 restarts the accumulation at 700.
    O.Apply_Special_Effect_8(700, 4);
    EXPECT_EQ(O.Last_Attacker, 4);
    EXPECT_EQ(O.Attack_Accumulated, 700.0f);
    EXPECT_EQ(O.Attack_Start_Value, 55.0f); // kept from the first attacker
    EXPECT_EQ(O.Notified, (std::vector<uint16_t>{3, 3, 4}));
}

TEST(Combat_Object, Effect_State_Needs_Its_Draw_Object) {
    TSample_Game_Data Data;
    std::vector<std::pair<int32_t, TVector3>> Played;
    // The sound player is a global hook; it is cleared at the end together with the draw objects
    // so later tests do not call into this lambda.
    Combat_Sound_Player = [&](int32_t Effect, const TVector3& At) { Played.emplace_back(Effect, At); };
    TCombat_Object O;
    O.Size = 2.0;
    O.Position = {4.0, 0.0, 0.0};
    O.Start_Effect_State(2);
    EXPECT_EQ(O.Effect_State, 0); // no draw objects at all

    Combat_Draw_Objects = std::make_unique<TCombat_Draw_Objects>();
    for (const char* Name : {"Flash", "shock ring", "SHOCK RING"}) {
        auto D = std::make_unique<TCombat_Draw_Object>();
        D->Name = Name;
        Combat_Draw_Objects->Add(std::move(D));
    }
    ASSERT_FALSE(Main_Text(24, 21).empty());
    // The lookup returns a 1-based index and 0 for an unknown name; index 4 is past the three
    // entries and gives nullptr.
    EXPECT_EQ(Find_Combat_Draw_Object(Main_Text(24, 21)), 3);
    EXPECT_EQ(Find_Combat_Draw_Object("Nothing"), 0);
    EXPECT_EQ(Get_Combat_Draw_Object(4), nullptr);

    O.Start_Effect_State(2);
    EXPECT_EQ(O.Effect_State, 2);
    EXPECT_EQ(O.Draw_Object_Index, 3);
    // Size 2.0 gives an effect radius of 10.0.
    EXPECT_EQ(O.Effect_Radius, 10.0f);
    // A state already set stays as it is.
    O.Start_Effect_State(1);
    EXPECT_EQ(O.Effect_State, 2);
    EXPECT_EQ(O.Effect_Radius, 10.0f);
    // Three starts were made and two sounds played, both effect 22; the last was played at the
    // object's position (4, 0, 0).
    ASSERT_EQ(Played.size(), 2u);
    EXPECT_EQ(Played[0].first, 22);
    EXPECT_EQ(Played[1].first, 22);
    EXPECT_EQ(Played[1].second, Make_D3DVector(4, 0, 0));

    Combat_Draw_Objects.reset();
    Combat_Sound_Player = nullptr;
}

} // namespace

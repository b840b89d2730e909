// Political standing between empires and alliances: the status tables, the
// contact rules and the treaty question with its order of precedence.

#include "galaxy/empire/Empire_List.h"
#include "galaxy/politics/Alliance_List.h"
#include "galaxy/politics/Political_Status.h"

#include <gtest/gtest.h>

namespace {

// Empires 1..3 (1 and 2 in alliance 1, 3 in alliance 2) and alliances 1, 2.
class Political_Status_Test : public ::testing::Test {
protected:
    Political_Status_Test() {
        Main_Empire_List = std::make_unique<TEmpire_List>();
        Alliance_List = std::make_unique<TAlliance_List>();
        const uint16_t Alliance_Of[] = {0, 1, 1, 2};
        for (uint16_t E = 1; E <= 3; ++E) {
            auto Empire = std::make_unique<TEmpire>();
            Empire->Number = E;
            Empire->Alliance_Number = Alliance_Of[E];
            Main_Empire_List->Set_Empire(std::move(Empire));
        }
        for (uint16_t A = 1; A <= 2; ++A) {
            auto Alliance = std::make_unique<TAlliance>();
            Alliance->Number = A;
            Alliance_List->Set_Alliance(std::move(Alliance));
        }
    }
    ~Political_Status_Test() override {
        Main_Empire_List.reset();
        Alliance_List.reset();
    }

    static TEmpire& Empire(int E) { return *Main_Empire_List->Get_Empire(E); }
    static TAlliance& Alliance(int A) { return *Alliance_List->Get_Alliance(A); }
    // Puts a treaty with one element on Status toward (Kind, Index).
    static void Sign(TPolitical_Status& Status, uint8_t Kind, int32_t Index, TTreaty_Party A,
                     TTreaty_Party B, int Pair, uint8_t Setting) {
        TPolitical_Status_Record& R = *Status.Get_Record(Kind, Index);
        R.Status = Status_Treaty;
        R.Treaty = std::make_unique<TTreaty_Elements>();
        R.Treaty->Party_A = A;
        R.Treaty->Party_B = B;
        R.Treaty->Pair(Pair) = {true, Setting};
    }
};

TEST_F(Political_Status_Test, Tables_Follow_The_Lists_And_Only_Grow) {
    TPolitical_Status& S = Empire(1).Political_Status;
    EXPECT_EQ(S.Get_Owner_Kind(), Party_Empire);
    EXPECT_EQ(S.Get_Owner_Index(), 1);
    EXPECT_EQ(Alliance(2).Political_Status.Get_Owner_Kind(), Party_Alliance);
    EXPECT_EQ(TPolitical_Status().Get_Owner_Kind(), 0);

    EXPECT_EQ(S.Get_Empire_Count(), 0);
    EXPECT_TRUE(S.Ensure_Target(Party_Alliance, 2));
    EXPECT_EQ(S.Get_Empire_Count(), 3);
    EXPECT_EQ(S.Get_Alliance_Count(), 2);
    const TPolitical_Status_Record& R = *S.Get_Record(Party_Empire, 3);
    EXPECT_EQ(R.Kind, Party_Empire);
    EXPECT_EQ(R.Index, 3);
    EXPECT_EQ(R.Status, Status_Initial);
    EXPECT_FALSE(S.Ensure_Target(Party_Empire, 4));
    EXPECT_FALSE(S.Ensure_Target(Party_Empire, 0));
    EXPECT_FALSE(S.Ensure_Target(7, 1));

    // A table larger than the list is not cut back to it.
    S.Set_Empire_Count(5);
    EXPECT_TRUE(S.Ensure_Target(Party_Empire, 5));
    EXPECT_EQ(S.Get_Empire_Count(), 5);
    S.Set_Empire_Count(2);
    EXPECT_EQ(S.Get_Empire_Count(), 2);

    // Without the lists an unknown target stays unknown; known ones answer.
    Alliance_List.reset();
    EXPECT_TRUE(S.Ensure_Target(Party_Empire, 2));
    EXPECT_FALSE(S.Ensure_Target(Party_Empire, 3));
}

TEST_F(Political_Status_Test, Make_Contact_With_And_Without_Force) {
    TPolitical_Status& S = Empire(1).Political_Status;
    S.Make_Contact(Party_Empire, 3, false);
    EXPECT_EQ(S.Get_Record(Party_Empire, 3)->Status, Status_Contact);

    Sign(S, Party_Empire, 3, {Party_Empire, 1}, {Party_Empire, 3}, 7, 3);
    S.Get_Record(Party_Empire, 3)->Counter = 40;
    S.Make_Contact(Party_Empire, 3, false);
    EXPECT_TRUE(S.Has_Treaty(Party_Empire, 3));
    EXPECT_EQ(S.Get_Status_Counter(Party_Empire, 3), 40);
    EXPECT_NE(S.Get_Record(Party_Empire, 3)->Treaty, nullptr);

    S.Make_Contact(Party_Empire, 3, true);
    const TPolitical_Status_Record& R = *S.Get_Record(Party_Empire, 3);
    EXPECT_EQ(R.Status, Status_Contact);
    EXPECT_EQ(R.Counter, 0);
    EXPECT_EQ(R.Treaty, nullptr);

    S.Make_Contact(Party_Alliance, 9, true); // no such alliance: nothing
    EXPECT_EQ(S.Get_Alliance_Count(), 2);
}

TEST_F(Political_Status_Test, Standing_Questions) {
    TPolitical_Status& S = Empire(1).Political_Status;
    // Empire 2 shares alliance 1, empire 3 does not.
    EXPECT_FALSE(S.Is_Without_Treaty(Party_Empire, 2));
    EXPECT_TRUE(S.Is_Without_Treaty(Party_Empire, 3));
    EXPECT_FALSE(S.Is_Without_Treaty(Party_Empire, 0));
    EXPECT_TRUE(S.Has_Treaty_Or_Same_Alliance(Party_Empire, 2));
    EXPECT_FALSE(S.Has_Treaty_Or_Same_Alliance(Party_Empire, 3));
    S.Get_Record(Party_Empire, 3)->Status = Status_Further;
    EXPECT_TRUE(S.Is_Without_Treaty(Party_Empire, 3));
    S.Get_Record(Party_Empire, 3)->Status = Status_Treaty;
    EXPECT_FALSE(S.Is_Without_Treaty(Party_Empire, 3));
    EXPECT_TRUE(S.Has_Treaty_Or_Same_Alliance(Party_Empire, 3));
    // An alliance's status knows no shared alliance.
    EXPECT_FALSE(Alliance(1).Political_Status.Has_Treaty_Or_Same_Alliance(Party_Empire, 2));

    EXPECT_TRUE(S.Is_Initial_Status(Party_Alliance, 2));
    S.Make_Contact(Party_Alliance, 2, false);
    EXPECT_FALSE(S.Is_Initial_Status(Party_Alliance, 2));
    S.Make_Contact(Party_Empire, 2, false);
    EXPECT_FALSE(S.Is_Initial_Status(Party_Empire, 2));
    Empire(2).Status_Flag = true; // an empire that left counts as never met
    EXPECT_TRUE(S.Is_Initial_Status(Party_Empire, 2));
    EXPECT_EQ(S.Get_Status_Counter(3, 1), 0);
}

TEST_F(Political_Status_Test, Check_Treaty_Precedence) {
    TPolitical_Status& S = Empire(1).Political_Status;
    uint8_t Changed = 9;
    // Nothing decides: the default, unchanged.
    EXPECT_FALSE(S.Check_Treaty(1, 3, Changed, false, false));
    EXPECT_EQ(Changed, 0);

    // The shared alliance's rules (empires 1 and 2 in alliance 1): the
    // alliance decides by its rules, and to the member that is the
    // alliance's answer.
    Alliance(1).Rules.Pair(9).Enabled = true;
    EXPECT_TRUE(Alliance(1).Political_Status.Check_Treaty(1, 2, Changed, false, false));
    EXPECT_EQ(Changed, 2);
    EXPECT_TRUE(S.Check_Treaty(1, 2, Changed, false, false));
    EXPECT_EQ(Changed, 1);
    EXPECT_FALSE(S.Check_Treaty(1, 3, Changed, false, false));

    // A treaty of the own alliance with empire 3.
    Sign(Alliance(1).Political_Status, Party_Empire, 3, {Party_Empire, 3}, {Party_Alliance, 1}, 7,
         1);
    EXPECT_TRUE(S.Check_Treaty(1, 3, Changed, false, false));
    EXPECT_EQ(Changed, 1);

    // Empire 1's treaty with empire 3's alliance comes before its own alliance's.
    Sign(S, Party_Alliance, 2, {Party_Empire, 1}, {Party_Alliance, 2}, 16, 3);
    EXPECT_FALSE(S.Check_Treaty(7, 3, Changed, true, false));
    EXPECT_EQ(Changed, 1);

    // The empire's own treaty with empire 3 comes first of all.
    Sign(S, Party_Empire, 3, {Party_Empire, 1}, {Party_Empire, 3}, 12, 4);
    EXPECT_TRUE(S.Check_Treaty_3(3, true, Changed)); // 3 is party B
    EXPECT_EQ(Changed, 1);
    S.Get_Record(Party_Empire, 3)->Treaty->Pair(2) = {true, 1};
    EXPECT_TRUE(S.Check_Treaty_5(3, false, Changed));
    EXPECT_FALSE(S.Check_Treaty_5(3, true, Changed));
    EXPECT_EQ(Changed, 0);
}

TEST_F(Political_Status_Test, Check_Treaty_Without_Target_Record) {
    // Empire 2 shares alliance 1 with empire 1 until its record is gone: then
    // its alliance counts as 0 and the alliance's rules no longer apply.
    Alliance(1).Rules.Pair(9).Enabled = true;
    uint8_t Changed = 0;
    EXPECT_TRUE(Empire(1).Political_Status.Check_Treaty(1, 2, Changed, false, false));
    auto Replacement = std::make_unique<TEmpire_List>();
    for (uint16_t E : {1, 3}) {
        auto Kept = std::make_unique<TEmpire>();
        Kept->Number = E;
        Kept->Alliance_Number = Empire(E).Alliance_Number;
        Replacement->Set_Empire(std::move(Kept));
    }
    Main_Empire_List = std::move(Replacement);
    EXPECT_FALSE(Empire(1).Political_Status.Check_Treaty(1, 2, Changed, false, false));
    EXPECT_EQ(Changed, 0);
}

} // namespace

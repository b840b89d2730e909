// The event log: growth, ids, stamping and owned message copies.

#include "core/errors/Errors.h"
#include "core/game/Global.h"
#include "galaxy/politics/Event_Log.h"

#include <gtest/gtest.h>

namespace {

// Capacity grows to count + 50 only when the log is full. It goes from 0 to 51 on the first add,
// stays 51 through 51 entries, and becomes 102 on the 52nd.
TEST(Event_Log, Capacity_Grows_By_Fifty_Past_The_Count) {
    TEvent_Log Log;
    EXPECT_EQ(Log.Capacity(), 0);
    TLog_Entry Entry;
    Log.Add(Entry);
    EXPECT_EQ(Log.Capacity(), 51);
    for (int K = 2; K <= 51; ++K) Log.Add(Entry);
    EXPECT_EQ(Log.Capacity(), 51);
    Log.Add(Entry);
    EXPECT_EQ(Log.Count(), 52);
    EXPECT_EQ(Log.Capacity(), 102);
    // IDs start at 1 and follow the order of adds, and Get_Entry answers nullptr outside 1..Count.
    EXPECT_EQ(Log.Get_Entry(52)->ID, 52);
    EXPECT_EQ(Log.Get_Entry(53), nullptr);
    EXPECT_EQ(Log.Get_Entry(0), nullptr);
    // Set_Count rejects a negative count with ERange_Error. At INT32_MAX - 10 the count plus 50
    // would pass INT32_MAX, and the call throws EInt_Overflow.
    EXPECT_THROW(Log.Set_Count(-1), ERange_Error);
    EXPECT_THROW(Log.Set_Count(INT32_MAX - 10), EInt_Overflow);
}

// IDs wrap after 1999999999 back to 1. Moving Last_ID back to 1999999999 makes the next wrap skip
// 1 and 2, which are taken, and return 3.
TEST(Event_Log, Ids_Wrap_And_Skip_Ids_In_Use) {
    TEvent_Log Log;
    TLog_Entry Entry;
    Log.Last_ID = 1999999998;
    EXPECT_EQ(Log.Add(Entry), 1999999999);
    EXPECT_EQ(Log.Add(Entry), 1);
    Log.Add(Entry);
    Log.Last_ID = 1999999999;
    // 1 and 2 are taken by now.
    EXPECT_EQ(Log.Add(Entry), 3);
    Log.Last_ID = INT32_MAX;
    // At INT32_MAX there is no next ID, and Next_Free_ID throws instead of wrapping.
    EXPECT_THROW(Log.Next_Free_ID(), EInt_Overflow);
}

// Current_Turn and Player_Empire_Number are globals, saved first and restored at the end so other
// tests keep their values.
TEST(Event_Log, Add_Event_Stamps_Turn_And_Player) {
    const int32_t Saved_Turn = Current_Turn;
    const uint16_t Saved_Player = Player_Empire_Number;
    Current_Turn = 17;
    Player_Empire_Number = 4;
    TEvent_Log Log;
    TEvent_Values Values;
    Values.Empire = 2;
    Values.System = 5;
    Values.Sector = 101102;
    Values.Title = "Title";
    Values.Text = "Text";
    Values.Icon = 1;
    Values.Icon_2 = 2;
    Values.Number = 3;
    Values.Code = 42;
    Values.Kind = 2;
    Values.Category = 5;
    // Add_Event copies every field of Values and stamps the turn and player empire from those
    // globals.
    const int32_t ID = Log.Add_Event(Values);
    const TLog_Entry& E = *Log.Get_Entry(1);
    EXPECT_EQ(E.ID, ID);
    EXPECT_EQ(E.Turn, 17);
    EXPECT_EQ(E.Player_Empire, 4);
    EXPECT_EQ(E.Empire, 2);
    EXPECT_EQ(E.System, 5);
    EXPECT_EQ(E.Sector, 101102);
    EXPECT_EQ(E.Title, "Title");
    EXPECT_EQ(E.Text, "Text");
    EXPECT_EQ(E.Icon, 1);
    EXPECT_EQ(E.Icon_2, 2);
    EXPECT_EQ(E.Number, 3);
    EXPECT_EQ(E.Code, 42);
    EXPECT_EQ(E.Kind, 2);
    EXPECT_EQ(E.Category, 5);

    // With Suppress_Player_Empire set, the player empire is stored as 0. The flag is cleared again
    // before the test ends.
    Suppress_Player_Empire = true;
    Log.Add_Event(Values);
    EXPECT_EQ(Log.Get_Entry(2)->Player_Empire, 0);
    Suppress_Player_Empire = false;
    Current_Turn = Saved_Turn;
    Player_Empire_Number = Saved_Player;
}

// Add stores deep copies, so changing the source's politics strings and clearing its combat
// entries afterwards leaves the stored entry as it was.
TEST(Event_Log, Entries_Own_Copies_Of_Their_Messages) {
    TLog_Entry Source;
    Source.ID = 8;
    Source.Code_2 = 6;
    Source.Politics = std::make_unique<TPolitics_Message_Values>();
    Source.Politics->Package_1.Set_Count(2);
    Source.Politics->Package_1.Strings[2] = "offer";
    Source.Politics->Treaty.Party_A = {Party_Empire, 3};
    Source.Combat = std::make_unique<TCombat_Message_Values>();
    Source.Combat->Add_Entry().Text_3 = "hit";

    TEvent_Log Log;
    const int32_t ID = Log.Add(Source);
    Source.Politics->Package_1.Strings[2] = "changed";
    Source.Combat->Clear_Entries();
    const TLog_Entry& Stored = *Log.Get_Entry(1);
    EXPECT_EQ(Stored.ID, ID);
    EXPECT_EQ(Stored.Code_2, 6);
    ASSERT_NE(Stored.Politics, nullptr);
    EXPECT_EQ(Stored.Politics->Package_1.Count, 2);
    EXPECT_EQ(Stored.Politics->Package_1.Strings[2], "offer");
    EXPECT_EQ(Stored.Politics->Treaty.Party_A, (TTreaty_Party{Party_Empire, 3}));
    ASSERT_NE(Stored.Combat, nullptr);
    EXPECT_EQ(Stored.Combat->Entry_Count(), 1);
    EXPECT_EQ(Stored.Combat->Entry(1).Text_3, "hit");

    // Assign keeps the source's id unless given one; messages the source
    // lacks are dropped.
    TLog_Entry Copy;
    Copy.Combat = std::make_unique<TCombat_Message_Values>();
    TLog_Entry Plain;
    Plain.ID = 11;
    // Given ID 0, Assign keeps 11 from the source. The copy's Combat is dropped because Plain has
    // none.
    Copy.Assign(Plain, 0);
    EXPECT_EQ(Copy.ID, 11);
    EXPECT_EQ(Copy.Combat, nullptr);
    // Combat entries are indexed from 1, so 2 is past the single stored entry and throws.
    EXPECT_THROW(Stored.Combat->Entry(2), ERange_Error);
}

} // namespace

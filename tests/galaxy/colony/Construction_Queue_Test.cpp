// The construction queue: ids, adding, copying, emptying, the facility
// counts and the saved record with its older form.

#include "Galaxy_Test_World.h"
#include "core/errors/Errors.h"
#include "core/stream/Io.h"
#include "galaxy/colony/Construction_Queue.h"
#include "rules/abilities/Abilities_Inherent.h"
#include "rules/formula/Datafile_Formula_List.h"
#include "rules/game/Datafile_Facility.h"

#include <gtest/gtest.h>

namespace {

// Every field gets a distinct value: Second_Quantity is one more than Quantity, First_Word is 7,
// and amounts 1 to 3 are set. This lets the byte test tell the fields apart; Amount[0] is not
// written to the record.
TConstruction_Queue_Item Facility_Item(int32_t Index, uint16_t Quantity, int32_t ID = 0) {
    TConstruction_Queue_Item Item;
    Item.ID = ID;
    Item.Kind = Queue_Kind_Facility;
    Item.Item_Index = Index;
    Item.Quantity = Quantity;
    Item.Second_Quantity = static_cast<uint16_t>(Quantity + 1);
    Item.First_Word = 7;
    Item.Amounts.Amount = {0, 100, -200, 300};
    return Item;
}

// Queue items are indexed from 1 to Count.
std::vector<int32_t> Ids(const TConstruction_Queue& Queue) {
    std::vector<int32_t> Result;
    for (int32_t K = 1; K <= Queue.Count(); ++K) Result.push_back(Queue.Get_Item(K)->ID);
    return Result;
}

std::vector<uint8_t> Saved(const TConstruction_Queue& Queue) {
    TValue_Writer W;
    EXPECT_TRUE(Queue.Save(W));
    return W.Bytes();
}

TEST(Construction_Queue_Test, Adding_Keeps_The_Given_Id_And_Hands_Back_The_Drawn_One) {
    TConstruction_Queue Queue;
    TConstruction_Queue_Item Item = Facility_Item(1, 2);
    // Add writes a newly drawn id back into Item, but the stored copy keeps the id Item had
    // before.
    Queue.Add(Item);
    // The stored copy keeps the id the item had (0); the item learns id 1.
    EXPECT_EQ(Queue.Get_Item(1)->ID, 0);
    EXPECT_EQ(Item.ID, 1);
    EXPECT_EQ(Queue.Get_Item(1)->Second_Quantity, 3);
    EXPECT_EQ(Queue.Get_Item(0), nullptr);
    EXPECT_EQ(Queue.Get_Item(2), nullptr);

    struct TCase {
        int32_t Last_ID;
        std::vector<int32_t> Held;
        int32_t Next;
    };
    // Next_Free_ID adds 1 to Last_ID, wraps to 1 after 1999999999 and skips ids already held. From
    // 1999999999 with 1 and 2 held it lands on 3; from 4 with 5, 6 and 8 held it lands on 7. The
    // result is also stored in Last_ID.
    const TCase Cases[] = {
        {0, {}, 1},
        {1999999998, {}, 1999999999},
        {1999999999, {}, 1},
        {1999999999, {1, 2}, 3},
        {4, {5, 6, 8}, 7},
    };
    for (const TCase& C : Cases) {
        TConstruction_Queue Q;
        for (int32_t ID : C.Held) {
            TConstruction_Queue_Item I = Facility_Item(1, 1, ID);
            Q.Add(I);
        }
        Q.Last_ID = C.Last_ID;
        EXPECT_EQ(Q.Next_Free_ID(), C.Next) << C.Last_ID;
        EXPECT_EQ(Q.Last_ID, C.Next);
    }
    TConstruction_Queue Top;
    // At the largest int32_t, the step up throws EInt_Overflow rather than wrapping.
    Top.Last_ID = 2147483647;
    EXPECT_THROW(Top.Next_Free_ID(), EInt_Overflow);
}

TEST(Construction_Queue_Test, Clear_Keeps_Second_Switch_And_First_Number_Reset_Does_Not) {
    // Clear and Reset both empty the items, clear First_Switch, Third_Switch and Second_Number,
    // and keep Last_ID. Only Reset also clears Second_Switch and First_Number.
    for (bool Full : {false, true}) {
        TConstruction_Queue Queue;
        TConstruction_Queue_Item Item = Facility_Item(1, 1);
        Queue.Add(Item);
        Queue.First_Switch = Queue.Second_Switch = Queue.Third_Switch = true;
        Queue.First_Number = 4;
        Queue.Second_Number = 5;
        Queue.Last_ID = 9;
        if (Full)
            Queue.Reset();
        else
            Queue.Clear();
        EXPECT_EQ(Queue.Count(), 0);
        EXPECT_FALSE(Queue.First_Switch);
        EXPECT_FALSE(Queue.Third_Switch);
        EXPECT_EQ(Queue.Second_Number, 0);
        EXPECT_EQ(Queue.Second_Switch, !Full);
        EXPECT_EQ(Queue.First_Number, Full ? 0 : 4);
        EXPECT_EQ(Queue.Last_ID, 9);
    }
}

TEST(Construction_Queue_Test, Copies_Draw_Fresh_Ids_And_Leave_The_Source_Alone) {
    TConstruction_Queue Source;
    for (int32_t ID : {10, 20}) {
        TConstruction_Queue_Item Item = Facility_Item(2, 3, ID);
        Source.Add(Item);
    }
    // With Last_ID at 20, the two ids drawn while copying are 21 and 22.
    Source.Last_ID = 20;
    Source.Second_Switch = true;
    Source.First_Number = 6;
    Source.Third_Switch = true;

    for (bool Keep : {false, true}) {
        TConstruction_Queue Copy;
        Copy.First_Number = 1;
        // Assign copies the items and Third_Switch. Second_Switch and First_Number come across
        // only when Keep is true; otherwise Copy keeps its own First_Number of 1.
        Copy.Assign(Source, Keep);
        EXPECT_EQ(Ids(Source), (std::vector<int32_t>{10, 20}));
        // Each copy keeps the id of the item it was made from; the drawn
        // ids (21, 22) went to the temporary items.
        EXPECT_EQ(Ids(Copy), (std::vector<int32_t>{10, 20}));
        EXPECT_EQ(Copy.Last_ID, 22);
        EXPECT_TRUE(Copy.Third_Switch);
        EXPECT_EQ(Copy.Second_Switch, Keep);
        EXPECT_EQ(Copy.First_Number, Keep ? 6 : 1);
        EXPECT_EQ(Copy.Get_Item(2)->Amounts.Amount[2], -200);
    }
}

TEST(Construction_Queue_Test, Counts_Sum_Quantities_Of_Facilities_By_Name_Or_Ability) {
    TGalaxy_Test_World World;
    // The count functions read the global Facilities and Formula_List, which are emptied at the
    // end of the test.
    Formula_List = std::make_unique<TFormula_List>();
    auto Mine = std::make_unique<TFacility>();
    Mine->Name = "Mine";
    Give_Ability(*Mine->Abilities, 90, "1");
    Facilities.Add(std::move(Mine));
    auto Farm = std::make_unique<TFacility>();
    Farm->Name = "Farm";
    Facilities.Add(std::move(Farm));

    TConstruction_Queue Queue;
    // Index 1 is Mine, index 2 is Farm, and index 3 names no facility. Mine counts 2 + 4 = 6 and
    // Farm counts 5. The kind-2 item of index 1, with quantity 50, is left out, and names match
    // regardless of case.
    for (auto [Index, Quantity] : {std::pair{1, 2}, {2, 5}, {1, 4}, {3, 100}}) {
        TConstruction_Queue_Item Item = Facility_Item(Index, static_cast<uint16_t>(Quantity));
        Queue.Add(Item);
    }
    TConstruction_Queue_Item Other = Facility_Item(1, 50);
    Other.Kind = 2; // not a facility
    Queue.Add(Other);

    EXPECT_EQ(Queue.Count_Facilities_Named("MINE"), 6);
    EXPECT_EQ(Queue.Count_Facilities_Named("farm"), 5);
    EXPECT_EQ(Queue.Count_Facilities_Named("Nothing"), 0);
    EXPECT_EQ(Queue.Count_Facilities_With_Ability(90, 1), 6);
    EXPECT_EQ(Queue.Count_Facilities_With_Ability(91, 1), 0);
    Facilities.Clear();
    Formula_List.reset();
}

TEST(Construction_Queue_Test, Record_Bytes_And_The_Form_Before_1_06) {
    TConstruction_Queue Queue;
    TConstruction_Queue_Item Item = Facility_Item(4, 2, 33);
    Queue.Add(Item);
    Queue.Second_Switch = true;
    Queue.First_Number = 1;
    Queue.Second_Number = 2;
    Queue.Last_ID = 40;

    // Record layout: a word with the item count, the three switches, Second_Number before
    // First_Number, then Last_ID. Each item follows as id, kind byte, index, First_Word, Quantity,
    // Second_Quantity and amounts 1 to 3.
    TValue_Writer Expected;
    Write_Word(Expected, 1);
    Write_Boolean(Expected, false);
    Write_Boolean(Expected, true);
    Write_Boolean(Expected, false);
    Write_Byte(Expected, 2); // second number first
    Write_Byte(Expected, 1);
    Write_LongInt(Expected, 40);
    Write_LongInt(Expected, 33);
    Write_Byte(Expected, 1);
    Write_LongInt(Expected, 4);
    Write_Word(Expected, 7);
    Write_Word(Expected, 2);
    Write_Word(Expected, 3);
    for (int32_t Amount : {100, -200, 300}) Write_LongInt(Expected, Amount);
    const std::vector<uint8_t> Bytes = Saved(Queue);
    EXPECT_EQ(Bytes, Expected.Bytes());

    // Loading this one-item record raises the global Load_Counter by 3.
    const int32_t Counter = Load_Counter;
    // Load_Version selects the record form. Read as 1.57, the bytes must load completely and save
    // back unchanged.
    Load_Version = "1.57";
    TConstruction_Queue Back;
    TValue_Reader R(Bytes);
    EXPECT_TRUE(Back.Load(R));
    EXPECT_TRUE(R.At_End());
    EXPECT_EQ(Load_Counter, Counter + 3);
    EXPECT_EQ(Saved(Back), Bytes);

    // Before 1.06 an item has no second quantity: it is the quantity.
    TValue_Writer Old;
    Write_Word(Old, 1);
    for (int I = 0; I < 3; ++I) Write_Boolean(Old, false);
    Write_Byte(Old, 0);
    Write_Byte(Old, 0);
    Write_LongInt(Old, 5);
    Write_LongInt(Old, 5);
    Write_Byte(Old, 1);
    Write_LongInt(Old, 2);
    // The old form has no Second_Quantity word, so 9 here is the quantity; the load copies it into
    // Second_Quantity as well. The load also replaces the item Back already held.
    Write_Word(Old, 0);
    Write_Word(Old, 9);
    for (int32_t Amount : {1, 2, 3}) Write_LongInt(Old, Amount);
    Load_Version = "1.05";
    TValue_Reader Old_Reader(Old.Bytes());
    EXPECT_TRUE(Back.Load(Old_Reader));
    EXPECT_TRUE(Old_Reader.At_End());
    ASSERT_EQ(Back.Count(), 1);
    EXPECT_EQ(Back.Get_Item(1)->Second_Quantity, 9);
    EXPECT_EQ(Back.Get_Item(1)->ID, 5);
    // Load_Version is a global, so it is cleared to keep later tests on the default form.
    Load_Version.clear();
}

TEST(Construction_Queue_Test, A_Short_Record_Leaves_The_Queue_As_It_Was) {
    TConstruction_Queue Queue;
    for (uint16_t Quantity : {1, 2}) {
        TConstruction_Queue_Item Item = Facility_Item(1, Quantity, Quantity);
        Queue.Add(Item);
    }
    Queue.Last_ID = 2;
    const std::vector<uint8_t> Bytes = Saved(Queue);
    Load_Version = "1.57";
    // Each shorter prefix of the record must throw, including the empty one, and must leave Back
    // holding only its earlier item with id 77.
    for (size_t N = 0; N < Bytes.size(); ++N) {
        TConstruction_Queue Back;
        TConstruction_Queue_Item Item = Facility_Item(3, 8, 77);
        Back.Add(Item);
        TValue_Reader R(std::vector<uint8_t>(Bytes.begin(), Bytes.begin() + static_cast<long>(N)));
        EXPECT_ANY_THROW(Back.Load(R)) << N;
        ASSERT_EQ(Back.Count(), 1) << N;
        EXPECT_EQ(Back.Get_Item(1)->ID, 77);
    }
    Load_Version.clear();
}

} // namespace

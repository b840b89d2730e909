// The space-object list: ids and their wrap, stored copies, finding by id,
// gathering one system's objects, and the saved list.

#include "Galaxy_Test_World.h"
#include "core/stream/Encrypt.h"
#include "core/stream/Io.h"
#include "galaxy/objects/SpaceLst.h"
#include "galaxy/objects/SpaceObject_Asteroids.h"
#include "galaxy/objects/SpaceObject_Planet.h"
#include "galaxy/objects/SpaceObject_Star.h"
#include "galaxy/objects/SpaceObject_Storm.h"
#include "galaxy/objects/SpaceObject_WarpPoint.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Each test builds its own test world and scrambler guard, so objects added to the list in one
// test are not seen by the next. Members initialise in declaration order, so World exists before
// List binds.
class Space_List_Test : public ::testing::Test {
protected:
    TGalaxy_Test_World World;
    TEncrypt_State_Guard Scrambler;
    // List binds to the object behind the global Space_Object_List pointer when the fixture is
    // constructed, so every Add in a test goes into that shared list.
    TSpace_Object_List& List = *Space_Object_List;

    // Builds a Type_Star star and places it at Loc(1, 1) of the given system with the location
    // applied. It then returns the id that List.Add gave the stored copy, so callers can track ids
    // in add order.
    int32_t Add_Star(int32_t System = 1, const std::string& Name = "S") {
        TStar Star;
        Star.Set_Up_Star_From_Map(Type_Star, Name);
        Star.Set_Location(System, Loc(1, 1), true);
        return List.Add(Star, true, true);
    }
};

TEST_F(Space_List_Test, Ids_Run_In_Call_Order_And_Copies_Are_Stored) {
    TStar Star;
    Star.Set_Up_Star_From_Map(Type_Star, "Twice");
    Star.System_Number = 1;
    Star.Sector = Loc(1, 0);
    // On an empty list the first id handed out is 1.
    EXPECT_EQ(List.Add(Star, true, true), 1);
    // Adding the same object again stores a second, separate copy with the next id. The third
    // argument false leaves the location unapplied, which the last check shows as a zero position.
    EXPECT_EQ(List.Add(Star, true, false), 2); // the same object twice: two copies
    for (int K = 3; K <= 5; ++K) EXPECT_EQ(Add_Star(), K);
    ASSERT_EQ(List.Count(), 5);
    // Get_Object is indexed from 1 to Count, and here each index equals the id because ids were
    // handed out in order.
    for (int32_t I = 1; I <= 5; ++I) EXPECT_EQ(List.Get_Object(I)->ID, I);
    // The list holds its own copy, not the caller's object, and the source keeps ID 0 because only
    // the copy takes the new id.
    EXPECT_NE(List.Get_Object(1), &Star);
    EXPECT_EQ(Star.ID, 0);
    EXPECT_EQ(List.Get_Object(1)->Get_Name(), "Twice");
    // Applying the location gives the copy its position; without it, none.
    EXPECT_EQ(List.Get_Object(1)->Position, (TVector3{15, 10, 0}));
    EXPECT_EQ(List.Get_Object(2)->Position, TVector3{});
}

TEST_F(Space_List_Test, Find_By_Id) {
    // An empty list answers a lookup with nullptr.
    EXPECT_EQ(List.Find_By_ID(1), nullptr);
    for (int K = 1; K <= 5; ++K) Add_Star(1, "S" + std::to_string(K));
    EXPECT_EQ(List.Find_By_ID(3)->Get_Name(), "S3");
    EXPECT_EQ(List.Find_By_ID(1)->Get_Name(), "S1");
    EXPECT_EQ(List.Find_By_ID(5)->Get_Name(), "S5");
    // Ids 0 and 6 were never handed out, so neither is found.
    EXPECT_EQ(List.Find_By_ID(0), nullptr);
    EXPECT_EQ(List.Find_By_ID(6), nullptr);
}

TEST_F(Space_List_Test, Ids_Wrap_To_The_First_Free_One) {
    // With the last id at Limit-2, the next id is Limit-1. The add after that wraps round to 1,
    // and that object sits at index 1, ahead of the larger id, so the list stays in id order.
    List.Set_Last_ID(Space_Object_ID_Limit - 2);
    EXPECT_EQ(Add_Star(), Space_Object_ID_Limit - 1);
    EXPECT_EQ(Add_Star(), 1); // wrapped, stored before the larger id
    EXPECT_EQ(List.Get_Object(1)->ID, 1);
    // Forcing another wrap: id 1 is taken, so 2 is chosen. It is stored between 1 and Limit-1,
    // which pushes Limit-1 from index 2 to index 3.
    List.Set_Last_ID(Space_Object_ID_Limit - 1);
    EXPECT_EQ(Add_Star(), 2); // 1 is taken
    EXPECT_EQ(List.Find_By_ID(2), List.Get_Object(2));
    EXPECT_EQ(List.Find_By_ID(Space_Object_ID_Limit - 1), List.Get_Object(3));
}

TEST_F(Space_List_Test, Collect_System_Objects_Grows_But_Never_Shrinks) {
    // K = 0, 5, 10, 15, 20 go to system 2 (ids 1, 6, 11, 16, 21). The other 20 stars go to system
    // 1, so id 2 is system 1's first and id 25 its last.
    for (int K = 0; K < 25; ++K) Add_Star(K % 5 == 0 ? 2 : 1);
    // Found is read from index 1 upward. Count 20 grows Capacity from 2 to 22, and the vector
    // grows to Capacity + 1 = 23 slots.
    std::vector<TSpace_Object*> Found(3, nullptr);
    int32_t Count = -1, Capacity = 2;
    List.Collect_System_Objects(Count, Capacity, 1, Found);
    EXPECT_EQ(Count, 20);
    EXPECT_EQ(Capacity, 22);
    EXPECT_EQ(Found.size(), 23u);
    EXPECT_EQ(Found[1]->ID, 2);
    EXPECT_EQ(Found[20]->ID, 25);
    // No object is in system 9, so Count drops to 0, while Capacity and the vector keep their
    // grown size.
    List.Collect_System_Objects(Count, Capacity, 9, Found);
    EXPECT_EQ(Count, 0);
    EXPECT_EQ(Capacity, 22);
    EXPECT_EQ(Found.size(), 23u);
}

TEST_F(Space_List_Test, Collect_System_Objects_Follows_Moves_Additions_And_Wrapped_Ids) {
    // Collects into a fresh vector and reads ids from Found[1] to Found[Count], matching the
    // 1-based fill.
    const auto ids_of = [&](int32_t System) {
        std::vector<TSpace_Object*> Found;
        int32_t Count = 0, Capacity = 0;
        List.Collect_System_Objects(Count, Capacity, System, Found);
        std::vector<int32_t> Ids;
        for (int32_t I = 1; I <= Count; ++I) Ids.push_back(Found[static_cast<size_t>(I)]->ID);
        return Ids;
    };
    // Adds ids 1 and 3 in system 1 and id 2 in system 2.
    for (int32_t System : {1, 2, 1}) Add_Star(System);
    EXPECT_EQ(ids_of(1), (std::vector<int32_t>{1, 3}));
    Add_Star(2);
    EXPECT_EQ(ids_of(2), (std::vector<int32_t>{2, 4}));
    // A stored object moved to another system, and back to the same one.
    List.Get_Object(1)->Set_Location(2, Loc(0, 0), true);
    EXPECT_EQ(ids_of(1), (std::vector<int32_t>{3}));
    EXPECT_EQ(ids_of(2), (std::vector<int32_t>{1, 2, 4}));
    List.Get_Object(3)->Set_Location(1, Loc(2, 2), true);
    EXPECT_EQ(ids_of(1), (std::vector<int32_t>{3}));
    // An id that wrapped is stored before the others, and found in its place.
    List.Set_Last_ID(Space_Object_ID_Limit - 2);
    // This star takes Limit-1. The next add then wraps past the limit, skips the taken ids 1 to 4,
    // and gets 5, which lands between 3 and Limit-1.
    Add_Star(1);
    EXPECT_EQ(ids_of(1), (std::vector<int32_t>{3, Space_Object_ID_Limit - 1}));
    EXPECT_EQ(Add_Star(1), 5);
    EXPECT_EQ(ids_of(1), (std::vector<int32_t>{3, 5, Space_Object_ID_Limit - 1}));
    // After Free_All no object remains in any system.
    List.Free_All();
    EXPECT_TRUE(ids_of(2).empty());

    // Runs of one system's objects between others', indexed in one go, and
    // added to afterwards one by one.
    std::map<int32_t, std::vector<int32_t>> Expected;
    // Systems are interleaved so each system's objects form runs between others'. Expected keeps,
    // per system, the ids in the order Add returned them.
    for (int32_t System : {4, 4, 4, 5, 5, 4, 6}) Expected[System].push_back(Add_Star(System));
    for (int32_t System : {4, 5, 6}) EXPECT_EQ(ids_of(System), Expected[System]) << System;
    // Forty more adds alternate between systems 5 and 6. Every seventh step a collection runs
    // while additions are still coming, and the final loop checks all three systems again.
    for (int K = 0; K < 40; ++K) {
        const int32_t System = K % 2 == 0 ? 5 : 6;
        Expected[System].push_back(Add_Star(System));
        if (K % 7 == 0) {
            EXPECT_EQ(ids_of(System), Expected[System]) << K;
        }
    }
    for (int32_t System : {4, 5, 6}) EXPECT_EQ(ids_of(System), Expected[System]) << System;
}

// Save with the second argument true and the third false gives the compiled-map form. An empty
// list writes 0, 0, an empty longint list and 0.
TEST_F(Space_List_Test, Compiled_Map_Form_Writes_Every_Stellar_Object_With_Its_Type_Twice) {
    TValue_Writer Empty;
    EXPECT_TRUE(List.Save(Empty, true, false));
    {
        TValue_Writer W;
        Write_LongInt(W, 0);
        Write_LongInt(W, 0);
        Write_LongIntList(W, TLongintList{});
        Write_LongInt(W, 0);
        EXPECT_EQ(Empty.Bytes(), W.Bytes());
    }

    std::vector<std::unique_ptr<TSpace_Object>> Kinds;
    Kinds.push_back(std::make_unique<TStar>());
    Kinds.push_back(std::make_unique<TPlanet>());
    Kinds.push_back(std::make_unique<TStorm>());
    Kinds.push_back(std::make_unique<TAsteroids>());
    Kinds.push_back(std::make_unique<TWarp_Point>());
    for (const auto& Kind : Kinds) {
        Kind->Set_Location(1, Loc(0, 0), true);
        List.Add(*Kind, true, true);
    }
    TValue_Writer Actual, Expected;
    EXPECT_TRUE(List.Save(Actual, true, false));
    // For five objects the header holds 5, 5, an empty list and 5. Each object then follows as its
    // type byte and its own record in the same form.
    Write_LongInt(Expected, 5);
    Write_LongInt(Expected, 5);
    Write_LongIntList(Expected, TLongintList{});
    Write_LongInt(Expected, 5);
    for (int32_t I = 1; I <= 5; ++I) {
        Write_Byte(Expected, List.Get_Object(I)->Get_Object_Type());
        List.Get_Object(I)->Save(Expected, true, false);
    }
    EXPECT_EQ(Actual.Bytes(), Expected.Bytes());
}

// Player_Empire_Number is switched to 2 and put back at the end. Only EXPECT checks run in
// between, so the restore is always reached.
TEST_F(Space_List_Test, Player_Form_Writes_Only_The_Players_Flagged_Objects) {
    const uint16_t Saved_Player = Player_Empire_Number;
    Player_Empire_Number = 2;
    TPlanet Planet;
    Planet.Transfer_To_Empire(2);
    List.Add(Planet, true, true);
    List.Add(Planet, true, true);
    Add_Star();
    // Object 1 is also owned by empire 2 but is not flagged. Only object 2 appears in the expected
    // stream, after the values 1 and 2 and the byte 4.
    List.Get_Object(2)->Player_Flag = true;
    TValue_Writer Actual, Expected;
    List.Save(Actual, false, true);
    Write_LongInt(Expected, 1);
    Write_LongInt(Expected, 2);
    Write_Byte(Expected, 4);
    List.Get_Object(2)->Save(Expected, false, true);
    EXPECT_EQ(Actual.Bytes(), Expected.Bytes());
    Player_Empire_Number = Saved_Player;
}

} // namespace

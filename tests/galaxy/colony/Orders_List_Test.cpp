// Orders: their descriptions by type, the list's lines with its repeat
// marks, the count and copy operations and the saved records.

#include "Galaxy_Test_World.h"
#include "core/errors/Errors.h"
#include "core/stream/Io.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/colony/Orders_List.h"
#include "galaxy/empire/Vehicle_Design_List.h"
#include "galaxy/objects/SpaceLst.h"
#include "galaxy/objects/SpaceObject_Planet.h"
#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/designs/Vehicle_Types.h"
#include "rules/settings/Datafile_GameSettings.h"

#include <gtest/gtest.h>

namespace {

// Fixture: every test gets a fresh test world with two named systems, player empire 3 (which has
// explored only system 1), one planet "Terra" whose list ID is kept in Target_ID, and a design
// list holding only design 12 "Lancer". TearDown puts the player number back and drops the design
// list.
class Orders_List_Test : public ::testing::Test {
protected:
    TGalaxy_Test_World World;
    // Captured when the fixture is built, before SetUp changes the global, so TearDown can restore
    // it.
    uint16_t Saved_Player = Player_Empire_Number;
    int32_t Target_ID = 0;

    void SetUp() override {
        System_List->Set_Number_Of_Systems(2);
        System_List->Get_System(1)->Set_Name("Sol");
        System_List->Get_System(2)->Set_Name("Vega");
        // The player number matters to the descriptions. System 1 shows its name only because
        // empire 3 has explored it, while system 2 shows text entry 1 instead.
        Player_Empire_Number = 3;
        System_List->Get_System(1)->Set_Explored(3, true);
        TPlanet Planet;
        Planet.Set_Up_Planet_From_Map(Type_Planet, "Terra", {0, 0, 0}, 1, 0, 0, 0);
        Planet.Set_Location(1, Loc(1, 1), true);
        // Target_ID is the ID the object list handed out. Target_ID + 1 therefore names no object,
        // which the description cases use.
        Target_ID = Space_Object_List->Add(Planet, true, true);
        auto Design = std::make_unique<TVehicle_Design>();
        Design->ID = 12;
        Design->Name = "Lancer";
        // The list is replaced rather than added to, so type 52 orders find design 12 and nothing
        // else.
        Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
        Vehicle_Design_List->Add(std::move(Design));
    }
    void TearDown() override {
        Player_Empire_Number = Saved_Player;
        Vehicle_Design_List.reset();
    }

    // Only the type is set. Every other field keeps its default, which the cases with empty or
    // partial descriptions rely on.
    static TOrder Order(uint8_t Type) {
        TOrder O;
        O.Order_Type = Type;
        return O;
    }
    // Expected texts are built from entries of main text table 257, so the tests check how parts
    // are joined and never depend on the wording.
    static std::string T(int Index) { return Main_Text(257, Index); }
};

TEST_F(Orders_List_Test, Descriptions_By_Type) {
    // Every order built by At uses sector (2, 3), so this one location text serves all of those
    // cases.
    const std::string Where = Game_Settings->Get_Location_Text(Loc(2, 3));
    // Builds an order of the given type, lets Change fill its fields, and returns the order's
    // description.
    const auto With = [](uint8_t Type, auto Change) {
        TOrder O = Order(Type);
        Change(O);
        return O.Get_Description();
    };
    const auto At = [&](uint8_t Type, int32_t System) {
        return With(Type, [&](TOrder& O) {
            O.System = System;
            O.Sector = Loc(2, 3);
        });
    };
    const auto Aimed = [&](uint8_t Type, int32_t ID) {
        return With(Type, [ID](TOrder& O) { O.Target_ID = ID; });
    };
    const auto Noted = [&](uint8_t Type, const std::string& Text) {
        return With(Type, [&Text](TOrder& O) { O.Text = Text; });
    };
    struct TCase {
        std::string Actual, Expected;
    };
    // An empty Expected marks an order that describes as nothing. This covers types 0, 12 and 81,
    // and targets that are not found: object Target_ID + 1, target 0 for type 11, and design 13.
    const TCase Cases[] = {
        {At(1, 1), T(2) + " Sol " + Where},
        // System 2 is not explored by the player; 3 does not exist.
        {At(1, 2), T(2) + " " + T(1) + " " + Where},
        {At(1, 3), T(2) + " " + Where},
        {Aimed(2, 55), T(3) + " 55"},
        {At(3, 1), T(11) + " Sol " + Where},
        {Order(4).Get_Description(), T(11)},
        {Order(5).Get_Description(), T(4)},
        {Aimed(6, Target_ID), T(5) + " Terra"},
        {Aimed(6, Target_ID + 1), ""},
        {Aimed(11, 0), ""},
        {Aimed(11, Target_ID), T(14) + " Terra"},
        {Order(10).Get_Description(), T(12)},
        {Order(15).Get_Description(), T(16)},
        {Order(25).Get_Description(), T(26)},
        {Order(42).Get_Description(), T(31)},
        {Order(46).Get_Description(), T(35)},
        {Aimed(47, -3), T(36) + " -3"},
        {Order(50).Get_Description(), T(41)},
        {Order(51).Get_Description(), T(42)},
        {Aimed(52, 12), T(39) + " Lancer " + T(40)},
        {Aimed(52, 13), ""},
        {Order(58).Get_Description(), T(43)},
        {Order(64).Get_Description(), T(49)},
        {Order(66).Get_Description(), T(51)},
        {Noted(72, "Home"), T(9) + " Home"},
        {Noted(75, "Fast"), T(30) + " Fast"},
        {At(78, 1), T(53) + " Sol"},
        {At(80, 1), Main_Text(215, 441) + " Sol " + Where},
        {Order(12).Get_Description(), ""},
        {Order(0).Get_Description(), ""},
        {Order(81).Get_Description(), ""},
    };
    // Besides equality, no non-empty description may hold a double space. For system 3, which does
    // not exist, the name is dropped along with its space, giving T(2) + " " + Where.
    for (const TCase& C : Cases) {
        EXPECT_EQ(C.Actual, C.Expected);
        if (!C.Expected.empty()) {
            EXPECT_EQ(C.Actual.find("  "), std::string::npos) << C.Actual;
        }
    }
}

// Cargo orders of types 8 and 9 join their text entry, the 1-to-5 text for First_Byte and T(54).
// The note in Text follows " - " only after First_Number is set to 1; with First_Number at 0 it is
// left out.
TEST_F(Orders_List_Test, Cargo_Orders_Name_The_Kind_Or_Vehicle_Type_And_The_Note) {
    TOrder O = Order(8);
    O.First_Byte = 3;
    O.Text = "ore";
    const std::string Kind = T(7) + " " + Get_Text_1_To_5(3) + T(54);
    EXPECT_EQ(O.Get_Description(), Kind);
    O.First_Number = 1;
    EXPECT_EQ(O.Get_Description(), Kind + " - ore");
    O.Order_Type = 9;
    EXPECT_EQ(O.Get_Description(), T(8) + " " + Get_Text_1_To_5(3) + T(54) + " - ore");
    // Launching and recovering carry no note.
    O.Order_Type = 34;
    EXPECT_EQ(O.Get_Description(), T(27) + " " + Get_Text_1_To_5(3) + T(54));
    // Type 35 names the vehicle type from Second_Byte instead of the kind from First_Byte.
    O.Order_Type = 35;
    O.Second_Byte = 1;
    EXPECT_EQ(O.Get_Description(), T(28) + " " + Get_Vehicle_Type_Name(1) + T(54));

    // Type 65 shows both resources with their amounts, for example resource 1(300) -> resource
    // 2(100).
    TOrder Convert = Order(65);
    Convert.First_Byte = 1;
    Convert.First_Number = 300;
    Convert.Second_Byte = 2;
    Convert.Second_Number = 100;
    EXPECT_EQ(Convert.Get_Description(), T(50) + ": " + Get_Resource_Name(1) + "(300) -> " +
                                             Get_Resource_Name(2) + "(100)");
}

// Describe appends to the lines it is given. A repeating list puts brackets round the order at
// Current_Position (position 2 is the second order) and ends with T(52). An empty repeating list
// gives T(52) alone.
TEST_F(Orders_List_Test, Repeating_Lists_Bracket_The_Current_Order_And_Say_So) {
    TOrders_List List;
    List.Repeat = true;
    TString_List Lines;
    List.Describe(Lines);
    EXPECT_EQ(Lines, TString_List{T(52)});

    for (uint8_t Type : {4, 5, 7}) List.Add(Order(Type));
    List.Current_Position = 2;
    Lines = {"kept"};
    List.Describe(Lines);
    EXPECT_EQ(Lines, (TString_List{"kept", T(11), "[" + T(4) + "]", T(6), T(52)}));
    List.Repeat = false;
    Lines.clear();
    List.Describe(Lines);
    EXPECT_EQ(Lines, (TString_List{T(11), T(4), T(6)}));
}

TEST_F(Orders_List_Test, Count_Changes_Copies_And_Clearing) {
    TOrders_List List;
    // Positions are 1-based, and a new list starts at 1.
    EXPECT_EQ(List.Current_Position, 1);
    TOrder First = Order(5);
    List.Add(First);
    First.Order_Type = 7; // the list holds its own copy
    EXPECT_EQ(List.Get_Order(1)->Order_Type, 5);
    // Get_Order counts from 1. Index 0 and any index past the count give nullptr.
    EXPECT_EQ(List.Get_Order(0), nullptr);
    EXPECT_EQ(List.Get_Order(2), nullptr);

    // New slots stay empty: they describe as empty lines and save as empty
    // orders; shrinking frees what is dropped.
    List.Set_Count(3);
    // Growing the count adds null slots. Order 1 is kept and slot 3 holds nothing.
    EXPECT_EQ(List.Count(), 3);
    EXPECT_EQ(List.Get_Order(3), nullptr);
    TString_List Lines;
    List.Describe(Lines);
    EXPECT_EQ(Lines, (TString_List{T(4), "", ""}));
    TValue_Writer W;
    // Null slots are saved as default orders, so the list read back holds an order of type 0 at
    // slot 3 instead of nullptr.
    EXPECT_TRUE(List.Save(W));
    TOrders_List Back;
    TValue_Reader R(W.Bytes());
    EXPECT_TRUE(Back.Load(R));
    ASSERT_EQ(Back.Count(), 3);
    EXPECT_EQ(Back.Get_Order(3)->Order_Type, 0);

    TOrders_List Copy;
    Copy.Add(Order(9));
    List.Repeat = true;
    List.Current_Position = 2;
    // Assign drops Copy's own type 9 order and takes over List's count, Repeat and
    // Current_Position. Each order is copied into a new object (the pointers differ) and null
    // slots stay null.
    Copy.Assign(List);
    EXPECT_EQ(Copy.Count(), 3);
    EXPECT_TRUE(Copy.Repeat);
    EXPECT_EQ(Copy.Current_Position, 2);
    EXPECT_EQ(Copy.Get_Order(1)->Order_Type, 5);
    EXPECT_NE(Copy.Get_Order(1), List.Get_Order(1));
    EXPECT_EQ(Copy.Get_Order(2), nullptr);

    List.Set_Count(0);
    EXPECT_EQ(List.Count(), 0);
    // Free_Orders empties the list and also resets Repeat to false and the position to 1.
    Copy.Free_Orders();
    EXPECT_EQ(Copy.Count(), 0);
    EXPECT_FALSE(Copy.Repeat);
    EXPECT_EQ(Copy.Current_Position, 1);

    TOrders_List Full;
    // 65535 is the largest 16-bit count. Add beyond it throws EInt_Overflow and leaves the count
    // unchanged.
    Full.Set_Count(65535);
    EXPECT_THROW(Full.Add(Order(1)), EInt_Overflow);
    EXPECT_EQ(Full.Count(), 65535);
}

TEST_F(Orders_List_Test, Record_Bytes_Round_Trip_And_Short_Records) {
    TOrders_List List;
    TOrder O = Order(65);
    O.System = 2;
    O.Sector = Loc(4, 5);
    O.Target_ID = -9;
    O.First_Byte = 1;
    O.Second_Byte = 255;
    // Values chosen to check field widths and signs: 255 fills a byte, 70000 does not fit in 16
    // bits, and -1 and -9 are negative.
    O.First_Number = 70000;
    O.Second_Number = -1;
    O.Text = "note";
    List.Add(O);
    List.Add(Order(4));
    List.Repeat = true;
    List.Current_Position = 2;

    // Record layout: word count, boolean Repeat, word Current_Position. Each order then follows as
    // byte type, long system, long sector, byte First_Byte, byte Second_Byte, long Target_ID, long
    // First_Number, long Second_Number and string Text. The type 4 order writes zeros and an empty
    // string.
    TValue_Writer Expected;
    Write_Word(Expected, 2);
    Write_Boolean(Expected, true);
    Write_Word(Expected, 2);
    Write_Byte(Expected, 65);
    Write_LongInt(Expected, 2);
    Write_LongInt(Expected, Loc(4, 5));
    Write_Byte(Expected, 1);
    Write_Byte(Expected, 255);
    Write_LongInt(Expected, -9);
    Write_LongInt(Expected, 70000);
    Write_LongInt(Expected, -1);
    Write_String(Expected, "note");
    Write_Byte(Expected, 4);
    Write_LongInt(Expected, 0);
    Write_LongInt(Expected, 0);
    Write_Byte(Expected, 0);
    Write_Byte(Expected, 0);
    for (int I = 0; I < 3; ++I) Write_LongInt(Expected, 0);
    Write_String(Expected, "");
    TValue_Writer Actual;
    EXPECT_TRUE(List.Save(Actual));
    const std::vector<uint8_t> Bytes = Actual.Bytes();
    EXPECT_EQ(Bytes, Expected.Bytes());

    TOrders_List Back;
    TValue_Reader R(Bytes);
    EXPECT_TRUE(Back.Load(R));
    // Load must use up exactly the bytes Save wrote.
    EXPECT_TRUE(R.At_End());
    TValue_Writer Again;
    Back.Save(Again);
    EXPECT_EQ(Again.Bytes(), Bytes);

    // Each prefix from 0 bytes up to one byte short of the record must make Load throw. The target
    // list must also keep its previous single order, so a failed load changes nothing.
    for (size_t N = 0; N < Bytes.size(); ++N) {
        TOrders_List Kept;
        Kept.Add(Order(7));
        // The cast to long is needed for the iterator arithmetic.
        TValue_Reader Cut(std::vector<uint8_t>(Bytes.begin(), Bytes.begin() + static_cast<long>(N)));
        EXPECT_ANY_THROW(Kept.Load(Cut)) << N;
        ASSERT_EQ(Kept.Count(), 1) << N;
        EXPECT_FALSE(Kept.Repeat);
    }
}

} // namespace

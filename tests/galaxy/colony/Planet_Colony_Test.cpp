// A colonised planet in a small galaxy with two empires: the game-save
// record with cargo, queue and orders, damaged records, the answers of a
// planet without a colony, changes of owner with their events, damage and
// status losses.

#include "Galaxy_Test_World.h"
#include "core/stream/Encrypt.h"
#include "core/stream/Io.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/abilities/Galaxy_Formula_World.h"
#include "galaxy/cargo/Cargo_Item_List.h"
#include "galaxy/colony/Construction_Queue.h"
#include "galaxy/colony/Orders_List.h"
#include "galaxy/colony/Planet_Owner.h"
#include "galaxy/empire/Empire_List.h"
#include "galaxy/objects/SpaceLst.h"
#include "galaxy/objects/SpaceObject_Planet.h"
#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/abilities/Abilities_Const.h"
#include "rules/abilities/Abilities_Inherent.h"
#include "rules/formula/Datafile_Formula_Functions.h"
#include "rules/formula/Datafile_Formula_List.h"
#include "rules/formula/Formula_World.h"
#include "rules/game/Datafile_Facility.h"
#include "rules/settings/Datafile_GameSettings.h"
#include "rules/tables/Datafile_PlanetSize.h"

#include <gtest/gtest.h>

namespace {

// Fixture: one system Sol, empires 1 "Vey Concord" and 2 "Orn Pact" whose queue holders are tagged
// with their own numbers, and planet Terra colonised by empire 1 at sector (2, 2) of system 1.
// TearDown drops the empire list and restores Empire_Count. It also clears Load_Version, which
// several tests set.
class Planet_Colony_Test : public ::testing::Test {
protected:
    TGalaxy_Test_World World;
    TEncrypt_State_Guard Scrambler;
    // Captured at construction, before SetUp sets the count to 2.
    uint16_t Saved_Empire_Count = Empire_Count;
    TPlanet* Planet = nullptr;

    void SetUp() override {
        System_List->Set_Number_Of_Systems(1);
        System_List->Get_System(1)->Set_Name("Sol");
        Empire_Count = 2;
        Main_Empire_List = std::make_unique<TEmpire_List>();
        const char* Names[][2] = {{"Vey", "Concord"}, {"Orn", "Pact"}};
        for (uint16_t E = 1; E <= 2; ++E) {
            auto Empire = std::make_unique<TEmpire>();
            Empire->Number = E;
            Empire->First_Name = Names[E - 1][0];
            Empire->Second_Name = Names[E - 1][1];
            // Queue_Holders.Empire ties each holder list to its empire. The transfer test expects
            // the planet's ID to appear in the new owner's list.
            Empire->Queue_Holders.Empire = E;
            Main_Empire_List->Set_Empire(std::move(Empire));
        }
        TPlanet Made;
        Made.Set_Up_Planet_From_Map(Type_Planet, "Terra", {10, 20, 30}, 1.2f, 0.5f, 3, 4);
        // Planet points at the planet the helper returns, not at the local Made. Both asserts stop
        // the test in SetUp, so later code may dereference Planet and Colony() freely.
        Planet = Add_Colonised_Planet(Made, 1, Loc(2, 2), 1);
        ASSERT_NE(Planet, nullptr);
        ASSERT_EQ(Planet->Get_Owner(), 1);
    }
    void TearDown() override {
        Main_Empire_List.reset();
        Empire_Count = Saved_Empire_Count;
        Load_Version.clear();
    }

    // Dereferences without a check, so it works only for empires 1 and 2, which SetUp creates.
    static TEmpire& Empire(uint16_t E) { return *Main_Empire_List->Get_Empire(E); }
    // Sets the second flag of every colony of Empire in system 1.
    static void Other_Second_Flag(uint16_t Empire) {
        TSystem& System = *System_List->Get_System(1);
        // Objects in a system are numbered from 1 to Get_Object_Count().
        for (int32_t I = 1; I <= System.Get_Object_Count(); ++I)
            if (TPlanet_Owner* Colony = System.Get_Object(I)->Get_Planet_Owner())
                if (Colony->Get_Empire() == Empire) Colony->Second_Flag = true;
    }
    // Valid only while the planet has a colony. After Remove_Colony the pointer is null, so tests
    // re-colonise before calling this.
    TPlanet_Owner& Colony() { return *Planet->Get_Planet_Owner(); }
    void Add_Population(int32_t Amount) {
        TCargo_Item Item;
        Item.Make_Kind(Cargo_Kind_Population);
        Item.Set_Population_Values(1, 1, Amount, 40, 1.0f);
        Planet->Get_Cargo_List()->Add(Item, false, 0);
    }
    void Add_Supplies(float Amount) {
        TCargo_Item Item;
        Item.Make_Supplies(Amount);
        Planet->Get_Cargo_List()->Add(Item, false, 0);
    }
    // Gives the colony 1200 people, 35.5 supplies, two facility queue items (quantities 2 and 5),
    // orders of types 1 and 65 with text "go", colony text "Capital", two status levels, reserve
    // 0, and remembered value 2 set to 1. The round-trip test checks these values after loading.
    void Fill_Colony() {
        Add_Population(1200);
        Add_Supplies(35.5f);
        for (uint16_t Quantity : {2, 5}) {
            TConstruction_Queue_Item Item;
            Item.Kind = Queue_Kind_Facility;
            Item.Item_Index = Quantity;
            Item.Quantity = Quantity;
            Planet->Get_Construction_Queue()->Add(Item);
        }
        for (uint8_t Type : {1, 65}) {
            TOrder Order;
            Order.Order_Type = Type;
            Order.Text = "go";
            Planet->Get_Orders()->Add(Order);
        }
        Colony().Colony_Text = "Capital";
        Colony().Raise_Status_Level(2);
        Colony().Reserve = 0;
        Planet->Set_Remembered_Value(2, 1);
    }
    // Scrambling is switched on for the planet record only and switched off again, so the writer
    // is left in plain mode. The false argument asks for the game-save form; the compiled-map form
    // is requested with true.
    std::vector<uint8_t> Save_Game(const TPlanet& P, bool Scrambled, bool Player_Only = false) {
        TValue_Writer W;
        Encrypt_Start_Write(W, Scrambled);
        P.Save(W, false, Player_Only);
        Encrypt_Start_Write(W, false);
        return W.Bytes();
    }
    // Succeeds only if Load succeeds and every byte is read.
    bool Load_Game(TPlanet& P, const std::vector<uint8_t>& Bytes, bool Scrambled,
                   bool Player_Only = false) {
        TValue_Reader R(Bytes);
        Decrypt_Start_Read(R, Scrambled);
        const bool Result = P.Load(R, Player_Only);
        Decrypt_Start_Read(R, false);
        return Result && R.At_End();
    }
};

TEST_F(Planet_Colony_Test, Game_Save_Round_Trips_With_Cargo_Queue_And_Orders) {
    Fill_Colony();
    // Set for both records of the test and cleared again in TearDown.
    Load_Version = "1.57";
    for (bool Scrambled : {false, true}) {
        const std::vector<uint8_t> Bytes = Save_Game(*Planet, Scrambled);
        TPlanet Back;
        ASSERT_TRUE(Load_Game(Back, Bytes, Scrambled)) << Scrambled;
        // Each scrambled write draws its own key: written again, the planet
        // read back gives the plain bytes of the original.
        EXPECT_EQ(Save_Game(Back, false), Save_Game(*Planet, false)) << Scrambled;
        EXPECT_EQ(Back.Get_Owner(), 1);
        EXPECT_EQ(Back.Get_Population(), 1200);
        EXPECT_FLOAT_EQ(Back.Get_Supplies(), 35.5f);
        EXPECT_EQ(Back.Get_Construction_Queue()->Count(), 2);
        EXPECT_EQ(Back.Get_Orders()->Count(), 2);
        EXPECT_EQ(Back.Get_Planet_Owner()->Colony_Text, "Capital");
        EXPECT_EQ(Back.Get_Remembered_Value(2), 1);
        // The loaded colony belongs to the loaded planet.
        EXPECT_EQ(Back.Get_Planet_Owner()->Get_Planet(), &Back);
        EXPECT_EQ(Back.Get_Cargo_List()->Get_Owner(), &Back);
    }
    // The compiled map leaves the colony out.
    TValue_Writer Map;
    Planet->Save(Map, true, false);
    TPlanet From_Map;
    TValue_Reader R(Map.Bytes());
    // Reading the compiled-map record still succeeds; it just yields a planet with no colony.
    ASSERT_TRUE(From_Map.Load(R, false));
    EXPECT_FALSE(From_Map.Is_Colonised());
}

TEST_F(Planet_Colony_Test, Player_Only_Records_Update_The_Colony_And_Keep_The_Word_Map) {
    Fill_Colony();
    Load_Version = "1.57";
    // Plain is the reference for the re-save at the end.
    const std::vector<uint8_t> Bytes = Save_Game(*Planet, true, true);
    const std::vector<uint8_t> Plain = Save_Game(*Planet, false, true);
    TPlanet Back;
    // Back is given values the player-only record must not touch: remembered value 1, owner 2 and
    // status level 4. Population, orders and name come from the record; these three stay.
    Back.Set_Remembered_Value(1, 2);
    Back.Transfer_To_Empire(2);
    Back.Get_Planet_Owner()->Raise_Status_Level(4);
    ASSERT_TRUE(Load_Game(Back, Bytes, true, true));
    // Empire and status level are not in the record: they stay.
    EXPECT_EQ(Back.Get_Owner(), 2);
    EXPECT_EQ(Back.Get_Planet_Owner()->Get_Status_Level(), 4);
    EXPECT_EQ(Back.Get_Population(), 1200);
    EXPECT_EQ(Back.Get_Orders()->Count(), 2);
    EXPECT_EQ(Back.Get_Remembered_Value(1), 2);
    EXPECT_EQ(Back.Get_Name(), "Terra");
    // Re-saving gives the same plain bytes even though Back keeps owner 2 and status 4, which
    // shows that neither is written to a player-only record.
    EXPECT_EQ(Save_Game(Back, false, true), Plain);
}

TEST_F(Planet_Colony_Test, A_Damaged_Record_Leaves_No_Half_Read_Colony) {
    Fill_Colony();
    Load_Version = "1.57";
    const std::vector<uint8_t> Bytes = Save_Game(*Planet, false);
    // Cuts run from 0 bytes up to two bytes short of the full record.
    for (size_t N = 0; N + 1 < Bytes.size(); ++N) {
        TPlanet Back;
        // Back starts as an empty colony of empire 2. A colony left half-read could then be told
        // apart from the one it held and from a fully read one.
        Back.Transfer_To_Empire(2);
        const std::vector<uint8_t> Cut(Bytes.begin(), Bytes.begin() + static_cast<long>(N));
        TValue_Reader R(Cut);
        EXPECT_FALSE(Back.Load(R, false)) << N;
        // Every failed load still leaves the planet colonised.
        ASSERT_TRUE(Back.Is_Colonised()) << N;
        // Either the planet's own colony or the whole one that was read.
        const TPlanet_Owner& Held = *Back.Get_Planet_Owner();
        if (Held.Get_Empire() == 2) {
            EXPECT_EQ(Back.Get_Population(), 0) << N;
        } else {
            EXPECT_EQ(Held.Get_Empire(), 1) << N;
            EXPECT_EQ(Back.Get_Population(), 1200) << N;
            EXPECT_EQ(Back.Get_Orders()->Count(), 2) << N;
        }
    }
}

TEST_F(Planet_Colony_Test, A_Planet_Without_Colony_Answers_Its_Fixed_Texts) {
    TPlanet_Size& Size = *Planet_Sizes[1];
    // Capacity entries of 1500 and 20 show in texts 2 and 1. Population_Normal of 3000, times
    // Setting_224, is the people capacity used by text 3.
    Size.Capacity_Normal = {0, 0, 1500, 20, 0, 0};
    Size.Population_Normal = 3000;
    Planet->Remove_Colony();
    // Without a colony, this text takes the place of each held amount.
    const std::string None = Main_Text(270, 19);
    EXPECT_EQ(Planet->Get_Cargo_Value_Text_1(), None + " / " + Format_Big_Number_Phrase(20));
    EXPECT_EQ(Planet->Get_Cargo_Value_Text_2(), None + " / " + Format_Big_Number_Phrase(1500));
    const float People = Planet->Get_Cargo_Capacity(1);
    EXPECT_EQ(People, 3000 * Game_Settings->Setting_224);
    EXPECT_EQ(Planet->Get_Cargo_Value_Text_3(), None + " / " + Format_Big_Number_Phrase(People));
    EXPECT_EQ(Planet->Get_Population_Text(), Main_Text(270, 17));
    EXPECT_EQ(Planet->Get_Cargo_Summary_1(), Main_Text(270, 18));
    EXPECT_EQ(Planet->Get_Cargo_Summary_2(), Main_Text(270, 18));
    EXPECT_EQ(Planet->Get_Owner_Design_Name(), Main_Text(107, 37));
    // The compared texts are checked to be non-empty, so the equalities above cannot pass because
    // two empty strings match.
    for (int Index : {17, 18, 19}) EXPECT_FALSE(Main_Text(270, Index).empty());
    EXPECT_FALSE(Main_Text(107, 37).empty());
    EXPECT_EQ(Planet->Get_Orders(), nullptr);
    EXPECT_EQ(Planet->Get_Cargo_List(), nullptr);
    EXPECT_EQ(Planet->Get_Sight_Range(), 3);
    EXPECT_EQ(Planet->Get_Display_Colour(), RGB_Color(255, 255, 255));

    // The own abilities list themselves (no unrest line without a colony).
    Formula_List = std::make_unique<TFormula_List>();
    Give_Ability(Planet->Get_Own_Abilities(), 90, "5");
    Planet->Get_Own_Abilities().Ability(1).Description = "Grows";
    // Describe_Values replaces the lines instead of appending: "old" is gone.
    TString_List Lines{"old"};
    Planet->Describe_Values(Lines);
    EXPECT_EQ(Lines, TString_List{"Grows"});
    Formula_List.reset();

    // With a colony the held amounts show.
    Planet->Transfer_To_Empire(1);
    Add_Population(1200);
    EXPECT_EQ(Planet->Get_Cargo_Value_Text_3(),
              Format_Big_Number_Phrase(Planet->Get_Cargo_Value_By_Kind(1)) + " / " +
                  Format_Big_Number_Phrase(People));
}

TEST_F(Planet_Colony_Test, Change_Of_Owner_Hands_Over_The_Colony_And_Tells_Both_Empires) {
    Fill_Colony();
    // Log messages are set with [planet], [system] and [empire] placeholders. [empire] is filled
    // with the other empire's first and second names.
    Main_Strings->Set_Log_Message(234, "Taken: [planet]", "[planet] in [system] taken from [empire]");
    Main_Strings->Set_Log_Message(235, "Lost: [planet]", "[planet] in [system] lost to [empire]");
    // The old queue's Second_Switch survives the change of owner, although the queue is emptied.
    Colony().Get_Queue()->Second_Switch = true;
    // This option of the new owner is what makes the planet's colony flag set on capture.
    Empire(2).Options.Colony_Flag_On_Capture = true;
    // New owner 2. The second argument 1 has both empires told; a 0 changes owner without a log
    // entry.
    Planet->Change_Colony_Owner(2, 1);

    EXPECT_EQ(Planet->Get_Owner(), 2);
    EXPECT_EQ(Planet->Get_Orders()->Count(), 0);
    EXPECT_EQ(Planet->Get_Construction_Queue()->Count(), 0);
    EXPECT_TRUE(Planet->Get_Construction_Queue()->Second_Switch);
    // Cargo items are handed over to the new empire.
    EXPECT_EQ(Planet->Get_Cargo_List()->Get_Item(1)->Get_Empire(), 2);
    EXPECT_TRUE(Planet->Get_Colony_Flag());
    // The new owner gets the system marked as explored.
    EXPECT_TRUE(System_List->Get_System(1)->Is_Explored(2));

    ASSERT_EQ(Empire(2).Event_Log.Count(), 1);
    const TLog_Entry& Taken = *Empire(2).Event_Log.Get_Entry(1);
    EXPECT_EQ(Taken.Title, "Taken: Terra");
    EXPECT_EQ(Taken.Text, "Terra in Sol taken from Vey Concord");
    EXPECT_EQ(Taken.Code, 17);
    EXPECT_EQ(Taken.Category, 4);
    EXPECT_EQ(Taken.Icon_2, 1);
    // Number holds the other empire in each entry: 1 in the new owner's entry and 2 in the old
    // owner's.
    EXPECT_EQ(Taken.Number, 1);
    ASSERT_EQ(Empire(1).Event_Log.Count(), 1);
    const TLog_Entry& Lost = *Empire(1).Event_Log.Get_Entry(1);
    EXPECT_EQ(Lost.Text, "Terra in Sol lost to Orn Pact");
    EXPECT_EQ(Lost.Code, 14);
    EXPECT_EQ(Lost.Number, 2);

    // Handing a planet its own colony changes nothing.
    Planet->Set_Colony(Colony());
    EXPECT_EQ(Planet->Get_Owner(), 2);
    EXPECT_EQ(Planet->Get_Population(), 1200);

    // Quietly, and a planet without a colony ignores it.
    Planet->Change_Colony_Owner(1, 0);
    // Owner goes back to 1, and empire 1's log still holds only its one earlier entry.
    EXPECT_EQ(Planet->Get_Owner(), 1);
    EXPECT_EQ(Empire(1).Event_Log.Count(), 1);
    Planet->Remove_Colony();
    Planet->Change_Colony_Owner(2, 1);
    EXPECT_FALSE(Planet->Is_Colonised());
}

TEST_F(Planet_Colony_Test, Transfer_Frees_The_Orders_And_Empties_The_Queue) {
    Fill_Colony();
    Planet->Transfer_To_Empire(2);
    EXPECT_EQ(Planet->Get_Owner(), 2);
    EXPECT_EQ(Planet->Get_Orders()->Count(), 0);
    EXPECT_EQ(Planet->Get_Construction_Queue()->Count(), 0);
    // The new owner's list of queue holders now holds the planet.
    EXPECT_EQ(Empire(2).Queue_Holders.IDs.Index_Of(Planet->ID), 1);
    // Transfer to empire 0 removes the colony.
    Planet->Transfer_To_Empire(0);
    EXPECT_FALSE(Planet->Is_Colonised());
}

TEST_F(Planet_Colony_Test, Damage_Uses_The_Reserve_And_Marks_A_Destroyed_Colony) {
    Add_Population(500);
    Colony().Reserve = 100;
    // Damage of 30 is taken from the reserve (100 to 70) and no people are lost. The call returns
    // false because the colony survives; damage of 0 also returns false.
    EXPECT_FALSE(Planet->Apply_Damage(9, 0, false, true, false, false, false, 0, "", 30.0f));
    EXPECT_EQ(Planet->Get_Reserve(), 70);
    EXPECT_EQ(Planet->Get_Population(), 500);
    EXPECT_FALSE(Planet->Apply_Damage(9, 0, false, true, false, false, false, 0, "", 0.0f));

    struct TCase {
        std::string Text;
        bool No_Report, Remove;
        int32_t Markers;
        uint8_t Kind;
    };
    // Marker kinds are 2 for "Capital" with removal and 1 for "homeworld" without removal. A case
    // with No_Report set leaves no marker; its Kind is never checked.
    const TCase Cases[] = {{"Capital", false, true, 1, 2},
                           {"homeworld", false, false, 1, 1},
                           {"Capital", true, true, 0, 0}};
    // The "homeworld" case relies on main text 270, 5 comparing equal to "Homeworld".
    ASSERT_EQ(Compare_Text(Main_Text(270, 5), "Homeworld"), 0);
    for (const TCase& C : Cases) {
        // Markers are reset each pass, so the count covers that case alone.
        Empire(1).Map_Markers = TMap_Markers();
        Planet->Remove_Colony();
        // Each case starts from a fresh colony of empire 1 holding supplies only.
        Planet->Transfer_To_Empire(1);
        Colony().Colony_Text = C.Text;
        Add_Supplies(5);
        // Only supplies are left: the colony is gone, found out before the
        // marker is set for the owner it had.
        EXPECT_TRUE(Planet->Apply_Damage(9, 0, true, C.Remove, C.No_Report, false, false, 0, "", 1.0f));
        EXPECT_FALSE(Planet->Is_Colonised());
        ASSERT_EQ(Empire(1).Map_Markers.Count(), C.Markers) << C.Text;
        if (C.Markers == 1) {
            EXPECT_EQ(Empire(1).Map_Markers.Kinds.Get(1), C.Kind);
            EXPECT_EQ(Empire(1).Map_Markers.Systems.Get(1), 1);
            EXPECT_EQ(Empire(1).Map_Markers.Sectors.Get(1), Loc(2, 2));
        }
    }
}

TEST_F(Planet_Colony_Test, Status_Losses_Take_Population_And_Report_It) {
    Main_Strings->Set_Log_Message(201, "Unrest", "[amount] lost on [planet]");
    Main_Strings->Set_Log_Message(202, "Unrest", "[planet] is empty");
    Add_Population(1000);
    Planet->Apply_Status_Losses(); // no status: nothing
    EXPECT_EQ(Planet->Get_Population(), 1000);
    Colony().Raise_Status_Level(1);
    Planet->Apply_Status_Losses();
    // The test accepts any loss from 10 to 12 out of 1000 at status level 1.
    const int32_t Lost = 1000 - Planet->Get_Population();
    EXPECT_GE(Lost, 10);
    EXPECT_LE(Lost, 12);
    ASSERT_EQ(Empire(1).Event_Log.Count(), 1);
    // [amount] is filled with the number lost and [planet] with the planet's name, under code 37.
    EXPECT_EQ(Empire(1).Event_Log.Get_Entry(1)->Text, std::to_string(Lost) + " lost on Terra");
    EXPECT_EQ(Empire(1).Event_Log.Get_Entry(1)->Code, 37);

    // The last of the population goes: the moods are reset and the colony,
    // now empty, is removed.
    Planet->Get_Cargo_List()->Clear();
    Add_Population(5);
    Planet->Apply_Status_Losses();
    EXPECT_FALSE(Planet->Is_Colonised());
    // The emptied colony adds a second entry from message 202.
    ASSERT_EQ(Empire(1).Event_Log.Count(), 2);
    EXPECT_EQ(Empire(1).Event_Log.Get_Entry(2)->Text, "Terra is empty");
}

TEST_F(Planet_Colony_Test, Built_Ins_Count_Facilities_In_Cargo_And_Queues) {
    // The formula world, formula list and facilities set here are undone at the end of the test.
    Install_Galaxy_Formula_World();
    Formula_List = std::make_unique<TFormula_List>();
    auto Mine = std::make_unique<TFacility>();
    Mine->Name = "Mine";
    // Mine, facility 1, has an ability of type 90; Farm, facility 2, has none.
    Give_Ability(*Mine->Abilities, 90, "1");
    Facilities.Add(std::move(Mine));
    auto Farm = std::make_unique<TFacility>();
    Farm->Name = "Farm";
    Facilities.Add(std::move(Farm));
    Add_Population(100);
    // Terra's cargo holds two Mines and one Farm.
    for (int32_t Index : {1, 1, 2}) {
        TCargo_Item Item;
        Item.Make_Kind(Cargo_Kind_Facility);
        Item.Set_Facility_Values(Index, 1, 0, 10);
        Planet->Get_Cargo_List()->Add(Item, false, 0);
    }
    // Terra's queue holds 3 Mines and 4 Farms.
    for (auto [Index, Quantity] : {std::pair{1, 3}, {2, 4}}) {
        TConstruction_Queue_Item Item;
        Item.Kind = Queue_Kind_Facility;
        Item.Item_Index = Index;
        Item.Quantity = static_cast<uint16_t>(Quantity);
        Planet->Get_Construction_Queue()->Add(Item);
    }
    // A colony of the other empire in the same system counts for it alone.
    TPlanet Other;
    Other.Set_Location(1, Loc(4, 4), true);
    Other.Transfer_To_Empire(2);
    TCargo_Item Far;
    Far.Make_Kind(Cargo_Kind_Facility);
    Far.Set_Facility_Values(1, 1, 0, 10);
    Other.Get_Cargo_List()->Add(Far, false, 0);
    Space_Object_List->Add(Other, true, true);
    // Recalc_Full makes the system take in the newly added planet before the counts.
    System_List->Get_System(1)->Recalc_Full();

    using TValue = TFormula_Value;
    TFormula_Object_Pointers O;
    O.Set<TSpace_Object>(19, Planet, 0);
    O.Set<TSystem>(Owner_Kind_Star_System, System_List->Get_System(1), 0);
    O.Set<TRules_Empire>(Owner_Kind_Empire, &Empire(1), 0);
    const std::string Type = Get_Ability_Type_Name(90);
    struct TCase {
        uint16_t Built_In;
        std::string Text;
        int32_t Count;
    };
    // By the expected counts, built-ins 42 to 45 count cargo facilities by ability type or by
    // name, ignoring case (two Mines, one Farm). Built-ins 46 to 49 count queued quantities (3
    // Mines, 4 Farms). The other empire's Mine never adds to a count, and unknown names give 0.
    const TCase Cases[] = {
        {42, Type, 2}, {43, "MINE", 2}, {43, "Farm", 1}, {44, Type, 2}, {45, "mine", 2},
        {46, Type, 3}, {47, "farm", 4}, {48, Type, 3}, {49, "Mine", 3}, {42, "No such", 0},
        {48, "No such", 0}, {47, "Nothing", 0},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(Execute_Builtin_Function(C.Built_In, O, TValue::String(C.Text), TValue::Long(0),
                                           TValue::Long(0))
                      .Value_Long,
                  C.Count)
            << C.Built_In << " " << C.Text;
    // Without the empire only the object's own cargo and queue are counted by name.
    TFormula_Object_Pointers No_Empire;
    No_Empire.Set<TSpace_Object>(19, Planet, 0);
    No_Empire.Set<TSystem>(Owner_Kind_Star_System, System_List->Get_System(1), 0);
    // Without an empire only 43 (cargo, 2 Mines) and 47 (queue, 3 Mines) still count; 42, 45 and
    // 49 give 0.
    for (auto [Built_In, Count] : {std::pair{43, 2}, {47, 3}, {42, 0}, {45, 0}, {49, 0}})
        EXPECT_EQ(Execute_Builtin_Function(static_cast<uint16_t>(Built_In), No_Empire,
                                           TValue::String("Mine"), TValue::Long(0), TValue::Long(0))
                      .Value_Long,
                  Count)
            << Built_In;
    // The system counts colonies with their second flag set.
    EXPECT_EQ(System_List->Count_Colonies(1, 0), 0);
    Colony().Second_Flag = true;
    Other_Second_Flag(2);
    // The counts are taken with both colonies flagged: Terra directly and the other empire's
    // through the helper.
    EXPECT_EQ(System_List->Count_Colonies(1, 0), 1);
    EXPECT_EQ(System_List->Count_Colonies(1, 1), 1);
    EXPECT_EQ(System_List->Count_Colonies(2, 1), 1);
    Facilities.Clear();
    Formula_List.reset();
    Set_Formula_World(nullptr);
}

} // namespace

// The colony: its record (full and player-only, damaged ones), copies,
// moods and ratings, supplies against the planet's capacity, terraforming,
// the refresh of its levels and its texts.

#include "Galaxy_Test_World.h"
#include "core/errors/Errors.h"
#include "core/stream/Encrypt.h"
#include "core/stream/Io.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/cargo/Cargo_Item_List.h"
#include "galaxy/colony/Construction_Queue.h"
#include "galaxy/colony/Orders_List.h"
#include "galaxy/colony/Planet_Owner.h"
#include "galaxy/empire/Empire_List.h"
#include "galaxy/objects/SpaceObject_Planet.h"
#include "rules/formula/Datafile_Formula_List.h"
#include "rules/game/RaceList.h"
#include "rules/settings/Datafile_GameSettings.h"
#include "rules/tables/Datafile_PlanetSize.h"
#include "rules/tables/Datafile_StellarObjTypes.h"

#include <gtest/gtest.h>

namespace {

// Fixture: each test gets a planet named Terra handed to empire 3, so Colony() has an owner record
// to work on, plus fixed mood thresholds and mood modifiers in the game settings.
class Planet_Owner_Test : public ::testing::Test {
protected:
    TGalaxy_Test_World World;
    TEncrypt_State_Guard Scrambler;
    TPlanet Planet;

    void SetUp() override {
        Planet.Set_Up_Planet_From_Map(Type_Planet, "Terra", {100, 100, 100}, 1.0f, 0, 0, 0);
        // After this transfer Get_Planet_Owner returns the record that Colony() dereferences; the
        // save and copy tests below expect its empire 3.
        Planet.Transfer_To_Empire(3);
        Game_Settings->Setting_330 = 90; // v >= 90: level 1 (the worst)
        Game_Settings->Setting_331 = 70;
        Game_Settings->Setting_332 = 50;
        Game_Settings->Setting_333 = 30;
        Game_Settings->Setting_334 = 10; // v < 10: level 6
        // The six modifiers Setting_130 to Setting_135 are picked by mood level minus one, so
        // level 1 gets 0 and level 6 gets 120.
        Game_Settings->Setting_130 = 0;
        Game_Settings->Setting_131 = 80;
        Game_Settings->Setting_132 = 90;
        Game_Settings->Setting_133 = 100;
        Game_Settings->Setting_134 = 110;
        Game_Settings->Setting_135 = 120;
    }
    // Add_Race creates the global race list on demand, so it is dropped after every test to keep
    // races from reaching the next one.
    void TearDown() override { Main_Race_List.reset(); }

    TPlanet_Owner& Colony() { return *Planet.Get_Planet_Owner(); }
    TCargo_Item_List& Cargo() { return *Colony().Get_Cargo_List(); }
    // Adds one population item of the given race, amount and mood value to the colony's cargo; the
    // mood value is what the thresholds in SetUp are checked against.
    void Add_Population(uint16_t Race, int32_t Amount, int32_t Mood_Value) {
        TCargo_Item Item;
        Item.Make_Kind(Cargo_Kind_Population);
        Item.Set_Population_Values(Race, 3, Amount, Mood_Value, 1.0f);
        Cargo().Add(Item, false, 0);
    }
    // Registers a race with a base rating and native atmosphere in the global list; the returned
    // reference stays valid because only the unique_ptr is moved into the list, not the race
    // itself.
    TRace& Add_Race(uint16_t ID, int32_t Base_Rating, uint8_t Atmosphere = 0) {
        if (!Main_Race_List) Main_Race_List = std::make_unique<TRace_List>();
        auto Race = std::make_unique<TRace>();
        Race->ID = ID;
        Race->Base_Rating = Base_Rating;
        Race->Native_Atmosphere = Atmosphere;
        TRace& Added = *Race;
        Main_Race_List->Add(std::move(Race));
        return Added;
    }
    // Saves the colony into a fresh writer, failing the test if Save reports false, and returns
    // the bytes written.
    static std::vector<uint8_t> Saved(const TPlanet_Owner& C, bool Player_Only) {
        TValue_Writer W;
        EXPECT_TRUE(C.Save(W, Player_Only));
        return W.Bytes();
    }
};

TEST_F(Planet_Owner_Test, A_New_Colony_Holds_Empty_Cargo_Queue_And_Orders_For_Its_Planet) {
    // These three settings become the new colony's sight level, sight range and concealment
    // rating, as the checks below show.
    Game_Settings->Setting_214 = 2;
    Game_Settings->Setting_215 = 4;
    Game_Settings->Setting_216 = 3;
    const TPlanet_Owner Fresh(&Planet, 5);
    EXPECT_EQ(Fresh.Get_Empire(), 5);
    EXPECT_EQ(Fresh.Get_Planet(), &Planet);
    EXPECT_EQ(Fresh.Get_Cargo_List()->Get_Owner(), &Planet);
    EXPECT_EQ(Fresh.Get_Queue()->Get_Owner(), &Planet);
    EXPECT_EQ(Fresh.Get_Orders()->Count(), 0);
    EXPECT_EQ(Fresh.Get_Sight_Level(), 2);
    EXPECT_EQ(Fresh.Get_Sight_Range(), 4);
    EXPECT_EQ(Fresh.Get_Concealment_Rating(), 3);
    EXPECT_FALSE(Fresh.Is_Updated());
    // The planet's cargo, queue and orders are its colony's.
    EXPECT_EQ(Planet.Get_Cargo_List(), Colony().Get_Cargo_List());
    EXPECT_EQ(Planet.Get_Construction_Queue(), Colony().Get_Queue());
    EXPECT_EQ(Planet.Get_Orders(), Colony().Get_Orders());
    EXPECT_TRUE(Planet.Get_Colony_Cargo());
    EXPECT_TRUE(Planet.Is_Colony_Updated());
}

TEST_F(Planet_Owner_Test, Record_Bytes_Full_And_Player_Only) {
    Colony().Colony_Text = "Capital";
    // Status level 2 appears as a byte in the full record only.
    Colony().Raise_Status_Level(2);
    Colony().Concealed = true;
    Colony().Terraform_Counter = 7;
    Colony().Second_Flag = true;
    Colony().Reserve = 12.5f;
    // The full record starts with the empire byte and also carries the status byte and the
    // reserve; the player-only record leaves those three out and keeps the rest in the same order.
    for (bool Player_Only : {false, true}) {
        TValue_Writer Expected;
        if (!Player_Only) Write_Byte(Expected, 3);
        Write_String(Expected, "Capital");
        if (!Player_Only) Write_Byte(Expected, 2);
        Write_Boolean(Expected, true);
        Write_Byte(Expected, 7);
        Cargo().Save(Expected);
        Colony().Get_Queue()->Save(Expected);
        Colony().Get_Orders()->Save(Expected);
        // Second_Flag comes next, then a false boolean that no field set in this test turns on.
        Write_Boolean(Expected, true);
        Write_Boolean(Expected, false);
        if (!Player_Only) Write_Single(Expected, 12.5f);
        EXPECT_EQ(Saved(Colony(), Player_Only), Expected.Bytes()) << Player_Only;
    }
    // Empire 256 does not fit the empire byte: the full save throws ERange_Error, while the
    // player-only save never writes the empire and succeeds.
    Colony().Set_Empire(256);
    TValue_Writer W;
    EXPECT_THROW(Colony().Save(W, false), ERange_Error);
    EXPECT_NO_THROW(Colony().Save(W, true));
}

TEST_F(Planet_Owner_Test, Loading_Reads_Back_What_Was_Saved_And_Player_Only_Keeps_The_Rest) {
    Add_Population(1, 500, 20);
    TConstruction_Queue_Item Item;
    Item.Kind = Queue_Kind_Facility;
    Item.Quantity = 2;
    Colony().Get_Queue()->Add(Item);
    TOrder Order;
    Order.Order_Type = 5;
    Colony().Get_Orders()->Add(Order);
    Colony().Raise_Status_Level(4);
    Colony().Reserve = 3;
    // Load_Version is a global consulted during loading; it is cleared at the end so later tests
    // start without it.
    Load_Version = "1.57";
    for (bool Player_Only : {false, true}) {
        const std::vector<uint8_t> Bytes = Saved(Colony(), Player_Only);
        // Each pass loads into a colony built for empire 9 with reserve 1, so the fields a
        // player-only record omits show whether loading left them alone.
        TPlanet_Owner Back(&Planet, 9);
        Back.Reserve = 1;
        TValue_Reader R(Bytes);
        EXPECT_TRUE(Back.Load(R, Player_Only));
        // Loading must consume every byte, so Load and Save agree on the layout.
        EXPECT_TRUE(R.At_End());
        // A full load sets both the global Loading_Empire_Number and the colony's empire from the
        // record's byte (3); a player-only load leaves them at the constructor's 9.
        EXPECT_EQ(Loading_Empire_Number, Player_Only ? 9 : 3);
        EXPECT_EQ(Back.Get_Empire(), Player_Only ? 9 : 3);
        EXPECT_EQ(Back.Get_Status_Level(), Player_Only ? 0 : 4);
        EXPECT_EQ(Back.Reserve, Player_Only ? 1.0f : 3.0f);
        EXPECT_EQ(Back.Get_Cargo_List()->Get_Population_Total(), 500);
        EXPECT_EQ(Back.Get_Queue()->Count(), 1);
        EXPECT_EQ(Back.Get_Orders()->Count(), 1);
        // Saving the loaded colony again reproduces the same bytes for both record kinds.
        EXPECT_EQ(Saved(Back, Player_Only), Bytes);
    }
    Load_Version.clear();
}

TEST_F(Planet_Owner_Test, Copies_Are_Independent_And_Keep_The_Own_Planet) {
    Add_Population(1, 500, 20);
    TConstruction_Queue_Item Item;
    Colony().Get_Queue()->Add(Item);
    Colony().Get_Queue()->Second_Switch = true;
    Colony().Colony_Text = "Capital";
    Colony().Raise_Status_Level(1);
    TPlanet Other;
    // The copy is built for another planet; Assign takes the colony's data but not its planet
    // pointer.
    TPlanet_Owner Copy(&Other);
    Copy.Assign(Colony());
    // Assigning a colony to itself must leave it unchanged, which the checks below confirm.
    Copy.Assign(Copy);
    EXPECT_EQ(Copy.Get_Planet(), &Other);
    EXPECT_EQ(Copy.Get_Empire(), 3);
    EXPECT_EQ(Copy.Colony_Text, "Capital");
    EXPECT_EQ(Copy.Get_Status_Level(), 1);
    EXPECT_EQ(Copy.Get_Cargo_List()->Get_Population_Total(), 500);
    // The queue's own second switch stays (keep is off for a colony copy).
    EXPECT_FALSE(Copy.Get_Queue()->Second_Switch);
    EXPECT_EQ(Copy.Get_Queue()->Count(), 1);
    // Clearing the source cargo after the copy leaves the copy's population at 500, so the cargo
    // was copied rather than shared.
    Cargo().Clear();
    EXPECT_EQ(Copy.Get_Cargo_List()->Get_Population_Total(), 500);
}

TEST_F(Planet_Owner_Test, Mood_Levels_And_Their_Modifiers) {
    // No population: the mood value 0, below the last threshold.
    EXPECT_EQ(Colony().Get_Mood_Level(), 6);
    EXPECT_EQ(Colony().Get_Mood_Modifier(), 120);
    struct TCase {
        int32_t Value;
        uint8_t Level;
        int32_t Modifier;
    };
    // With thresholds 90, 70, 50, 30 and 10 a value at or above a threshold takes that level: 89
    // misses 90 and gets level 2, 29 misses 30 and gets level 5, 9 misses 10 and gets level 6.
    const TCase Cases[] = {{95, 1, 0},  {90, 1, 0},   {89, 2, 80},  {70, 2, 80},  {50, 3, 90},
                           {30, 4, 100}, {29, 5, 110}, {10, 5, 110}, {9, 6, 120}, {-5, 6, 120}};
    for (const TCase& C : Cases) {
        Cargo().Clear();
        Add_Population(1, 100, C.Value);
        EXPECT_EQ(Colony().Get_Mood_Level(), C.Level) << C.Value;
        // With a single race aboard, that race's mood equals the colony's mood level.
        EXPECT_EQ(Colony().Get_Race_Mood(1), C.Level) << C.Value;
        EXPECT_EQ(Colony().Get_Mood_Modifier(), C.Modifier) << C.Value;
    }
    // Level 6 picks Setting_135; 256 is out of the accepted range, so reading the modifier throws
    // ERange_Error.
    Game_Settings->Setting_135 = 256;
    EXPECT_THROW(Colony().Get_Mood_Modifier(), ERange_Error);
}

TEST_F(Planet_Owner_Test, Race_Ratings_From_Base_Mood_Condition_And_Status) {
    // Race 1 starts at 60 and race 2 at 98, so race 2 shows the cap: 98 + 5 = 103 becomes 100.
    Add_Race(1, 60);
    Add_Race(2, 98);
    struct TCase {
        int32_t Mood_Value;
        uint16_t Race;
        int32_t Rating;
    };
    // Condition 1.0 is band 4: no condition change.
    const TCase Cases[] = {
        {89, 1, 55}, // mood 2: -5
        {50, 1, 58}, // mood 3: -2
        {30, 1, 60}, // mood 4
        {20, 1, 62}, // mood 5: +2
        {5, 2, 100}, // mood 6: +5, capped at 100
        {95, 1, 0},  // mood 1: nothing at all
        {20, 7, 0},  // no such race
    };
    // Each case leaves one population item of the case's race; race 7 was never added, so its
    // rating is 0.
    for (const TCase& C : Cases) {
        Cargo().Clear();
        Add_Population(C.Race, 100, C.Mood_Value);
        EXPECT_EQ(Colony().Get_Race_Rating(C.Race), C.Rating) << C.Mood_Value << " " << C.Race;
    }
    Cargo().Clear();
    Add_Population(1, 100, 30);
    // A condition of 0.2 falls in band 1, taking 20 off race 1's base at mood 4: 60 - 20 = 40.
    Planet.Set_Condition(false, 0.2f); // band 1: -20
    EXPECT_EQ(Colony().Get_Race_Rating(1), 40);
    // The rating text is the number followed by Main_Text(224, 1).
    EXPECT_EQ(Colony().Get_Race_Rating_Text(1), "40" + Main_Text(224, 1));
    // A raised status level, here 1, drops the rating to 0, as does a cargo with no population of
    // that race.
    Colony().Raise_Status_Level(1);
    EXPECT_EQ(Colony().Get_Race_Rating(1), 0);
    Cargo().Clear();
    EXPECT_EQ(Colony().Get_Race_Rating(1), 0);
    // 65536 lies outside the range of race IDs and throws ERange_Error.
    EXPECT_THROW(Colony().Get_Race_Rating(65536), ERange_Error);
}

TEST_F(Planet_Owner_Test, Mood_Texts_And_Race_Lines) {
    Add_Race(1, 60);
    TRace& Calm = Add_Race(2, 60);
    // Give_Ability needs a formula list to exist; it is reset at the end of the test.
    Formula_List = std::make_unique<TFormula_List>();
    Give_Ability(*Calm.Abilities, 116, "1");
    // Before any population is added, race 1 has no mood text.
    EXPECT_EQ(Colony().Get_Race_Mood_Text(1, false), "");
    Add_Population(1, 100, 50);
    Add_Population(2, 100, 50);
    EXPECT_EQ(Colony().Get_Race_Mood_Text(1, false), Main_Text(224, 5));
    // Passing true wraps the same text in parentheses.
    EXPECT_EQ(Colony().Get_Race_Mood_Text(1, true), "(" + Main_Text(224, 5) + ")");
    // Race 2, given ability 116, shows Main_Text(224, 2) where race 1 at the same mood value 50
    // shows Main_Text(224, 5); race 9 has no population and no text.
    EXPECT_EQ(Colony().Get_Race_Mood_Text(2, false), Main_Text(224, 2));
    EXPECT_EQ(Colony().Get_Race_Mood_Text(9, false), "");
    TString_List Lines;
    // Describe_Races lists one mood text per race in the order they were added to the cargo.
    Planet.Describe_Races(Lines);
    EXPECT_EQ(Lines, (TString_List{Main_Text(224, 5), Main_Text(224, 2)}));
    Lines.clear();
    Planet.Describe_Races_2(Lines);
    // Describe_Races_2 lists ratings: race 1 at mood 3 gets 60 - 2 = 58, while race 2 with ability
    // 116 keeps its 60.
    EXPECT_EQ(Lines, (TString_List{"58" + Main_Text(224, 1), "60" + Main_Text(224, 1)}));
    Formula_List.reset();
}

TEST_F(Planet_Owner_Test, Supplies_Are_Added_Up_To_The_Planet_Capacity) {
    TPlanet_Size& Size = *Planet_Sizes[1];
    // Entry 4 is the supply capacity of 100 that Add_Supplies caps at, and entry 5 the 50 that
    // Reset_Ordnance fills to.
    Size.Capacity_Normal = {0, 0, 0, 0, 100.0f, 50.0f};
    struct TCase {
        float Held, Added, After;
    };
    // More held than the capacity: the amount added brings it down.
    const TCase Cases[] = {{0, 40, 40}, {80, 40, 100}, {100, 5, 100}, {130, 10, 100}};
    for (const TCase& C : Cases) {
        Cargo().Clear();
        // An empty cargo is the zero case, so no supply item is added for it.
        if (C.Held > 0) {
            TCargo_Item Item;
            Item.Make_Supplies(C.Held);
            Cargo().Add(Item, false, 0);
        }
        Planet.Add_Supplies(false, C.Added);
        EXPECT_FLOAT_EQ(Planet.Get_Supplies(), C.After) << C.Held << " + " << C.Added;
    }
    // Resetting ordnance fills both the ordnance and the stored ordnance to 50, the capacity set
    // above.
    Planet.Reset_Ordnance(true);
    EXPECT_FLOAT_EQ(Planet.Get_Ordnance(), 50.0f);
    EXPECT_FLOAT_EQ(Planet.Get_Ordnance_Stored(), 50.0f);
}

TEST_F(Planet_Owner_Test, Terraforming_Counts_Turns_And_Draws_A_Matching_Type) {
    // Type 7: a rock planet of atmosphere 2, the one the race breathes.
    auto Breathable = std::make_unique<TStellar_Object_Type>();
    Breathable->Kind = 1;
    Breathable->Name = "Garden";
    Breathable->Planet_Details = std::make_unique<TStellar_Object_Type_Planet_Details>();
    Breathable->Planet_Details->Planet_Size = 1;
    Breathable->Planet_Details->Atmosphere = 2;
    Stellar_Object_Types.push_back(std::move(Breathable));
    // The count is raised to 7 so the type appended here is inside the table as type 7.
    Stellar_Object_Type_Count = 7;

    // Without a race nothing happens, not even counting.
    Colony().Terraform_Step(1, Type_Planet);
    EXPECT_EQ(Colony().Terraform_Counter, 0);

    Add_Race(1, 50, 2);
    Add_Population(1, 100, 50);
    // A counter of 200 with 250 passed leaves both the counter and the planet's type unchanged.
    Colony().Terraform_Counter = 200;
    Colony().Terraform_Step(250, Type_Planet);
    EXPECT_EQ(Colony().Terraform_Counter, 200);
    EXPECT_EQ(Planet.Get_Stellar_Type(), Type_Planet);

    Colony().Terraform_Counter = 2;
    // When the counter (2) meets the value passed (2), the counter resets to 0 and the planet
    // takes type 7, whose atmosphere matches the race's 2.
    Colony().Terraform_Step(2, Type_Planet);
    EXPECT_EQ(Colony().Terraform_Counter, 0);
    EXPECT_EQ(Planet.Get_Stellar_Type(), 7);
    // Now the planet has the atmosphere the race wants.
    Colony().Terraform_Step(0, 7);
    EXPECT_EQ(Colony().Terraform_Counter, 0);
    // Bare types (no details) and types outside the table do nothing.
    Colony().Terraform_Step(0, Type_Bare);
    Colony().Terraform_Step(0, 99);
    EXPECT_EQ(Planet.Get_Stellar_Type(), 7);
}

TEST_F(Planet_Owner_Test, Update_Takes_The_Minimum_Levels_And_Caps_The_Reserve) {
    // Settings 214, 215 and 216 are the sight level, sight range and concealment rating that
    // Update writes to the planet.
    Game_Settings->Setting_214 = 2;
    Game_Settings->Setting_215 = 6;
    Game_Settings->Setting_216 = 1;
    // Reserve 40 and the concealed flag are set before the refresh to show what Update overrides.
    Colony().Reserve = 40;
    Colony().Concealed = true;
    Colony().Update();
    EXPECT_EQ(Planet.Get_Sight_Level(), 2);
    EXPECT_EQ(Planet.Get_Sight_Range(), 6);
    // A rating of 1 cannot keep the colony concealed.
    EXPECT_FALSE(Planet.Is_Concealed());
    EXPECT_EQ(Planet.Get_Concealment_Level(), 1);
    // The maximum comes out as 0 here, so the reserve of 40 is capped down to 0.
    EXPECT_EQ(Planet.Get_Reserve_Max(), 0);
    EXPECT_EQ(Planet.Get_Reserve(), 0);
    // Set_Reserve alone does not cap: 25 stays until Update_Abilities caps it to the maximum of 0
    // again.
    Planet.Set_Reserve(25);
    EXPECT_EQ(Planet.Get_Reserve(), 25);
    Planet.Update_Abilities(1, 1);
    EXPECT_EQ(Planet.Get_Reserve(), 0);
}

TEST_F(Planet_Owner_Test, Texts_And_Description) {
    // The population text is the amount held over Population_Normal of size entry 1, each
    // formatted with Format_Amount_Text.
    Planet_Sizes[1]->Population_Normal = 20000;
    Add_Population(1, 1500, 50);
    EXPECT_EQ(Planet.Get_Population_Text(),
              Format_Amount_Text(1500) + " / " + Format_Amount_Text(20000));
    // Status level 0 has no text; level 3 has Main_Text(224, 11).
    EXPECT_EQ(Colony().Get_Status_Level_Text(), "");
    Colony().Raise_Status_Level(3);
    EXPECT_EQ(Colony().Get_Status_Level_Text(), Main_Text(224, 11));
    EXPECT_EQ(Planet.Get_Condition_Text(false), Main_Text(270, 14) + " " + Main_Text(224, 11));
    EXPECT_EQ(Planet.Get_Condition_Text(true), Main_Text(270, 11));
    // With status level 3 set, the display colour is red.
    EXPECT_EQ(Planet.Get_Display_Colour(), RGB_Color(255, 0, 0));
    TString_List Values;
    Planet.Describe_Values(Values);
    ASSERT_FALSE(Values.empty());
    // The first value line puts the status text into Main_Text(270, 25) in place of Main_Text(270,
    // 26).
    EXPECT_EQ(Values[0], Replace_Text(Main_Text(270, 25), Main_Text(270, 26), Main_Text(224, 11)));

    // Mood level 3 changes output by -10 percent.
    TString_List Lines;
    Colony().Describe(Lines);
    // The -10 is level 3's modifier Setting_132 = 90 minus 100; it replaces Main_Text(224, 15) and
    // Main_Text(224, 26) replaces Main_Text(224, 24) in Main_Text(224, 16).
    const std::string Expected = Replace_Text(
        Replace_Text(Main_Text(224, 16), Main_Text(224, 15), "-10"), Main_Text(224, 24),
        Main_Text(224, 26));
    EXPECT_EQ(Lines, TString_List{Expected});
}

} // namespace

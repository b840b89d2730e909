/*
 * Tests the sound list: naming effect ids from the text table, packing sound ids, queuing plain
 * and positional plays, picking buffer slots round-robin, the queue limit and finding effects by
 * name. The fixture sets the globals DXSound, Game_Options, Game_Settings and Main_Sound_List, and
 * its destructor resets them in reverse order. A play call looks the effect up by name and takes a
 * slot from Get_Buffer_For_Sound_Effect. It then loads the wave into that slot and appends a
 * TQueued_Play_Sound to Queue, whose entries start at index 1.
 */
#include "Test_Support.h"
#include "Wave_Fixture.h"
#include "core/errors/Debug_Log.h"
#include "core/files/File_System.h"
#include "core/game/Game_Options.h"
#include "core/game/Global.h"
#include "media/platform/Recording_Sound_Output.h"
#include "media/sound/Sound_Base.h"
#include "media/sound/Sound_List.h"
#include "media/sound/Sound_Main.h"
#include "rules/settings/Datafile_GameSettings.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// The sample game's text table, a recording sound device, sound switched on
// everywhere, and a sound list of two effects (one of them positional) over
// Slot_Count slots, with its wave files in the sample game's sounds folder.
class Sound_List_Test : public ::testing::Test {
protected:
    Sound_List_Test() : Recording(std::make_shared<TSound_Recording>()) {
        DXSound = std::make_unique<TRecording_Sound_Device>(Recording);
        Game_Options = std::make_unique<TGame_Options>();
        Game_Settings = std::make_unique<TGame_Settings>();
        Main_Sound_List = std::make_unique<TSound_List>();
        List().Slot_Count = 4;
        List().Max_Distance = 100.0;
        // Button Click becomes effect 1, and the positional effect with two names becomes effect
        // 2.
        List().Add_Effect({"Button Click"}, "Button_Click.wav", 0);
        List().Add_Effect({"Combat Effect Start", "Other Name"}, "Combat_Effect_Start.wav", 1);
        // Listener_Position is global and tests change it, so every test starts from the origin.
        Listener_Position = {};
    }
    ~Sound_List_Test() override {
        Main_Sound_List.reset();
        Game_Settings.reset();
        Game_Options.reset();
        DXSound.reset();
    }

    static TSound_List& List() { return *Main_Sound_List; }

    TSample_Game_Data Game;
    std::shared_ptr<TSound_Recording> Recording;
};

} // namespace

TEST(Sound_Effect_Names, Ids_Name_Their_Texts_By_The_Table) {
    const TSample_Game_Data game;
    // Pairs of effect id and index in text table 265. Ids 1-5 keep their number, 9-22 move up by
    // 8, 23-30 move down by 17, and 31 onward keep their number.
    const std::pair<int32_t, int> cases[] = {{1, 1},   {5, 5},   {9, 17},  {10, 18}, {22, 30},
                                             {23, 6},  {30, 13}, {31, 31}, {39, 39}};
    for (const auto& [id, index] : cases) {
        std::string name = "old";
        Get_Sound_Effect_Name(id, name);
        EXPECT_EQ(name, Main_Text(265, index)) << id;
        EXPECT_FALSE(name.empty()) << id;
    }
    // Ids 0, 6-8, anything above 39 and negatives have no name, and the old text is cleared to
    // empty.
    for (const int32_t id : {0, 6, 7, 8, 40, -1}) {
        std::string name = "old";
        Get_Sound_Effect_Name(id, name);
        EXPECT_EQ(name, "") << id;
    }
}

TEST(Sound_Effect_Names, Sound_Ids_Pack_Effect_And_Slot) {
    // The id is effect * 1000 + slot: 3 * 1000 + 17 = 3017.
    EXPECT_EQ(TSound_List::Make_Sound_ID(3, 17), 3017);
    int32_t effect = 0;
    int32_t slot = 0;
    TSound_List::Split_Sound_ID(3017, effect, slot);
    EXPECT_EQ(effect, 3);
    EXPECT_EQ(slot, 17);
    // 2147484 * 1000 exceeds the signed 32-bit maximum of 2147483647, so packing raises an
    // overflow error.
    EXPECT_THROW(TSound_List::Make_Sound_ID(2147484, 0), EInt_Overflow);
}

TEST_F(Sound_List_Test, Plain_Play_Loads_The_Next_Slot_And_Queues_At_The_Listener) {
    Listener_Position = {1.5, 2.0, -3.0};
    Sound_Clock = 100;
    // Start is the clock plus the second argument: 100 + 5 = 105.
    Play_Sound_Effect(10, 5);
    // Cleared again because Sound_Clock is global.
    Sound_Clock = 0;
    ASSERT_EQ(List().Queue_Count, 1);
    const TQueued_Play_Sound& q = List().Queue[1];
    EXPECT_EQ(q.Sound_ID, 1002); // effect 1, slot 2: the cursor starts at 1
    EXPECT_EQ(q.Start, 105);
    EXPECT_EQ(q.Position, (TSound_Vector{1.5f, 2.0f, -3.0f}));
    EXPECT_EQ(q.Is_3D, 0);
    EXPECT_EQ(List().Slot_Names[2], "Button_Click.wav");
    ASSERT_TRUE(List().Slot_Buffers[2]);
    EXPECT_EQ(Recording->Descriptions.at(0).Flags, 0xC2u);

    // Interface sounds queue again while the first request waits; a play
    // with Mode >= 0 does not.
    Play_Sound_Effect(10, 0);
    EXPECT_EQ(List().Queue_Count, 2);
    Play_Sound_Effect_Named("BUTTON CLICK", 0, 0);
    EXPECT_EQ(List().Queue_Count, 2);
    // Once the game's player has marked the waiting requests, it queues.
    List().Queue[1].Flag_1 = 1;
    List().Queue[2].Flag_2 = 1;
    // With both waiting requests marked, the same named play now adds a third entry.
    Play_Sound_Effect_Named("Button Click", 0, 0);
    EXPECT_EQ(List().Queue_Count, 3);
}

TEST_F(Sound_List_Test, Nothing_Is_Queued_While_Sound_Is_Off_Or_The_Name_Is_Unknown) {
    Play_Sound_Effect(7, 0);       // no name
    Play_Sound_Effect(11, 0);      // a name the list does not know
    // Sound plays only when Setting_266 is on, the Sound_Effects option is non-zero and both
    // settings objects exist; each call below breaks one of these.
    Game_Settings->Setting_266 = false;
    Play_Sound_Effect(10, 0);
    // The positional call returns 0 when nothing is queued.
    EXPECT_EQ(Play_Sound_Effect_3D(21, 0, 1, 1, 1, 0, 0, 0), 0);
    Game_Settings->Setting_266 = true;
    Game_Options->Sound_Effects = 0;
    Play_Sound_Effect(10, 0);
    Game_Options.reset();
    Play_Sound_Effect(10, 0);
    Game_Options = std::make_unique<TGame_Options>();
    Game_Settings.reset();
    Play_Sound_Effect(10, 0);
    EXPECT_EQ(List().Queue_Count, 0);
    EXPECT_TRUE(Recording->Descriptions.empty());
}

TEST_F(Sound_List_Test, Positional_Play_Is_Bounded_By_The_Max_Distance) {
    Listener_Position = {10.0, 0.0, 0.0};
    // Exactly at the distance plays, just beyond does not.
    EXPECT_EQ(Play_Sound_Effect_3D(21, 7, 110.0, 0.0, 0.0, 1.0, 2.0, 3.0), 2002);
    EXPECT_EQ(Play_Sound_Effect_3D(21, 7, 110.001, 0.0, 0.0, 0.0, 0.0, 0.0), 0);
    ASSERT_EQ(List().Queue_Count, 1);
    const TQueued_Play_Sound& q = List().Queue[1];
    // Value holds the call's second argument.
    EXPECT_EQ(q.Value, 7);
    EXPECT_EQ(q.Position, (TSound_Vector{110.0f, 0.0f, 0.0f}));
    EXPECT_EQ(q.Second_Vector, (TSound_Vector{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(q.Is_3D, 1);
    // A positional play fills the slot's 3-D buffer.
    ASSERT_TRUE(List().Slot_3D_Buffers[2]);
    EXPECT_EQ(Recording->Descriptions.at(0).Flags, 0x20012u);
    // Without a sound device no positional sound is queued.
    DXSound.reset();
    EXPECT_EQ(Play_Sound_Effect_3D(21, 7, 10.0, 0.0, 0.0, 0.0, 0.0, 0.0), 0);
}

TEST_F(Sound_List_Test, Round_Robin_Skips_Playing_Slots_And_Wraps_To_Slot_1) {
    // The cursor starts at 1, so the first pick is slot 2 and the next is slot 3.
    EXPECT_EQ(List().Get_Buffer_For_Sound_Effect("Button_Click.wav", 0), 2);
    EXPECT_EQ(List().Get_Buffer_For_Sound_Effect("Button_Click.wav", 0), 3);
    // Slot 4 sounds: the search passes it and wraps round to slot 1.
    List().Get_Buffer_For_Sound_Effect("Button_Click.wav", 0);
    Recording->Buffers.back().lock()->Playing = true;
    // From cursor 3 the search meets playing slot 4, passes Slot_Count and wraps round to slot 1.
    List().Current_Sound_Buffer_To_Be_Used = 3;
    EXPECT_EQ(List().Get_Buffer_For_Sound_Effect("Button_Click.wav", 0), 1);
    // A file that does not load still takes its slot.
    EXPECT_EQ(List().Get_Buffer_For_Sound_Effect("Missing.wav", 0), 2);
    EXPECT_FALSE(List().Slot_Buffers[2]);
    EXPECT_EQ(List().Slot_Names[2], "Missing.wav");
}

TEST_F(Sound_List_Test, All_128_Slots_Playing_Give_No_Slot_After_257_Probes) {
    List().Slot_Count = 128;
    for (int32_t s = 1; s <= 128; ++s) {
        auto buffer = std::make_shared<TRecording_Sound_Buffer>(Recording, TSound_Buffer_Description{});
        buffer->Playing = true;
        List().Slot_Buffers[static_cast<size_t>(s)] = buffer;
    }
    // Every one of the 128 slots is playing, and the search starts from slot 5.
    List().Current_Sound_Buffer_To_Be_Used = 5;
    TTemp_Folder folder;
    // The program folder decides where Debug_Log_File points, so the error log is written into the
    // temporary folder.
    Set_Program_Folder(folder.Path());
    Debug_Flags[2] = true;
    const int32_t slot = List().Get_Buffer_For_Sound_Effect("Button_Click.wav", 0);
    Debug_Flags[2] = false;
    const std::string log_file = Debug_Log_File();
    Set_Program_Folder("");
    EXPECT_EQ(slot, 0);
    // 257 probes from slot 5: two full rounds and one more.
    EXPECT_EQ(List().Current_Sound_Buffer_To_Be_Used, 6);
    std::ifstream log(log_file);
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("ERROR: No Sound Buffer slot found!"), std::string::npos);
}

TEST_F(Sound_List_Test, Queue_Holds_At_Most_65535_Requests) {
    // Sound_ID i goes into Queue[i + 1], so the last one, 65534, sits at 65535.
    for (int i = 0; i < 65535; ++i) List().Add_Queued_Sound(0, 0, 0, i, 0, {}, {}, 0, 0);
    EXPECT_EQ(List().Queue_Count, 65535);
    EXPECT_EQ(List().Queue[65535].Sound_ID, 65534);
    // A 65536th request raises an overflow error and leaves the count unchanged.
    EXPECT_THROW(List().Add_Queued_Sound(0, 0, 0, 1, 0, {}, {}, 0, 0), EInt_Overflow);
    EXPECT_EQ(List().Queue_Count, 65535);
}

TEST_F(Sound_List_Test, Effects_Are_Found_By_Any_Of_Their_Names) {
    // Any of an effect's names matches regardless of case; an empty or unknown name gives 0, which
    // is never an effect number.
    EXPECT_EQ(List().Find_Effect("other name"), 2);
    EXPECT_EQ(List().Find_Effect("Button Click"), 1);
    EXPECT_EQ(List().Find_Effect(""), 0);
    EXPECT_EQ(List().Find_Effect("Nothing"), 0);
}

// The movement log: entries appended by the space objects, the system's
// recalculation and the planet, the growth of the entry array, the snapshot
// of an object, the difference entries of a system, and the saved layout.

#include "Galaxy_Test_World.h"
#include "core/errors/Errors.h"
#include "core/game/Global.h"
#include "core/stream/Encrypt.h"
#include "core/stream/Io.h"
#include "galaxy/colony/Planet_Owner.h"
#include "galaxy/movement_log/Movement_Log.h"
#include "galaxy/objects/SpaceLst.h"
#include "galaxy/objects/SpaceObject_Asteroids.h"
#include "galaxy/objects/SpaceObject_Planet.h"
#include "galaxy/objects/SpaceObject_Star.h"
#include "galaxy/objects/SpaceObject_WarpPoint.h"
#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/abilities/Abilities_Inherent.h"
#include "rules/formula/Datafile_Formula_List.h"

#include <gtest/gtest.h>

namespace {

class Movement_Log_Test : public ::testing::Test {
protected:
    TGalaxy_Test_World World;
    TEncrypt_State_Guard Scrambler;
    TMovement_Log& Log() { return *Main_Movement_Log; }

    void SetUp() override {
        System_List->Set_Number_Of_Systems(2);
        Main_Movement_Log = std::make_unique<TMovement_Log>();
        // Every appended entry records the log's Stamp, so the tests expect 77 in the entries they
        // read.
        Log().Stamp = 77;
        // Load_Version decides which saved layout an entry is read with; 1.57 reads Word_C from a
        // starting object, as the version test below shows.
        Load_Version = "1.57";
    }
    // Resets the globals the tests change, so the next test starts with no log, no empires, no
    // load version and no formula list.
    void TearDown() override {
        Main_Movement_Log.reset();
        Empire_Count = 0;
        Load_Version.clear();
        Formula_List.reset();
    }
    TSystem& System() { return *System_List->Get_System(1); }

    template <typename T> T& Entry_As(int32_t I) {
        // Entry returns nullptr outside 1 through Count, and the cast gives nullptr for an entry
        // of another class. Both cases throw here instead of being dereferenced.
        auto* Entry = dynamic_cast<T*>(Log().Entry(I));
        if (!Entry) throw std::runtime_error("entry of another class");
        return *Entry;
    }
    // Writes the whole log, reads it into a new one and writes that again.
    void Expect_Round_Trip() {
        TValue_Writer First;
        ASSERT_TRUE(Log().Save(First));
        TMovement_Log Copy;
        TValue_Reader Reader(First.Bytes());
        ASSERT_TRUE(Copy.Load(Reader));
        // At_End shows that Load reads exactly what Save wrote, and equal bytes from the second
        // save show that no saved field is lost or altered on the way.
        EXPECT_TRUE(Reader.At_End());
        ASSERT_EQ(Copy.Count(), Log().Count());
        TValue_Writer Second;
        Copy.Save(Second);
        EXPECT_EQ(Second.Bytes(), First.Bytes());
    }
};

TEST_F(Movement_Log_Test, A_Disabled_Log_Adds_Nothing_But_Starting_Objects) {
    TStar Star;
    Star.Set_Up_Star_From_Map(Type_Star, "Sol");
    Star.Set_Location(1, Loc(0, 0), false);
    Space_Object_List->Add(Star, true, true);
    // The log starts disabled, so neither these direct adds nor the recalculation of system 1 with
    // its new star record anything.
    Log().Add_Memory_Sight(1, 2, 3);
    Log().Add_Delete_Planet_Owner(4);
    System().Recalc_Full();
    EXPECT_EQ(Log().Count(), 0);

    // A starting object is recorded even while the log is disabled.
    Log().Add_Starting_Object(Star, Log_Entry_Starting_Object);
    ASSERT_EQ(Log().Count(), 1);
    EXPECT_EQ(Log().Entry(1)->Entry_Type, Log_Entry_Starting_Object);
    // Entries are numbered from 1; index 0 and any index past Count give nullptr.
    EXPECT_EQ(Log().Entry(0), nullptr);
    EXPECT_EQ(Log().Entry(2), nullptr);
}

TEST_F(Movement_Log_Test, The_Entry_Array_Grows_A_Thousand_At_A_Time) {
    Log().Enabled = true;
    Log().Add_Memory_Sight(1, 1, 0);
    // The first add already makes room for 1001 entries. Capacity does not move through entry
    // 1001, and only entry 1002 grows it to 2002.
    EXPECT_EQ(Log().Capacity(), 1001);
    for (int32_t I = 2; I <= 1001; ++I) Log().Add_Memory_Sight(I, 1, 0);
    EXPECT_EQ(Log().Capacity(), 1001);
    Log().Add_Memory_Sight(1002, 1, 0);
    EXPECT_EQ(Log().Capacity(), 2002);
    EXPECT_EQ(Log().Count(), 1002);
    // Each entry keeps its own object id and the Stamp the log held when it was added.
    EXPECT_EQ(Entry_As<TMovement_Log_Object_Memory_Sight>(1002).Object_ID, 1002);
    EXPECT_EQ(Entry_As<TMovement_Log_Object_Memory_Sight>(1002).Stamp, 77);
}

TEST_F(Movement_Log_Test, Objects_Report_Appearing_Moving_And_Losing_Their_Colony) {
    Log().Enabled = true;
    TPlanet Planet;
    Planet.Set_Up_Planet_From_Map(Type_Planet, "Terra", {120, -5, 999999}, 1.5f, 0, 0, 0);
    Planet.Set_Location(1, Loc(1, 1), true); // quiet: not logged
    EXPECT_EQ(Log().Count(), 0);
    Planet.Transfer_To_Empire(3);
    // Adding the planet to the object list is what logs it, as a new-object entry carrying the
    // owner 3 it was given before the add.
    Space_Object_List->Add(Planet, true, true);
    ASSERT_EQ(Log().Count(), 1);

    const auto& Start = Entry_As<TMovement_Log_Object_Starting_Object>(1);
    // Later changes go through the stored object, whose ID is the one the log entries carry.
    TSpace_Object& Stored = *Space_Object_List->Get_Object(1);
    EXPECT_EQ(Start.Entry_Type, Log_Entry_New_Object);
    EXPECT_EQ(Start.Object_ID, Stored.ID);
    EXPECT_EQ(Start.Name, "Terra");
    EXPECT_EQ(Start.System, 1);
    EXPECT_EQ(Start.Sector, Loc(1, 1));
    EXPECT_EQ(Start.Owner, 3);
    EXPECT_EQ(Start.Stellar_Type, Type_Planet);
    EXPECT_EQ(Start.Value_B, 0);
    EXPECT_EQ(Start.Concealment, 1);
    EXPECT_EQ(Start.Snapshot.Kind, Object_Type_Planet);
    // The snapshot keeps the values as given, including the negative one and the large one, along
    // with the condition 1.5.
    EXPECT_EQ(Start.Snapshot.Values, (TThree_Values{120, -5, 999999}));
    EXPECT_EQ(Start.Snapshot.Condition, 1.5f);

    // Without the quiet flag, a move is logged with both the old and the new sector.
    Stored.Set_Location(1, Loc(2, 1), false);
    ASSERT_EQ(Log().Count(), 2);
    const auto& Move = Entry_As<TMovement_Log_Object_Sector_Move>(2);
    EXPECT_EQ(Move.Stamp, 77);
    EXPECT_EQ(Move.Object_ID, Stored.ID);
    EXPECT_EQ(Move.Old_System, 1);
    EXPECT_EQ(Move.Old_Sector, Loc(1, 1));
    EXPECT_EQ(Move.New_Sector, Loc(2, 1));

    Stored.Remove_Colony();
    Stored.Remove_Colony(); // no colony left: nothing more to record
    ASSERT_EQ(Log().Count(), 3);
    EXPECT_EQ(Entry_As<TMovement_Log_Object_Delete_Planet_Owner>(3).Object_ID, Stored.ID);
    // The round trip covers the three entry kinds just logged.
    Expect_Round_Trip();
}

TEST_F(Movement_Log_Test, Snapshots_Keep_What_Each_Kind_Has) {
    TWarp_Point Warp;
    Warp.Set_Up_Warp_Point_From_Map(Type_Warp_Point, 9, Loc(0, 0));
    TAsteroids Field;
    Field.Set_Up_Asteroids_From_Map(Type_Asteroids, "Belt", {4, 5, 6});
    TStar Star;
    Star.Set_Up_Star_From_Map(Type_Star, "Sol");

    TMovement_Log_Snapshot Record;
    // One record is reused for every kind, so each fill must clear what the previous kind set; the
    // warp point's Destination_System is back to 0 after the asteroids.
    Fill_Movement_Log_Snapshot(Warp, Record);
    EXPECT_EQ(Record.Kind, Object_Type_Warp_Point);
    EXPECT_EQ(Record.Destination_System, 9);
    Fill_Movement_Log_Snapshot(Field, Record);
    EXPECT_EQ(Record.Kind, Object_Type_Asteroids);
    EXPECT_EQ(Record.Values, (TThree_Values{4, 5, 6}));
    EXPECT_EQ(Record.Destination_System, 0);
    Fill_Movement_Log_Snapshot(Star, Record);
    // After the star, every field but Kind is back to its default, since the record compares equal
    // to one with only Kind set.
    EXPECT_EQ(Record, TMovement_Log_Snapshot{.Kind = Object_Type_Star});

    // A star's snapshot is its Kind alone; a kind-7 record carries every field.
    TValue_Writer Writer;
    Save_Movement_Log_Snapshot(Writer, Record);
    TMovement_Log_Snapshot Unit{.Kind = 7, .Word_E = 5, .Cargo_Space = 100, .Cargo_Balance = -3,
                                .Word_A = 1, .Word_B = 2, .Supplies = 1.5f,
                                .Supply_Capacity = 10, .Ordnance = 2.5f,
                                .Ordnance_Capacity = 20, .Ability_63 = 63, .Has_138 = 1,
                                .Vehicle_Size_ID = 11};
    Unit.Cargo_Count = 4;
    // Both records go into one stream. Loading them in the same order and ending At_End shows that
    // each snapshot reads exactly as many bytes as it wrote.
    Save_Movement_Log_Snapshot(Writer, Unit);
    TValue_Reader Reader(Writer.Bytes());
    TMovement_Log_Snapshot Back;
    Load_Movement_Log_Snapshot(Reader, Back);
    EXPECT_EQ(Back, Record);
    Load_Movement_Log_Snapshot(Reader, Back);
    EXPECT_EQ(Back, Unit);
    EXPECT_TRUE(Reader.At_End());
}

TEST_F(Movement_Log_Test, A_Recalculation_Records_Only_What_Changed) {
    Formula_List = std::make_unique<TFormula_List>();
    // This recalculation runs while the log is still disabled, so only the asteroids' change shows
    // up in the logged one.
    System().Recalc_Full();
    TAsteroids Field; // hides its sector: floor 4
    Field.Set_Up_Asteroids_From_Map(Type_Asteroids, "Belt", {});
    // Ability 150 with value 4 gives the asteroid sector its floor of 4.
    Give_Ability(Field.Get_Abilities(), 150, "4");
    Field.Set_Location(1, Loc(-3, 0), true);
    Space_Object_List->Add(Field, true, true);

    Log().Enabled = true;
    System().Recalc_Full();
    ASSERT_EQ(Log().Count(), 1);
    const auto& Floors = Entry_As<TMovement_Log_Object_Sector_Obs_Change>(1);
    EXPECT_EQ(Floors.Stamp, 77);
    EXPECT_EQ(Floors.System, 1);
    ASSERT_EQ(Floors.Floor_List.size(), 1u);
    // Only the asteroids' sector is listed, with its new floor of 4.
    EXPECT_EQ(Floors.Floor_List[0], (TMovement_Log_Object_Sector_Obs_Change::TFloor{Loc(-3, 0), 4}));

    System().Recalc_Full();
    // Nothing has changed since the last recalculation, so no entry is added.
    EXPECT_EQ(Log().Count(), 1);
    Expect_Round_Trip();
}

TEST_F(Movement_Log_Test, Exploration_And_Sight_Changes_Go_Into_One_Entry_Each) {
    Empire_Count = 2;
    Log().Enabled = true;
    // Empire 1's exploration is set before the snapshot, so only empire 2's change appears in the
    // entry.
    System().Set_Explored(1, true);
    Log().Take_System_Snapshot(1);
    System().Set_Explored(2, true);
    // Only exploration changed, so the pair and empire lists stay empty.
    Log().Record_System_Changes(1);
    ASSERT_EQ(Log().Count(), 1);
    const auto& Change = Entry_As<TMovement_Log_Object_System_Vis_Change>(1);
    ASSERT_EQ(Change.Explored_List.size(), 1u);
    EXPECT_EQ(Change.Explored_List[0],
              (TMovement_Log_Object_System_Vis_Change::TExplored{2, true}));
    EXPECT_TRUE(Change.Pair_List.empty());
    EXPECT_TRUE(Change.Empire_List.empty());

    // Without a snapshot of that system there is nothing to compare with.
    Log().Take_System_Snapshot(2);
    System().Set_Explored(2, false);
    // System 1 is back to the exploration it had at its snapshot, and system 2 has not changed
    // since its own, so neither call adds an entry.
    Log().Record_System_Changes(1);
    Log().Record_System_Changes(2);
    EXPECT_EQ(Log().Count(), 1);
    Expect_Round_Trip();
}

TEST_F(Movement_Log_Test, Entries_Keep_Their_Saved_Layout) {
    TMovement_Log_Object_Sector_Vis_Change Sight;
    Sight.Stamp = 5;
    Sight.System = 6;
    Sight.Add_Visibility_Change(2, Loc(1, 0), 3, true);
    Sight.Add_Memory_Change(2, Loc(1, 0), 7); // a Boolean in the stream
    TValue_Writer Writer;
    Sight.Save(Writer);

    TValue_Reader Reader(Writer.Bytes());
    // The layout is the type byte, the stamp and the system, then each list as an integer count
    // followed by its items. A sight item is a word, the sector, the level byte and a Boolean; a
    // memory item is a word, the sector and a Boolean.
    EXPECT_EQ(Read_Byte(Reader), Log_Entry_Sector_Vis_Change);
    EXPECT_EQ(Read_Integer(Reader), 5);
    EXPECT_EQ(Read_Integer(Reader), 6);
    EXPECT_EQ(Read_Integer(Reader), 1);
    EXPECT_EQ(Read_Word(Reader), 2);
    EXPECT_EQ(Read_Integer(Reader), Loc(1, 0));
    EXPECT_EQ(Read_Byte(Reader), 3);
    EXPECT_TRUE(Read_Boolean(Reader));
    EXPECT_EQ(Read_Integer(Reader), 1);
    EXPECT_EQ(Read_Word(Reader), 2);
    EXPECT_EQ(Read_Integer(Reader), Loc(1, 0));
    EXPECT_TRUE(Read_Boolean(Reader));
    EXPECT_TRUE(Reader.At_End());

    TValue_Reader Again(Writer.Bytes());
    auto Loaded = Load_Movement_Log_Entry(Again);
    auto& Back = dynamic_cast<TMovement_Log_Object_Sector_Vis_Change&>(*Loaded);
    EXPECT_EQ(Back.Visibility_List, Sight.Visibility_List);
    ASSERT_EQ(Back.Memory_List.size(), 1u);
    // The 7 written as a Boolean comes back as 1.
    EXPECT_EQ(Back.Memory_List[0].Memory, 1);
}

TEST_F(Movement_Log_Test, Starting_Objects_Before_0_80_Have_No_Word_C) {
    TMovement_Log_Object_Starting_Object Start(Log_Entry_Starting_Object);
    Start.Object_ID = 12;
    Start.Name = "Old";
    Start.Word_C = 9;
    TValue_Writer Writer;
    // Saved by the current code, Word_C is in the stream and is read back under Load_Version 1.57.
    Start.Save(Writer);
    std::vector<uint8_t> Bytes = Writer.Bytes();

    Load_Version = "1.57";
    TValue_Reader Current(Bytes);
    auto Entry = Load_Movement_Log_Entry(Current);
    EXPECT_EQ(dynamic_cast<TMovement_Log_Object_Starting_Object&>(*Entry).Word_C, 9);

    // The same record as an older game wrote it: no Word_C before the snapshot.
    TValue_Writer Old_Writer;
    Write_Byte(Old_Writer, Log_Entry_New_Object);
    Write_Integer(Old_Writer, 12);
    Write_String(Old_Writer, "Old");
    for (int I = 0; I < 2; ++I) Write_Integer(Old_Writer, 0); // system, sector
    for (int I = 0; I < 2; ++I) Write_Word(Old_Writer, 0);    // owner, word D
    for (int I = 0; I < 4; ++I) Write_Integer(Old_Writer, 0); // B, record, type, A
    Write_Boolean(Old_Writer, false);
    Write_Integer(Old_Writer, 0);
    Write_Byte(Old_Writer, 1);
    Write_Byte(Old_Writer, 0); // the snapshot's kind
    // Load_Version is read at load time, so setting it to 0.77 just before loading makes the
    // reader expect no Word_C, which then stays 0.
    Load_Version = "0.77";
    TValue_Reader Old_Reader(Old_Writer.Bytes());
    auto Old_Entry = Load_Movement_Log_Entry(Old_Reader);
    const auto& Old_Start = dynamic_cast<TMovement_Log_Object_Starting_Object&>(*Old_Entry);
    EXPECT_EQ(Old_Start.Entry_Type, Log_Entry_New_Object);
    EXPECT_EQ(Old_Start.Name, "Old");
    EXPECT_EQ(Old_Start.Word_C, 0);
    // At_End shows the older layout is consumed exactly, with no Word_C read.
    EXPECT_TRUE(Old_Reader.At_End());
}

TEST_F(Movement_Log_Test, Damaged_Streams_Fail_Without_Half_A_Log) {
    Log().Enabled = true;
    Log().Add_Memory_Sight(1, 1, 0);
    Log().Add_Delete_Planet_Owner(2);
    TValue_Writer Writer;
    Log().Save(Writer);
    std::vector<uint8_t> Bytes = Writer.Bytes();

    TMovement_Log Copy;
    std::vector<uint8_t> Cut(Bytes.begin(), Bytes.end() - 1);
    TValue_Reader Short(Cut);
    // A stream one byte short throws ERead_Error and leaves Copy empty instead of holding the
    // first entry.
    EXPECT_THROW(Copy.Load(Short), ERead_Error);
    EXPECT_EQ(Copy.Count(), 0);

    TValue_Writer Bad;
    // The 1 is the entry count that Load reads before the entries.
    Write_Integer(Bad, 1);
    Write_Byte(Bad, 99); // no such entry type
    TValue_Reader Unknown(Bad.Bytes());
    EXPECT_THROW(Copy.Load(Unknown), ERead_Error);

    TValue_Writer Negative;
    Write_Integer(Negative, 0);
    Write_Byte(Negative, Log_Entry_Sector_Obs_Change);
    Write_Integer(Negative, 1);
    Write_Integer(Negative, 1);
    Write_Integer(Negative, -1); // a list count below 0
    TValue_Reader Below(Negative.Bytes());
    // The leading integer is read off by hand so that Load_Movement_Log_Entry starts at the type
    // byte.
    Read_Integer(Below);
    // A negative list count is refused with ERead_Error rather than used as a size.
    EXPECT_THROW(Load_Movement_Log_Entry(Below), ERead_Error);
}

} // namespace

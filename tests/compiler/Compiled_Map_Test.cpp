// The demo galaxy compiled and decoded again: every value of the compiled map
// against the map file it came from.

#include "Compile_Fixture.h"
#include "Compiled_Map_Decoder.h"
#include "Frm_Map.h"
#include "Map_System.h"
#include "Map_System_Data_File_Loader.h"
#include "rules/abilities/Abilities_Inherent.h"
#include "rules/formula/Datafile_Formula_List.h"
#include "rules/settings/Datafile_GameSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// Compares decoded abilities with the map's inherent ones, position by position. The map counts
// its abilities from 1 and the decoded vector from 0, so ability i sits at i - 1. Where is added
// to every failure so it names the system or object.
void Expect_Same_Abilities(const std::vector<TDecoded_Ability>& Decoded,
                           const TAbilities_Inherent& Map, const std::string& Where) {
    // ASSERT returns from the helper on a size mismatch, so the loop below never reads past the
    // end of Decoded.
    ASSERT_EQ(static_cast<int32_t>(Decoded.size()), Map.Get_Count()) << Where;
    for (int32_t i = 1; i <= Map.Get_Count(); ++i) {
        const TDecoded_Ability& d = Decoded[static_cast<size_t>(i - 1)];
        const TAbility_Record a = Map.Get_Ability(i);
        EXPECT_EQ(d.Type, a.Ability_Type) << Where;
        // A nonzero type makes sure the equality above is not a trivial match of two zeros.
        EXPECT_NE(d.Type, 0) << Where;
        EXPECT_EQ(d.Description, a.Description) << Where;
        EXPECT_EQ(d.Scope, a.Scope) << Where;
        // Copying abilities into the galaxy never copies range formulas.
        EXPECT_EQ(d.Range_Formula, 0) << Where;
        // Both value formulas are checked in one loop: refs[k] pairs with Value_Formulas[k], so k
        // = 0 is Value_1 and k = 1 is Value_2.
        const TDecoded_Formula_Ref* refs[] = {&d.Value_1, &d.Value_2};
        for (int k = 0; k < 2; ++k) {
            const int32_t index = a.Value_Formulas[static_cast<size_t>(k)];
            // The text and name are looked up by this index in the global Formula_List. A zero
            // index stops the check here, before that lookup.
            ASSERT_GT(index, 0) << Where;
            EXPECT_TRUE(refs[k]->Present) << Where;
            EXPECT_EQ(refs[k]->Text, Formula_List->Get_Text(index)) << Where;
            EXPECT_EQ(refs[k]->Name, Formula_List->Get_Name(index)) << Where;
        }
        // A compiled ability always carries a zero duration kind and amount, whatever the map
        // holds.
        EXPECT_EQ(d.Duration_Kind, 0) << Where;
        EXPECT_EQ(d.Duration_Amount, 0) << Where;
    }
}

// Gives the list type code that the compiled map stores for an object kind, read by index from a
// fixed table. For example, kind 2 reads codes[2], which is 4. Kind is used directly as the index.
uint8_t Type_Code(uint8_t Kind) {
    static const uint8_t codes[] = {0, 1, 4, 8, 3, 2};
    return codes[Kind];
}

} // namespace

// Compiles the demo galaxy through a command-line run and decodes the output. It then loads the
// same map file again, with game data loaded, and compares every decoded system and object with
// its record.
TEST(Compiled_Map, Decodes_To_Every_Value_Of_The_Demo_Galaxy) {
    TCompile_Fixture f;
    const std::string map_file = Sample_Game_Folder() + "maps/Demo_Galaxy.txt";
    {
        TFrm_Map form;
        ASSERT_TRUE(form.Run_Command_Line(map_file));
    }
    // The compiled map is written beside the program, under the map's file name with the .map
    // ending.
    const TDecoded_Map d = Decode_Compiled_Map(f.Program() + "Demo_Galaxy.map");

    // The map file read again, with the game data the compile had.
    TFrm_Map form;
    // Game data must be loaded before the map file, since the map's abilities and formulas are
    // checked against the global Formula_List and Game_Settings.
    ASSERT_TRUE(form.Load_Game_Data());
    ASSERT_TRUE(Load_Map_File(map_file));

    // The key selector must lie between 1 and 10.
    EXPECT_GE(d.Key_Selector, 1);
    EXPECT_LE(d.Key_Selector, 10);
    EXPECT_EQ(d.Version, "1.57");
    // Zero trailing bytes means the decoder used up the whole file, with nothing after the last
    // object.
    EXPECT_EQ(d.Trailing_Bytes, 0u);
    // One decoded system for each map record, in record order.
    ASSERT_EQ(static_cast<int32_t>(d.Systems.size()), Map_System_Count);
    EXPECT_GE(Map_System_Count, 24);

    // Filled while walking the systems and checked after the loop. Objects keeps each object with
    // its 1-based system number.
    std::vector<int32_t> marked;
    std::vector<std::pair<int32_t, const TMap_Space_Object*>> objects;
    std::set<uint8_t> kinds;
    for (int32_t i = 1; i <= Map_System_Count; ++i) {
        // Map_Systems is read from index 1 up, the decoded systems from 0, so system i pairs with
        // Systems[i - 1].
        const TMap_System& m = *Map_Systems[static_cast<size_t>(i)];
        const TDecoded_System& s = d.Systems[static_cast<size_t>(i - 1)];
        const std::string where = "system " + m.Name;
        EXPECT_EQ(s.Name, m.Name);
        // A system's number is its 1-based position in the map.
        EXPECT_EQ(s.Number, i);
        EXPECT_EQ(s.Grid_X, m.Grid_X) << where;
        EXPECT_EQ(s.Grid_Y, m.Grid_Y) << where;
        EXPECT_EQ(s.Detail_Text, m.Detail_Text) << where;
        EXPECT_EQ(s.System_Type, m.System_Type) << where;
        EXPECT_GE(s.System_Type, 1) << where;
        EXPECT_EQ(s.Detail_Flag, m.Detail_Flag) << where;
        EXPECT_EQ(s.Detail_Text_2, m.Detail_Text_2) << where;
        EXPECT_EQ(s.Detail_Word, m.Detail_Word) << where;
        EXPECT_EQ(s.Coordinate_1, m.Coordinate_1) << where;
        EXPECT_EQ(s.Coordinate_2, m.Coordinate_2) << where;
        // The compile never sets the player flag.
        EXPECT_FALSE(s.Player_Flag) << where;
        Expect_Same_Abilities(s.Abilities, *m.Abilities, where);
        EXPECT_TRUE(s.Has_Description) << where;
        EXPECT_EQ(s.Description_Lines, m.Description_Lines) << where;
        EXPECT_EQ(s.Description_Value_1, m.Description_Value_1) << where;
        EXPECT_EQ(s.Description_Value_2, m.Description_Value_2) << where;
        EXPECT_EQ(s.Description_Singles, m.Description_Singles) << where;
        EXPECT_EQ(s.Description_Text, m.Description_Text) << where;
        // The map keeps its background arrays from index 1 up, so background j is decoded entry j
        // - 1.
        ASSERT_EQ(s.Backgrounds.size(), m.Background_Count) << where;
        for (size_t j = 1; j <= m.Background_Count; ++j) {
            EXPECT_EQ(s.Backgrounds[j - 1].Value_1, m.Background_Value_1[j]) << where;
            EXPECT_EQ(s.Backgrounds[j - 1].Value_2, m.Background_Value_2[j]) << where;
            EXPECT_EQ(s.Backgrounds[j - 1].Value_3, m.Background_Value_3[j]) << where;
            EXPECT_EQ(s.Backgrounds[j - 1].Text, m.Background_Text[j]) << where;
        }
        // Systems are pushed in ascending order, which is the order Marked_Systems is expected to
        // have.
        if (m.Marked) marked.push_back(i);
        for (int32_t k = 1; k <= m.Object_Count; ++k) {
            // Objects are gathered system by system, then in object order, and an object's place
            // in this vector plus 1 is its expected ID. For example, if system 1 has 3 objects,
            // the first object of system 2 must get ID 4.
            objects.emplace_back(i, m.Objects[static_cast<size_t>(k)].get());
            kinds.insert(m.Objects[static_cast<size_t>(k)]->Object_Kind);
        }
    }
    EXPECT_EQ(d.Marked_Systems, marked);
    EXPECT_FALSE(marked.empty());
    // All five kinds appear in the demo, so every branch of the switch below is exercised.
    EXPECT_EQ(kinds, (std::set<uint8_t>{1, 2, 3, 4, 5}));

    // IDs run from 1 to n with no gaps, so Last_ID equals the object count and the ID list stays
    // empty. Every object is also counted as stellar.
    const int32_t n = static_cast<int32_t>(objects.size());
    EXPECT_EQ(d.Object_Count, n);
    EXPECT_EQ(d.Last_ID, n);
    EXPECT_TRUE(d.ID_List.empty());
    EXPECT_EQ(d.Stellar_Count, n);
    ASSERT_EQ(static_cast<int32_t>(d.Objects.size()), n);
    for (int32_t id = 1; id <= n; ++id) {
        const auto& [system, m] = objects[static_cast<size_t>(id - 1)];
        const TDecoded_Object& o = d.Objects[static_cast<size_t>(id - 1)];
        const std::string where = "object " + std::to_string(id) + " " + m->Object_Name;
        // The list type is derived from the kind through Type_Code, and the object's Type must
        // equal it.
        EXPECT_EQ(o.List_Type, Type_Code(m->Object_Kind)) << where;
        EXPECT_EQ(o.Type, o.List_Type) << where;
        EXPECT_EQ(o.ID, id) << where;
        EXPECT_EQ(o.System_Number, system) << where;
        EXPECT_EQ(o.Sector, m->Sector) << where;
        EXPECT_EQ(o.Mark_Value, 0) << where;
        EXPECT_EQ(o.Extra_Single, 0.0f) << where;
        // The position is not stored in the map file. It is derived from the sector through
        // Game_Settings.
        EXPECT_EQ(o.Position, Game_Settings->Location_To_Position(m->Sector)) << where;
        EXPECT_FALSE(o.Motion_Flag) << where;
        // Compiled objects never move: no flag, a zero vector and a zero value.
        EXPECT_EQ(o.Motion_Vector, TVector3{}) << where;
        EXPECT_EQ(o.Motion_Value, 0.0f) << where;
        Expect_Same_Abilities(o.Abilities, *m->Abilities, where);
        EXPECT_EQ(o.Stellar_Type, m->Stellar_Type) << where;
        switch (m->Object_Kind) {
        case 1: EXPECT_EQ(o.Name, m->Object_Name) << where; break;
        case 2:
            EXPECT_EQ(o.Name, m->Object_Name) << where;
            // The four planet singles go into separate fields. Singles 2 and 3 are truncated, so
            // 3.9 would be expected as 3.
            EXPECT_EQ(o.Condition, m->Planet_Singles[0]) << where;
            EXPECT_EQ(o.Values, m->Planet_Values) << where;
            EXPECT_EQ(o.Detail_Single, m->Planet_Singles[1]) << where;
            EXPECT_EQ(o.Detail_Integer, static_cast<int32_t>(std::trunc(m->Planet_Singles[2]))) << where;
            EXPECT_EQ(o.Detail_Word, static_cast<uint16_t>(std::trunc(m->Planet_Singles[3]))) << where;
            EXPECT_FALSE(o.Has_Colony) << where;
            EXPECT_TRUE(o.Planet_Abilities.empty()) << where;
            EXPECT_FALSE(o.Has_Key_List) << where;
            EXPECT_FALSE(o.Has_Value_List) << where;
            break;
        case 3:
            EXPECT_EQ(o.Name, m->Object_Name) << where;
            EXPECT_EQ(o.Values, m->Asteroid_Values) << where;
            break;
        case 5: {
            // The loop keeps the last system whose name matches, so when names are shared the
            // later system is expected. Zero means no system matched.
            int32_t destination = 0;
            for (int32_t i = 1; i <= Map_System_Count; ++i)
                if (Same_Text(Map_Systems[static_cast<size_t>(i)]->Name, m->Destination_Name))
                    destination = i;
            EXPECT_GT(destination, 0) << where;
            EXPECT_EQ(o.Destination_System, destination) << where;
            EXPECT_EQ(o.Destination_Sector, m->Destination_Sector) << where;
            break;
        }
        // Kind 4 gets only the shared checks above.
        default: break;
        }
    }
    // Frees the game data that this test loaded itself.
    form.Free_Game_Data();
}

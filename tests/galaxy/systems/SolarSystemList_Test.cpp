// The system list: creating and naming systems, type names, contact paths
// over warp links, and its saved form.

#include "Galaxy_Test_World.h"
#include "core/errors/Checked_Math.h"
#include "core/errors/Errors.h"
#include "core/files/Path_Settings.h"
#include "core/game/Global.h"
#include "core/game/Random_Generator.h"
#include "core/lists/Lists_LongIntList.h"
#include "core/stream/Encrypt.h"
#include "core/stream/Io.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/empire/Empire_List.h"
#include "galaxy/objects/SpaceLst.h"
#include "galaxy/objects/SpaceObject_Planet.h"
#include "galaxy/objects/SpaceObject_WarpPoint.h"
#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Each test runs against a fresh test world, with Base_Folder pointed at a temporary folder and
// Random_Seed set to 0, so that name draws repeat. TearDown puts both globals back and turns
// Fixed_System_Names off again.
class System_List_Test : public ::testing::Test {
protected:
    TGalaxy_Test_World World;
    TEncrypt_State_Guard Scrambler;
    TTemp_Folder Folder;
    std::string Saved_Base;
    // Captured when the fixture is constructed, before SetUp zeroes the seed, so TearDown restores
    // the value the test started from.
    uint32_t Saved_Seed = Random_Seed;

    void SetUp() override {
        Saved_Base = Base_Folder;
        Base_Folder = Folder.Path();
        Random_Seed = 0;
    }
    void TearDown() override {
        Base_Folder = Saved_Base;
        Random_Seed = Saved_Seed;
        Fixed_System_Names = false;
    }
    // The list reads its names from data/SystemNames.txt under Base_Folder, the same path the
    // missing-file test expects in its message.
    void Write_Names(const std::string& Text) { Folder.Write("data/SystemNames.txt", Text); }
    // System numbers run from 1 to Count, so index 0 is never asked.
    std::vector<std::string> Names() const {
        std::vector<std::string> Result;
        for (int32_t I = 1; I <= System_List->Count(); ++I)
            Result.push_back(System_List->Get_System(I)->Get_Name());
        return Result;
    }
    // The names that the seed-0 draws give for a file of N names.
    static std::vector<int32_t> Draws(int32_t N, int32_t Systems) {
        // Replays the seed-0 sequence and then restores the caller's seed, so calling Draws in the
        // middle of a test leaves later draws untouched.
        const uint32_t Keep = Random_Seed;
        Random_Seed = 0;
        std::vector<int32_t> Picks;
        std::vector<bool> Used(static_cast<size_t>(N), false);
        // One draw per system, stopping when the names run out: Draws(3, 5) gives three picks, and
        // systems 4 and 5 get none.
        for (int32_t I = 1; I <= Systems && I <= N; ++I) {
            // A taken number moves on to the next one, wrapping from N to 1. With N = 5 and
            // numbers 5 and 1 already used, a draw of 5 ends on 2.
            int32_t K = Random_Below(N) + 1;
            while (Used[static_cast<size_t>(K - 1)]) K = K == N ? 1 : K + 1;
            Used[static_cast<size_t>(K - 1)] = true;
            Picks.push_back(K);
        }
        Random_Seed = Keep;
        return Picks;
    }
};

TEST_F(System_List_Test, Systems_Are_Numbered_And_Named_By_The_Draws) {
    // Five names once the file is trimmed: the empty line and the whitespace-only line give none,
    // and the spaces, the tab and the carriage return are stripped.
    Write_Names("  Alpha \n\nBeta\n   \n\tGamma\r\nDelta\nEpsilon\n");
    // True here, set against the false returned when the names file is missing.
    EXPECT_TRUE(System_List->Set_Number_Of_Systems(4));
    ASSERT_EQ(System_List->Count(), 4);
    // Numbers outside 1..Count answer nullptr rather than throwing.
    EXPECT_EQ(System_List->Get_System(0), nullptr);
    EXPECT_EQ(System_List->Get_System(5), nullptr);
    EXPECT_EQ(System_List->Get_System(3)->Get_System_Number(), 3);

    const std::vector<std::string> All = {"Alpha", "Beta", "Gamma", "Delta", "Epsilon"};
    std::vector<std::string> Expected;
    for (int32_t K : Draws(5, 4)) Expected.push_back(All[static_cast<size_t>(K - 1)]);
    EXPECT_EQ(Names(), Expected);
    std::vector<std::string> Sorted = Names();
    std::sort(Sorted.begin(), Sorted.end());
    // The probing for a free name must keep every drawn name distinct.
    EXPECT_EQ(std::unique(Sorted.begin(), Sorted.end()), Sorted.end()) << "names repeat";
}

TEST_F(System_List_Test, More_Systems_Than_Names_Leave_The_Rest_Unnamed) {
    Write_Names("One\nTwo\nThree\n");
    EXPECT_TRUE(System_List->Set_Number_Of_Systems(5));
    const std::vector<std::string> Got = Names();
    // Three names for five systems: the first three systems take all three names in some order,
    // and the last two stay empty.
    EXPECT_EQ(Got[3], "");
    EXPECT_EQ(Got[4], "");
    std::vector<std::string> First(Got.begin(), Got.begin() + 3);
    std::sort(First.begin(), First.end());
    EXPECT_EQ(First, (std::vector<std::string>{"One", "Three", "Two"}));
}

TEST_F(System_List_Test, A_Taken_Name_Moves_On_To_The_Next_Free_One) {
    // The fixed name numbers make the collision certain: they pick 33 for
    // both system 9 and system 10.
    std::string Text;
    for (int I = 1; I <= 94; ++I) Text += "N" + std::to_string(I) + "\n";
    Write_Names(Text);
    Fixed_System_Names = true;
    System_List->Set_Number_Of_Systems(10);
    const std::vector<std::string> Got = Names();
    EXPECT_EQ(Got[0], "N7");
    EXPECT_EQ(Got[1], "N21");
    // N34 is the first free number after the 33 that system 9 took.
    EXPECT_EQ(Got[8], "N33");
    EXPECT_EQ(Got[9], "N34");
}

TEST_F(System_List_Test, Missing_Names_File_Reports_And_Keeps_Empty_Names) {
    TReport_Capture Report;
    // With no names file written, Set_Number_Of_Systems reports once and answers false, yet still
    // creates both systems with empty names.
    EXPECT_FALSE(System_List->Set_Number_Of_Systems(2));
    EXPECT_EQ(Names(), (std::vector<std::string>{"", ""}));
    ASSERT_EQ(Report.Messages.size(), 1u);
    // The report's title and text come from text table entry 260. The text ends with the file's
    // full path, a closing quote and a full stop.
    EXPECT_EQ(Report.Messages[0].first, Main_Text(260, 1));
    EXPECT_EQ(Report.Messages[0].second,
              Main_Text(260, 2) + Folder.Path() + "data/SystemNames.txt\".");
}

TEST_F(System_List_Test, System_Type_Names) {
    EXPECT_EQ(Get_System_Type_Name(1), Main_Text(261, 1));
    EXPECT_EQ(Get_System_Type_Name(3), Main_Text(261, 3));
    // Only types 1 to 3 have names; 0 and 4 give an empty string.
    EXPECT_EQ(Get_System_Type_Name(0), "");
    EXPECT_EQ(Get_System_Type_Name(4), "");
}

TEST_F(System_List_Test, Contact_Paths_Follow_Warp_Links_In_Their_Direction) {
    Write_Names("A\nB\nC\n");
    System_List->Set_Number_Of_Systems(3);
    const uint16_t Saved_Count = Empire_Count;
    // Raised so that empires 1 and 2 are valid owners, and put back at the end of the test.
    Empire_Count = 4;
    const auto Colony = [](int32_t System, uint16_t Empire) {
        TPlanet Planet;
        Planet.Set_Location(System, Loc(0, 0), true);
        Planet.Transfer_To_Empire(Empire);
        Space_Object_List->Add(Planet, true, true);
    };
    const auto Warp = [](int32_t From, int32_t To) {
        TWarp_Point Point;
        // The destination system is set up with the warp point. Set_Location then places the point
        // in the system the link leaves from.
        Point.Set_Up_Warp_Point_From_Map(Type_Warp_Point, To, Loc(1, 0));
        Point.Set_Location(From, Loc(1, 0), true);
        Space_Object_List->Add(Point, true, true);
    };
    Colony(1, 1); // empire A in system 1
    Colony(3, 2); // empire B in system 3
    Warp(3, 2);   // 3 -> 2 -> 1
    Warp(2, 1);
    // The paths read what each system gathered in its recalculation, so all three systems are
    // recalculated before any path is asked.
    for (int32_t S = 1; S <= 3; ++S) System_List->Get_System(S)->Recalc_Full();
    // Empire 2's colony in system 3 reaches empire 1's colony in system 1 along the links. The
    // reverse fails because each link runs one way.
    EXPECT_TRUE(System_List->Has_Contact_Path(2, 1));
    EXPECT_FALSE(System_List->Has_Contact_Path(1, 2));
    // The same empire on both sides answers true.
    EXPECT_TRUE(System_List->Has_Contact_Path(3, 3));
    EXPECT_FALSE(System_List->Has_Contact_Path(3, 1)); // no colonies at all
    Empire_Count = Saved_Count;
}

TEST_F(System_List_Test, A_Contact_Path_Through_More_Than_255_Links_Is_A_Range_Error) {
    Write_Names("A\nB\nC\n");
    System_List->Set_Number_Of_Systems(3);
    const uint16_t Saved_Count = Empire_Count;
    Empire_Count = 4;
    const auto Colony = [](int32_t System, uint16_t Empire) {
        TPlanet Planet;
        Planet.Set_Location(System, Loc(0, 0), true);
        Planet.Transfer_To_Empire(Empire);
        Space_Object_List->Add(Planet, true, true);
    };
    const auto Warps = [](int32_t From, int32_t To, int32_t Count) {
        TWarp_Point Point;
        Point.Set_Up_Warp_Point_From_Map(Type_Warp_Point, To, Loc(1, 0));
        Point.Set_Location(From, Loc(1, 0), true);
        for (int32_t K = 0; K < Count; ++K) Space_Object_List->Add(Point, true, true);
    };
    Colony(1, 1);
    Colony(2, 3);
    Colony(3, 2);
    // System 2 holds 256 links to system 3, and system 3 holds 255 links to system 1.
    Warps(2, 3, 256);
    Warps(3, 1, 255);
    for (int32_t S = 1; S <= 3; ++S) System_List->Get_System(S)->Recalc_Full();
    EXPECT_TRUE(System_List->Has_Contact_Path(2, 1));   // 255 links are followed
    EXPECT_FALSE(System_List->Has_Contact_Path(1, 2));  // system 2 is never reached
    // Empire 3's colony sits in system 2, so the walk starts there, and its 256 links overflow the
    // byte that the link count is cast to.
    EXPECT_THROW(System_List->Has_Contact_Path(3, 1), ERange_Error);
    Empire_Count = Saved_Count;
}

// The contact path as a plain look over every system's objects for each
// question and a walk over all systems until a pass finds nothing new: the
// gathered colonies and the memo of reached systems must answer as this does.
bool Plain_Contact_Path(uint16_t E1, uint16_t E2) {
    // The same empire answers true at once, before any empire lookup, so this holds even for
    // empire 0 and for empires out of play.
    if (E1 == E2) return true;
    const TEmpire* First = Main_Empire_List ? Main_Empire_List->Get_Empire(E1) : nullptr;
    // An empire flagged out of the game has no path from it. Only the first empire is checked this
    // way.
    if (First && First->Status_Flag) return false;
    const int32_t Count = System_List->Count();
    // Colony planets are looked up by ID in the object list and counted at the system number they
    // hold now. IDs with no object, or with a system outside 1..Count, are dropped.
    const auto Colony_Systems = [Count](uint16_t Empire) {
        std::vector<int32_t> Found;
        TLongintList IDs;
        System_List->Collect_Colony_IDs(Empire, IDs);
        for (int32_t K = 1; K <= IDs.Count(); ++K)
            if (const TSpace_Object* Object = Space_Object_List->Find_By_ID(IDs.Get(K));
                Object && Object->System_Number >= 1 && Object->System_Number <= Count)
                Found.push_back(Object->System_Number);
        return Found;
    };
    // Per system: 0 means unreached, 1 means reached with its links not yet followed, and 2 means
    // done. Slot 0 is unused, and the first empire's colony systems start as reached.
    std::vector<uint8_t> State(static_cast<size_t>(Count) + 1, 0);
    for (int32_t S : Colony_Systems(E1)) State[static_cast<size_t>(S)] = 1;
    // Passes repeat until one finds no system in state 1; a pass may reach systems that a later
    // pass then expands.
    for (bool Found = true; Found;) {
        Found = false;
        for (int32_t S = 1; S <= Count; ++S) {
            if (State[static_cast<size_t>(S)] != 1) continue;
            Found = true;
            State[static_cast<size_t>(S)] = 2;
            const TSystem& System = *System_List->Get_System(S);
            // Range_Cast throws ERange_Error for a system with more than 255 links, the same error
            // Has_Contact_Path raises in the test above.
            const uint8_t Links = Range_Cast<uint8_t>(System.Get_Link_Count());
            for (int32_t L = 1; L <= Links; ++L) {
                const int32_t Next = System.Get_Connected_System(L);
                if (Next >= 1 && Next <= Count && State[static_cast<size_t>(Next)] == 0)
                    State[static_cast<size_t>(Next)] = 1;
            }
        }
    }
    // A colony of the second empire in any reached system, start systems included, makes a path.
    for (int32_t S : Colony_Systems(E2))
        if (State[static_cast<size_t>(S)] > 0) return true;
    return false;
}

// Three empires (numbers 0 and 4 lie outside) in systems joined by one-way
// warp links; a step changes owners, moves planets with or without their
// systems recalculated, adds objects or takes an empire out of the game.
// After each step every pair is asked three ways.
TEST_F(System_List_Test, Contact_Paths_Answer_As_The_Plain_Walk_After_Every_Change) {
    Write_Names("A\nB\nC\nD\n");
    System_List->Set_Number_Of_Systems(4);
    const uint16_t Saved_Count = Empire_Count;
    Empire_Count = 3;
    // A real empire list lets the last step flag empire 1 out of the game; it is reset at the end
    // of the test.
    Main_Empire_List = std::make_unique<TEmpire_List>();
    for (uint16_t E = 1; E <= 3; ++E) {
        auto Empire = std::make_unique<TEmpire>();
        Empire->Number = E;
        Main_Empire_List->Set_Empire(std::move(Empire));
    }
    const auto Planet_In = [](int32_t System, uint16_t Empire) {
        TPlanet Planet;
        Planet.Set_Location(System, Loc(0, 0), true);
        if (Empire != 0) Planet.Transfer_To_Empire(Empire);
        // Owner 0 leaves the planet unowned. The new planet's ID is returned so that later steps
        // can find it again.
        return Space_Object_List->Add(Planet, false, true);
    };
    const auto Warp = [](int32_t From, int32_t To) {
        TWarp_Point Point;
        Point.Set_Up_Warp_Point_From_Map(Type_Warp_Point, To, Loc(1, 0));
        Point.Set_Location(From, Loc(1, 0), true);
        Space_Object_List->Add(Point, false, true);
    };
    const auto Object = [](int32_t ID) { return Space_Object_List->Find_By_ID(ID); };
    const auto Recalc = [](int32_t System) { System_List->Get_System(System)->Recalc_Full(); };
    Warp(1, 2); // 1 -> 2 -> 3 -> 1, and 4 -> 1
    Warp(2, 3);
    Warp(3, 1);
    Warp(4, 1);
    const int32_t First = Planet_In(1, 1);
    const int32_t Second = Planet_In(3, 2);
    const int32_t Third = Planet_In(4, 3);
    const int32_t Bare = Planet_In(2, 0);

    struct TStep {
        const char* What;
        std::function<void()> Change;
        uint16_t E1, E2;
        bool Expected;
    };
    // The steps run in order, and each builds on the ones before it. As built, empire 3 in system
    // 4 reaches empire 1 through 4 -> 1, while empire 1 in system 1 only reaches systems 2 and 3.
    // The moved colony counts nowhere once system 3 is recalculated. It counts again only after
    // its new system 4 is recalculated too.
    const TStep Steps[] = {
        {"as built", [] {}, 3, 1, true},
        {"as built, against the links", [] {}, 1, 3, false},
        {"an empty planet is colonised", [&] { Object(Bare)->Transfer_To_Empire(3); }, 1, 3, true},
        {"a colony is given up", [&] { Object(Third)->Transfer_To_Empire(0); }, 3, 2, true},
        {"a colony moves, no system recalculated",
         [&] { Object(Second)->Set_Location(4, Loc(0, 0), true); }, 1, 2, false},
        {"the colony's old system recalculated", [&] { Recalc(3); }, 2, 1, false},
        {"its new system recalculated", [&] { Recalc(4); }, 2, 1, true},
        {"a colony is founded beside it", [&] { Planet_In(4, 1); }, 1, 2, true},
        {"a colony changes hands", [&] { Object(First)->Transfer_To_Empire(2); }, 2, 3, true},
        {"a warp point is added", [&] { Warp(2, 4); }, 3, 1, true},
        {"an empire leaves the game", [] { Main_Empire_List->Get_Empire(1)->Status_Flag = true; },
         1, 2, false},
    };
    for (const TStep& Step : Steps) {
        SCOPED_TRACE(Step.What);
        Step.Change();
        EXPECT_EQ(System_List->Has_Contact_Path(Step.E1, Step.E2), Step.Expected);
        // One memo asked every pair in turn, as a system's contact check does.
        TContact_Paths Paths(*System_List);
        for (uint16_t E1 = 0; E1 <= 4; ++E1)
            for (uint16_t E2 = 0; E2 <= 4; ++E2) {
                const bool Plain = Plain_Contact_Path(E1, E2);
                EXPECT_EQ(System_List->Has_Contact_Path(E1, E2), Plain) << E1 << " to " << E2;
                EXPECT_EQ(Paths.Has_Contact_Path(E1, E2), Plain) << E1 << " to " << E2;
            }
    }
    // The empire list and Empire_Count are put back for later tests.
    Main_Empire_List.reset();
    Empire_Count = Saved_Count;
}

// An empire with more colonies than an id list holds: the plain collection
// raises the list's error, and so must the contact path, for either side.
TEST_F(System_List_Test, Contact_Paths_Over_More_Colonies_Than_A_List_Holds_Raise_Its_Error) {
    Write_Names("A\nB\n");
    System_List->Set_Number_Of_Systems(2);
    const uint16_t Saved_Count = Empire_Count;
    Empire_Count = 2;
    TPlanet Planet;
    Planet.Transfer_To_Empire(1); // before it has a system, so nothing is recalculated
    // 16381 colonies of empire 1, alternating between systems 2 and 1 through K % 2 + 1; the test
    // relies on this being one more than a TLongintList takes.
    for (int32_t K = 1; K <= 16381; ++K) {
        Planet.Set_Location(K % 2 + 1, Loc(0, 0), true);
        Space_Object_List->Add(Planet, true, true);
    }
    Planet.Transfer_To_Empire(2);
    Planet.Set_Location(1, Loc(0, 0), true);
    // One colony of empire 2 in system 1 gives the second empire something to reach.
    Space_Object_List->Add(Planet, true, true);
    for (int32_t S = 1; S <= 2; ++S) System_List->Get_System(S)->Recalc_Full();
    EXPECT_THROW(Plain_Contact_Path(1, 2), Lists_LongIntList::EListError);
    EXPECT_THROW(System_List->Has_Contact_Path(1, 2), Lists_LongIntList::EListError);
    // Either direction collects empire 1's IDs, so both raise the list's error rather than
    // answering.
    EXPECT_THROW(System_List->Has_Contact_Path(2, 1), Lists_LongIntList::EListError);
    // The same empire on both sides answers before any colonies are collected.
    EXPECT_TRUE(System_List->Has_Contact_Path(1, 1));
    // One colony fewer fits the list exactly.
    Space_Object_List->Get_Object(1)->Transfer_To_Empire(2);
    EXPECT_TRUE(Plain_Contact_Path(1, 2));
    EXPECT_TRUE(System_List->Has_Contact_Path(1, 2));
    EXPECT_TRUE(System_List->Has_Contact_Path(2, 1));
    Empire_Count = Saved_Count;
}

TEST_F(System_List_Test, Save_Writes_Count_Systems_And_Marks) {
    TValue_Writer Empty, Expected;
    // An empty list saved with flags true, false writes a count of 0 followed by an empty mark
    // list.
    System_List->Save(Empty, true, false);
    Write_LongInt(Expected, 0);
    Write_LongIntList(Expected, TLongintList{});
    EXPECT_EQ(Empty.Bytes(), Expected.Bytes());

    TValue_Writer Player, Player_Expected;
    // With flags false, true, only the count is written, with no mark list.
    System_List->Save(Player, false, true);
    Write_LongInt(Player_Expected, 0);
    EXPECT_EQ(Player.Bytes(), Player_Expected.Bytes());

    Write_Names("A\nB\n");
    System_List->Set_Number_Of_Systems(2);
    System_List->Mark_System(2);
    // Marking the same system twice keeps both entries, so the saved mark list holds 2 twice.
    System_List->Mark_System(2);
    TValue_Writer Two, Two_Expected;
    EXPECT_TRUE(System_List->Save(Two, true, false));
    Write_LongInt(Two_Expected, 2);
    // Each system's record is that system's own Save with the same flags, written in system order
    // between the count and the marks.
    System_List->Get_System(1)->Save(Two_Expected, true, false);
    System_List->Get_System(2)->Save(Two_Expected, true, false);
    TLongintList Marks;
    Marks.Add(2);
    Marks.Add(2);
    Write_LongIntList(Two_Expected, Marks);
    EXPECT_EQ(Two.Bytes(), Two_Expected.Bytes());
}

} // namespace

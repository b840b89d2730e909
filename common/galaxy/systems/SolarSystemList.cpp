/*
 * Owns the galaxy's systems and answers galaxy-wide questions by asking each system in turn:
 * colony counts, colony and queue id lists, sector distance and whether two empires are joined by
 * warp links. Systems are numbered from 1 and made by Set_Number_Of_Systems, which then names them
 * from the names file. The list also holds the galaxy ability results, tallied per system number
 * in Results_Per_System, with number 0 for the results of empires and races. TContact_Paths
 * gathers every colony in one pass and caches, per empire, its colony systems and the systems its
 * warp links reach.
 */
#include "galaxy/systems/SolarSystemList.h"

#include "core/errors/Checked_Math.h"
#include "core/errors/Error_Report.h"
#include "core/files/File_System.h"
#include "core/files/Path_Settings.h"
#include "core/game/Random_Generator.h"
#include "core/stream/Io.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/abilities/Abilities_Galactic.h"
#include "galaxy/abilities/Galaxy_Rules_View.h"
#include "galaxy/empire/Empire_List.h"
#include "galaxy/objects/SpaceLst.h"
#include "galaxy/objects/SpaceObject_Base.h"
#include "galaxy/systems/SolarSystem.h"
#include "rules/game/Race.h"
#include "rules/settings/Datafile_GameSettings.h"

#include <algorithm>
#include <utility>

bool Fixed_System_Names = false;
std::unique_ptr<TSystem_List> System_List;
// The rules find this list's contents through the galaxy's view of it.
[[maybe_unused]] const bool Rules_View_Installed = Install_Galaxy_Rules_View();

namespace {

// Name numbers of the first 32 systems when Fixed_System_Names is set.
// From this many colonies of one empire on, the id list that a plain
// collection uses may run out of room (it holds 16380 ids at most).
constexpr size_t Listed_Colony_Limit = 16000;

// One-based positions in the name list; a repeated position still gives a distinct name, because
// the probe in Assign_System_Names moves on to the next free name.
constexpr int32_t Fixed_Name_Numbers[32] = {7,  21, 70, 24, 60, 27, 39, 88, 33, 33, 69,
                                            72, 94, 34, 50, 31, 80, 78, 58, 76, 43, 57,
                                            62, 92, 70, 12, 50, 42, 12, 6,  58, 71};

} // namespace

std::string Get_System_Type_Name(int32_t System_Type) {
    // Only types 1 to 3 have a text, taken from table 261; any other type gives an empty name.
    return System_Type >= 1 && System_Type <= 3 ? Main_Text(261, System_Type) : std::string();
}

TSystem_List::TSystem_List()
    : Galaxy_Abilities(std::make_unique<TGalaxy_Abilities>(this, Owner_Kind_Galaxy)) {}

TSystem_List::~TSystem_List() = default;

void TSystem_List::Clear() { Systems.clear(); }

int32_t TSystem_List::Count_Colonies(uint16_t Empire, uint8_t Mode) const {
    int32_t N = 0;
    // Null entries are skipped; the sum goes through Checked_Add.
    for (const auto& System : Systems)
        if (System) N = Checked_Add(N, System->Count_Colonies(Empire, Mode));
    return N;
}

TSystem* TSystem_List::Get_System(int32_t Number) const {
    // Numbers are one-based: system N sits at index N - 1.
    if (Number < 1 || Number > Count()) return nullptr;
    return Systems[static_cast<size_t>(Number - 1)].get();
}

bool TSystem_List::Set_Number_Of_Systems(int32_t N) {
    // Earlier systems are destroyed. Each new system gets its number and position (0, 0). The
    // answer is false only when the names could not be read.
    Clear();
    for (int32_t I = 1; I <= N; ++I) {
        Systems.push_back(std::make_unique<TSystem>());
        Systems.back()->Set_ID_And_Position(I, 0, 0);
    }
    return Assign_System_Names();
}

bool TSystem_List::Assign_System_Names() {
    bool Result = true;
    TString_List Names;
    const std::string File_Name =
        Path_Settings ? Path_Settings->Get_System_Names_File() : std::string();
    try {
        // A missing file name or missing file takes the same path as a read error: a message is
        // shown, the result is false, and with no names no system is renamed.
        if (File_Name.empty() || !File_Exists(File_Name)) throw EFile_Error(File_Name);
        for (const std::string& Line : Read_Text_Lines(File_Name)) {
            std::string Name = Trim_Text(Line);
            if (!Name.empty()) Names.push_back(std::move(Name));
        }
    } catch (const std::exception&) {
        Result = false;
        Show_Game_Message(Main_Text(260, 1), Main_Text(260, 2) + File_Name + "\".");
    }
    const int32_t N = static_cast<int32_t>(Names.size());
    std::vector<bool> Used(Names.size(), false);
    for (int32_t I = 1; I <= Count(); ++I) {
        if (N < I) continue;
        int32_t K = Random_Below(N) + 1;
        if (Fixed_System_Names && I <= 32) K = Fixed_Name_Numbers[I - 1];
        // A fixed position past the end of a shorter name list raises ERange_Error.
        if (K > N) throw ERange_Error();
        while (Used[static_cast<size_t>(K - 1)]) K = K == N ? 1 : K + 1;
        Used[static_cast<size_t>(K - 1)] = true;
        Get_System(I)->Set_Name(Names[static_cast<size_t>(K - 1)]);
    }
    return Result;
}

void TSystem_List::Collect_Galaxy_Results_Of(TAbilities_Base& Holder, uint16_t Empire,
                                             int32_t System) {
    // Items are one-based, so First is the index of the first entry this call appends. Only those
    // entries are tallied.
    const int32_t First = Galaxy_Results.Count + 1;
    Holder.Collect_Galaxy_Results(0, Empire, System, 0, Galaxy_Results);
    Count_Results_From(First);
}

void TSystem_List::Count_Results_From(int32_t First) {
    for (int32_t I = First; I <= Galaxy_Results.Count; ++I)
        ++Results_Per_System[Galaxy_Results.Items[static_cast<size_t>(I)].System];
}

void TSystem_List::Remove_System_Results(int32_t System_Number) {
    // Left untouched when nothing goes, so that what the galaxy queries keep
    // of the list stays valid (a map's systems are recalculated one by one
    // and none of them has results here yet).
    const auto Held = [this](int32_t System) {
        const auto Found = Results_Per_System.find(System);
        return Found == Results_Per_System.end() ? 0 : Found->second;
    };
    // When both tallies are 0 no entry can match, so the list is not rewritten. Only the empire
    // results are gathered again; with no empire entries held, this cannot duplicate them.
    if (Held(System_Number) == 0 && Held(0) == 0) {
        Collect_Empire_Results();
        return;
    }
    Results_Per_System.erase(System_Number);
    Results_Per_System.erase(0);
    auto& Items = Galaxy_Results.Items;
    int32_t Kept = 0;
    // Compacts in place. For example, entries for systems [3, 0, 7, 3, 2] with System_Number 3
    // keep [7, 2], and Count becomes 2.
    for (int32_t I = 1; I <= Galaxy_Results.Count; ++I) {
        TAbility_Result_Record& Entry = Items[static_cast<size_t>(I)];
        if (Entry.System == System_Number || Entry.System == 0) continue;
        ++Kept;
        if (Kept != I) Items[static_cast<size_t>(Kept)] = std::move(Entry);
    }
    // Changed is signalled only when something was removed.
    if (Kept != Galaxy_Results.Count) {
        Galaxy_Results.Count = Kept;
        Galaxy_Results.Changed();
    }
    // The empire results (system 0) were dropped above together with the system's results, so they
    // are gathered again here.
    Collect_Empire_Results();
}

void TSystem_List::Collect_Empire_Results() {
    if (!Main_Empire_List) return;
    for (int32_t E = 1; E <= Main_Empire_List->Count(); ++E) {
        TEmpire* Empire = Main_Empire_List->Get_Empire(E);
        if (!Empire) continue;
        const auto Number = static_cast<uint16_t>(E);
        const int32_t First = Galaxy_Results.Count + 1;
        // For each empire its own abilities come first, then its race's. Both are collected with
        // system 0, and entries are tallied by the system each entry holds.
        if (Empire->Abilities)
            Empire->Abilities->Collect_Galaxy_Results(0, Number, 0, 0, Galaxy_Results);
        if (const TRace* Race = Empire->Get_Race(); Race && Race->Abilities)
            Race->Abilities->Collect_Galaxy_Results(0, Number, 0, 0, Galaxy_Results);
        Count_Results_From(First);
    }
}

void TSystem_List::Collect_Colony_IDs(uint16_t Empire, TLongintList& List) const {
    List.Clear();
    // An empty collection is the answer with no systems or with an empire outside 1..Empire_Count.
    if (Count() < 1 || Empire < 1 || Empire > Empire_Count) return;
    TLongintList System_IDs;
    for (const auto& System : Systems) {
        System->Collect_Colony_IDs(Empire, System_IDs);
        // Each system's ids are appended in system order.
        List.Add_List(System_IDs);
    }
}

void TSystem_List::Collect_Queue_IDs(uint16_t Empire, TLongintList& List) const {
    List.Clear();
    if (Count() < 1 || Empire < 1 || Empire > Empire_Count) return;
    TLongintList System_IDs;
    for (const auto& System : Systems) {
        System->Collect_Queue_Objects(Empire, System_IDs);
        List.Add_List(System_IDs);
    }
}

int32_t TSystem_List::Get_Sector_Distance(int32_t Location_1, int32_t Location_2) const {
    // A distance that does not fit 16 bits goes through Range_Cast.
    return Range_Cast<uint16_t>(TGame_Settings::Location_Distance(Location_1, Location_2));
}

int32_t TSystem_List::Get_Array_Size() const {
    // The larger of the system count and Setting_10; 0 stands for the setting when no game
    // settings exist.
    return std::max<int32_t>(Count(), Game_Settings ? Game_Settings->Setting_10 : 0);
}

bool TSystem_List::Has_Contact_Path(uint16_t E1, uint16_t E2) const {
    // A fresh cache is built for each query, so nothing gathered here outlives the call.
    return TContact_Paths(*this).Has_Contact_Path(E1, E2);
}

bool TContact_Paths::Has_Contact_Path(uint16_t E1, uint16_t E2) {
    if (E1 == E2) return true;
    const TEmpire* First = Main_Empire_List ? Main_Empire_List->Get_Empire(E1) : nullptr;
    // An empire whose Status_Flag is set has a path only to itself.
    if (First && First->Status_Flag) return false;
    const std::vector<bool>& Reached = Reach(E1);
    // There is a path when any system holding a colony of E2 is reached from E1's colony systems.
    for (const int32_t System : Colony_Systems(E2))
        if (Reached[static_cast<size_t>(System)]) return true;
    return false;
}

size_t TContact_Paths::Slot(uint16_t Empire) {
    if (!Gathered) Gather_Colonies();
    // Empires outside the table have no colonies, as in Collect_Colony_IDs.
    return Empire < Colony_IDs.size() ? Empire : 0;
}

void TContact_Paths::Gather_Colonies() {
    Gathered = true;
    // Every per-empire table is sized for empires 0..Empire_Count, so one pass over all systems
    // fills every empire's id list.
    const size_t Slots = size_t{Empire_Count} + 1;
    Colony_IDs.assign(Slots, {});
    Colonies.assign(Slots, {});
    Resolved.assign(Slots, false);
    Reached.assign(Slots, {});
    Walked.assign(Slots, false);
    if (Systems.Count() < 1) return;
    std::vector<std::pair<uint16_t, int32_t>> Found;
    for (int32_t S = 1; S <= Systems.Count(); ++S) Systems.Get_System(S)->Append_Colonies(Found);
    for (const auto& [Empire, ID] : Found)
        if (Empire >= 1 && Empire < Slots) Colony_IDs[Empire].push_back(ID);
}

const std::vector<int32_t>& TContact_Paths::Colony_Systems(uint16_t Empire) {
    const size_t At = Slot(Empire);
    if (Resolved[At]) return Colonies[At];
    std::vector<int32_t>& Found = Colonies[At];
    const auto Add_System_Of = [&](int32_t ID) {
        const TSpace_Object* Object = Space_Object_List ? Space_Object_List->Find_By_ID(ID) : nullptr;
        // Ids that the object list does not find, or whose system lies outside the list, are
        // dropped. A system holding several colonies is listed once for each.
        if (Object && Object->System_Number >= 1 && Object->System_Number <= Systems.Count())
            Found.push_back(Object->System_Number);
    };
    if (Colony_IDs[At].size() >= Listed_Colony_Limit) {
        // So many colonies that the id list may run out of room: its own
        // collection answers, and raises where it cannot hold them all.
        TLongintList IDs;
        Systems.Collect_Colony_IDs(Empire, IDs);
        for (int32_t K = 1; K <= IDs.Count(); ++K) Add_System_Of(IDs.Get(K));
    } else {
        for (const int32_t ID : Colony_IDs[At]) Add_System_Of(ID);
    }
    Resolved[At] = true;
    return Found;
}

const std::vector<bool>& TContact_Paths::Reach(uint16_t Empire) {
    const size_t At = Slot(Empire);
    // The colony systems are resolved before the cached walk is checked, so a later Colony_Systems
    // call for this empire is answered from its cache.
    const std::vector<int32_t>& Sources = Colony_Systems(Empire);
    std::vector<bool>& State = Reached[At];
    if (Walked[At]) return State;
    // Index 0 is unused; only numbers 1..Count are ever pushed, so Get_System below always finds a
    // system.
    State.assign(static_cast<size_t>(Systems.Count()) + 1, false);
    std::vector<int32_t> Waiting;
    for (const int32_t System : Sources)
        if (!State[static_cast<size_t>(System)]) {
            State[static_cast<size_t>(System)] = true;
            Waiting.push_back(System);
        }
    // Every system reached is walked from once, in whatever order: which
    // systems are reached, and whether one of them has more links than the
    // walk can count, does not depend on the order.
    while (!Waiting.empty()) {
        const TSystem& System = *Systems.Get_System(Waiting.back());
        Waiting.pop_back();
        // The walk counts a system's links in a byte: more is a range error.
        const uint8_t Links = Range_Cast<uint8_t>(System.Get_Link_Count());
        for (int32_t L = 1; L <= Links; ++L) {
            const int32_t Next = System.Get_Connected_System(L);
            if (Next >= 1 && Next <= Systems.Count() && !State[static_cast<size_t>(Next)]) {
                State[static_cast<size_t>(Next)] = true;
                Waiting.push_back(Next);
            }
        }
    }
    Walked[At] = true;
    return State;
}

bool TSystem_List::Save(TValue_Writer& Writer, bool Map_Only, bool Player_Only) const {
    if (Player_Only) {
        // Only flagged systems are written, each preceded by its number and saved with its empire
        // data in player form. This form always answers true.
        const auto Flagged = std::count_if(Systems.begin(), Systems.end(),
                                           [](const auto& System) { return System->Player_Flag; });
        Write_LongInt(Writer, static_cast<int32_t>(Flagged));
        for (const auto& System : Systems)
            if (System->Player_Flag) {
                Write_LongInt(Writer, System->Get_System_Number());
                System->Save(Writer, false, true);
            }
        return true;
    }
    bool Result = true;
    Write_LongInt(Writer, Count());
    for (const auto& System : Systems)
        if (!System->Save(Writer, Map_Only, false)) Result = false;
    Write_LongIntList(Writer, Marked_Systems);
    return Result;
}

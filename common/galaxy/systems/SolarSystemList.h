#pragma once
// TSystem_List (the global System_List): the galaxy's star systems numbered
// 1..count, the marked systems, the galaxy-wide ability results and the one
// galaxy ability query object. It creates and names the systems (names drawn
// from SystemNames.txt), answers questions that span all systems and saves
// them all.

#include "core/lists/Lists_LongIntList.h"
#include "rules/abilities/Abilities_Global.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class TAbilities_Base;
class TGalaxy_Abilities;
class TSystem;
class TValue_Writer;

// When set, the first 32 systems take their names from a fixed table of name
// numbers instead of the random draws. False; nothing here sets it.
extern bool Fixed_System_Names;

// Text (261, 1..3) for system types 1..3; the empty text otherwise.
std::string Get_System_Type_Name(int32_t System_Type);

class TSystem_List {
public:
    TSystem_List();
    ~TSystem_List();
    TSystem_List(const TSystem_List&) = delete;
    TSystem_List& operator=(const TSystem_List&) = delete;

    int32_t Count() const { return static_cast<int32_t>(Systems.size()); }
    void Clear();
    // Nil outside 1..Count.
    TSystem* Get_System(int32_t Number) const;
    // TSystem::Count_Colonies summed over the systems.
    int32_t Count_Colonies(uint16_t Empire, uint8_t Mode) const;
    // Makes N new systems numbered 1..N and names them; answers
    // Assign_System_Names.
    bool Set_Number_Of_Systems(int32_t N);
    // Draws a name for every system from SystemNames.txt. A missing or
    // unreadable file answers False (the systems keep empty names) after
    // showing text (260, 2) with the path under the title text (260, 1).
    bool Assign_System_Names();
    void Mark_System(int32_t Number) { Marked_Systems.Add(Number); }
    const TLongintList& Get_Marked_Systems() const { return Marked_Systems; }

    TGalaxy_Abilities& Get_Galaxy_Abilities() const { return *Galaxy_Abilities; }
    void Get_Ability_Results(TAbilities_Result_List_Rec& Results) const { Results = Galaxy_Results; }
    const TAbilities_Result_List_Rec& Get_Galaxy_Results() const { return Galaxy_Results; }
    void Collect_Galaxy_Results_Of(TAbilities_Base& Holder, uint16_t Empire, int32_t System);
    // Drops the galaxy results of the system (and of system 0), then collects
    // the empires' and races' results again.
    void Remove_System_Results(int32_t System_Number);
    void Collect_Empire_Results();

    void Collect_Colony_IDs(uint16_t Empire, TLongintList& List) const;
    void Collect_Queue_IDs(uint16_t Empire, TLongintList& List) const;
    // Hex distance of two location codes; above 65535 raises ERange_Error.
    int32_t Get_Sector_Distance(int32_t Location_1, int32_t Location_2) const;
    // The larger of Count and the game settings' system limit.
    int32_t Get_Array_Size() const;
    // Whether E2's colonies can be reached from E1's along warp links, which
    // are followed only in their own direction. True when E1 = E2.
    bool Has_Contact_Path(uint16_t E1, uint16_t E2) const;

    // Map_Only leaves the empire data of every system out; Player_Only writes
    // the flagged systems' player texts only. True when every system saved.
    bool Save(TValue_Writer& Writer, bool Map_Only, bool Player_Only) const;

private:
    std::vector<std::unique_ptr<TSystem>> Systems; // system i at [i - 1]
    TLongintList Marked_Systems;
    TAbilities_Result_List_Rec Galaxy_Results;
    // How many entries of Galaxy_Results each system number has: a system's
    // recalculation drops its entries (and those of number 0) first, and
    // looking through the whole list when there were none made a galaxy's
    // recalculation grow with the square of its size.
    std::unordered_map<int32_t, int32_t> Results_Per_System;
    void Count_Results_From(int32_t First);
    std::unique_ptr<TGalaxy_Abilities> Galaxy_Abilities;
};

// The contact paths of one galaxy that stands still while they are asked:
// a system's contact check asks one for nearly every pair of empires that
// see each other there, and asking each afresh would look at every object
// and walk every link of the galaxy again. The colony systems of every
// empire are gathered in one look over the systems' objects when first
// needed, and the systems an empire reaches are walked once per empire.
// Answers and raises as TSystem_List::Has_Contact_Path, as long as no
// object, colony, system, link or empire list changes while it is used.
class TContact_Paths {
public:
    explicit TContact_Paths(const TSystem_List& Systems) : Systems(Systems) {}
    bool Has_Contact_Path(uint16_t E1, uint16_t E2);

private:
    // Where Empire's tables are: 0 (no colonies) for an empire outside
    // 1..Empire_Count.
    size_t Slot(uint16_t Empire);
    void Gather_Colonies();
    // The numbers 1..Count of the systems holding a colony of Empire, one
    // entry per colony found.
    const std::vector<int32_t>& Colony_Systems(uint16_t Empire);
    // Per system number 0..Count: whether Empire's colonies reach it.
    const std::vector<bool>& Reach(uint16_t Empire);

    const TSystem_List& Systems;
    bool Gathered = false;
    // Per empire slot: the ids of its colonies in the systems' caches, the
    // systems that the list finds them in, and the systems they reach.
    std::vector<std::vector<int32_t>> Colony_IDs;
    std::vector<std::vector<int32_t>> Colonies;
    std::vector<bool> Resolved;
    std::vector<std::vector<bool>> Reached;
    std::vector<bool> Walked;
};

extern std::unique_ptr<TSystem_List> System_List;

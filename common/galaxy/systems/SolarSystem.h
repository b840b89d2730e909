#pragma once
// TSystem: one star system. It holds what the map gives a system (name,
// number, grid position, type, descriptive values, backgrounds, abilities),
// which empires explored it, one text per empire, and, rebuilt by Recalc from
// the space objects that lie in it, a cache of those objects, the warp links
// that leave it, the stored ability results and per-sector and per-empire
// visibility data.
//
// Without an empire list (the map compiler) a recalculation builds only the
// object cache, links, ability results, sector floors, marks and ability
// totals. Not done yet: the steps that need the politics records (shared
// sight between treaty partners, making contacts, enemies at a location) and
// the counts of facilities and queued items (they need the colony records).

#include "core/game/Global.h"
#include "core/lists/Lists_BitList.h"
#include "core/lists/Lists_ByteList.h"
#include "core/lists/Lists_LongIntList.h"
#include "core/lists/Lists_WordList.h"
#include "core/text/Text_Helpers.h"
#include "galaxy/systems/Sector_Table.h"
#include "rules/abilities/Abilities_Global.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TAbilities_Inherent;
class TSpace_Object;
class TValue_Writer;

struct TStellar_Background_Rec {
    uint8_t Value_1 = 0, Value_2 = 0, Value_3 = 0;
    std::string Text;
};

class TSystem {
public:
    TSystem();
    ~TSystem();
    TSystem(const TSystem&) = delete;
    TSystem& operator=(const TSystem&) = delete;

    // --- setters used while a map is built ---
    void Set_Name(const std::string& New_Name) { Name = New_Name; }
    void Set_ID_And_Position(int32_t Number, int32_t X, int32_t Y);
    // Stores the details and recalculates the base level.
    void Set_Details(const std::string& Text, uint8_t Type, bool Flag, const std::string& Text_2,
                     uint16_t Word);
    void Set_Coordinates(double Value_1, double Value_2);
    void Set_Description_Block(const TString_List& Lines, int32_t Value_1, int32_t Value_2,
                               float Single_1, float Single_2, float Single_3, float Single_4,
                               const std::string& Text);
    // Each value must fit a byte; a larger one raises ERange_Error.
    void Add_Background(int32_t Value_1, int32_t Value_2, int32_t Value_3,
                        const std::string& Text);
    // Empire 0 is nobody: it has no bit, and asking it changes nothing.
    void Set_Explored(uint16_t Empire, bool Value);
    // True for empire 0.
    bool Is_Explored(uint16_t Empire);

    const std::string& Get_Name() const { return Name; }
    int32_t Get_System_Number() const { return System_Number; }
    int32_t Get_Grid_X() const { return Grid_X; }
    int32_t Get_Grid_Y() const { return Grid_Y; }
    uint8_t Get_System_Type() const { return System_Type; }
    uint8_t Get_Base_Level() const { return Base_Level; }
    TAbilities_Inherent& Get_Abilities() const { return *Abilities; }
    bool Player_Flag = false;
    // The text kept for empire E (0..Max_Empires; outside raises
    // ERange_Error); empty until set.
    const std::string& Get_Empire_Text(int32_t Empire) const;
    void Set_Empire_Text(int32_t Empire, const std::string& Text);

    // --- queries over the object cache (valid after a recalculation) ---
    int32_t Get_Object_Count() const { return Object_Count; }
    // Cached object I (1..Get_Object_Count()); nil outside.
    TSpace_Object* Get_Object(int32_t I) const;
    int32_t Get_Link_Count() const { return Link_Count; }
    void Get_Ability_Results(TAbilities_Result_List_Rec& Results) const { Results = Raw_Results; }
    // The same list, read in place.
    const TAbilities_Result_List_Rec& Get_Raw_Results() const { return Raw_Results; }
    const TAbilities_Result_List_Rec& Get_Described_Results() const { return Described_Results; }
    // Destination of link K (1..Get_Link_Count()); 0 outside.
    int32_t Get_Connected_System(int32_t K) const;
    int32_t Count_Stars() const;
    bool Has_Object_Of_Empire(uint16_t Empire, bool Colonised_Only) const;
    bool Has_Colony_Of_Empire(uint16_t Empire) const;
    void Collect_Colony_IDs(uint16_t Empire, TLongintList& List) const;
    // Appends (colony's empire, object id) for every cached object with a
    // colony, in cache order: the colonies of all empires in one look.
    void Append_Colonies(std::vector<std::pair<uint16_t, int32_t>>& List) const;
    void Collect_Range_Sources(uint16_t Empire, TLongintList& List) const;
    void Collect_Queue_Objects(uint16_t Empire, TLongintList& List) const;
    // Colonies with their second flag set: of Empire (Mode 0), or of any
    // other owner but nobody (Mode 1).
    int32_t Count_Colonies(uint16_t Empire, uint8_t Mode) const;
    // Sums over the objects of Empire: facilities in their cargo, and
    // facilities in their construction queues.
    int32_t Count_Facilities_With_Ability(uint16_t Empire, uint16_t Ability_Type) const;
    int32_t Count_Facilities_Named(uint16_t Empire, const std::string& Name) const;
    int32_t Count_Queued_Facilities_With_Ability(uint16_t Empire, uint16_t Ability_Type) const;
    int32_t Count_Queued_Facilities_Named(uint16_t Empire, const std::string& Name) const;
    uint8_t Get_Empire_Flag(int32_t Empire) const;
    uint8_t Get_Pair_Byte(int32_t E1, int32_t E2) const;
    // Row[k - 1] for k in 1..covered empires; empire 0 merges every row.
    // Answers the number of set entries.
    int32_t Get_Pair_Row(std::vector<uint8_t>& Row, int32_t Empire) const;
    // Level of the sector for the empire, with its memory bit and mark.
    uint8_t Sector_Visibility(int32_t Location, int32_t Empire, bool& Memory,
                              uint8_t& Marked) const;
    // The larger of the sector's floor and the base level; 0 outside the grid.
    uint8_t Get_Sector_Floor(int32_t Location) const;
    uint8_t Get_Sector_Mark(int32_t Location) const;
    float Get_Sector_Ability_Total(int32_t Location) const;

    // --- recalculation ---
    void Recalc(bool Objects_Only);
    void Recalc_Full() { Recalc(false); }
    // Base level := max(1, largest ability type 150 of the system); above 255
    // raises ERange_Error.
    void Recalc_Base_Level();
    // Makes contact between empires (and their alliances) that see each
    // other here and are linked by a contact path, with an event for each
    // contact made; nothing happens without an empire list.
    void Check_Contacts();
    // An object of another empire at Location that Empire sees and that its
    // treaties do not let pass (with Planets_Only: a planet that is not
    // harmless); False without an empire list.
    bool Has_Enemy_At_Location(int32_t Location, uint16_t Empire, bool Planets_Only) const;

    // Skip_Empire_Data leaves out the explored bits, empire texts and sector bits.
    bool Save(TValue_Writer& Writer, bool Skip_Empire_Data, bool Player_Only) const;

private:
    // Empires that see through a treaty partner's eyes get its sector levels,
    // along chains of treaties.
    void Share_Sight();

    std::string Name;
    int32_t System_Number = 0;
    int32_t Grid_X = 0, Grid_Y = 0;
    std::string Detail_Text;
    uint8_t System_Type = 0;
    bool Detail_Flag = true;
    std::string Detail_Text_2;
    uint16_t Detail_Word = 0;
    double Coordinate_1 = 0, Coordinate_2 = 0;
    std::unique_ptr<TAbilities_Inherent> Abilities;
    TBitList Explored;
    std::unique_ptr<TString_List> Description_Lines;
    int32_t Description_Value_1 = 0, Description_Value_2 = 0;
    std::array<float, 4> Description_Singles{};
    std::string Description_Text;
    std::vector<TStellar_Background_Rec> Backgrounds;
    // Nil while every text is empty: a map gives none, and a galaxy holds
    // thousands of systems.
    std::unique_ptr<TPlayer_String_Array> Empire_Texts;

    int32_t Object_Count = 0;
    int32_t Object_Capacity = 50;
    std::vector<TSpace_Object*> Objects; // [0..count] at least, not owned
    template <typename TCount> int32_t Sum_Over_Objects_Of(uint16_t Empire, TCount Count) const;
    int32_t Link_Count = 0;
    int32_t Link_Capacity = 5;
    std::vector<int32_t> Link_Object_IDs, Link_Destinations, Link_Sectors; // [0..capacity]

    uint16_t Covered_Empire_Count = 0;
    TSector_Table<uint32_t> Sector_Empire_Bits;                        // [0..S]
    TSector_Table<std::array<uint8_t, Max_Empires + 1>> Sector_Levels; // [0..S][0..24]
    using TContact_Pairs = std::array<std::array<uint8_t, Max_Empires + 1>, Max_Empires + 1>;
    // Nil while every pair is 0: without an empire list (a compile) no pair
    // is ever set, and a galaxy holds thousands of systems.
    std::unique_ptr<TContact_Pairs> Contact_Pairs;
    uint8_t Contact_Pair(size_t E1, size_t E2) const {
        return Contact_Pairs ? (*Contact_Pairs)[E1][E2] : uint8_t{0};
    }
    void Set_Contact_Pair(size_t E1, size_t E2);
    TWordList Memory_Empire_Numbers;
    TLongintList Memory_Indexes;
    TbyteList Memory_Levels;
    TSector_Table<uint8_t> Sector_Floors; // [0..S]
    uint8_t Base_Level = 1;
    TSector_Table<uint8_t> Sector_Marks;        // [0..S]
    TSector_Table<float> Sector_Ability_Totals; // [0..S]
    std::array<uint8_t, Max_Empires + 1> Empire_Flags{}; // [1..24]
    TAbilities_Result_List_Rec Described_Results;
    TAbilities_Result_List_Rec Raw_Results;

    // Index of a location in the sector tables; 0 when outside 1..S.
    int32_t Table_Index(int32_t Location) const;
    void Size_Sector_Tables();
    void Add_Link(const TSpace_Object& Warp_Point);
    void Recalc_Object(TSpace_Object& Object);
};

/*
 * Holds one star system's objects, warp links, per-empire texts and sector tables, and rebuilds
 * them in Recalc. Recalc gathers the system's objects, clears the per-sector tables and marks
 * sectors for empires that see everything. It then runs Recalc_Object on each object to add warp
 * links, ability results, floors, marks, ability totals, sight and empire flags. Afterwards it
 * updates remembered planet owners and the contact pairs between empires. The Get_ accessors read
 * these tables by grid location through Table_Index, and Save writes the descriptive fields and
 * then, optionally, the empire data.
 */
#include "galaxy/systems/SolarSystem.h"

#include "core/errors/Checked_Math.h"
#include "core/stream/Io.h"
#include "galaxy/abilities/Abilities_Galactic.h"
#include "galaxy/colony/Planet_Owner.h"
#include "galaxy/empire/Empire_List.h"
#include "galaxy/empire/Game_Setup.h"
#include "galaxy/movement_log/Movement_Log.h"
#include "galaxy/objects/SpaceLst.h"
#include "galaxy/objects/SpaceObject_Planet.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/abilities/Abilities_Inherent.h"
#include "rules/settings/Datafile_GameSettings.h"

#include <algorithm>

namespace {

// Without game settings the tables are sized to count 0, so no index of 1 or above is valid.
int32_t Sector_Table_Count() { return Game_Settings ? Game_Settings->Sector_Count() : 0; }

// Calls Visit(index, distance) for every sector of the grid bounds within
// Reach columns and rows of (X, Y).
template <typename Visitor> void For_Sector_Box(int32_t X, int32_t Y, int32_t Reach, Visitor Visit) {
    const TGame_Settings& G = *Game_Settings;
    // The box is clipped to the grid bounds. Example: X 1, Reach 2 and Min_Sector_X 1 give columns
    // 1..3 when Max_Sector_X is at least 3. The distance is passed on so that callers can cut the
    // square down further.
    const int32_t X_Lo = std::max(G.Min_Sector_X, Checked_Sub(X, Reach));
    const int32_t X_Hi = std::min(G.Max_Sector_X, Checked_Add(X, Reach));
    const int32_t Y_Lo = std::max(G.Min_Sector_Y, Checked_Sub(Y, Reach));
    const int32_t Y_Hi = std::min(G.Max_Sector_Y, Checked_Add(Y, Reach));
    for (int32_t SY = Y_Lo; SY <= Y_Hi; ++SY)
        for (int32_t SX = X_Lo; SX <= X_Hi; ++SX)
            Visit(SX, SY, G.Sector_Index(SX, SY), TGame_Settings::Sector_Distance(X, Y, SX, SY));
}

// A system keeps its results until the next recalculation, and every system
// of the galaxy does: the room that gathering leaves beyond the results (a
// hundred entries and more) would cost each system far more than its results.
void Fit_Results(TAbilities_Result_List_Rec& List) {
    // Items are 1-based, so Count entries need Count + 1 slots, and an empty list releases all of
    // them. Capacity is brought down to Count to match the shrunken storage.
    List.Items.resize(List.Count > 0 ? static_cast<size_t>(List.Count) + 1 : 0);
    List.Items.shrink_to_fit();
    List.Capacity = List.Count;
}

} // namespace

// The link arrays start with Link_Capacity + 1 entries because index 0 is unused.
TSystem::TSystem()
    : Abilities(std::make_unique<TAbilities_Inherent>(this, Owner_Kind_Star_System)),
      Link_Object_IDs(static_cast<size_t>(Link_Capacity) + 1),
      Link_Destinations(static_cast<size_t>(Link_Capacity) + 1),
      Link_Sectors(static_cast<size_t>(Link_Capacity) + 1) {
    Size_Sector_Tables();
}

TSystem::~TSystem() = default;

// All five sector tables share one count; Table_Index relies on this when it checks against
// Sector_Floors alone.
void TSystem::Size_Sector_Tables() {
    const int32_t Count = Sector_Table_Count();
    Sector_Empire_Bits.Resize(Count);
    Sector_Levels.Resize(Count);
    Sector_Floors.Resize(Count);
    Sector_Marks.Resize(Count);
    Sector_Ability_Totals.Resize(Count);
}

void TSystem::Set_ID_And_Position(int32_t Number, int32_t X, int32_t Y) {
    System_Number = Number;
    Grid_X = X;
    Grid_Y = Y;
}

void TSystem::Set_Details(const std::string& Text, uint8_t Type, bool Flag,
                          const std::string& Text_2, uint16_t Word) {
    Detail_Text = Text;
    System_Type = Type;
    Detail_Flag = Flag;
    Detail_Text_2 = Text_2;
    Detail_Word = Word;
    // Changing the details recomputes Base_Level, the lowest floor that Get_Sector_Floor reports.
    Recalc_Base_Level();
}

void TSystem::Set_Coordinates(double Value_1, double Value_2) {
    Coordinate_1 = Value_1;
    Coordinate_2 = Value_2;
}

void TSystem::Set_Description_Block(const TString_List& Lines, int32_t Value_1, int32_t Value_2,
                                    float Single_1, float Single_2, float Single_3,
                                    float Single_4, const std::string& Text) {
    // A new list replaces any earlier block, whose lines are released.
    Description_Lines = std::make_unique<TString_List>();
    Assign_Strings(*Description_Lines, Lines);
    Description_Value_1 = Value_1;
    Description_Value_2 = Value_2;
    Description_Singles = {Single_1, Single_2, Single_3, Single_4};
    Description_Text = Text;
}

void TSystem::Add_Background(int32_t Value_1, int32_t Value_2, int32_t Value_3,
                             const std::string& Text) {
    Backgrounds.push_back({Range_Cast<uint8_t>(Value_1), Range_Cast<uint8_t>(Value_2),
                           Range_Cast<uint8_t>(Value_3), Text});
}

void TSystem::Set_Explored(uint16_t Empire, bool Value) {
    // Empire 0 has no bit. The bit list grows on demand, and empire E uses bit E - 1.
    if (Empire == 0) return;
    if (Explored.Size() < Empire) Explored.Set_Size(Empire);
    Explored.Set_Bit(Empire - 1, Value);
}

bool TSystem::Is_Explored(uint16_t Empire) {
    // Empire 0 counts as having explored every system. Reading also grows the bit list, so an
    // empire beyond its size reads a freshly added bit.
    if (Empire == 0) return true;
    if (Explored.Size() < Empire) Explored.Set_Size(Empire);
    return Explored.Get_Bit(Empire - 1);
}

const std::string& TSystem::Get_Empire_Text(int32_t Empire) const {
    static const std::string None;
    // The index must be in 0..Max_Empires. While no text has ever been set, every empire reads the
    // empty static string.
    const auto At = static_cast<size_t>(Range_Check(Empire, 0, int32_t{Max_Empires}));
    return Empire_Texts ? (*Empire_Texts)[At] : None;
}

void TSystem::Set_Empire_Text(int32_t Empire, const std::string& Text) {
    const auto At = static_cast<size_t>(Range_Check(Empire, 0, int32_t{Max_Empires}));
    if (!Empire_Texts) {
        // An empty text on a system without texts allocates nothing, so the pointer stays null.
        if (Text.empty()) return;
        Empire_Texts = std::make_unique<TPlayer_String_Array>();
    }
    (*Empire_Texts)[At] = Text;
}

TSpace_Object* TSystem::Get_Object(int32_t I) const {
    return I >= 1 && I <= Object_Count ? Objects[static_cast<size_t>(I)] : nullptr;
}

int32_t TSystem::Get_Connected_System(int32_t K) const {
    return K >= 1 && K <= Link_Count ? Link_Destinations[static_cast<size_t>(K)] : 0;
}

int32_t TSystem::Count_Stars() const {
    int32_t N = 0;
    for (int32_t I = 1; I <= Object_Count; ++I)
        if (Objects[static_cast<size_t>(I)]->Get_Object_Type() == Object_Type_Star) ++N;
    return N;
}

bool TSystem::Has_Object_Of_Empire(uint16_t Empire, bool Colonised_Only) const {
    for (int32_t I = 1; I <= Object_Count; ++I) {
        const TSpace_Object& Object = *Objects[static_cast<size_t>(I)];
        // With Colonised_Only, an owned object counts only when it is colonised; empire 0 matches
        // unowned objects.
        if (Object.Get_Owner() == Empire && (!Colonised_Only || Object.Is_Colonised()))
            return true;
    }
    return false;
}

namespace {

bool Is_Colony_Of(const TSpace_Object& Object, uint16_t Empire) {
    // An object matches only when it has a planet owner object and that owner's empire is Empire.
    return Object.Has_Planet_Owner() && Object.Get_Planet_Owner() &&
           Object.Get_Planet_Owner()->Get_Empire() == Empire;
}

} // namespace

bool TSystem::Has_Colony_Of_Empire(uint16_t Empire) const {
    for (int32_t I = 1; I <= Object_Count; ++I)
        if (Is_Colony_Of(*Objects[static_cast<size_t>(I)], Empire)) return true;
    return false;
}

void TSystem::Collect_Colony_IDs(uint16_t Empire, TLongintList& List) const {
    List.Clear();
    for (int32_t I = 1; I <= Object_Count; ++I) {
        const TSpace_Object& Object = *Objects[static_cast<size_t>(I)];
        if (Is_Colony_Of(Object, Empire)) List.Add(Object.ID);
    }
}

void TSystem::Append_Colonies(std::vector<std::pair<uint16_t, int32_t>>& List) const {
    for (int32_t I = 1; I <= Object_Count; ++I) {
        const TSpace_Object& Object = *Objects[static_cast<size_t>(I)];
        // Every object with a planet owner is appended with that owner's empire. The list is not
        // cleared first, so several systems can fill one list.
        if (const TPlanet_Owner* Colony = Object.Has_Planet_Owner() ? Object.Get_Planet_Owner()
                                                                   : nullptr)
            List.emplace_back(Colony->Get_Empire(), Object.ID);
    }
}

void TSystem::Collect_Range_Sources(uint16_t Empire, TLongintList& List) const {
    List.Clear();
    for (int32_t I = 1; I <= Object_Count; ++I) {
        const TSpace_Object& Object = *Objects[static_cast<size_t>(I)];
        // Objects whose own System_Number differs from this system's are skipped.
        if (Object.System_Number == System_Number && Object.Get_Owner() == Empire &&
            (Object.Is_Range_Source_A() || Object.Is_Range_Source_B()))
            List.Add(Object.ID);
    }
}

void TSystem::Collect_Queue_Objects(uint16_t Empire, TLongintList& List) const {
    List.Clear();
    for (int32_t I = 1; I <= Object_Count; ++I) {
        const TSpace_Object& Object = *Objects[static_cast<size_t>(I)];
        if (Object.System_Number == System_Number && Object.Get_Owner() == Empire &&
            Object.Get_Colony_Queue())
            List.Add(Object.ID);
    }
}

uint8_t TSystem::Get_Empire_Flag(int32_t Empire) const {
    // Both Empire_Count and Max_Empires bound the index into Empire_Flags.
    return Empire >= 1 && Empire <= Empire_Count && Empire <= Max_Empires
               ? Empire_Flags[static_cast<size_t>(Empire)]
               : 0;
}

uint8_t TSystem::Get_Pair_Byte(int32_t E1, int32_t E2) const {
    if (E1 < 1 || E1 > Covered_Empire_Count || E2 < 1 || E2 > Covered_Empire_Count) return 0;
    return Contact_Pair(static_cast<size_t>(E1), static_cast<size_t>(E2));
}

int32_t TSystem::Get_Pair_Row(std::vector<uint8_t>& Row, int32_t Empire) const {
    // Row element K - 1 holds the value toward empire K, and the result counts the non-zero
    // elements. Empire 0 asks for any empire: element K - 1 is 1 when some covered empire has a
    // pair with K. Example: pairs with empires 2 and 4 give 2. An empire above Max_Empires gets an
    // all-zero row.
    Row.assign(Covered_Empire_Count, 0);
    if (Empire < 0 || Empire > Max_Empires) return 0;
    int32_t Set = 0;
    for (int32_t K = 1; K <= Covered_Empire_Count; ++K) {
        uint8_t Value = 0;
        if (Empire == 0) {
            for (int32_t E = 1; E <= Covered_Empire_Count; ++E)
                if (Contact_Pair(static_cast<size_t>(E), static_cast<size_t>(K))) Value = 1;
        } else {
            Value = Contact_Pair(static_cast<size_t>(Empire), static_cast<size_t>(K));
        }
        Row[static_cast<size_t>(K - 1)] = Value;
        if (Value) ++Set;
    }
    return Set;
}

void TSystem::Set_Contact_Pair(size_t E1, size_t E2) {
    // The pair table is allocated only on its first write, so a system without contacts keeps no
    // table.
    if (!Contact_Pairs) Contact_Pairs = std::make_unique<TContact_Pairs>();
    (*Contact_Pairs)[E1][E2] = 1;
}

int32_t TSystem::Table_Index(int32_t Location) const {
    if (!Game_Settings) return 0;
    const int32_t I = Game_Settings->Sector_Index(TGame_Settings::Location_X(Location),
                                                  TGame_Settings::Location_Y(Location));
    // 0 means no table index: there are no settings, or the sector index is outside 1..count or
    // beyond the tables' current size.
    return I >= 1 && I <= Sector_Table_Count() && I <= Sector_Floors.Last_Index() ? I : 0;
}

uint8_t TSystem::Sector_Visibility(int32_t Location, int32_t Empire, bool& Memory,
                                   uint8_t& Marked) const {
    Memory = false;
    Marked = 0;
    // A non-positive location, empires outside the covered ones or Max_Empires, and missing
    // settings all report level 0 with no memory.
    if (Location < 1 || Empire < 1 || Empire > Covered_Empire_Count || Empire > Max_Empires ||
        !Game_Settings)
        return 0;
    const int32_t I = Table_Index(Location);
    // A location with no table index reports Marked 1 while its level stays 0.
    if (I == 0) {
        Marked = 1;
        return 0;
    }
    // Memory reads bit Empire of the sector's empire bits. Recalc does not clear these bits, so
    // they still show sectors the empire saw in earlier recalculations.
    Memory = (Sector_Empire_Bits.Get(I) >> Empire & 1u) != 0;
    Marked = Sector_Marks.Get(I);
    return Sector_Levels.Get(I)[static_cast<size_t>(Empire)];
}

uint8_t TSystem::Get_Sector_Floor(int32_t Location) const {
    const int32_t I = Table_Index(Location);
    // Base_Level raises every floor: a sector without a floor of its own still reports Base_Level,
    // which is at least 1.
    return I == 0 ? 0 : std::max(Sector_Floors.Get(I), Base_Level);
}

uint8_t TSystem::Get_Sector_Mark(int32_t Location) const {
    const int32_t I = Table_Index(Location);
    return I == 0 ? 0 : Sector_Marks.Get(I);
}

float TSystem::Get_Sector_Ability_Total(int32_t Location) const {
    const int32_t I = Table_Index(Location);
    return I == 0 ? 0.0f : Sector_Ability_Totals.Get(I);
}

void TSystem::Recalc_Base_Level() {
    int32_t Level = 0;
    if (System_List) {
        TGalaxy_Abilities& Query = System_List->Get_Galaxy_Abilities();
        Query.Set_Source(0, System_Number, 0, Owner_Kind_Star_System, this);
        Level = Query.Get_Ability_150_Max(0, 0);
    }
    // A level of 0 or below is raised to 1.
    Base_Level = Range_Cast<uint8_t>(std::max(1, Level));
}

void TSystem::Add_Link(const TSpace_Object& Warp_Point) {
    Link_Count = Checked_Add(Link_Count, 1);
    // Capacity grows in steps of 5, and the three arrays keep Capacity + 1 entries for 1-based
    // use. Example: the 6th link with capacity 5 raises the capacity to 10 and each array to 11
    // entries.
    if (Link_Count > Link_Capacity) {
        Link_Capacity = Checked_Add(Link_Capacity, 5);
        const size_t Entries = static_cast<size_t>(Link_Capacity) + 1;
        Link_Object_IDs.resize(Entries);
        Link_Destinations.resize(Entries);
        Link_Sectors.resize(Entries);
    }
    const size_t At = static_cast<size_t>(Link_Count);
    Link_Object_IDs[At] = Warp_Point.ID;
    Link_Destinations[At] = Warp_Point.Get_Destination_System();
    Link_Sectors[At] = Warp_Point.Sector;
}

void TSystem::Recalc(bool Objects_Only) {
    if (Space_Object_List)
        Space_Object_List->Collect_System_Objects(Object_Count, Object_Capacity, System_Number,
                                                  Objects);
    else
        Object_Count = 0;
    // Results are reset before the early return, so an objects-only recalculation leaves the
    // system with no ability results until a full one runs.
    Described_Results = TAbilities_Result_List_Rec{};
    Raw_Results = TAbilities_Result_List_Rec{};
    if (Objects_Only) return;

    if (Main_Movement_Log) Main_Movement_Log->Take_System_Snapshot(System_Number);
    // Warp links are rebuilt from scratch, because Recalc_Object adds one link per warp point.
    Link_Count = 0;

    const int32_t Empires =
        Main_Empire_List ? std::min<int32_t>(Main_Empire_List->Count(), Max_Empires) : 0;
    // AI flags are read once per recalculation; empires beyond Max_Empires are left out.
    std::array<bool, Max_Empires + 1> AI{};
    for (int32_t E = 1; E <= Empires; ++E)
        if (const TEmpire* Empire = Main_Empire_List->Get_Empire(E))
            AI[static_cast<size_t>(E)] = Empire->Is_AI_Controlled();

    // What each human empire saw of each planet before, so that a planet it
    // loses sight of keeps its last known owner.
    Memory_Empire_Numbers.Clear();
    Memory_Indexes.Clear();
    Memory_Levels.Clear();
    // One memory entry is made per planet and human empire, recording the level before this
    // recalculation. Example: 3 planets and 2 human empires give 6 entries.
    for (int32_t I = 1; I <= Object_Count; ++I) {
        const TSpace_Object& Object = *Objects[static_cast<size_t>(I)];
        if (Object.Get_Object_Type() != Object_Type_Planet) continue;
        for (int32_t E = 1; E <= Empires; ++E) {
            if (AI[static_cast<size_t>(E)]) continue;
            Memory_Empire_Numbers.Add(static_cast<uint16_t>(E));
            Memory_Indexes.Add(I);
            Memory_Levels.Add(Object.Get_Visibility_Level(static_cast<uint16_t>(E)));
        }
    }

    // With no empire list, one empire is still covered, so the later loops run for empire 1.
    Covered_Empire_Count = static_cast<uint16_t>(Main_Empire_List ? Empires : 1);
    if (System_List) System_List->Remove_System_Results(System_Number);

    Size_Sector_Tables();
    for (int32_t E = 1; E <= Covered_Empire_Count; ++E) {
        const size_t At = static_cast<size_t>(E);
        // Only the rows of covered empires are zeroed.
        if (Contact_Pairs) (*Contact_Pairs)[At].fill(0);
        Empire_Flags[At] = 0;
    }
    // Levels of empires beyond the covered ones are never read, so they may stay.
    Sector_Levels.For_Each_Written([this](std::array<uint8_t, Max_Empires + 1>& Levels) {
        std::fill_n(Levels.begin() + 1, Covered_Empire_Count, uint8_t{0});
    });
    // Floors, marks and ability totals are rebuilt from nothing, and Clear also releases their
    // blocks.
    Sector_Floors.Clear();
    Sector_Marks.Clear();
    Sector_Ability_Totals.Clear();

    if (Main_Empire_List && Game_Settings) {
        for (int32_t E = 1; E <= Covered_Empire_Count; ++E) {
            const TEmpire* Empire = Main_Empire_List->Get_Empire(E);
            if (!Empire) continue;
            // An empire sees every sector with a non-zero grid value when it has full view, or in
            // visibility mode 3 when it owns any object here. Each such sector gets at least level
            // 1 and sets the empire's bit.
            const bool Sees_All =
                Empire->Has_Full_View() ||
                (Game_Setup && Game_Setup->Visibility_Mode == 3 &&
                 Has_Object_Of_Empire(static_cast<uint16_t>(E), false));
            if (!Sees_All) continue;
            const TGame_Settings& G = *Game_Settings;
            for (int32_t Y = G.Min_Sector_Y; Y <= G.Max_Sector_Y; ++Y)
                for (int32_t X = G.Min_Sector_X; X <= G.Max_Sector_X; ++X) {
                    if (G.Get_Grid_Value(X, Y) == 0) continue;
                    const int32_t I = G.Sector_Index(X, Y);
                    uint8_t& Level = Sector_Levels.At(I)[static_cast<size_t>(E)];
                    if (Level < 1) {
                        Level = 1;
                        Sector_Empire_Bits.At(I) |= 1u << E;
                    }
                }
        }
    }

    // The system's own abilities are gathered first, once into the described list and once into
    // the raw list, before any object adds its results.
    Abilities->Collect_System_Results(0, 0, System_Number, 0, false, Described_Results);
    Abilities->Collect_System_Results(0, 0, System_Number, 0, true, Raw_Results);
    if (System_List) System_List->Collect_Galaxy_Results_Of(*Abilities, 0, System_Number);

    for (int32_t I = 1; I <= Object_Count; ++I) Recalc_Object(*Objects[static_cast<size_t>(I)]);

    // Duplicates are removed only after every object has added its results. The lists are fitted
    // after that, so the room they free is given back.
    Remove_Duplicate_Ability_Results(Described_Results);
    Remove_Duplicate_Ability_Results(Raw_Results);
    Fit_Results(Described_Results);
    Fit_Results(Raw_Results);
    Share_Sight();

    // Planets an empire no longer sees keep the owner it saw last.
    for (int32_t K = 1; K <= Memory_Indexes.Count(); ++K) {
        TSpace_Object* Object = Get_Object(Memory_Indexes.Get(K));
        auto* Planet = dynamic_cast<TPlanet*>(Object);
        if (!Planet) continue;
        const uint16_t E = Memory_Empire_Numbers.Get(K);
        const uint8_t New_Level = Planet->Get_Visibility_Level(E);
        // Example: a planet that an empire now sees at level 1 or 3 gets remembered owner 0. One
        // that fell from level 3 to level 2 remembers its current owner. Both changes go to the
        // movement log.
        if (New_Level == 1 || New_Level == 3) {
            Planet->Set_Remembered_Value(E, 0);
            if (Main_Movement_Log) Main_Movement_Log->Add_Memory_Sight(Planet->ID, E, 0);
        } else if (New_Level == 2 && Memory_Levels.Get(K) == 3) {
            Planet->Set_Remembered_Value(E, Planet->Get_Owner());
            if (Main_Movement_Log)
                Main_Movement_Log->Add_Memory_Sight(Planet->ID, E, Planet->Get_Owner());
        }
    }

    // Pairs are limited to empires covered by both Empire_Count and this recalculation.
    const int32_t Pair_Empires = std::min<int32_t>(Empire_Count, Covered_Empire_Count);
    for (int32_t I = 1; I <= Object_Count; ++I) {
        const TSpace_Object& Object = *Objects[static_cast<size_t>(I)];
        const uint16_t Owner = Object.Get_Owner();
        for (int32_t E = 1; E <= Pair_Empires; ++E) {
            const uint8_t V = Object.Get_Visibility_Level(static_cast<uint16_t>(E));
            // Seeing an owned object at level 3 or more links the seeing empire to its owner. At
            // level 2, a planet instead links the empire to the owner it remembers.
            if (V >= 3 && Owner != 0 && Owner <= Max_Empires) {
                Set_Contact_Pair(static_cast<size_t>(E), Owner);
            } else if (V == 2) {
                const auto* Planet = dynamic_cast<const TPlanet*>(&Object);
                const uint16_t R =
                    Planet ? Planet->Get_Remembered_Value(static_cast<uint16_t>(E)) : 0;
                if (R != 0 && R <= Max_Empires) Set_Contact_Pair(static_cast<size_t>(E), R);
            }
        }
    }

    if (Main_Movement_Log) Main_Movement_Log->Record_System_Changes(System_Number);
}

void TSystem::Recalc_Object(TSpace_Object& Object) {
    // Since Recalc resets Link_Count, link K follows the K-th warp point among Objects.
    if (Object.Is_Warp_Point()) Add_Link(Object);

    TAbilities_Base* Holder = Object.Get_Active_Abilities();
    const uint16_t Owner = Object.Get_Owner();
    if (Holder) {
        // The object's results carry its ID, owner and sector, where the system's own results use
        // 0.
        Holder->Collect_System_Results(Object.ID, Owner, System_Number, Object.Sector, false,
                                       Described_Results);
        Holder->Collect_System_Results(Object.ID, Owner, System_Number, Object.Sector, true,
                                       Raw_Results);
        if (System_List) System_List->Collect_Galaxy_Results_Of(*Holder, Owner, System_Number);
    }
    if (!Game_Settings) return;

    const int32_t X = TGame_Settings::Location_X(Object.Sector);
    const int32_t Y = TGame_Settings::Location_Y(Object.Sector);
    const int32_t I = Table_Index(Object.Sector);
    // Only asteroid storms and planets set the floor of their own sector, and the floor is only
    // raised.
    const int32_t Level =
        Object.Is_Asteroid_Storm_Or_Planet() ? Object.Get_Ability_150_Level() : 0;
    const uint8_t Floor = Range_Cast<uint8_t>(Level);
    if (I != 0 && Sector_Floors.Get(I) < Floor) Sector_Floors.At(I) = Floor;

    const int32_t Radius = Object.Get_Type_Radius();
    if (Radius > 0)
        For_Sector_Box(X, Y, Radius, [&](int32_t, int32_t, int32_t At, int32_t Distance) {
            // Distance + 1 <= Radius marks the sectors closer than Radius. Example: Radius 2 marks
            // the object's sector and those at distance 1.
            if (Distance + 1 <= Radius) Sector_Marks.At(At) = 1;
        });

    if (I != 0 && Holder) {
        const int32_t N = Holder->Get_Ability_47_Total(0, 0);
        if (N > 0) {
            const int32_t Extent = Object.Get_Sector_Extent();
            // An extent below 1 (a type's text that is no whole number
            // reads as 0) reaches no sector at all.
            if (Extent > 1)
                For_Sector_Box(X, Y, Extent - 1, [&](int32_t, int32_t, int32_t At, int32_t D) {
                    // Example: Extent 3 reaches distances 0 and 1, while Extent 1 adds only to the
                    // object's own sector.
                    if (D + 1 <= Extent - 1) Sector_Ability_Totals.At(At) += N;
                });
            else if (Extent == 1)
                Sector_Ability_Totals.At(I) += N;
        }
    }

    if (Owner != 0 && Owner <= Max_Empires && Object.Is_Colonised() && Main_Empire_List) {
        int32_t Sight = Object.Get_Sight_Level();
        int32_t Range = Object.Get_Sight_Range();
        const TEmpire* Empire = Main_Empire_List->Get_Empire(Owner);
        // An owner with full view sees at level 1 within 1000 sectors of the object, in place of
        // the object's own sight.
        if (Empire && Empire->Has_Full_View()) {
            Sight = 1;
            Range = 1000;
        }
        if (Sight > 0) {
            const uint8_t Seen = Range_Cast<uint8_t>(Sight);
            For_Sector_Box(X, Y, Range, [&](int32_t SX, int32_t SY, int32_t At, int32_t D) {
                // Sectors with grid value 0 are skipped, as are corners of the box beyond Range by
                // distance. A level is only raised, and each raise sets the owner's empire bit.
                if (Game_Settings->Get_Grid_Value(SX, SY) == 0 || D > Range) return;
                if (Sector_Levels.Get(At)[Owner] < Seen) {
                    Sector_Levels.At(At)[Owner] = Seen;
                    Sector_Empire_Bits.At(At) |= 1u << Owner;
                }
            });
        }
    }

    if (Owner != 0 && Owner <= Max_Empires && System_List) {
        TGalaxy_Abilities& Query = System_List->Get_Galaxy_Abilities();
        Query.Set_Source(Owner, Object.System_Number, Object.Sector, Owner_Kind_Space_Object,
                         &Object);
        // The owner's flag is set when the galaxy query, aimed at this object, finds ability 63
        // for it.
        if (Query.Has_Ability_63(Owner)) Empire_Flags[Owner] = 1;
    }
}

bool TSystem::Save(TValue_Writer& Writer, bool Skip_Empire_Data, bool Player_Only) const {
    // A player-only save writes just the player's empire text, and nothing at all when Player_Flag
    // is off or the number is out of range.
    if (Player_Only) {
        if (Player_Flag && Player_Empire_Number >= 1 && Player_Empire_Number <= Max_Empires)
            Write_String(Writer, Get_Empire_Text(Player_Empire_Number));
        return true;
    }
    Write_String(Writer, Name);
    Write_LongInt(Writer, System_Number);
    Write_LongInt(Writer, Grid_X);
    Write_LongInt(Writer, Grid_Y);
    Write_String(Writer, Detail_Text);
    Write_Byte(Writer, System_Type);
    Write_Boolean(Writer, Detail_Flag);
    Write_String(Writer, Detail_Text_2);
    Write_Word(Writer, Detail_Word);
    Write_Double(Writer, Coordinate_1);
    Write_Double(Writer, Coordinate_2);
    Write_Boolean(Writer, Player_Flag);
    Abilities->Save(Writer);
    // A flag tells the reader whether a description block follows.
    Write_Boolean(Writer, Description_Lines != nullptr);
    if (Description_Lines) {
        Write_Strings(Writer, *Description_Lines);
        Write_LongInt(Writer, Description_Value_1);
        Write_LongInt(Writer, Description_Value_2);
        for (float Value : Description_Singles) Write_Single(Writer, Value);
        Write_String(Writer, Description_Text);
    }
    // The background count is written as a word, so it must fit 16 bits.
    Write_Word(Writer, Range_Cast<uint16_t>(Backgrounds.size()));
    for (const TStellar_Background_Rec& Background : Backgrounds) {
        Write_Byte(Writer, Background.Value_1);
        Write_Byte(Writer, Background.Value_2);
        Write_Byte(Writer, Background.Value_3);
        Write_String(Writer, Background.Text);
    }
    // With Skip_Empire_Data the save ends after the backgrounds.
    if (Skip_Empire_Data) return true;
    Write_BitList(Writer, Explored);
    // The number of empire texts comes first. Texts 1..Max_Empires follow; entry 0 is not written.
    Write_Byte(Writer, Max_Empires);
    for (int E = 1; E <= Max_Empires; ++E) Write_String(Writer, Get_Empire_Text(E));
    // One empire-bit word is written per sector index 1..Sector_Table_Count, and it is zero for
    // sectors never written.
    for (int32_t I = 1; I <= Sector_Table_Count(); ++I)
        Write_Cardinal(Writer, Sector_Empire_Bits.Get(I));
    return true;
}

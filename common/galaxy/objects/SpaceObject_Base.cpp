/*
 * Supplies the behaviour all space-object kinds share. The object owns its abilities from
 * construction and takes sector positions and extents from the game settings and stellar type
 * table. Kinds extend the base record by calling the Save, Load and Assign here first. Each change
 * of system number goes through Set_System_Number, which bumps a counter shared by all objects so
 * the space-object list rebuilds its per-system index. Visibility is judged per empire or per
 * alliance from sector visibility, concealment and two per-type settings. A change of owner runs a
 * fixed sequence of resets, and most other virtuals here answer zero or empty.
 */
#include "galaxy/objects/SpaceObject_Base.h"

#include "core/errors/Checked_Math.h"
#include "core/stream/Io.h"
#include "galaxy/abilities/Abilities_Galactic.h"
#include "galaxy/cargo/Cargo_Item_List.h"
#include "galaxy/colony/Construction_Queue.h"
#include "galaxy/colony/Orders_List.h"
#include "galaxy/empire/Empire_List.h"
#include "galaxy/movement_log/Movement_Log.h"
#include "galaxy/objects/SpaceLst.h"
#include "galaxy/objects/Stellar_Type_Lookup.h"
#include "galaxy/politics/Alliance_List.h"
#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/abilities/Abilities_Inherent.h"
#include "rules/settings/Datafile_GameSettings.h"
#include "rules/tables/Datafile_StellarObjTypes.h"

// The abilities are created with this object as their owner, so Get_Abilities finds them from
// construction on.
TSpace_Object::TSpace_Object()
    : Abilities(std::make_unique<TAbilities_Inherent>(this, Owner_Kind_Space_Object)) {}

TSpace_Object::~TSpace_Object() = default;

bool TSpace_Object::Is_Stellar_Object() const {
    switch (Get_Object_Type()) {
    case 1: case 2: case 3: case 4: case 6: case 8:
        return true;
    default:
        return false;
    }
}

int32_t TSpace_Object::Get_Sector_Extent() const {
    const TStellar_Object_Type* Type = Find_Stellar_Type(Get_Stellar_Type());
    return Type ? Type->Value_35 : 1;
}

int32_t TSpace_Object::Get_Type_Radius() const {
    const TStellar_Object_Type* Type = Find_Stellar_Type(Get_Stellar_Type());
    return Type ? Type->Value_34 : 0;
}

void TSpace_Object::Get_Sector_Position(int32_t System, int32_t Location, TVector3& Result) {
    // Cleared first, so Result is zero whenever the sector position is not computed.
    Result = TVector3{};
    if (System >= 1 && Location >= 1 && Game_Settings)
        Result = Game_Settings->Location_To_Position(Location);
}

void TSpace_Object::Set_Mark(uint8_t New_Mark, int32_t New_Mark_Value) {
    Mark = New_Mark;
    Mark_Value = New_Mark_Value;
}

TEmpire* TSpace_Object::Get_Owner_Empire() const {
    const uint16_t Owner = Get_Owner();
    // Owner 0 answers nil before any lookup; a lookup set on the list takes precedence over the
    // empire list.
    if (Owner == 0) return nullptr;
    if (Space_Object_List && Space_Object_List->Get_Empire_Lookup())
        return Space_Object_List->Get_Empire_Lookup()(Owner);
    return Main_Empire_List ? Main_Empire_List->Get_Empire(Owner) : nullptr;
}

int32_t TSpace_Object::Get_Cargo_Space_Balance() const {
    return Checked_Sub(Get_Cargo_Space_Used(), Get_Cargo_Damage_Total());
}

void TSpace_Object::Get_Owner_Ability_Totals(TOwner_Ability_Totals& Totals) {
    Totals = TOwner_Ability_Totals{};
    if (!System_List) return;
    TGalaxy_Abilities& Query = System_List->Get_Galaxy_Abilities();
    const uint16_t Owner = Get_Owner();
    // The galaxy abilities query is shared, so its source is set to this object before the four
    // totals are read.
    Query.Set_Source(Owner, System_Number, Sector, Owner_Kind_Space_Object, this);
    Totals.Type_65 = Query.Get_Ability_65_Total(Owner, 0);
    Totals.Type_213 = Query.Get_Ability_213_Total(Owner, 0);
    Totals.Type_64 = Query.Get_Ability_64_Total(Owner, 0);
    Totals.Type_214 = Query.Get_Ability_214_Total(Owner, 0);
}

bool TSpace_Object::Is_At_Location(int32_t System, int32_t Location) const {
    if (System == System_Number && Location == Sector) return true;
    const int32_t Extent = Get_Sector_Extent();
    // Example: extent 3 in the same system covers sectors up to 2 steps away. Extent 1, or another
    // system, allows only the exact sector.
    if (Extent <= 1 || System != System_Number) return false;
    return TGame_Settings::Location_Distance(Sector, Location) <= Extent - 1;
}

// Map_Only changes nothing here. The player-only form is just the motion flag, vector and value;
// in the full form the abilities come last, where Load reads them.
bool TSpace_Object::Save(TValue_Writer& Writer, bool /*Map_Only*/, bool Player_Only) const {
    if (!Player_Only) {
        Write_Byte(Writer, Get_Object_Type());
        Write_LongInt(Writer, ID);
        Write_LongInt(Writer, System_Number);
        Write_LongInt(Writer, Sector);
        Write_LongInt(Writer, Mark_Value);
        Write_Single(Writer, Extra_Single);
        Write_Vector(Writer, Position);
    }
    Write_Boolean(Writer, Motion_Flag);
    Write_Vector(Writer, Motion_Vector);
    Write_Single(Writer, Motion_Value);
    if (!Player_Only) Abilities->Save(Writer);
    return true;
}

bool TSpace_Object::Load(TValue_Reader& Reader, bool Player_Only) {
    // Streams before 1.11 always carry the full record.
    const bool Full = !Player_Only || !Version_At_Least("1.11");
    if (Full) {
        Read_Byte(Reader); // the type code; the caller chose the kind already
        ID = Read_LongInt(Reader);
        // Through Set_System_Number, so an object already in the index counts as moved when its
        // loaded system differs.
        Set_System_Number(Read_LongInt(Reader));
        Sector = Read_LongInt(Reader);
        Mark_Value = Read_LongInt(Reader);
        Extra_Single = Read_Single(Reader);
        Read_Vector(Reader, Position);
    }
    Motion_Flag = Read_Boolean(Reader);
    Read_Vector(Reader, Motion_Vector);
    Motion_Value = Read_Single(Reader);
    if (Full) Abilities->Load(Reader);
    return true;
}

void TSpace_Object::Assign(const TSpace_Object& Source, int32_t New_ID, int32_t /*Flag*/) {
    // Flag is unused; Player_Flag and the index mark are not copied. The system number goes
    // through Set_System_Number, so an indexed target counts a move.
    ID = New_ID;
    Set_System_Number(Source.System_Number);
    Sector = Source.Sector;
    Mark_Value = Source.Mark_Value;
    Extra_Single = Source.Extra_Single;
    Position = Source.Position;
    Motion_Flag = Source.Motion_Flag;
    Motion_Vector = Source.Motion_Vector;
    Motion_Value = Source.Motion_Value;
    Mark = Source.Mark;
    Abilities->Assign(*Source.Abilities);
    Extra_Byte = Source.Extra_Byte;
    Extra_Value_1 = Source.Extra_Value_1;
    Extra_Value_2 = Source.Extra_Value_2;
    Extra_Flag = Source.Extra_Flag;
    Extra_Value_3 = Source.Extra_Value_3;
    Extra_Value_4 = Source.Extra_Value_4;
    Last_Vector = Source.Last_Vector;
}

namespace {

// Whether a per-object-type setting answers True for type T (1..12).
template <size_t N> bool Type_Flag(const std::array<bool, N>& Flags, uint8_t T) {
    // A code at or past the array size answers false instead of reading past the array.
    return T < N && Flags[T];
}

// Steps 4 to 8 of the visibility judgement for one empire in a system it has explored.
uint8_t Judge_Sighting(const TSpace_Object& Object, const TSystem& System, uint16_t Empire) {
    bool Memory = false;
    uint8_t Marked = 0;
    // Sector_Visibility also reports whether the empire remembers the sector, which decides the
    // last two steps.
    const uint8_t Level = System.Sector_Visibility(Object.Sector, Empire, Memory, Marked);
    const uint8_t Floor = System.Get_Sector_Floor(Object.Sector);
    uint8_t Required = Object.Get_Concealment_Level();
    // Example: concealment 1 and a sector floor of 3 on a concealable object require level 3; a
    // sighting level of 2 then falls through to the per-type settings.
    if (Floor > Required && Object.Is_Concealable()) Required = Floor;
    if (Level >= Required) return 3;
    const uint8_t T = Object.Get_Object_Type();
    // Setting_343 makes the type count as known though unseen, whatever the memory says.
    if (Game_Settings && Type_Flag(Game_Settings->Setting_343, T)) return 2;
    if (!Memory) return 1;
    return Game_Settings && Type_Flag(Game_Settings->Setting_355, T) ? 2 : 1;
}

} // namespace

uint8_t TSpace_Object::Get_Visibility_Level(uint16_t Empire) const {
    // No system or an unexplored one gives 1 before ownership is looked at; only then does the
    // owner get 3 for its own object.
    if (System_Number < 1 || !System_List) return 1;
    TSystem* System = System_List->Get_System(System_Number);
    if (!System || !System->Is_Explored(Empire)) return 1;
    if (Empire == Get_Owner()) return 3;
    return Judge_Sighting(*this, *System, Empire);
}

uint8_t TSpace_Object::Get_Visibility_Level_For_Team(uint16_t Alliance) const {
    if (System_Number < 1 || !Alliance_List || !System_List) return 1;
    const TAlliance* Team = Alliance_List->Get_Alliance(Alliance);
    if (!Team || !Team->Is_System_Explored(System_Number)) return 1;
    TSystem* System = System_List->Get_System(System_Number);
    if (!System) return 1;
    // An unowned object is not matched to members; an object owned by a member gives 3 at once.
    if (Get_Owner() != 0 && Team->Has_Member(Get_Owner())) return 3;
    uint8_t Answer = 1;
    // The best member judgement wins, and the loop stops once 3 is reached; member slots holding 0
    // are skipped. Example: judgements 1 and 2 give 2.
    for (int32_t K = 1; K <= Team->Get_Member_Count(); ++K) {
        const uint16_t Member = Team->Get_Member(K);
        if (Answer >= 3) break;
        if (Member == 0) continue;
        const uint8_t Level = Judge_Sighting(*this, *System, Member);
        if (Level > Answer) Answer = Level;
    }
    return Answer;
}

void TSpace_Object::Get_Resource_Rates(uint8_t /*Mode*/, TFive_Doubles& Rates) {
    Clear_Five_Doubles(Rates);
}

void TSpace_Object::Clear_Five_Outputs(uint8_t& First, int32_t& Second, int32_t& Third,
                                       int32_t& Fourth, int32_t& Fifth) {
    First = 0;
    Second = Third = Fourth = Fifth = 0;
}

void TSpace_Object::Set_System_Number(int32_t Number) {
    // Only a real change of system by an indexed object bumps the counter shared by all objects;
    // one bump makes the list rebuild its whole index on next use.
    if (Number != System_Number && In_System_Index) ++Indexed_Moves;
    System_Number = Number;
}

void TSpace_Object::Set_Location(int32_t System, int32_t Location, bool Quiet) {
    const int32_t Old_System = System_Number;
    const int32_t Old_Sector = Sector;
    // The log entry is made before any field changes, so it gets the old place and the object as
    // it stood.
    if (Main_Movement_Log && !Quiet)
        Main_Movement_Log->Add_Sector_Move(ID, Old_System, Old_Sector, System, Location, *this);
    Set_System_Number(System);
    Sector = Location;
    Mark_Value = 0;
    // Location_Changed runs only when the system or sector differs; mark value, motion and
    // position are reset in any case.
    if (Old_System != System || Old_Sector != Location) Location_Changed();
    Motion_Flag = false;
    Motion_Vector = TVector3{};
    Motion_Value = 0;
    Get_Sector_Position(System, Location, Position);
}

void TSpace_Object::Get_Location(int32_t& System, int32_t& Location) const {
    System = System_Number;
    Location = Sector;
}

void TSpace_Object::Get_Production(TResource_Amounts& Amounts) { Clear_Resource_Amounts(Amounts); }
void TSpace_Object::Get_Zero_Amounts_A(TResource_Amounts& Amounts) {
    Clear_Resource_Amounts(Amounts);
}
void TSpace_Object::Get_Zero_Amounts_B(TResource_Amounts& Amounts) {
    Clear_Resource_Amounts(Amounts);
}
void TSpace_Object::Get_Cargo_Costs(TResource_Amounts& Costs) { Clear_Resource_Amounts(Costs); }
void TSpace_Object::Get_Zero_Amounts_C(TResource_Amounts& Costs) { Clear_Resource_Amounts(Costs); }
void TSpace_Object::Clear_Amounts(TFive_Doubles& Amounts) { Clear_Three_Doubles(Amounts); }

void TSpace_Object::Transfer_To_Empire(uint16_t New_Empire) {
    // With the same owner nothing is reset.
    if (New_Empire != Get_Owner()) Apply_Transfer(New_Empire);
}

void TSpace_Object::Apply_Transfer(uint16_t New_Empire) {
    Set_Colony_Empire(New_Empire);
    Reset_Owner_State(0, 0, 1, 1, 1);
    Adjust_Stored_Value(-10000000, 0);
    if (TOrders_List* Orders = Get_Orders()) Orders->Free_Orders();
    // The new owner's record comes from the empire list only, not from the list's lookup. Without
    // it the queue holders are not rebuilt and the capture option is not applied.
    TEmpire* Empire = Main_Empire_List ? Main_Empire_List->Get_Empire(New_Empire) : nullptr;
    if (TConstruction_Queue* Queue = Get_Construction_Queue()) {
        Queue->Clear();
        if (Empire) Empire->Queue_Holders.Rebuild_Queue_Holder_List();
    }
    if (TCargo_Item_List* Cargo = Get_Cargo_List()) {
        Cargo->Set_Empire(New_Empire);
        Cargo->Set_All_Value_1(0, false);
        Cargo->Set_All_Value_2(100.0f, false);
        Cargo->Set_Design_Slot_Values(New_Empire, Current_Turn);
    }
    if (Empire && Empire->Options.Colony_Flag_On_Capture) Set_Colony_Flag(1);
    TSystem* System = System_List ? System_List->Get_System(System_Number) : nullptr;
    if (System) {
        // Empire 0 means nobody: there is no explored bit to set for it.
        if (New_Empire != 0) System->Set_Explored(New_Empire, true);
        System->Recalc_Full();
        System->Check_Contacts();
    }
    // Without a unit record no slot value or capture is counted.
    if (TVehicle_Design* Record = Get_Unit_Record()) {
        Record->Set_Slot_Value(New_Empire, Current_Turn);
        Record->Statistics.Add_Captured(1);
    }
}

void TSpace_Object::Update_Abilities(uint8_t Kind, int32_t Amount) {
    Abilities->Count_Down_Durations(Kind, Amount);
}

void TSpace_Object::Fill_Reserve() { Set_Reserve(Get_Reserve_Max()); }

// 255 | 255 << 8 | 255 << 16 = 16,777,215, white.
TColor TSpace_Object::Get_Display_Colour() const { return RGB_Color(255, 255, 255); }

int32_t TSpace_Object::Get_Unit_Type_Limits(std::vector<bool>& Can_Launch,
                                            std::vector<int32_t>& Time_Per_Launch,
                                            std::vector<int32_t>& Units_Per_Group,
                                            int32_t /*Value*/) {
    // Any previous contents of the three arrays are dropped.
    Can_Launch.clear();
    Time_Per_Launch.clear();
    Units_Per_Group.clear();
    return 0;
}

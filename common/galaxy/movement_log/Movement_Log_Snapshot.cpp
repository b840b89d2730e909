/*
 * Captures the state of a space object that depends on its kind into a TMovement_Log_Snapshot, and
 * streams it. Fill_Movement_Log_Snapshot, Save_Movement_Log_Snapshot and
 * Load_Movement_Log_Snapshot all switch on the same Kind byte, and each case must touch the same
 * fields in the same order. Warp points keep a destination, and planets keep a cargo count, three
 * values, condition, colony level and population. Ships and units keep the shared vessel fields,
 * and asteroids keep the three values. Fill and Load both reset the record first, so fields that
 * do not belong to the kind stay at their defaults.
 */
#include "galaxy/movement_log/Movement_Log_Snapshot.h"

#include "core/errors/Checked_Math.h"
#include "core/stream/Io.h"
#include "galaxy/cargo/Cargo_Item_List.h"
#include "galaxy/colony/Planet_Owner.h"
#include "rules/designs/Datafile_VehicleSize.h"

#include <algorithm>

namespace {

// Ships and units are recognised by these local numbers; the other cases use the named object
// types.
enum : uint8_t { Kind_Ship = 5, Kind_Unit = 7 };

uint16_t Cargo_Count_Of(const TCargo_Item_List* Cargo) {
    if (!Cargo) return 0;
    // Counts are clamped to the Word range, so 70000 items are recorded as 65535 and a negative
    // count as 0.
    return static_cast<uint16_t>(std::clamp(Cargo->Count(), int32_t{0}, int32_t{65535}));
}

// Vehicle sizes are known by their number in the rules table.
uint16_t Vehicle_Size_Number(const TVehicle_Size* Size) {
    if (!Size) return 0;
    // The search is linear and 1-based. A size that is not in the table gives 0, as a null size
    // does.
    for (int32_t I = 1; I <= Vehicle_Sizes.Count(); ++I)
        if (Vehicle_Sizes.Get(I) == Size) return Range_Cast<uint16_t>(I);
    return 0;
}

void Fill_Vessel_Fields(const TSpace_Object& Object, TMovement_Log_Snapshot& Record) {
    // Ships and units share these fields; Save_Vessel_Fields and Load_Vessel_Fields must list them
    // in this same order.
    Record.Cargo_Space = Object.Get_Cargo_Space_Used();
    Record.Cargo_Balance = Object.Get_Cargo_Space_Balance();
    Record.Word_A = Object.Get_Snapshot_Word_A();
    Record.Word_B = Object.Get_Snapshot_Word_B();
    Record.Supplies = Object.Get_Supplies();
    Record.Supply_Capacity = Object.Get_Supply_Capacity();
    Record.Ordnance = Object.Get_Ordnance();
    Record.Ordnance_Capacity = Object.Get_Ordnance_Capacity();
    Record.Cargo_Count = Cargo_Count_Of(Object.Get_Cargo_List());
    Record.Ability_63 = Range_Cast<uint16_t>(Object.Get_Ability_63_Value());
    // Kept as 0 or 1 so that it can be written as a Boolean and read back unchanged.
    Record.Has_138 = Object.Has_Ability_138() ? 1 : 0;
}

void Save_Vessel_Fields(TValue_Writer& Writer, const TMovement_Log_Snapshot& Record) {
    Write_Integer(Writer, Record.Cargo_Space);
    Write_Integer(Writer, Record.Cargo_Balance);
    Write_Word(Writer, Record.Word_A);
    Write_Word(Writer, Record.Word_B);
    Write_Single(Writer, Record.Supplies);
    Write_Single(Writer, Record.Supply_Capacity);
    Write_Single(Writer, Record.Ordnance);
    Write_Single(Writer, Record.Ordnance_Capacity);
    Write_Word(Writer, Record.Cargo_Count);
    Write_Word(Writer, Record.Ability_63);
    Write_Boolean(Writer, Record.Has_138 != 0);
}

void Load_Vessel_Fields(TValue_Reader& Reader, TMovement_Log_Snapshot& Record) {
    Record.Cargo_Space = Read_Integer(Reader);
    Record.Cargo_Balance = Read_Integer(Reader);
    Record.Word_A = Read_Word(Reader);
    Record.Word_B = Read_Word(Reader);
    Record.Supplies = Read_Single(Reader);
    Record.Supply_Capacity = Read_Single(Reader);
    Record.Ordnance = Read_Single(Reader);
    Record.Ordnance_Capacity = Read_Single(Reader);
    Record.Cargo_Count = Read_Word(Reader);
    Record.Ability_63 = Read_Word(Reader);
    Record.Has_138 = Read_Boolean(Reader) ? 1 : 0;
}

void Save_Values(TValue_Writer& Writer, const TThree_Values& Values) {
    for (int32_t Value : Values) Write_Integer(Writer, Value);
}

void Load_Values(TValue_Reader& Reader, TThree_Values& Values) {
    for (int32_t& Value : Values) Value = Read_Integer(Reader);
}

} // namespace

void Fill_Movement_Log_Snapshot(const TSpace_Object& Object, TMovement_Log_Snapshot& Record) {
    Record = TMovement_Log_Snapshot{};
    Record.Kind = Object.Get_Object_Type();
    const TCargo_Item_List* Cargo = Object.Get_Cargo_List();
    switch (Record.Kind) {
    case Object_Type_Warp_Point:
        Record.Destination_System = Object.Get_Destination_System();
        break;
    case Object_Type_Planet: {
        Record.Cargo_Count = Cargo_Count_Of(Cargo);
        // Get_Value is asked for 1 to 3, and the answers go into Values[0] to Values[2].
        for (int32_t I = 1; I <= 3; ++I) Record.Values[static_cast<size_t>(I - 1)] = Object.Get_Value(I);
        Record.Condition = Object.Get_Condition();
        const TPlanet_Owner* Colony = Object.Get_Planet_Owner();
        // Without a planet owner the colony level is 0, and without a cargo list the population is
        // 0.
        Record.Colony_Level = Colony ? Colony->Get_Status_Level() : 0;
        Record.Population = Cargo ? Cargo->Get_Population_Total() : 0;
        break;
    }
    case Kind_Ship:
        Fill_Vessel_Fields(Object, Record);
        break;
    case Kind_Unit:
        // A unit stores Word_E ahead of the vessel fields and its vehicle size after them, the
        // same order that Save and Load keep.
        Record.Word_E = Object.Get_Snapshot_Word_E();
        Fill_Vessel_Fields(Object, Record);
        // Only the first vehicle size in the cargo list is recorded, as its number in the rules
        // table.
        Record.Vehicle_Size_ID = Cargo ? Vehicle_Size_Number(Cargo->Get_First_Vehicle_Size()) : 0;
        break;
    case Object_Type_Asteroids:
        for (int32_t I = 1; I <= 3; ++I) Record.Values[static_cast<size_t>(I - 1)] = Object.Get_Value(I);
        break;
    default:
        break;
    }
}

void Save_Movement_Log_Snapshot(TValue_Writer& Writer, const TMovement_Log_Snapshot& Record) {
    // The Kind byte is written for every kind, so that Load can choose which fields follow it.
    Write_Byte(Writer, Record.Kind);
    switch (Record.Kind) {
    case Object_Type_Warp_Point:
        Write_Integer(Writer, Record.Destination_System);
        break;
    case Object_Type_Planet:
        Write_Word(Writer, Record.Cargo_Count);
        Save_Values(Writer, Record.Values);
        Write_Single(Writer, Record.Condition);
        Write_Byte(Writer, Record.Colony_Level);
        Write_Integer(Writer, Record.Population);
        break;
    case Kind_Ship:
        Save_Vessel_Fields(Writer, Record);
        break;
    case Kind_Unit:
        Write_Word(Writer, Record.Word_E);
        Save_Vessel_Fields(Writer, Record);
        Write_Word(Writer, Record.Vehicle_Size_ID);
        break;
    case Object_Type_Asteroids:
        Save_Values(Writer, Record.Values);
        break;
    // Other kinds write nothing after the Kind byte.
    default:
        break;
    }
}

void Load_Movement_Log_Snapshot(TValue_Reader& Reader, TMovement_Log_Snapshot& Record) {
    Record = TMovement_Log_Snapshot{};
    Record.Kind = Read_Byte(Reader);
    switch (Record.Kind) {
    case Object_Type_Warp_Point:
        Record.Destination_System = Read_Integer(Reader);
        break;
    case Object_Type_Planet:
        Record.Cargo_Count = Read_Word(Reader);
        Load_Values(Reader, Record.Values);
        Record.Condition = Read_Single(Reader);
        Record.Colony_Level = Read_Byte(Reader);
        Record.Population = Read_Integer(Reader);
        break;
    case Kind_Ship:
        Load_Vessel_Fields(Reader, Record);
        break;
    case Kind_Unit:
        Record.Word_E = Read_Word(Reader);
        Load_Vessel_Fields(Reader, Record);
        Record.Vehicle_Size_ID = Read_Word(Reader);
        break;
    case Object_Type_Asteroids:
        Load_Values(Reader, Record.Values);
        break;
    // An unrecognised Kind reads nothing more, as Save wrote nothing more, so the stream stays
    // aligned for the next value.
    default:
        break;
    }
}

/*
 * Keeps the game's movement log: a growing list of owned entries, each appended by one Add_ or
 * Record_ method while the log is enabled. Visibility changes are found by pairing calls.
 * Take_System_Snapshot copies one system's explored states, sector levels, memory bits, floors,
 * pair bytes and empire flags. Record_System_Changes then compares the system's present state with
 * that copy, appends at most one entry of each change kind, and clears the copy. Save writes the
 * count and then each entry; Load rebuilds the list and leaves it empty when reading fails.
 */
#include "galaxy/movement_log/Movement_Log.h"

#include "core/errors/Checked_Math.h"
#include "core/game/Global.h"
#include "core/stream/Io.h"
#include "galaxy/cargo/Cargo_Item_List.h"
#include "galaxy/movement_log/Object_Snapshot.h"
#include "galaxy/objects/SpaceObject_Base.h"
#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/settings/Datafile_GameSettings.h"

std::unique_ptr<TMovement_Log> Main_Movement_Log;

namespace {

// Object-type values of ships, units and bases, compared with Get_Object_Type below.
enum : uint8_t { Kind_Ship = 5, Kind_Unit = 7, Kind_Base = 9 };

// nullptr when there is no system list or no such system.
TSystem* Find_System(int32_t System_Number) {
    return System_List ? System_List->Get_System(System_Number) : nullptr;
}

// Calls Visit (x, y, location, index) for each sector of the game settings'
// bounds, row by row, x ascending; In_Grid_Only skips those outside the system.
template <typename F> void For_Each_Sector(bool In_Grid_Only, F Visit) {
    // Requires Game_Settings; both callers check it before any use. The index from Sector_Index
    // addresses the per-sector vectors, which hold Sector_Count()+1 elements.
    const TGame_Settings& S = *Game_Settings;
    for (int32_t Y = S.Min_Sector_Y; Y <= S.Max_Sector_Y; ++Y)
        for (int32_t X = S.Min_Sector_X; X <= S.Max_Sector_X; ++X) {
            if (In_Grid_Only && S.Get_Grid_Value(X, Y) == 0) continue;
            Visit(TGame_Settings::Make_Location(X, Y), static_cast<size_t>(S.Sector_Index(X, Y)));
        }
}

} // namespace

// Entries are numbered from 1.
TMovement_Log_Object_Base* TMovement_Log::Entry(int32_t I) const {
    if (I < 1 || I > Count()) return nullptr;
    return Entries[static_cast<size_t>(I - 1)].get();
}

void TMovement_Log::Grow() {
    // Capacity is raised 1000 past the needed count, so reserve runs about once per thousand
    // entries. Example: Count 0 gives New_Count 1 > 0, so capacity becomes 1001 and 1002 slots are
    // reserved. A count past 32 bits raises the integer overflow.
    const int32_t New_Count = Checked_Add(Count(), int32_t{1});
    if (New_Count > Entry_Capacity) {
        Entry_Capacity = Checked_Add(New_Count, int32_t{1000});
        Entries.reserve(static_cast<size_t>(Entry_Capacity) + 1);
    }
}

// The entry lives on the heap under its unique_ptr, so the returned reference stays valid when
// later appends move the vector's pointers.
template <typename T> T& TMovement_Log::Append() {
    Grow();
    auto Entry = std::make_unique<T>();
    T& Result = *Entry;
    Entries.push_back(std::move(Entry));
    return Result;
}

void TMovement_Log::Add_New_Object(const TSpace_Object& Object) {
    if (Enabled) Add_Starting_Object(Object, Log_Entry_New_Object);
}

// Unlike the other Add methods, this one does not test Enabled; Add_New_Object tests it before
// calling.
void TMovement_Log::Add_Starting_Object(const TSpace_Object& Object, uint8_t Entry_Type) {
    auto& E = Append<TMovement_Log_Object_Starting_Object>();
    E.Entry_Type = Entry_Type;
    E.Object_ID = Object.ID;
    E.Name = Object.Get_Name();
    E.System = Object.System_Number;
    E.Sector = Object.Sector;
    E.Owner = Object.Get_Owner();
    E.Word_D = Object.Get_Snapshot_Word_D();
    // Stellar objects record their stellar type; ships, units and bases record value B and, when
    // they have one, their snapshot record's id. Other types record neither.
    switch (Object.Get_Object_Type()) {
    case Object_Type_Star:
    case Object_Type_Warp_Point:
    case Object_Type_Storm:
    case Object_Type_Planet:
    case Object_Type_Asteroids:
        E.Stellar_Type = Object.Get_Stellar_Type();
        break;
    case Kind_Ship:
    case Kind_Unit:
    case Kind_Base:
        E.Value_B = Object.Get_Snapshot_Value_B();
        if (const TObject_Snapshot* Record = Object.Get_Snapshot_Record())
            E.Record_Value = Record->ID;
        break;
    default:
        break;
    }
    E.Value_A = Object.Get_Snapshot_Value_A();
    // Any nonzero snapshot byte counts as set.
    E.Flag = Object.Get_Snapshot_Byte() != 0;
    const TCargo_Item_List* Cargo = Object.Get_Cargo_List();
    // An object without a cargo list counts no units.
    E.Unit_Count = Cargo ? Cargo->Count_Units() : 0;
    E.Concealment = Object.Get_Concealment_Level();
    E.Word_C = Object.Get_Snapshot_Word_C();
    Fill_Movement_Log_Snapshot(Object, E.Snapshot);
}

void TMovement_Log::Add_Sector_Move(int32_t Object_ID, int32_t Old_System, int32_t Old_Sector,
                                    int32_t /*New_System*/, int32_t New_Sector,
                                    const TSpace_Object& Object) {
    if (!Enabled) return;
    auto& E = Append<TMovement_Log_Object_Sector_Move>();
    E.Stamp = Stamp;
    E.Object_ID = Object_ID;
    E.Old_System = Old_System;
    E.Old_Sector = Old_Sector;
    E.New_Sector = New_Sector;
    E.Word_A = Object.Get_Snapshot_Word_A();
    E.Supplies = Object.Get_Supplies();
}

void TMovement_Log::Add_Memory_Sight(int32_t Object_ID, uint16_t Empire, uint16_t Owner) {
    if (!Enabled) return;
    auto& E = Append<TMovement_Log_Object_Memory_Sight>();
    E.Stamp = Stamp;
    E.Object_ID = Object_ID;
    E.Empire = Empire;
    E.Owner = Owner;
}

void TMovement_Log::Add_Delete_Planet_Owner(int32_t Object_ID) {
    if (!Enabled) return;
    auto& E = Append<TMovement_Log_Object_Delete_Planet_Owner>();
    E.Stamp = Stamp;
    E.Object_ID = Object_ID;
}

void TMovement_Log::Clear_Snapshot() {
    Snapshot_System = 0;
    Snapshot_Empires = 0;
    Explored.clear();
    Level.clear();
    Memory.clear();
    Floor.clear();
    Pair.clear();
    Empire_Byte.clear();
}

void TMovement_Log::Take_System_Snapshot(int32_t System_Number) {
    // The old snapshot is cleared first, so when a check below fails, no snapshot is left. A later
    // Record_System_Changes then records nothing.
    Clear_Snapshot();
    TSystem* System = Find_System(System_Number);
    if (!Enabled || !System || !Game_Settings) return;

    const int32_t E = Empire_Count;
    // Both sizes have one extra element, so empire and sector numbers index directly. Pair is a
    // flat Side×Side table at E1*Side+E2: with 3 empires, Side is 4 and pair (2,3) sits at 11.
    const size_t Sectors = static_cast<size_t>(Game_Settings->Sector_Count()) + 1;
    const size_t Side = static_cast<size_t>(E) + 1;
    Snapshot_System = System_Number;
    Snapshot_Empires = E;
    Explored.assign(Side, 0);
    Level.assign(Side, {});
    Memory.assign(Side, {});
    Floor.assign(Sectors, 0);
    Pair.assign(Side * Side, 0);
    Empire_Byte.assign(Side, 0);

    for (int32_t Empire = 1; Empire <= E; ++Empire) {
        const auto e = static_cast<size_t>(Empire);
        Explored[e] = System->Is_Explored(static_cast<uint16_t>(Empire)) ? 1 : 0;
        // Unexplored empires get no sector arrays; Record_System_Changes skips them too, going by
        // this same Explored copy.
        if (!Explored[e]) continue;
        Level[e].assign(Sectors, 0);
        Memory[e].assign(Sectors, 0);
        For_Each_Sector(true, [&](int32_t Location, size_t Index) {
            bool Memory_Bit = false;
            uint8_t Marked = 0;
            Level[e][Index] = System->Sector_Visibility(Location, Empire, Memory_Bit, Marked);
            Memory[e][Index] = Memory_Bit ? 1 : 0;
        });
    }
    // Floors are taken for every sector of the bounds, not only those in the grid.
    For_Each_Sector(false, [&](int32_t Location, size_t Index) {
        Floor[Index] = System->Get_Sector_Floor(Location);
    });
    for (int32_t E1 = 1; E1 <= E; ++E1)
        for (int32_t E2 = 1; E2 <= E; ++E2)
            Pair[static_cast<size_t>(E1) * Side + static_cast<size_t>(E2)] =
                System->Get_Pair_Byte(E1, E2);
    for (int32_t Empire = 1; Empire <= E; ++Empire)
        Empire_Byte[static_cast<size_t>(Empire)] = System->Get_Empire_Flag(Empire);
}

void TMovement_Log::Record_System_Changes(int32_t System_Number) {
    TSystem* System = Find_System(System_Number);
    // A snapshot of another system, or none, has nothing to compare with.
    if (!Enabled || !System || !Game_Settings || Snapshot_System != System_Number ||
        Snapshot_Empires != Empire_Count) {
        Clear_Snapshot();
        return;
    }
    const int32_t E = Empire_Count;
    const size_t Side = static_cast<size_t>(E) + 1;

    TMovement_Log_Object_System_Vis_Change* System_Entry = nullptr;
    // The entry is created only at the first change found, so a system with no change adds no
    // empty entry; later changes go into that same entry.
    auto System_Change = [&]() -> TMovement_Log_Object_System_Vis_Change& {
        if (!System_Entry) {
            System_Entry = &Append<TMovement_Log_Object_System_Vis_Change>();
            System_Entry->Stamp = Stamp;
            System_Entry->System = System_Number;
        }
        return *System_Entry;
    };
    for (int32_t Empire = 1; Empire <= E; ++Empire) {
        const auto e = static_cast<size_t>(Empire);
        const auto Word = static_cast<uint16_t>(Empire);
        const bool Now_Explored = System->Is_Explored(Word);
        if (Now_Explored != (Explored[e] != 0)) System_Change().Add_Explored_Change(Word, Now_Explored);
        for (int32_t Other = 1; Other <= E; ++Other) {
            const uint8_t Value = System->Get_Pair_Byte(Empire, Other);
            if (Value != Pair[e * Side + static_cast<size_t>(Other)])
                System_Change().Add_Pair_Change(Word, static_cast<uint16_t>(Other), Value);
        }
        const uint8_t Flag = System->Get_Empire_Flag(Empire);
        if (Flag != Empire_Byte[e]) System_Change().Add_Empire_Change(Word, Flag);
    }

    TMovement_Log_Object_Sector_Vis_Change* Sector_Entry = nullptr;
    auto Sector_Change = [&]() -> TMovement_Log_Object_Sector_Vis_Change& {
        if (!Sector_Entry) {
            Sector_Entry = &Append<TMovement_Log_Object_Sector_Vis_Change>();
            Sector_Entry->Stamp = Stamp;
            Sector_Entry->System = System_Number;
        }
        return *Sector_Entry;
    };
    for (int32_t Empire = 1; Empire <= E; ++Empire) {
        const auto e = static_cast<size_t>(Empire);
        // Only empires explored at snapshot time are compared, because only they have sector
        // arrays. An empire that becomes explored afterwards shows up only as an explored change.
        if (!Explored[e]) continue;
        const auto Word = static_cast<uint16_t>(Empire);
        For_Each_Sector(true, [&](int32_t Location, size_t Index) {
            bool Memory_Bit = false;
            uint8_t Marked = 0;
            const uint8_t Now = System->Sector_Visibility(Location, Empire, Memory_Bit, Marked);
            if (Now != Level[e][Index])
                Sector_Change().Add_Visibility_Change(Word, Location, Now, Marked != 0);
            if (Memory_Bit != (Memory[e][Index] != 0))
                Sector_Change().Add_Memory_Change(Word, Location, Memory_Bit ? 1 : 0);
        });
    }

    // Floors are compared over the same whole bounds the snapshot copied.
    TMovement_Log_Object_Sector_Obs_Change* Floor_Entry = nullptr;
    For_Each_Sector(false, [&](int32_t Location, size_t Index) {
        const uint8_t Now = System->Get_Sector_Floor(Location);
        if (Now == Floor[Index]) return;
        if (!Floor_Entry) {
            Floor_Entry = &Append<TMovement_Log_Object_Sector_Obs_Change>();
            Floor_Entry->Stamp = Stamp;
            Floor_Entry->System = System_Number;
        }
        Floor_Entry->Add_Floor_Change(Location, Now);
    });
    // The copy is cleared after use, so each comparison needs its own Take_System_Snapshot.
    Clear_Snapshot();
}

bool TMovement_Log::Save(TValue_Writer& Writer) const {
    // The count comes first, so a reader knows how many entries follow.
    Write_Integer(Writer, Count());
    for (const auto& E : Entries) E->Save(Writer);
    return true;
}

bool TMovement_Log::Load(TValue_Reader& Reader) {
    Clear();
    try {
        const int32_t Stored = Read_Stored_Count(Reader);
        for (int32_t I = 0; I < Stored; ++I) {
            auto Entry = Load_Movement_Log_Entry(Reader);
            // Growing before the push keeps the capacity bookkeeping the same as for appended
            // entries.
            Grow();
            Entries.push_back(std::move(Entry));
        }
    } catch (...) {
        // A read failure discards any entries already loaded and passes the error on, so the log
        // is never left half-loaded.
        Clear();
        throw;
    }
    return true;
}

void TMovement_Log::Clear() {
    Entries.clear();
    // Resetting the capacity makes the next Grow reserve anew.
    Entry_Capacity = 0;
    Clear_Snapshot();
}

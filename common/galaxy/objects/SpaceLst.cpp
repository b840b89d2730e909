/*
 * Owns every space object of the galaxy as copies in a vector kept in ascending id order, and
 * issues their ids. Add takes an id from Next_Free_ID, inserts the copy where the order holds and
 * tells the movement log. Find_By_ID relies on that order to look up by position or by binary
 * search. Collect_System_Objects answers from a per-system index held in mutable fields, which
 * Follow_Systems extends over newly appended objects and rebuilds after a move or a shrink.
 */
#include "galaxy/objects/SpaceLst.h"

#include "core/errors/Checked_Math.h"
#include "core/stream/Io.h"
#include "galaxy/movement_log/Movement_Log.h"
#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"

#include <algorithm>

std::unique_ptr<TSpace_Object_List> Space_Object_List;

namespace {
constexpr size_t Scratch_Capacity = 20;
}

TSpace_Object_List::TSpace_Object_List() {
    // Reset_Marks reads Marked_IDs before Clear_Marks empties them; both run here to size and zero
    // the scratch state.
    Reset_Marks();
    Clear_Marks();
}

TSpace_Object_List::~TSpace_Object_List() = default;

TSpace_Object* TSpace_Object_List::Get_Object(int32_t I) const {
    return I >= 1 && I <= Count() ? Objects[static_cast<size_t>(I - 1)].get() : nullptr;
}

void TSpace_Object_List::Free_All() {
    // Last_ID is kept, so ids continue after the last one issued.
    Objects.clear();
    System_Objects.clear();
    Indexed_Count = 0;
}

int32_t TSpace_Object_List::Next_Free_ID() {
    for (;;) {
        Last_ID = Last_ID + 1 >= Space_Object_ID_Limit ? 1 : Last_ID + 1;
        // While the order holds, the last object has the largest id, so a larger candidate is free
        // without a scan: Last_ID 5 with a last id of 5 gives 6. After a wrap, each candidate is
        // checked against every object.
        if (Objects.empty() || Objects.back()->ID < Last_ID) return Last_ID;
        const bool Taken = std::any_of(Objects.begin(), Objects.end(),
                                       [&](const auto& Object) { return Object->ID == Last_ID; });
        if (!Taken) return Last_ID;
    }
}

int32_t TSpace_Object_List::Add(const TSpace_Object& Object, bool Skip_Recalc,
                                bool Apply_Location) {
    const int32_t ID = Next_Free_ID();
    auto Position = Objects.end();
    if (!Objects.empty() && Objects.back()->ID >= ID)
        Position = std::find_if(Objects.begin(), Objects.end(),
                                [&](const auto& Stored) { return Stored->ID > ID; });
    std::unique_ptr<TSpace_Object> Copy = Object.New_Instance();
    Copy->Assign(Object, ID, 0);
    // An insertion before stored objects shifts the positions the index counted, so the index is
    // dropped and built again on next use.
    if (Position != Objects.end()) {
        System_Objects.clear();
        Indexed_Count = 0;
    }
    TSpace_Object& Stored = **Objects.insert(Position, std::move(Copy));
    if (Apply_Location) Stored.Set_Location(Stored.System_Number, Stored.Sector, true);
    Stored.Update_Colony();
    if (Main_Movement_Log) Main_Movement_Log->Add_New_Object(Stored);
    if (!Skip_Recalc && Object.System_Number > 0 && System_List)
        if (TSystem* System = System_List->Get_System(Object.System_Number)) System->Recalc_Full();
    return ID;
}

TSpace_Object* TSpace_Object_List::Find_By_ID(int32_t ID) const {
    if (Objects.empty()) return nullptr;
    if (Objects.front()->ID <= Objects.back()->ID) {
        // Ids are mostly issued one after another from 1, so object I
        // usually holds id I.
        if (ID >= 1 && static_cast<size_t>(ID) <= Objects.size()) {
            const size_t At = static_cast<size_t>(ID) - 1;
            // The previous-entry test keeps a direct hit consistent with lower_bound. Ids 1, 2, 3
            // and ID 2 hit entry [1] directly; with ids 1, 3, 4 and ID 3, entry [2] misses and the
            // binary search finds [1].
            if (Objects[At]->ID == ID && (At == 0 || Objects[At - 1]->ID < ID))
                return Objects[At].get();
        }
        const auto Found = std::lower_bound(
            Objects.begin(), Objects.end(), ID,
            [](const auto& Stored, int32_t Wanted) { return Stored->ID < Wanted; });
        return Found != Objects.end() && (*Found)->ID == ID ? Found->get() : nullptr;
    }
    for (const auto& Stored : Objects)
        if (Stored->ID == ID) return Stored.get();
    return nullptr;
}

void TSpace_Object_List::Collect_System_Objects(int32_t& Found_Count, int32_t& Capacity,
                                                int32_t System_Number,
                                                std::vector<TSpace_Object*>& Found) const {
    Found_Count = 0;
    Follow_Systems();
    const auto Indexed = System_Objects.find(System_Number);
    if (Indexed == System_Objects.end()) return;
    // Room for the objects found, made at once: every system of a galaxy
    // keeps its list, and most hold far fewer objects than the capacity.
    if (Found.size() <= Indexed->second.size()) Found.resize(Indexed->second.size() + 1, nullptr);
    for (TSpace_Object* Stored : Indexed->second) {
        Found_Count = Checked_Add(Found_Count, 1);
        // Capacity 0 with three objects: the first raises Capacity to 20 and Found to at least 21
        // entries, and the next two fit.
        if (Found_Count > Capacity) {
            Capacity = Checked_Add(Capacity, 20);
            if (Found.size() <= static_cast<size_t>(Capacity))
                Found.resize(static_cast<size_t>(Capacity) + 1, nullptr);
        }
        Found[static_cast<size_t>(Found_Count)] = Stored;
    }
}

void TSpace_Object_List::Follow_Systems() const {
    // A changed Indexed_Moves means an indexed object changed system; Indexed_Count above the size
    // means objects were removed. Either way indexing restarts from the first object.
    if (Moves_Seen != TSpace_Object::Indexed_Moves || Indexed_Count > Objects.size()) {
        System_Objects.clear();
        Indexed_Count = 0;
        Moves_Seen = TSpace_Object::Indexed_Moves;
    }
    while (Indexed_Count < Objects.size()) {
        // A map adds a system's objects one after another: each run of them
        // gets its room at once, so that a system's list is not left with
        // the spare half of a doubling.
        const int32_t System_Number = Objects[Indexed_Count]->System_Number;
        size_t Run_End = Indexed_Count + 1;
        while (Run_End < Objects.size() && Objects[Run_End]->System_Number == System_Number)
            ++Run_End;
        std::vector<TSpace_Object*>& Listed = System_Objects[System_Number];
        const size_t Needed = Listed.size() + (Run_End - Indexed_Count);
        // Example: a list holding 4 at capacity 4 and a run of 3 needs 7, so max(7, 8) = 8 is
        // reserved.
        if (Needed > Listed.capacity()) Listed.reserve(std::max(Needed, 2 * Listed.capacity()));
        for (; Indexed_Count < Run_End; ++Indexed_Count) {
            TSpace_Object& Object = *Objects[Indexed_Count];
            Object.In_System_Index = true;
            Listed.push_back(&Object);
        }
    }
}

void TSpace_Object_List::Reset_Marks() {
    Scratch_Counter = 0;
    // Reassigned to 21 zeros only when the size differs; at the right size the entries are kept.
    if (Scratch_List.size() != Scratch_Capacity + 1) Scratch_List.assign(Scratch_Capacity + 1, 0);
    for (int32_t ID : Marked_IDs)
        if (TSpace_Object* Object = Find_By_ID(ID)) Object->Set_Mark(0, 0);
}

void TSpace_Object_List::Clear_Marks() {
    Marked_IDs.clear();
    Marked_Value = 0;
}

bool TSpace_Object_List::Save(TValue_Writer& Writer, bool Map_Only, bool Player_Only) const {
    if (Player_Only) {
        const auto Chosen = [](const TSpace_Object& Object) {
            return Object.Get_Owner() == Player_Empire_Number && Object.Player_Flag;
        };
        const auto N = std::count_if(Objects.begin(), Objects.end(),
                                     [&](const auto& Object) { return Chosen(*Object); });
        Write_LongInt(Writer, static_cast<int32_t>(N));
        for (const auto& Object : Objects)
            if (Chosen(*Object)) {
                Write_LongInt(Writer, Object->ID);
                Write_Byte(Writer, Object->Get_Object_Type());
                Object->Save(Writer, false, true);
            }
        return true;
    }
    const auto Written = [&](const TSpace_Object& Object) {
        return !Map_Only || Object.Is_Stellar_Object();
    };
    // The total count goes out even when Map_Only writes fewer objects; N, written after Last_ID
    // and ID_List, counts the records that follow.
    Write_LongInt(Writer, Count());
    Write_LongInt(Writer, Last_ID);
    Write_LongIntList(Writer, ID_List);
    const auto N = std::count_if(Objects.begin(), Objects.end(),
                                 [&](const auto& Object) { return Written(*Object); });
    Write_LongInt(Writer, static_cast<int32_t>(N));
    bool Result = true;
    for (const auto& Object : Objects)
        if (Written(*Object)) {
            // The type byte precedes each record so a reader can create the right kind first. A
            // failed object save clears Result without stopping the rest.
            Write_Byte(Writer, Object->Get_Object_Type());
            if (!Object->Save(Writer, Map_Only, false)) Result = false;
        }
    return Result;
}

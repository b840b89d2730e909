/*
 * Keeps an event log as a 1-based array of owned entries, with a separate count and capacity. It
 * hands out ids that wrap below ID_Limit and skip ids still in use. Add_Event builds a TLog_Entry
 * from the caller's values, stamps it with the turn and player, and passes it to Add. Add takes a
 * fresh id, copies the entry, raises the count by one and stores the copy in the new last slot.
 */
#include "galaxy/politics/Event_Log.h"

#include "core/errors/Checked_Math.h"
#include "core/game/Global.h"

void TLog_Entry::Assign(const TLog_Entry& Source, int32_t New_ID) {
    // Assigning an entry to itself changes at most its id and leaves the fields and messages
    // untouched.
    if (this == &Source) {
        if (New_ID >= 1) ID = New_ID;
        return;
    }
    ID = New_ID >= 1 ? New_ID : Source.ID;
    Empire = Source.Empire;
    Turn = Source.Turn;
    Player_Empire = Source.Player_Empire;
    Kind = Source.Kind;
    Category = Source.Category;
    Code = Source.Code;
    Code_2 = Source.Code_2;
    System = Source.System;
    Sector = Source.Sector;
    Title = Source.Title;
    Text = Source.Text;
    Icon = Source.Icon;
    Text_2 = Source.Text_2;
    Text_3 = Source.Text_3;
    Icon_2 = Source.Icon_2;
    Number = Source.Number;
    // Each message is copied into a new object so that both entries own their own; a missing
    // message stays null.
    Politics = Source.Politics ? std::make_unique<TPolitics_Message_Values>(*Source.Politics)
                               : nullptr;
    Combat = Source.Combat ? std::make_unique<TCombat_Message_Values>(*Source.Combat) : nullptr;
}

const TLog_Entry* TEvent_Log::Get_Entry(int32_t K) const {
    if (K < 1 || K > Entry_Count) return nullptr;
    // Slot 0 is never used, so entry K sits at index K.
    return Entries[static_cast<size_t>(K)].get();
}

void TEvent_Log::Set_Count(int32_t N) {
    Range_Check(N, 0, INT32_MAX);
    // The log grows only past the capacity, adding 50 spare slots. For example, N of 1 on capacity
    // 0 gives capacity 51 and 52 slots, counting slot 0. Lowering the count never lowers the
    // capacity.
    if (N > Entry_Capacity) {
        const int32_t New_Capacity = Checked_Add(N, 50);
        Entries.resize(static_cast<size_t>(Checked_Add(New_Capacity, 1)));
        Entry_Capacity = New_Capacity;
    }
    // Lowering the count frees the entries above it, so slots past the count are always null when
    // a later call raises it.
    for (int32_t K = N + 1; K <= Entry_Count; ++K) Entries[static_cast<size_t>(K)].reset();
    Entry_Count = N;
}

int32_t TEvent_Log::Next_Free_ID() {
    for (;;) {
        // Starting from Last_ID 0, the first id is 1, and reaching ID_Limit wraps back to 1. Each
        // attempt scans every entry, so the cost grows with the size of the log.
        Last_ID = Checked_Add(Last_ID, 1);
        if (Last_ID >= ID_Limit) Last_ID = 1;
        bool Taken = false;
        for (int32_t K = 1; K <= Entry_Count && !Taken; ++K) {
            const TLog_Entry* Entry = Entries[static_cast<size_t>(K)].get();
            Taken = Entry && Entry->ID == Last_ID;
        }
        if (!Taken) return Last_ID;
    }
}

int32_t TEvent_Log::Add(const TLog_Entry& Entry) {
    const int32_t ID = Next_Free_ID();
    auto Copy = std::make_unique<TLog_Entry>();
    Copy->Assign(Entry, ID);
    // The count is raised before the store so that the new slot exists. The copy then fills slot
    // Entry_Count.
    Set_Count(Checked_Add(Entry_Count, 1));
    Entries[static_cast<size_t>(Entry_Count)] = std::move(Copy);
    return ID;
}

uint16_t TEvent_Log::Get_Stamp_Empire() {
    // Static, because it reads only globals and nothing in the log.
    return Suppress_Player_Empire ? 0 : Player_Empire_Number;
}

int32_t TEvent_Log::Add_Event(const TEvent_Values& Values) {
    // Code_2 has no field in TEvent_Values and stays 0; the turn comes from Current_Turn.
    TLog_Entry Entry;
    Entry.Empire = Values.Empire;
    Entry.Turn = Current_Turn;
    Entry.Player_Empire = Get_Stamp_Empire();
    Entry.Kind = Values.Kind;
    Entry.Category = Values.Category;
    Entry.Code = Values.Code;
    Entry.System = Values.System;
    Entry.Sector = Values.Sector;
    Entry.Title = Values.Title;
    Entry.Text = Values.Text;
    Entry.Icon = Values.Icon;
    Entry.Text_2 = Values.Text_2;
    Entry.Text_3 = Values.Text_3;
    Entry.Icon_2 = Values.Icon_2;
    Entry.Number = Values.Number;
    return Add(Entry);
}

#pragma once
// An empire's (or an alliance's) event log: the entries the planets, the
// colonies and the star systems add when something happens, each stamped
// with the turn and the player, optionally with the contents of a political
// or combat message. Entries are only ever added; each owns its messages.

#include "galaxy/politics/Message_Values.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TLog_Entry {
public:
    int32_t ID = 0;
    uint16_t Empire = 0;
    int32_t Turn = 0;
    uint16_t Player_Empire = 0;
    uint8_t Kind = 0;
    uint8_t Category = 0;
    uint8_t Code = 0;
    uint8_t Code_2 = 0;
    int32_t System = 0;
    int32_t Sector = 0;
    std::string Title;
    std::string Text;
    uint8_t Icon = 0;
    std::string Text_2;
    std::string Text_3;
    uint8_t Icon_2 = 0;
    int32_t Number = 0;
    std::unique_ptr<TPolitics_Message_Values> Politics;
    std::unique_ptr<TCombat_Message_Values> Combat;

    // Every field of Source, each message as a copy of its own; the id is
    // ID when it is 1 or more, else Source's.
    void Assign(const TLog_Entry& Source, int32_t ID);
};

// The values of one new entry, by name: the callers fill what their event
// has, the rest stays 0 or empty.
struct TEvent_Values {
    uint16_t Empire = 0;
    int32_t System = 0;
    int32_t Sector = 0;
    std::string Title;
    std::string Text;
    uint8_t Icon = 0;
    std::string Text_2;
    std::string Text_3;
    uint8_t Icon_2 = 0;
    int32_t Number = 0;
    uint8_t Code = 0;
    uint8_t Kind = 0;
    uint8_t Category = 0;
};

class TEvent_Log {
public:
    // Ids run 1.. below this and then start again at 1, skipping ids in use.
    static constexpr int32_t ID_Limit = 2000000000;

    int32_t Count() const { return Entry_Count; }
    int32_t Capacity() const { return Entry_Capacity; }
    int32_t Last_ID = 0;

    // Entry K (1..Count); nullptr outside.
    const TLog_Entry* Get_Entry(int32_t K) const;

    // Count := N; past the capacity, the capacity becomes N + 50. Entries
    // above a lowered count are freed. A negative N or a capacity past the
    // 32-bit range raises the error.
    void Set_Count(int32_t N);
    // The next id after Last_ID that no entry holds (wrapping to 1 at
    // ID_Limit); becomes the new Last_ID.
    int32_t Next_Free_ID();
    // Stores a copy of Entry under a new id at the end; answers the id.
    int32_t Add(const TLog_Entry& Entry);
    // Adds an entry of kind, category and code as given, stamped with the
    // current turn and the player empire (Get_Stamp_Empire); answers its id.
    int32_t Add_Event(const TEvent_Values& Values);
    // The player empire an entry is stamped with: 0 while
    // Suppress_Player_Empire is set.
    static uint16_t Get_Stamp_Empire();

private:
    int32_t Entry_Count = 0;
    int32_t Entry_Capacity = 0;
    std::vector<std::unique_ptr<TLog_Entry>> Entries{1}; // 1..capacity
};

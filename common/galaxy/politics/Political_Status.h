#pragma once
// Where an empire or an alliance stands toward every other empire and every
// alliance: one status record per target, possibly with a treaty, and the
// political questions answered from those records, the target's alliance
// and the alliance's rules. The tables follow the empire and alliance lists
// of a running game (Main_Empire_List, Alliance_List) and only ever grow.

#include "galaxy/politics/Treaty_Elements.h"

#include <cstdint>
#include <memory>
#include <vector>

// Status values.
constexpr uint8_t Status_Initial = 1;
constexpr uint8_t Status_Contact = 2;
constexpr uint8_t Status_Further = 3;
constexpr uint8_t Status_Treaty = 4;

struct TPolitical_Status_Record {
    uint8_t Kind = 0; // Party_Empire or Party_Alliance
    int32_t Index = 0;
    uint8_t Status = Status_Initial;
    std::unique_ptr<TTreaty_Elements> Treaty;
    int32_t Counter = 0;
};

class TPolitical_Status {
public:
    // The owner: an empire number or an alliance number (0 for none).
    uint16_t Owner_Empire = 0;
    uint16_t Owner_Alliance = 0;

    // 2 for an alliance owner, 1 for an empire owner, 0 for none.
    uint8_t Get_Owner_Kind() const;
    // The owner's number (the alliance's when both are set); 0 for none.
    int32_t Get_Owner_Index() const;

    int32_t Get_Empire_Count() const { return Table_Count(Empire_Table); }
    int32_t Get_Alliance_Count() const { return Table_Count(Alliance_Table); }
    // Resizes a table to N records; new records start initial, without
    // treaty, counter 0. A negative N raises the range error.
    void Set_Empire_Count(int32_t N);
    void Set_Alliance_Count(int32_t N);

    // True when (Kind, Index) has a record; otherwise both tables first grow
    // to the counts of Main_Empire_List and Alliance_List. False without
    // either list.
    bool Ensure_Target(uint8_t Kind, int32_t Index);
    // The record toward (Kind, Index) after Ensure_Target; nullptr without.
    TPolitical_Status_Record* Get_Record(uint8_t Kind, int32_t Index);

    // Meets (Kind, Index): an initial status (any status with Force) becomes
    // contact with counter 0 and no treaty.
    void Make_Contact(uint8_t Kind, int32_t Index, bool Force);
    bool Has_Treaty(uint8_t Kind, int32_t Index);
    // Initial status; toward an empire also when that empire has left.
    bool Is_Initial_Status(uint8_t Kind, int32_t Index);
    // Status 1..3, unless an empire owner and the target empire share an
    // alliance.
    bool Is_Without_Treaty(uint8_t Kind, int32_t Index);
    // A treaty, or (empire owner toward an empire) a shared alliance.
    bool Has_Treaty_Or_Same_Alliance(uint8_t Kind, int32_t Index);
    int32_t Get_Status_Counter(uint8_t Kind, int32_t Index);

    // Asks question Check of the treaties toward Target (the empire's own
    // treaty first, then the one with Target's alliance), then of the own
    // alliance's status, then of the shared alliance's rules; answers Default
    // when none decides. Changed: 0 undecided, 1 decided by a treaty, 2 by
    // the alliance rules.
    bool Check_Treaty(int32_t Check, uint16_t Target, uint8_t& Changed, bool Default, bool Flag);
    // Question 3 and question 5 with default False.
    bool Check_Treaty_3(uint16_t Target, bool Flag, uint8_t& Changed);
    bool Check_Treaty_5(uint16_t Target, bool Flag, uint8_t& Changed);

private:
    using TTable = std::vector<TPolitical_Status_Record>; // 1..count, 0 unused
    static int32_t Table_Count(const TTable& Table) {
        return static_cast<int32_t>(Table.size()) - 1;
    }
    static void Set_Table_Count(TTable& Table, uint8_t Kind, int32_t N);
    TPolitical_Status_Record* Record_In_Tables(uint8_t Kind, int32_t Index);
    // The owner's alliance: an empire owner's alliance number or the owning
    // alliance itself.
    uint16_t Own_Alliance() const;
    bool Same_Alliance_As(int32_t Empire) const;

    TTable Empire_Table{1};
    TTable Alliance_Table{1};
};

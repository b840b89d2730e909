/*
 * Keeps one status record per target empire and per target alliance in two 1-based tables, which
 * Ensure_Target grows on demand from Main_Empire_List and Alliance_List; every record lookup goes
 * through it. The queries read a record's status, counter and treaty. Check_Treaty asks, in order,
 * the target's treaty, the treaty with the target's alliance, the owning empire's alliance status
 * object and the shared alliance's rules. It stops at the first answer that differs from Default.
 */
#include "galaxy/politics/Political_Status.h"

#include "core/errors/Checked_Math.h"
#include "galaxy/empire/Empire_List.h"
#include "galaxy/politics/Alliance_List.h"

uint8_t TPolitical_Status::Get_Owner_Kind() const {
    // An owning alliance takes precedence, so a status with both numbers set counts as the
    // alliance's.
    if (Owner_Alliance != 0) return Party_Alliance;
    if (Owner_Empire != 0) return Party_Empire;
    return 0;
}

int32_t TPolitical_Status::Get_Owner_Index() const {
    if (Owner_Alliance != 0) return Owner_Alliance;
    return Owner_Empire;
}

void TPolitical_Status::Set_Table_Count(TTable& Table, uint8_t Kind, int32_t N) {
    // The upper bound keeps N + 1, the vector size, inside int32_t.
    Range_Check(N, 0, INT32_MAX - 1);
    const int32_t Old = Table_Count(Table);
    Table.resize(static_cast<size_t>(N) + 1);
    // Only records beyond the old count are stamped with kind and index, while surviving ones keep
    // their status, treaty and counter. Example: old count 3 and N 5 stamp records 4 and 5 with
    // Index 4 and 5, both at the default Status_Initial.
    for (int32_t K = Old + 1; K <= N; ++K) {
        TPolitical_Status_Record& R = Table[static_cast<size_t>(K)];
        R.Kind = Kind;
        R.Index = K;
    }
}

void TPolitical_Status::Set_Empire_Count(int32_t N) { Set_Table_Count(Empire_Table, Party_Empire, N); }

void TPolitical_Status::Set_Alliance_Count(int32_t N) {
    Set_Table_Count(Alliance_Table, Party_Alliance, N);
}

TPolitical_Status_Record* TPolitical_Status::Record_In_Tables(uint8_t Kind, int32_t Index) {
    // Any kind other than Party_Empire or Party_Alliance has no table and yields nullptr.
    TTable* Table = Kind == Party_Empire ? &Empire_Table : Kind == Party_Alliance ? &Alliance_Table
                                                                                  : nullptr;
    if (!Table || Index < 1 || Index > Table_Count(*Table)) return nullptr;
    return &(*Table)[static_cast<size_t>(Index)];
}

bool TPolitical_Status::Ensure_Target(uint8_t Kind, int32_t Index) {
    if (Record_In_Tables(Kind, Index)) return true;
    if (!Main_Empire_List || !Alliance_List) return false;
    // Tables follow the lists upward only: a record once made keeps its status.
    if (Main_Empire_List->Count() > Get_Empire_Count()) Set_Empire_Count(Main_Empire_List->Count());
    if (Alliance_List->Count() > Get_Alliance_Count()) Set_Alliance_Count(Alliance_List->Count());
    return Record_In_Tables(Kind, Index) != nullptr;
}

TPolitical_Status_Record* TPolitical_Status::Get_Record(uint8_t Kind, int32_t Index) {
    return Ensure_Target(Kind, Index) ? Record_In_Tables(Kind, Index) : nullptr;
}

void TPolitical_Status::Make_Contact(uint8_t Kind, int32_t Index, bool Force) {
    TPolitical_Status_Record* R = Get_Record(Kind, Index);
    // Without Force, only a record still at Status_Initial changes; an unknown target is ignored.
    if (!R || (R->Status != Status_Initial && !Force)) return;
    R->Status = Status_Contact;
    R->Counter = 0;
    R->Treaty.reset();
}

bool TPolitical_Status::Has_Treaty(uint8_t Kind, int32_t Index) {
    const TPolitical_Status_Record* R = Get_Record(Kind, Index);
    return R && R->Status == Status_Treaty;
}

bool TPolitical_Status::Is_Initial_Status(uint8_t Kind, int32_t Index) {
    // The UINT16_MAX bound keeps Index within empire numbers; an empire whose Status_Flag is set
    // answers true before its record is looked at.
    if (Kind == Party_Empire && Main_Empire_List && Index >= 1 && Index <= UINT16_MAX)
        if (const TEmpire* Target = Main_Empire_List->Get_Empire(Index); Target && Target->Status_Flag)
            return true;
    const TPolitical_Status_Record* R = Get_Record(Kind, Index);
    return R && R->Status == Status_Initial;
}

uint16_t TPolitical_Status::Own_Alliance() const {
    if (Get_Owner_Kind() == Party_Alliance) return Owner_Alliance;
    if (Get_Owner_Kind() != Party_Empire || !Main_Empire_List) return 0;
    const TEmpire* Owner = Main_Empire_List->Get_Empire(Owner_Empire);
    return Owner ? Owner->Alliance_Number : 0;
}

bool TPolitical_Status::Same_Alliance_As(int32_t Empire) const {
    if (Get_Owner_Kind() != Party_Empire || !Main_Empire_List) return false;
    const TEmpire* Owner = Main_Empire_List->Get_Empire(Owner_Empire);
    const TEmpire* Target = Main_Empire_List->Get_Empire(Empire);
    // Alliance number 0 means no alliance, so two empires both at 0 do not count as sharing one.
    return Owner && Target && Owner->Alliance_Number != 0 &&
           Owner->Alliance_Number == Target->Alliance_Number;
}

bool TPolitical_Status::Is_Without_Treaty(uint8_t Kind, int32_t Index) {
    // Index 0 or below is rejected before Get_Record would grow the tables for it.
    if (Index < 1) return false;
    const TPolitical_Status_Record* R = Get_Record(Kind, Index);
    // Status_Treaty (4) and any value outside 1..3 count as not being without a treaty.
    if (!R || R->Status < Status_Initial || R->Status > Status_Further) return false;
    return !(Kind == Party_Empire && Same_Alliance_As(Index));
}

bool TPolitical_Status::Has_Treaty_Or_Same_Alliance(uint8_t Kind, int32_t Index) {
    return Has_Treaty(Kind, Index) || (Kind == Party_Empire && Same_Alliance_As(Index));
}

int32_t TPolitical_Status::Get_Status_Counter(uint8_t Kind, int32_t Index) {
    const TPolitical_Status_Record* R = Get_Record(Kind, Index);
    return R ? R->Counter : 0;
}

bool TPolitical_Status::Check_Treaty(int32_t Check, uint16_t Target, uint8_t& Changed,
                                     bool Default, bool Flag) {
    Changed = 0;
    // R starts at Default, and each later stage runs only while R still equals Default, so the
    // first stage that answers otherwise decides.
    bool R = Default;
    const uint16_t A = Own_Alliance();
    uint16_t B = 0;
    // Ensure_Target may grow both tables. When it fails, B stays 0, and only the own-alliance
    // stage can still answer.
    if (Ensure_Target(Party_Empire, Target)) {
        // A target without a record counts as in no alliance.
        const TEmpire* Other = Main_Empire_List ? Main_Empire_List->Get_Empire(Target) : nullptr;
        B = Other ? Other->Alliance_Number : 0;
        const TPolitical_Status_Record* Toward = Record_In_Tables(Party_Empire, Target);
        // A Status_Treaty record without a Treaty object is skipped, as is any other status.
        if (Toward->Status == Status_Treaty && Toward->Treaty) {
            R = Toward->Treaty->Check(Check, Party_Empire, Default, Flag, Target);
            if (R != Default) Changed = 1;
        }
        if (R == Default && B > 0 && Ensure_Target(Party_Alliance, B)) {
            const TPolitical_Status_Record* Team = Record_In_Tables(Party_Alliance, B);
            if (Team->Status == Status_Treaty && Team->Treaty) {
                R = Team->Treaty->Check(Check, Party_Alliance, Default, Flag, B);
                if (R != Default) Changed = 1;
            }
        }
    }
    // An empire owner asks its alliance's own status object the same question. Inner is not passed
    // on: a change there is reported as 1. An alliance owner skips this stage, which ends the
    // recursion.
    if (R == Default && A != 0 && Get_Owner_Kind() != Party_Alliance && Alliance_List)
        if (TAlliance* Own = Alliance_List->Get_Alliance(A)) {
            uint8_t Inner = 0;
            R = Own->Political_Status.Check_Treaty(Check, Target, Inner, Default, Flag);
            if (R != Default) Changed = 1;
        }
    // Example: an owner empire in alliance 7 asks about an empire also in alliance 7, and no
    // treaty answers. Alliance 7's Rules then decide, and an answer that differs from Default sets
    // Changed to 2.
    if (R == Default && A != 0 && B > 0 && A == B && Alliance_List)
        if (const TAlliance* Shared = Alliance_List->Get_Alliance(A)) {
            R = Shared->Rules.Check(Check, Flag, Default);
            if (R != Default) Changed = 2;
        }
    return R;
}

bool TPolitical_Status::Check_Treaty_3(uint16_t Target, bool Flag, uint8_t& Changed) {
    return Check_Treaty(3, Target, Changed, false, Flag);
}

bool TPolitical_Status::Check_Treaty_5(uint16_t Target, bool Flag, uint8_t& Changed) {
    return Check_Treaty(5, Target, Changed, false, Flag);
}

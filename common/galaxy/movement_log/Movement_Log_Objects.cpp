/*
 * Loads and saves each movement-log entry class as a sequence of stream values, and rebuilds
 * entries from a stream. Every Save starts with the base Save, which writes the Entry_Type byte.
 * Every Load starts with the base Load, which reads nothing, because Load_Movement_Log_Entry has
 * already read that byte to pick the class. Each class's Load reads its fields in exactly the
 * order its Save writes them, so changing one side without the other shifts every later value in
 * the log. Lists inside an entry pass through Load_List and Save_List as an Integer count followed
 * by the elements.
 */
#include "galaxy/movement_log/Movement_Log_Objects.h"

#include "core/game/Global.h"
#include "core/stream/Io.h"

namespace {

// Reads Count elements with Read_Element; the vector grows as elements
// arrive, so a count that the stream does not back fails at the first
// missing value, not with a huge allocation.
template <typename T, typename F>
void Load_List(TValue_Reader& Reader, std::vector<T>& List, F Read_Element) {
    // Clearing first means a Load replaces the list rather than adding to whatever the entry
    // already held.
    List.clear();
    const int32_t Count = Read_Stored_Count(Reader);
    for (int32_t I = 0; I < Count; ++I) List.push_back(Read_Element());
}

template <typename T, typename F>
void Save_List(TValue_Writer& Writer, const std::vector<T>& List, F Write_Element) {
    // The count is the vector's size written as an Integer; Load_List reads it back through
    // Read_Stored_Count before any element.
    Write_Integer(Writer, static_cast<int32_t>(List.size()));
    for (const T& Element : List) Write_Element(Element);
}

} // namespace

// The Entry_Type byte has already been read by Load_Movement_Log_Entry before the class exists, so
// the base has nothing left to read.
bool TMovement_Log_Object_Base::Load(TValue_Reader&) { return true; }

bool TMovement_Log_Object_Base::Save(TValue_Writer& Writer) const {
    Write_Byte(Writer, Entry_Type);
    return true;
}

bool TMovement_Log_Object_Starting_Object::Load(TValue_Reader& Reader) {
    TMovement_Log_Object_Base::Load(Reader);
    Object_ID = Read_Integer(Reader);
    Name = Read_String(Reader);
    System = Read_Integer(Reader);
    Sector = Read_Integer(Reader);
    Owner = Read_Word(Reader);
    Word_D = Read_Word(Reader);
    Value_B = Read_Integer(Reader);
    Record_Value = Read_Integer(Reader);
    Stellar_Type = Read_Integer(Reader);
    Value_A = Read_Integer(Reader);
    Flag = Read_Boolean(Reader);
    Unit_Count = Read_Integer(Reader);
    Concealment = Read_Byte(Reader);
    // Older streams end the fixed fields at Concealment, so Word_C becomes 0 for them. Save below
    // always writes Word_C, so an older log that is loaded and saved again comes out in the newer
    // layout with a zero Word_C.
    Word_C = Version_At_Least("0.80") ? Read_Word(Reader) : 0;
    // The snapshot comes last, and its length depends on its own Kind byte; see
    // Load_Movement_Log_Snapshot.
    Load_Movement_Log_Snapshot(Reader, Snapshot);
    return true;
}

bool TMovement_Log_Object_Starting_Object::Save(TValue_Writer& Writer) const {
    TMovement_Log_Object_Base::Save(Writer);
    Write_Integer(Writer, Object_ID);
    Write_String(Writer, Name);
    Write_Integer(Writer, System);
    Write_Integer(Writer, Sector);
    Write_Word(Writer, Owner);
    Write_Word(Writer, Word_D);
    Write_Integer(Writer, Value_B);
    Write_Integer(Writer, Record_Value);
    Write_Integer(Writer, Stellar_Type);
    Write_Integer(Writer, Value_A);
    Write_Boolean(Writer, Flag);
    Write_Integer(Writer, Unit_Count);
    Write_Byte(Writer, Concealment);
    Write_Word(Writer, Word_C);
    Save_Movement_Log_Snapshot(Writer, Snapshot);
    return true;
}

bool TMovement_Log_Object_Sector_Move::Load(TValue_Reader& Reader) {
    TMovement_Log_Object_Base::Load(Reader);
    // Here Stamp comes before Object_ID, while the starting-object entry stores no Stamp at all.
    // No New_System value is stored in this entry.
    Stamp = Read_Integer(Reader);
    Object_ID = Read_Integer(Reader);
    Old_System = Read_Integer(Reader);
    Old_Sector = Read_Integer(Reader);
    New_Sector = Read_Integer(Reader);
    Word_A = Read_Word(Reader);
    Supplies = Read_Single(Reader);
    return true;
}

bool TMovement_Log_Object_Sector_Move::Save(TValue_Writer& Writer) const {
    TMovement_Log_Object_Base::Save(Writer);
    Write_Integer(Writer, Stamp);
    Write_Integer(Writer, Object_ID);
    Write_Integer(Writer, Old_System);
    Write_Integer(Writer, Old_Sector);
    Write_Integer(Writer, New_Sector);
    Write_Word(Writer, Word_A);
    Write_Single(Writer, Supplies);
    return true;
}

void TMovement_Log_Object_System_Vis_Change::Add_Explored_Change(uint16_t Empire, bool Explored) {
    Explored_List.push_back({Empire, Explored});
}

void TMovement_Log_Object_System_Vis_Change::Add_Pair_Change(uint16_t Empire,
                                                             uint16_t Other_Empire,
                                                             uint8_t Value) {
    Pair_List.push_back({Empire, Other_Empire, Value});
}

void TMovement_Log_Object_System_Vis_Change::Add_Empire_Change(uint16_t Empire, uint8_t Value) {
    Empire_List.push_back({Empire, Value});
}

bool TMovement_Log_Object_System_Vis_Change::Load(TValue_Reader& Reader) {
    TMovement_Log_Object_Base::Load(Reader);
    Stamp = Read_Integer(Reader);
    System = Read_Integer(Reader);
    Load_List(Reader, Explored_List, [&] {
        TExplored E;
        E.Empire = Read_Word(Reader);
        E.Explored = Read_Boolean(Reader);
        return E;
    });
    Load_List(Reader, Pair_List, [&] {
        TPair P;
        P.Empire = Read_Word(Reader);
        P.Other_Empire = Read_Word(Reader);
        // The value was written as the Boolean Value != 0, so a nonzero pair byte, say 3, is saved
        // as True and reads back as 1.
        P.Value = Read_Boolean(Reader) ? 1 : 0;
        return P;
    });
    Load_List(Reader, Empire_List, [&] {
        TEmpire_Value V;
        V.Empire = Read_Word(Reader);
        // As with the pair value, only zero versus nonzero survives a save and reload.
        V.Value = Read_Boolean(Reader) ? 1 : 0;
        return V;
    });
    return true;
}

bool TMovement_Log_Object_System_Vis_Change::Save(TValue_Writer& Writer) const {
    TMovement_Log_Object_Base::Save(Writer);
    Write_Integer(Writer, Stamp);
    Write_Integer(Writer, System);
    Save_List(Writer, Explored_List, [&](const TExplored& E) {
        Write_Word(Writer, E.Empire);
        Write_Boolean(Writer, E.Explored);
    });
    Save_List(Writer, Pair_List, [&](const TPair& P) {
        Write_Word(Writer, P.Empire);
        Write_Word(Writer, P.Other_Empire);
        // Comparing with zero drops the byte's exact value; Load turns it back into 0 or 1.
        Write_Boolean(Writer, P.Value != 0);
    });
    Save_List(Writer, Empire_List, [&](const TEmpire_Value& V) {
        Write_Word(Writer, V.Empire);
        Write_Boolean(Writer, V.Value != 0);
    });
    return true;
}

void TMovement_Log_Object_Sector_Vis_Change::Add_Visibility_Change(uint16_t Empire,
                                                                   int32_t Location,
                                                                   uint8_t Level, bool Marked) {
    Visibility_List.push_back({Empire, Location, Level, Marked});
}

void TMovement_Log_Object_Sector_Vis_Change::Add_Memory_Change(uint16_t Empire, int32_t Location,
                                                               uint8_t Memory) {
    Memory_List.push_back({Empire, Location, Memory});
}

bool TMovement_Log_Object_Sector_Vis_Change::Load(TValue_Reader& Reader) {
    TMovement_Log_Object_Base::Load(Reader);
    Stamp = Read_Integer(Reader);
    System = Read_Integer(Reader);
    Load_List(Reader, Visibility_List, [&] {
        TVisibility V;
        V.Empire = Read_Word(Reader);
        V.Location = Read_Integer(Reader);
        // Level is a full Byte and keeps its exact value, while Memory below is narrowed to a
        // Boolean.
        V.Level = Read_Byte(Reader);
        V.Marked = Read_Boolean(Reader);
        return V;
    });
    Load_List(Reader, Memory_List, [&] {
        TMemory M;
        M.Empire = Read_Word(Reader);
        M.Location = Read_Integer(Reader);
        // Memory was written as M.Memory != 0, so a stored 2 reloads as 1.
        M.Memory = Read_Boolean(Reader) ? 1 : 0;
        return M;
    });
    return true;
}

bool TMovement_Log_Object_Sector_Vis_Change::Save(TValue_Writer& Writer) const {
    TMovement_Log_Object_Base::Save(Writer);
    Write_Integer(Writer, Stamp);
    Write_Integer(Writer, System);
    Save_List(Writer, Visibility_List, [&](const TVisibility& V) {
        Write_Word(Writer, V.Empire);
        Write_Integer(Writer, V.Location);
        Write_Byte(Writer, V.Level);
        Write_Boolean(Writer, V.Marked);
    });
    Save_List(Writer, Memory_List, [&](const TMemory& M) {
        Write_Word(Writer, M.Empire);
        Write_Integer(Writer, M.Location);
        Write_Boolean(Writer, M.Memory != 0);
    });
    return true;
}

void TMovement_Log_Object_Sector_Obs_Change::Add_Floor_Change(int32_t Location, uint8_t Floor) {
    Floor_List.push_back({Location, Floor});
}

bool TMovement_Log_Object_Sector_Obs_Change::Load(TValue_Reader& Reader) {
    TMovement_Log_Object_Base::Load(Reader);
    Stamp = Read_Integer(Reader);
    System = Read_Integer(Reader);
    Load_List(Reader, Floor_List, [&] {
        TFloor F;
        F.Location = Read_Integer(Reader);
        // Floors are written and read as full Bytes, so their exact values survive a save and
        // reload.
        F.Floor = Read_Byte(Reader);
        return F;
    });
    return true;
}

bool TMovement_Log_Object_Sector_Obs_Change::Save(TValue_Writer& Writer) const {
    TMovement_Log_Object_Base::Save(Writer);
    Write_Integer(Writer, Stamp);
    Write_Integer(Writer, System);
    Save_List(Writer, Floor_List, [&](const TFloor& F) {
        Write_Integer(Writer, F.Location);
        Write_Byte(Writer, F.Floor);
    });
    return true;
}

bool TMovement_Log_Object_Delete_Planet_Owner::Load(TValue_Reader& Reader) {
    TMovement_Log_Object_Base::Load(Reader);
    // Only the Stamp and the Object_ID are stored for this entry.
    Stamp = Read_Integer(Reader);
    Object_ID = Read_Integer(Reader);
    return true;
}

bool TMovement_Log_Object_Delete_Planet_Owner::Save(TValue_Writer& Writer) const {
    TMovement_Log_Object_Base::Save(Writer);
    Write_Integer(Writer, Stamp);
    Write_Integer(Writer, Object_ID);
    return true;
}

bool TMovement_Log_Object_Memory_Sight::Load(TValue_Reader& Reader) {
    TMovement_Log_Object_Base::Load(Reader);
    Stamp = Read_Integer(Reader);
    Object_ID = Read_Integer(Reader);
    // Empire and Owner are Words, matching the uint16_t parameters of Add_Memory_Sight.
    Empire = Read_Word(Reader);
    Owner = Read_Word(Reader);
    return true;
}

bool TMovement_Log_Object_Memory_Sight::Save(TValue_Writer& Writer) const {
    TMovement_Log_Object_Base::Save(Writer);
    Write_Integer(Writer, Stamp);
    Write_Integer(Writer, Object_ID);
    Write_Word(Writer, Empire);
    Write_Word(Writer, Owner);
    return true;
}

std::unique_ptr<TMovement_Log_Object_Base> Load_Movement_Log_Entry(TValue_Reader& Reader) {
    // The type byte is read here rather than by the entry's Load, so each Load starts at its first
    // field.
    const uint8_t Type = Read_Byte(Reader);
    std::unique_ptr<TMovement_Log_Object_Base> Entry;
    switch (Type) {
    case Log_Entry_Starting_Object:
    case Log_Entry_New_Object:
        // Passing Type keeps 2 or 15 in Entry_Type, so Save later writes back the same byte that
        // was read.
        Entry = std::make_unique<TMovement_Log_Object_Starting_Object>(Type);
        break;
    case Log_Entry_Sector_Move: Entry = std::make_unique<TMovement_Log_Object_Sector_Move>(); break;
    case Log_Entry_System_Vis_Change:
        Entry = std::make_unique<TMovement_Log_Object_System_Vis_Change>();
        break;
    case Log_Entry_Sector_Vis_Change:
        Entry = std::make_unique<TMovement_Log_Object_Sector_Vis_Change>();
        break;
    case Log_Entry_Sector_Obs_Change:
        Entry = std::make_unique<TMovement_Log_Object_Sector_Obs_Change>();
        break;
    case Log_Entry_Delete_Planet_Owner:
        Entry = std::make_unique<TMovement_Log_Object_Delete_Planet_Owner>();
        break;
    case Log_Entry_Memory_Sight: Entry = std::make_unique<TMovement_Log_Object_Memory_Sight>(); break;
    // An unknown type byte raises ERead_Error here instead of creating an entry.
    default: Raise_Invalid_Stream_Value();
    }
    // If one of the reads raises, the exception leaves this function and the unique_ptr frees the
    // partly loaded entry.
    Entry->Load(Reader);
    return Entry;
}

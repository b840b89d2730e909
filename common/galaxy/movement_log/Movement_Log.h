#pragma once
// The movement log of a running game: entry by entry, what happened to space
// objects and to what empires can see, for the game's replay. The game owns
// one in Main_Movement_Log, sets its Stamp and switches it on; the map
// compiler never creates one, so every caller tests Main_Movement_Log and
// skips the logging.
//
// A system's sight changes are found by difference: Take_System_Snapshot
// keeps the system's exploration, sector sight, floors, pair bytes and
// empire bytes before its recalculation, and Record_System_Changes compares
// them afterwards and appends one entry per kind of change found.

#include "galaxy/movement_log/Movement_Log_Objects.h"

#include <cstdint>
#include <memory>
#include <vector>

class TSpace_Object;
class TValue_Reader;
class TValue_Writer;

class TMovement_Log {
public:
    // Every adding routine but Add_Starting_Object does nothing while Enabled
    // is False.
    bool Enabled = false;
    // Copied into every new entry that has a Stamp.
    int32_t Stamp = 0;

    int32_t Count() const { return static_cast<int32_t>(Entries.size()); }
    // Room before the entry array grows: 1,000 beyond the count at each growth.
    int32_t Capacity() const { return Entry_Capacity; }
    // Entry I for 1..Count; nullptr outside.
    TMovement_Log_Object_Base* Entry(int32_t I) const;

    // A starting-object entry of type 15 for an object stored in the
    // space-object list.
    void Add_New_Object(const TSpace_Object& Object);
    // Appends a starting-object entry of Entry_Type describing Object, whether
    // or not the log is enabled (its caller asks only when it is).
    void Add_Starting_Object(const TSpace_Object& Object, uint8_t Entry_Type);
    // Called before the object moves; New_System is not recorded.
    void Add_Sector_Move(int32_t Object_ID, int32_t Old_System, int32_t Old_Sector,
                         int32_t New_System, int32_t New_Sector, const TSpace_Object& Object);
    void Add_Memory_Sight(int32_t Object_ID, uint16_t Empire, uint16_t Owner);
    void Add_Delete_Planet_Owner(int32_t Object_ID);
    // Keeps the system's state before its recalculation; nothing without the
    // system, the game settings' grid or while disabled.
    void Take_System_Snapshot(int32_t System_Number);
    // Appends up to one entry of each of types 8, 9 and 10 for what changed
    // since the snapshot of the same system, then drops the snapshot. Without
    // a snapshot of that system nothing is recorded.
    void Record_System_Changes(int32_t System_Number);

    // Integer count, then each entry as its Save writes it.
    bool Save(TValue_Writer& Writer) const;
    // Replaces the entries with those read; a damaged stream raises
    // ERead_Error and leaves the log empty.
    bool Load(TValue_Reader& Reader);
    void Clear();

private:
    // Count + 1 fits: the room grows to the new count + 1,000.
    void Grow();
    template <typename T> T& Append();
    void Clear_Snapshot();

    std::vector<std::unique_ptr<TMovement_Log_Object_Base>> Entries;
    int32_t Entry_Capacity = 0;

    // The snapshot of one system; Snapshot_System is 0 when none is kept.
    int32_t Snapshot_System = 0;
    int32_t Snapshot_Empires = 0;
    std::vector<uint8_t> Explored;             // 1..E
    std::vector<std::vector<uint8_t>> Level;   // [e][sector index], explored empires only
    std::vector<std::vector<uint8_t>> Memory;  // [e][sector index]
    std::vector<uint8_t> Floor;                // [sector index]
    std::vector<uint8_t> Pair;                 // [e1 * (E + 1) + e2]
    std::vector<uint8_t> Empire_Byte;          // 1..E
};

extern std::unique_ptr<TMovement_Log> Main_Movement_Log;

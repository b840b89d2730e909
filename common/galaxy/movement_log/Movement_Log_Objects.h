#pragma once
// The entries of the movement log, one class per kind of event. Each entry
// saves itself as values of the saved-value stream: its Entry_Type as a Byte,
// then its own fields. Lists inside an entry are parallel vectors of equal
// length, appended to by the Add_* operations.

#include "galaxy/movement_log/Movement_Log_Snapshot.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TValue_Reader;
class TValue_Writer;

enum : uint8_t {
    Log_Entry_Starting_Object = 2,
    Log_Entry_Sector_Move = 5,
    Log_Entry_System_Vis_Change = 8,
    Log_Entry_Sector_Vis_Change = 9,
    Log_Entry_Sector_Obs_Change = 10,
    Log_Entry_Delete_Planet_Owner = 12,
    Log_Entry_New_Object = 15,
    Log_Entry_Memory_Sight = 21
};

class TMovement_Log_Object_Base {
public:
    explicit TMovement_Log_Object_Base(uint8_t Type) : Entry_Type(Type) {}
    virtual ~TMovement_Log_Object_Base() = default;
    TMovement_Log_Object_Base(const TMovement_Log_Object_Base&) = delete;
    TMovement_Log_Object_Base& operator=(const TMovement_Log_Object_Base&) = delete;

    uint8_t Entry_Type;

    // Reads the fields after the Entry_Type byte, which the reader of the log
    // has taken to choose the class. Raises ERead_Error on a stream that does
    // not hold them; answers True otherwise.
    virtual bool Load(TValue_Reader& Reader);
    // Writes the Entry_Type byte, then the fields.
    virtual bool Save(TValue_Writer& Writer) const;
};

// An object appearing, with what it was then. Entry_Type 2, or 15 when the
// log adds it for an object stored in the space-object list.
class TMovement_Log_Object_Starting_Object : public TMovement_Log_Object_Base {
public:
    explicit TMovement_Log_Object_Starting_Object(uint8_t Type = Log_Entry_Starting_Object)
        : TMovement_Log_Object_Base(Type) {}
    int32_t Object_ID = 0;
    std::string Name;
    int32_t System = 0;
    int32_t Sector = 0;
    uint16_t Owner = 0;
    uint16_t Word_D = 0;
    int32_t Value_B = 0;
    int32_t Record_Value = 0;
    int32_t Stellar_Type = 0;
    int32_t Value_A = 0;
    bool Flag = false;
    int32_t Unit_Count = 0;
    uint8_t Concealment = 1;
    uint16_t Word_C = 0; // streams before "0.80" do not hold it
    TMovement_Log_Snapshot Snapshot;

    bool Load(TValue_Reader& Reader) override;
    bool Save(TValue_Writer& Writer) const override;
};

class TMovement_Log_Object_Sector_Move : public TMovement_Log_Object_Base {
public:
    TMovement_Log_Object_Sector_Move() : TMovement_Log_Object_Base(Log_Entry_Sector_Move) {}
    int32_t Stamp = 0;
    int32_t Object_ID = 0;
    int32_t Old_System = 0;
    int32_t Old_Sector = 0;
    int32_t New_Sector = 0;
    uint16_t Word_A = 0;
    float Supplies = 0;

    bool Load(TValue_Reader& Reader) override;
    bool Save(TValue_Writer& Writer) const override;
};

// Changes of a system's exploration, pair bytes and empire bytes. The pair
// and empire values are saved as Booleans and come back as 0 or 1.
class TMovement_Log_Object_System_Vis_Change : public TMovement_Log_Object_Base {
public:
    TMovement_Log_Object_System_Vis_Change()
        : TMovement_Log_Object_Base(Log_Entry_System_Vis_Change) {}
    int32_t Stamp = 0;
    int32_t System = 0;
    struct TExplored {
        uint16_t Empire = 0;
        bool Explored = false;
        bool operator==(const TExplored&) const = default;
    };
    struct TPair {
        uint16_t Empire = 0;
        uint16_t Other_Empire = 0;
        uint8_t Value = 0;
        bool operator==(const TPair&) const = default;
    };
    struct TEmpire_Value {
        uint16_t Empire = 0;
        uint8_t Value = 0;
        bool operator==(const TEmpire_Value&) const = default;
    };
    std::vector<TExplored> Explored_List;
    std::vector<TPair> Pair_List;
    std::vector<TEmpire_Value> Empire_List;

    void Add_Explored_Change(uint16_t Empire, bool Explored);
    void Add_Pair_Change(uint16_t Empire, uint16_t Other_Empire, uint8_t Value);
    void Add_Empire_Change(uint16_t Empire, uint8_t Value);
    bool Load(TValue_Reader& Reader) override;
    bool Save(TValue_Writer& Writer) const override;
};

// Changes of what empires see of a system's sectors. Memory is saved as a
// Boolean and comes back as 0 or 1.
class TMovement_Log_Object_Sector_Vis_Change : public TMovement_Log_Object_Base {
public:
    TMovement_Log_Object_Sector_Vis_Change()
        : TMovement_Log_Object_Base(Log_Entry_Sector_Vis_Change) {}
    int32_t Stamp = 0;
    int32_t System = 0;
    struct TVisibility {
        uint16_t Empire = 0;
        int32_t Location = 0;
        uint8_t Level = 0;
        bool Marked = false;
        bool operator==(const TVisibility&) const = default;
    };
    struct TMemory {
        uint16_t Empire = 0;
        int32_t Location = 0;
        uint8_t Memory = 0;
        bool operator==(const TMemory&) const = default;
    };
    std::vector<TVisibility> Visibility_List;
    std::vector<TMemory> Memory_List;

    void Add_Visibility_Change(uint16_t Empire, int32_t Location, uint8_t Level, bool Marked);
    void Add_Memory_Change(uint16_t Empire, int32_t Location, uint8_t Memory);
    bool Load(TValue_Reader& Reader) override;
    bool Save(TValue_Writer& Writer) const override;
};

// Changes of a system's sector floors.
class TMovement_Log_Object_Sector_Obs_Change : public TMovement_Log_Object_Base {
public:
    TMovement_Log_Object_Sector_Obs_Change()
        : TMovement_Log_Object_Base(Log_Entry_Sector_Obs_Change) {}
    int32_t Stamp = 0;
    int32_t System = 0;
    struct TFloor {
        int32_t Location = 0;
        uint8_t Floor = 0;
        bool operator==(const TFloor&) const = default;
    };
    std::vector<TFloor> Floor_List;

    void Add_Floor_Change(int32_t Location, uint8_t Floor);
    bool Load(TValue_Reader& Reader) override;
    bool Save(TValue_Writer& Writer) const override;
};

class TMovement_Log_Object_Delete_Planet_Owner : public TMovement_Log_Object_Base {
public:
    TMovement_Log_Object_Delete_Planet_Owner()
        : TMovement_Log_Object_Base(Log_Entry_Delete_Planet_Owner) {}
    int32_t Stamp = 0;
    int32_t Object_ID = 0;

    bool Load(TValue_Reader& Reader) override;
    bool Save(TValue_Writer& Writer) const override;
};

class TMovement_Log_Object_Memory_Sight : public TMovement_Log_Object_Base {
public:
    TMovement_Log_Object_Memory_Sight() : TMovement_Log_Object_Base(Log_Entry_Memory_Sight) {}
    int32_t Stamp = 0;
    int32_t Object_ID = 0;
    uint16_t Empire = 0;
    uint16_t Owner = 0;

    bool Load(TValue_Reader& Reader) override;
    bool Save(TValue_Writer& Writer) const override;
};

// Reads one saved entry: its Entry_Type byte chooses the class (2 and 15 are
// both starting objects and keep the type read), then the entry loads its
// fields. An unknown type raises ERead_Error.
std::unique_ptr<TMovement_Log_Object_Base> Load_Movement_Log_Entry(TValue_Reader& Reader);

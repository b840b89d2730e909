#pragma once
// TSpace_Object_List (the global Space_Object_List): every space object of
// the galaxy in ascending id order. It issues ids, stores its own copy of each
// object handed to it, finds objects by id, gathers the objects of one system
// and saves them all.

#include "core/lists/Lists_LongIntList.h"
#include "galaxy/objects/SpaceObject_Base.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class TEmpire;
class TValue_Writer;

// Ids run 1..2,099,999,999 and then start again at 1.
constexpr int32_t Space_Object_ID_Limit = 2100000000;

class TSpace_Object_List {
public:
    using TEmpire_Lookup = std::function<TEmpire*(uint16_t)>;

    TSpace_Object_List();
    ~TSpace_Object_List();
    TSpace_Object_List(const TSpace_Object_List&) = delete;
    TSpace_Object_List& operator=(const TSpace_Object_List&) = delete;

    int32_t Count() const { return static_cast<int32_t>(Objects.size()); }
    // Stored object I (1..Count) in ascending id order; nil outside.
    TSpace_Object* Get_Object(int32_t I) const;
    int32_t Get_Last_ID() const { return Last_ID; }
    void Set_Last_ID(int32_t ID) { Last_ID = ID; }
    void Free_All();
    // The next id after the last one issued that no stored object holds.
    int32_t Next_Free_ID();
    // Stores a copy of Object (New_Instance, then Assign) under a new id and
    // answers the id; the caller keeps Object. Apply_Location places the copy
    // quietly in its own sector; unless Skip_Recalc, the object's system is
    // recalculated.
    int32_t Add(const TSpace_Object& Object, bool Skip_Recalc, bool Apply_Location);
    // Nil when no stored object has the id.
    TSpace_Object* Find_By_ID(int32_t ID) const;
    // Fills Found[1..Count] with the objects of the system in id order. Found
    // grows to hold them, and to Capacity + 1 entries when Capacity, which
    // grows by 20, is passed; it is never shortened.
    void Collect_System_Objects(int32_t& Found_Count, int32_t& Capacity, int32_t System_Number,
                                std::vector<TSpace_Object*>& Found) const;
    const TEmpire_Lookup& Get_Empire_Lookup() const { return Empire_Lookup; }
    void Set_Empire_Lookup(TEmpire_Lookup Lookup) { Empire_Lookup = std::move(Lookup); }
    void Reset_Marks();
    void Clear_Marks();
    void Mark_Object(int32_t ID) { Marked_IDs.push_back(ID); }

    // Map_Only writes only the stellar objects; Player_Only only the player's
    // flagged objects. True when every object saved.
    bool Save(TValue_Writer& Writer, bool Map_Only, bool Player_Only) const;

private:
    // Brings the index of the systems' objects up to the stored objects.
    void Follow_Systems() const;

    std::vector<std::unique_ptr<TSpace_Object>> Objects; // object i at [i - 1]
    // Each system's objects in list order: a recalculation of every system
    // of a galaxy looked at every object each time. Covers the first
    // Indexed_Count objects; built again when an indexed object has moved or
    // an object was put before others.
    mutable std::unordered_map<int32_t, std::vector<TSpace_Object*>> System_Objects;
    mutable size_t Indexed_Count = 0;
    mutable uint64_t Moves_Seen = 0;
    TLongintList ID_List;
    uint8_t List_Flag = 0;
    int32_t Last_ID = 0;
    TEmpire_Lookup Empire_Lookup;
    // Scratch state of turn processing, kept so the marks can be reset.
    int32_t Scratch_Counter = 0;
    std::vector<int32_t> Scratch_List;
    std::vector<int32_t> Marked_IDs;
    int32_t Marked_Value = 0;
};

extern std::unique_ptr<TSpace_Object_List> Space_Object_List;

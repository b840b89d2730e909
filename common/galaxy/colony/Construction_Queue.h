#pragma once
// The construction queue of a colony: what it is building, in order. Items
// are numbered within their queue (ids wrap below 2,000,000,000 and skip the
// ones in use), owned by the queue and saved inside the colony's record.

#include "core/game/Global.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TSpace_Object;
class TValue_Reader;
class TValue_Writer;

enum : uint8_t { Queue_Kind_Facility = 1 };

class TConstruction_Queue_Item {
public:
    int32_t ID = 0;
    // 1 = a facility; the counting operations look at no other kind.
    uint8_t Kind = 0;
    // For a facility its index in Facilities.
    int32_t Item_Index = 0;
    uint16_t First_Word = 0;
    uint16_t Quantity = 0;
    uint16_t Second_Quantity = 0;
    TResource_Amounts Amounts{};

    void Assign(const TConstruction_Queue_Item& Source) { *this = Source; }
    void Set_ID(int32_t New_ID) { ID = New_ID; }
    // Both answer True; Load raises ERead_Error or ERange_Error where the
    // stream does not hold an item. Streams before "1.06" carry no second
    // quantity: it takes the quantity's value.
    bool Save(TValue_Writer& W) const;
    bool Load(TValue_Reader& R);
};

class TConstruction_Queue {
public:
    explicit TConstruction_Queue(TSpace_Object* Owner = nullptr) : Owner(Owner) {}
    TConstruction_Queue(const TConstruction_Queue&) = delete;
    TConstruction_Queue& operator=(const TConstruction_Queue&) = delete;

    TSpace_Object* Get_Owner() const { return Owner; }
    int32_t Count() const { return static_cast<int32_t>(Items.size()); }
    // Item K for 1 <= K <= Count, else nil.
    TConstruction_Queue_Item* Get_Item(int32_t K) const;

    bool First_Switch = false;
    bool Second_Switch = false;
    bool Third_Switch = false;
    uint8_t First_Number = 0;
    uint8_t Second_Number = 0;
    int32_t Last_ID = 0;

    // The next id after Last_ID that no item holds; past 1,999,999,999 it
    // starts again at 1. Raises EInt_Overflow only if Last_ID is at the top
    // of the 32-bit range.
    int32_t Next_Free_ID();
    // Stores a copy of Item that keeps Item's own id, and then gives Item
    // the newly drawn id: loading keeps saved ids this way, and the caller
    // learns the id that was drawn.
    void Add(TConstruction_Queue_Item& Item);
    void Free_Items() { Items.clear(); }
    // Frees the items and clears every switch and both numbers.
    void Reset();
    // Frees the items and clears the first and third switch and the second
    // number; the second switch and the first number stay.
    void Clear();
    // A copy of Source's switches, numbers, last id and items (each added
    // afresh, so the copies get new ids; Source is not changed). Without
    // Keep this queue's own second switch and first number are put back.
    void Assign(const TConstruction_Queue& Source, bool Keep);

    // Quantities of the facility items whose facility has Ability_Type for
    // Empire, or whose name equals Name without regard to case.
    int32_t Count_Facilities_With_Ability(uint16_t Ability_Type, uint16_t Empire) const;
    int32_t Count_Facilities_Named(const std::string& Name) const;

    // More than 65535 items raise ERange_Error.
    bool Save(TValue_Writer& W) const;
    // Frees the items and reads the stored queue; an item that fails to load
    // makes the answer False and loading goes on. A damaged or short record
    // raises ERead_Error or ERange_Error and leaves the queue as it was.
    bool Load(TValue_Reader& R);

private:
    template <typename TTest> int32_t Sum_Facility_Quantities(TTest Test) const;
    bool Holds_ID(int32_t ID) const;

    TSpace_Object* Owner = nullptr;
    std::vector<std::unique_ptr<TConstruction_Queue_Item>> Items;
};

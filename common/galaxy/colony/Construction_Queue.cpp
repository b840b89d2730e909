/*
 * Keeps a colony's construction items in order, each owned by the queue through a unique pointer
 * and found by a 1-based position. Add draws an id from Next_Free_ID, which moves Last_ID upward
 * past the ids in use and wraps to 1 at the limit. Assign and Load rebuild the list through Add.
 * Both facility counters share one template that sums the quantities of the facility items passing
 * a test. Save writes the header fields and then each item, and Load reads them back in the same
 * order into a separate queue before taking its items over.
 */
#include "galaxy/colony/Construction_Queue.h"

#include "core/errors/Checked_Math.h"
#include "core/stream/Io.h"
#include "core/text/Text_Helpers.h"
#include "rules/game/Datafile_Facility.h"

namespace {
// Next_Free_ID compares with >=, so this value itself is never handed out. The largest id drawn is
// 1,999,999,999; the step after it gives 1.
constexpr int32_t Queue_ID_Limit = 2000000000;
} // namespace

// The field order here must match Load exactly. Only slots 1 to 3 of Amounts are written, so any
// other slot is not saved.
bool TConstruction_Queue_Item::Save(TValue_Writer& W) const {
    Write_LongInt(W, ID);
    Write_Byte(W, Kind);
    Write_LongInt(W, Item_Index);
    Write_Word(W, First_Word);
    Write_Word(W, Quantity);
    Write_Word(W, Second_Quantity);
    for (int K = 1; K <= 3; ++K) Write_LongInt(W, Amounts.Amount[static_cast<size_t>(K)]);
    return true;
}

bool TConstruction_Queue_Item::Load(TValue_Reader& R) {
    ID = Read_LongInt(R);
    Kind = Read_Byte(R);
    Item_Index = Read_LongInt(R);
    First_Word = Read_Word(R);
    Quantity = Read_Word(R);
    // A stream older than "1.06" has no second quantity field, and reading one would shift every
    // later field, so the quantity is copied instead.
    Second_Quantity = Version_At_Least("1.06") ? Read_Word(R) : Quantity;
    for (int K = 1; K <= 3; ++K) Amounts.Amount[static_cast<size_t>(K)] = Read_LongInt(R);
    return true;
}

TConstruction_Queue_Item* TConstruction_Queue::Get_Item(int32_t K) const {
    // K = 1 is Items[0]. Zero, negatives and K above Count give nullptr without touching the
    // vector.
    if (K < 1 || K > Count()) return nullptr;
    return Items[static_cast<size_t>(K - 1)].get();
}

bool TConstruction_Queue::Holds_ID(int32_t ID) const {
    // This is a linear scan, so each call costs up to Count comparisons, and Next_Free_ID may make
    // several calls.
    for (const auto& item : Items)
        if (item->ID == ID) return true;
    return false;
}

int32_t TConstruction_Queue::Next_Free_ID() {
    // Every id in use is skipped, so the loop ends after at most Count + 1
    // steps past the wrap.
    do {
        // Checked_Add raises rather than wrapping, which matters only when Last_ID already sits at
        // the 32-bit top. For example, 1,999,999,999 becomes 2,000,000,000, which reaches the
        // limit and turns into 1.
        Last_ID = Checked_Add(Last_ID, int32_t{1});
        if (Last_ID >= Queue_ID_Limit) Last_ID = 1;
    } while (Holds_ID(Last_ID));
    return Last_ID;
}

void TConstruction_Queue::Add(TConstruction_Queue_Item& Item) {
    const int32_t id = Next_Free_ID();
    auto stored = std::make_unique<TConstruction_Queue_Item>(Item);
    Items.push_back(std::move(stored));
    Item.Set_ID(id);
}

void TConstruction_Queue::Reset() {
    Free_Items();
    First_Switch = Second_Switch = Third_Switch = false;
    // Neither Reset nor Clear touches Last_ID, so ids keep climbing after the items are freed.
    First_Number = Second_Number = 0;
}

void TConstruction_Queue::Clear() {
    Free_Items();
    First_Switch = Third_Switch = false;
    Second_Number = 0;
}

void TConstruction_Queue::Assign(const TConstruction_Queue& Source, bool Keep) {
    // Without this guard, Free_Items would empty Source's items before they could be copied.
    if (&Source == this) return;
    // These two are saved before the fields are overwritten from Source, so that they can be put
    // back when Keep is false.
    const bool own_second_switch = Second_Switch;
    const uint8_t own_first_number = First_Number;
    Free_Items();
    First_Switch = Source.First_Switch;
    Second_Switch = Source.Second_Switch;
    Third_Switch = Source.Third_Switch;
    First_Number = Source.First_Number;
    Second_Number = Source.Second_Number;
    // Last_ID is taken from Source before the items are added, so each Add moves it further. With
    // Source.Last_ID = 10 and three items, this queue ends at 13 or beyond, further when an id
    // already held is skipped.
    Last_ID = Source.Last_ID;
    // Each item is added through a copy of its own: the source's items keep
    // their ids (Add hands the drawn id to the item it is given).
    for (const auto& item : Source.Items) {
        TConstruction_Queue_Item copy = *item;
        Add(copy);
    }
    if (!Keep) {
        Second_Switch = own_second_switch;
        First_Number = own_first_number;
    }
}

template <typename TTest>
int32_t TConstruction_Queue::Sum_Facility_Quantities(TTest Test) const {
    int32_t total = 0;
    for (const auto& item : Items) {
        // Only facility items count. An item whose index yields no facility is skipped rather than
        // raising.
        if (item->Kind != Queue_Kind_Facility) continue;
        const TFacility* facility = Facilities.Get(item->Item_Index);
        // Quantities are widened from 16 bits before adding. Checked_Add raises instead of
        // wrapping if the total passes the int32 range.
        if (facility && Test(*facility)) total = Checked_Add(total, int32_t{item->Quantity});
    }
    return total;
}

int32_t TConstruction_Queue::Count_Facilities_With_Ability(uint16_t Ability_Type,
                                                           uint16_t Empire) const {
    return Sum_Facility_Quantities([=](const TFacility& Facility) {
        // A facility without an ability holder never matches.
        return Facility.Abilities && Facility.Abilities->Has_Ability_Type(Empire, Ability_Type);
    });
}

int32_t TConstruction_Queue::Count_Facilities_Named(const std::string& Name) const {
    return Sum_Facility_Quantities(
        [&Name](const TFacility& Facility) { return Compare_Text(Facility.Name, Name) == 0; });
}

bool TConstruction_Queue::Save(TValue_Writer& W) const {
    Write_Word(W, Range_Cast<uint16_t>(Count()));
    Write_Boolean(W, First_Switch);
    Write_Boolean(W, Second_Switch);
    Write_Boolean(W, Third_Switch);
    // The second number is written before the first; Load reads them in this same order, so
    // swapping one side alone would exchange the two values.
    Write_Byte(W, Second_Number);
    Write_Byte(W, First_Number);
    Write_LongInt(W, Last_ID);
    for (const auto& item : Items) item->Save(W);
    return true;
}

bool TConstruction_Queue::Load(TValue_Reader& R) {
    // Read into a queue of its own, so a short record leaves this one as it was.
    TConstruction_Queue loaded(Owner);
    const uint16_t count = Read_Word(R);
    loaded.First_Switch = Read_Boolean(R);
    loaded.Second_Switch = Read_Boolean(R);
    loaded.Third_Switch = Read_Boolean(R);
    loaded.Second_Number = Read_Byte(R);
    loaded.First_Number = Read_Byte(R);
    const int32_t stored_last_id = Read_LongInt(R);
    loaded.Last_ID = stored_last_id;
    Load_Counter = Checked_Add(Load_Counter, int32_t{3});
    bool result = true;
    for (uint16_t i = 0; i < count; ++i) {
        TConstruction_Queue_Item item;
        if (item.Load(R))
            loaded.Add(item);
        else
            result = false;
    }
    Items = std::move(loaded.Items);
    // Adding draws an id per item; the queue goes on from the saved last id
    // all the same, so a saved game reads back as it was written.
    Last_ID = stored_last_id;
    First_Switch = loaded.First_Switch;
    Second_Switch = loaded.Second_Switch;
    Third_Switch = loaded.Third_Switch;
    Second_Number = loaded.Second_Number;
    First_Number = loaded.First_Number;
    return result;
}

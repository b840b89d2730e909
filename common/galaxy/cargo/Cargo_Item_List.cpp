/*
 * Holds the cargo items of one space object in a 1-based list, hands out item IDs unique within
 * it, and answers totals and queries by delegating to each item. Changes (add, delete, assign,
 * population and amount changes) notify the owner, which updates its colony, when Notify is true;
 * with false, a caller can make several changes and notify once. Damage is spread from a random
 * start over the items a damage type can reach, and the items it destroys are deleted. Save writes
 * the count, the items and Last_ID, and Load reads them in that order, swapping the result in only
 * on success.
 */
#include "galaxy/cargo/Cargo_Item_List.h"

#include "core/errors/Checked_Math.h"
#include "core/stream/Io.h"
#include "galaxy/empire/Empire_List.h"
#include "galaxy/objects/SpaceObject_Base.h"
#include "rules/game/Datafile_DamageTypes.h"
#include "rules/game/Datafile_Facility.h"
#include "rules/game/RaceList.h"

#include <algorithm>

namespace {

// IDs wrap back to 1 before this limit, so they stay positive and within int32.
constexpr int32_t Cargo_ID_Limit = 2000000000;

const TRace* Find_Race(uint16_t Race_ID) {
    return Main_Race_List ? Main_Race_List->Get_Race_By_ID(Race_ID) : nullptr;
}

const TCargo_Item_Population* Population_Of(const TCargo_Item& Item) {
    // The cast only reaches the non-const accessor; the result is handed back as const and is
    // never written through here.
    return const_cast<TCargo_Item&>(Item).Get_Population();
}

} // namespace

template <typename TFunction> int32_t TCargo_Item_List::Sum(TFunction Of) const {
    int32_t total = 0;
    // Checked_Add guards each running total against int32 overflow.
    for (const auto& item : Items) total = Checked_Add(total, Of(*item));
    return total;
}

TCargo_Item* TCargo_Item_List::Get_Item(int32_t I) const {
    // Indices are 1-based; 0 or an out-of-range index answers nullptr, which Find_By_ID relies on
    // when Index_Of_ID answers 0.
    if (I < 1 || I > Count()) return nullptr;
    return Items[static_cast<size_t>(I - 1)].get();
}

int32_t TCargo_Item_List::Index_Of_ID(int32_t ID) const {
    for (int32_t i = 1; i <= Count(); ++i)
        if (Get_Item(i)->ID == ID) return i;
    return 0;
}

TCargo_Item* TCargo_Item_List::Find_By_ID(int32_t ID) const { return Get_Item(Index_Of_ID(ID)); }

int32_t TCargo_Item_List::New_ID() {
    // Last_ID advances, wrapping from the limit minus 1 to 1, and IDs still in use are skipped:
    // e.g. Last_ID 1999999999 gives 1, or 2 when 1 is taken. Each step scans the whole list.
    do {
        Last_ID = Last_ID >= Cargo_ID_Limit - 1 ? 1 : Last_ID + 1;
    } while (Index_Of_ID(Last_ID) != 0);
    return Last_ID;
}

int32_t TCargo_Item_List::Add(const TCargo_Item& Template, bool Notify, uint16_t Empire_ID) {
    const int32_t id = New_ID();
    // The item is built with this list as its owner list.
    auto item = std::make_unique<TCargo_Item>(this);
    item->Assign(Template);
    item->Set_ID(id);
    // The reference is taken before the unique_ptr moves into Items; the item itself stays where
    // it is.
    TCargo_Item& added = *item;
    Items.push_back(std::move(item));
    // An Empire_ID of 0 leaves the template's empire as it was.
    if (Empire_ID != 0) added.Set_Empire(Empire_ID);
    if (Notify) Notify_Owner();
    return id;
}

void TCargo_Item_List::Delete(int32_t Index, bool Notify) {
    // An out-of-range index deletes nothing, yet the owner is still notified when asked.
    if (Index >= 1 && Index <= Count()) Items.erase(Items.begin() + (Index - 1));
    if (Notify) Notify_Owner();
}

void TCargo_Item_List::Delete_By_ID(int32_t ID, bool Notify) {
    const int32_t index = Index_Of_ID(ID);
    // Unlike Delete, an unknown ID returns before any notification.
    if (index == 0) return;
    Delete(index, false);
    if (Notify) Notify_Owner();
}

void TCargo_Item_List::Assign(const TCargo_Item_List& Source, bool Notify) {
    // Assigning a list to itself would clear the source first; the guard skips the copy but still
    // notifies.
    if (&Source != this) {
        Clear();
        for (const auto& source : Source.Items) {
            auto item = std::make_unique<TCargo_Item>(this);
            item->Assign(*source);
            Items.push_back(std::move(item));
        }
        // The copies keep the source's IDs, and with Last_ID copied too, New_ID continues the
        // source's sequence.
        Last_ID = Source.Last_ID;
    }
    if (Notify) Notify_Owner();
}

void TCargo_Item_List::Notify_Owner() const {
    // A list without an owner notifies nobody.
    if (Owner) Owner->Update_Colony();
}

bool TCargo_Item_List::Owner_Skips_Unit_Refill() const {
    return Owner && Owner->Skips_Unit_Refill();
}

bool TCargo_Item_List::Save(TValue_Writer& W) const {
    Write_Integer(W, Count());
    for (const auto& item : Items)
        if (!item->Save(W)) return false;
    Write_Integer(W, Last_ID);
    return true;
}

bool TCargo_Item_List::Load(TValue_Reader& R) {
    const int32_t count = Read_Stored_Count(R);
    // Items are read into a list of their own, so a failed read leaves this
    // one as it was; the count grows only with items actually read.
    std::vector<std::unique_ptr<TCargo_Item>> loaded;
    for (int32_t i = 0; i < count; ++i) {
        auto item = std::make_unique<TCargo_Item>(this);
        // A false answer from an item leaves Items and Last_ID as they were, and so does an
        // exception.
        if (!item->Load(R)) return false;
        loaded.push_back(std::move(item));
    }
    const int32_t last_id = Read_Integer(R);
    Items = std::move(loaded);
    Last_ID = last_id;
    return true;
}

int32_t TCargo_Item_List::Get_Total_Damage() const {
    return Sum([](const TCargo_Item& I) { return I.Get_Damage(); });
}

int32_t TCargo_Item_List::Get_Total_Storage() const {
    return Sum([](const TCargo_Item& I) { return I.Get_Storage(); });
}

int32_t TCargo_Item_List::Get_Storage_Of_Kind(uint8_t Kind) const {
    return Sum([Kind](const TCargo_Item& I) { return I.Kind == Kind ? I.Get_Storage() : 0; });
}

int32_t TCargo_Item_List::Get_Structure_Left_Of_Kind(uint8_t Kind) const {
    return Sum([Kind](const TCargo_Item& I) { return I.Kind == Kind ? I.Get_Structure_Left() : 0; });
}

int32_t TCargo_Item_List::Get_Value_Of_Kind(uint16_t Empire, uint8_t Kind) const {
    return Sum([=](const TCargo_Item& I) { return I.Kind == Kind ? I.Get_Value(Empire) : 0; });
}

int32_t TCargo_Item_List::Count_Units() const {
    return Sum([](const TCargo_Item& I) { return I.Kind == Cargo_Kind_Unit ? 1 : 0; });
}

int32_t TCargo_Item_List::Get_Population_Total() const {
    return Sum([](const TCargo_Item& I) {
        const auto* p = Population_Of(I);
        return p ? p->Amount : 0;
    });
}

uint16_t TCargo_Item_List::Get_Largest_Race() const {
    uint16_t race = 0;
    int32_t largest = 0;
    for (const auto& item : Items)
        if (const auto* p = Population_Of(*item); p && p->Amount > largest) {
            largest = p->Amount;
            race = p->Race_ID;
        }
    return race;
}

int32_t TCargo_Item_List::Get_Race_Value_1(uint16_t Race_ID) const {
    int32_t value = 0;
    for (const auto& item : Items)
        if (const auto* p = Population_Of(*item); p && p->Race_ID == Race_ID) value = p->Value_1;
    return value;
}

int32_t TCargo_Item_List::Get_Average_Value_1() const {
    if (Items.empty()) return 0;
    const int32_t total = Get_Population_Total();
    if (total < 1) return 0;
    // Each population's Value_1 is weighted by its share of the total, and each term is truncated:
    // e.g. 300 at 10 and 100 at 20 give 7 + 5 = 12.
    return Sum([total](const TCargo_Item& I) {
        const auto* p = Population_Of(I);
        return p ? Checked_Trunc<int32_t>(static_cast<double>(p->Amount) / total * p->Value_1) : 0;
    });
}

bool TCargo_Item_List::All_Races_Native(uint8_t Atmosphere) const {
    // Populations of an unknown race count as native, so a list without populations answers true.
    return std::none_of(Items.begin(), Items.end(), [Atmosphere](const auto& item) {
        const auto* p = Population_Of(*item);
        const TRace* race = p ? Find_Race(p->Race_ID) : nullptr;
        return race && !race->Is_Native_Atmosphere(Atmosphere);
    });
}

bool TCargo_Item_List::Has_Race_Without_Ability_116() const {
    // Only populations of a known race count, and a race without abilities counts as lacking the
    // ability.
    return std::any_of(Items.begin(), Items.end(), [](const auto& item) {
        const auto* p = Population_Of(*item);
        const TRace* race = p ? Find_Race(p->Race_ID) : nullptr;
        return race && !(race->Abilities && race->Abilities->Has_Ability_Type(p->Empire_ID, 116));
    });
}

float TCargo_Item_List::Get_Supplies_Total() const {
    float total = 0;
    for (const auto& item : Items) {
        // The amount starts at 0 for each item, so an item that does not write it adds nothing.
        float amount = 0;
        item->Get_Supplies_Amount(amount);
        total += amount;
    }
    return total;
}

float TCargo_Item_List::Get_Ordnance_Total() const {
    float total = 0;
    for (const auto& item : Items) {
        float amount = 0;
        item->Get_Ordnance_Amount(amount);
        total += amount;
    }
    return total;
}

bool TCargo_Item_List::Has_Non_Supply_Items() const {
    return std::any_of(Items.begin(), Items.end(), [](const auto& item) {
        return item->Kind != Cargo_Kind_Supplies && item->Kind != Cargo_Kind_Ordnance;
    });
}

int32_t TCargo_Item_List::Count_Components_At_Location(uint8_t Location) const {
    return Sum([Location](const TCargo_Item& I) {
        return I.Is_Unit_Location_Allowed(Location) ? I.Get_Unit_Component_Count() : 0;
    });
}

TVehicle_Design_Component* TCargo_Item_List::Get_Component_At_Location(uint8_t Location,
                                                                      int32_t K) const {
    // Components of the units allowed at Location are numbered one after another across items.
    // E.g. with counts 3 and 4, K 5 skips the first unit and answers component 2 of the second.
    int32_t before = 0;
    for (const auto& item : Items) {
        if (!item->Is_Unit_Location_Allowed(Location)) continue;
        const int32_t count = item->Get_Unit_Component_Count();
        if (K >= before + 1 && K - before <= count) return item->Get_Unit_Component(K - before);
        before = Checked_Add(before, count);
    }
    return nullptr;
}

const TVehicle_Size* TCargo_Item_List::Get_First_Vehicle_Size() const {
    for (const auto& item : Items)
        if (const TVehicle_Size* size = item->Get_Unit_Vehicle_Size()) return size;
    return nullptr;
}

float TCargo_Item_List::Get_Max_Design_Pair_Value(int32_t I) const {
    float largest = 0;
    // Starting at 0 means negative values never count.
    for (const auto& item : Items) largest = std::max(largest, item->Get_Design_Pair_Value(I));
    return largest;
}

void TCargo_Item_List::Get_Upkeep(uint16_t Empire, const TCargo_Upkeep_Percents& Percents,
                                  TResource_Amounts& Amounts) const {
    // Amounts is cleared first, and each item fills a buffer of its own that is then added in.
    Clear_Resource_Amounts(Amounts);
    for (const auto& item : Items) {
        TResource_Amounts item_amounts;
        item->Get_Upkeep(Empire, Percents, item_amounts);
        Add_Resource_Amounts(Amounts, item_amounts);
    }
}

bool TCargo_Item_List::Has_Foreign_Units(uint16_t Empire) const {
    return std::any_of(Items.begin(), Items.end(), [Empire](const auto& item) {
        const uint16_t owner = item->Get_Empire();
        return item->Kind != Cargo_Kind_Population && owner != 0 && owner != Empire &&
               item->Is_Unit_Location_Allowed(19);
    });
}

// Answers the one empire owning every qualifying unit, or 0 when there is none or two differ;
// items of empire 0 are skipped.
uint16_t TCargo_Item_List::Get_Sole_Unit_Empire() const {
    uint16_t sole = 0;
    for (const auto& item : Items) {
        if (!item->Is_Unit_Location_Allowed(19)) continue;
        const uint16_t empire = item->Get_Empire();
        if (empire == 0) continue;
        if (sole != 0 && sole != empire) return 0;
        sole = empire;
    }
    return sole;
}

int32_t TCargo_Item_List::Count_Facilities_With_Ability(uint16_t Empire, uint16_t Ability_Type) const {
    return Sum([=](const TCargo_Item& I) {
        int32_t index = 0, level = 0, damage = 0, structure = 0;
        if (I.Kind != Cargo_Kind_Facility) return 0;
        I.Get_Facility_Values(index, level, damage, structure);
        const TFacility* facility = Facilities.Get(index);
        return facility && facility->Abilities && facility->Abilities->Has_Ability_Type(Empire, Ability_Type)
                   ? 1
                   : 0;
    });
}

int32_t TCargo_Item_List::Count_Facilities_Named(const std::string& Name) const {
    return Sum([&Name](const TCargo_Item& I) {
        int32_t index = 0, level = 0, damage = 0, structure = 0;
        if (I.Kind != Cargo_Kind_Facility) return 0;
        I.Get_Facility_Values(index, level, damage, structure);
        const TFacility* facility = Facilities.Get(index);
        // A Compare_Text result of 0 is a match.
        return facility && Compare_Text(facility->Name, Name) == 0 ? 1 : 0;
    });
}

void TCargo_Item_List::Set_Empire(uint16_t Empire_ID) {
    for (const auto& item : Items) item->Set_Empire(Empire_ID);
}

void TCargo_Item_List::Set_Design_Slot_Values(int32_t Slot, int32_t Value) {
    for (const auto& item : Items) item->Set_Design_Slot_Value(Slot, Value);
}

void TCargo_Item_List::Set_All_Value_1(int32_t V, bool Notify) {
    for (const auto& item : Items)
        if (auto* p = item->Get_Population()) p->Value_1 = V;
    if (Notify) Notify_Owner();
}

void TCargo_Item_List::Set_All_Value_2(float V, bool Notify) {
    for (const auto& item : Items)
        if (auto* p = item->Get_Population()) p->Value_2 = V;
    if (Notify) Notify_Owner();
}

// Takes up to Amount from populations in list order and answers the count actually removed;
// populations whose race holds Has_Ability_117 for their empire are skipped. E.g. 50 and 80 with
// Amount 100: the first is deleted and the second drops to 30.
int32_t TCargo_Item_List::Remove_Population(int32_t Amount, bool Notify) {
    int32_t left = std::max(Amount, 0);
    int32_t removed = 0;
    int32_t i = 1;
    while (left > 0 && i <= Count()) {
        TCargo_Item_Population* p = Get_Item(i)->Get_Population();
        const TRace* race = p ? Find_Race(p->Race_ID) : nullptr;
        if (!p || (race && race->Abilities && race->Abilities->Has_Ability_117(p->Empire_ID))) {
            ++i;
            continue;
        }
        if (left >= p->Amount) {
            removed = Checked_Add(removed, p->Amount);
            left -= p->Amount;
            // i stays put after a deletion, because the next item moves into slot i.
            Delete(i, false);
        } else {
            removed = Checked_Add(removed, left);
            p->Amount -= left;
            left = 0;
        }
    }
    if (Notify) Notify_Owner();
    return removed;
}

// Positive amounts first fill the units' stores, unless Fill_Units is false or the owner skips
// refills, and the rest goes to the first item of Kind that has details, or to a new item.
// Negative amounts change only that first item, and never create one.
void TCargo_Item_List::Add_Amount(bool Notify, bool Fill_Units, float Amount, uint8_t Kind) {
    const bool supplies = Kind == Cargo_Kind_Supplies;
    bool found = false;
    bool changed = false;
    if (!Items.empty() && Amount != 0) {
        if (!Owner_Skips_Unit_Refill() && Amount > 0 && Fill_Units)
            for (const auto& item : Items)
                Amount = supplies ? item->Add_Unit_Supplies(Amount) : item->Add_Unit_Ordnance(Amount);
        if (Amount != 0)
            for (int32_t i = 1; i <= Count(); ++i) {
                TCargo_Item& item = *Get_Item(i);
                if (item.Kind != Kind || !item.Has_Details()) continue;
                float current = 0;
                if (supplies) item.Get_Supplies_Amount(current);
                else item.Get_Ordnance_Amount(current);
                const float updated = current + Amount;
                changed = true;
                found = true;
                // Falling below 0 deletes the item; e.g. 10 held and -15 added removes it, and the
                // 5 short are taken from nothing else.
                if (updated < 0) Delete(i, false);
                else if (supplies) item.Set_Supplies_Amount(updated);
                else item.Set_Ordnance_Amount(updated);
                break;
            }
    }
    // Also reached for an empty list: the amount becomes a new item, added without a notification
    // of its own.
    if (!found && Amount > 0) {
        TCargo_Item item;
        if (supplies) item.Make_Supplies(Amount);
        else item.Make_Ordnance(Amount);
        Add(item, false, 0);
        changed = true;
    }
    if (Notify && changed) Notify_Owner();
}

void TCargo_Item_List::Add_Supplies(bool Notify, bool Fill_Units, float Amount) {
    Add_Amount(Notify, Fill_Units, Amount, Cargo_Kind_Supplies);
}

void TCargo_Item_List::Add_Ordnance(bool Notify, bool Fill_Units, float Amount) {
    Add_Amount(Notify, Fill_Units, Amount, Cargo_Kind_Ordnance);
}

void TCargo_Item_List::Regenerate(uint8_t Mode, double Elapsed) {
    for (const auto& item : Items) item->Regenerate(Mode, Elapsed);
}

void TCargo_Item_List::Fill_Unit_Supplies(uint16_t Empire) {
    for (const auto& item : Items)
        if (item->Get_Empire() == Empire) item->Fill_Unit_Supplies();
}

void TCargo_Item_List::Fill_Unit_Ordnance(uint16_t Empire) {
    for (const auto& item : Items)
        if (item->Get_Empire() == Empire) item->Fill_Unit_Ordnance();
}

bool TCargo_Item_List::Apply_Damage(const TCargo_Damage_Context& Context, float Damage) {
    if (Damage > 0 && Count() > 0) {
        TDamage_Type* type = Get_Damage_Type(Context.Damage_Type);
        // The walk starts one past a random index and wraps, with at most Count() visits while
        // damage remains. A deletion shifts later items down, so the item after a deleted one is
        // passed over on this round.
        int32_t i = Random_Between(1, Count());
        int32_t tries = 0;
        do {
            i = i >= Count() ? 1 : i + 1;
            ++tries;
            TCargo_Item* item = Get_Item(i);
            if (!item) continue;
            bool eligible = true;
            switch (item->Kind) {
            case Cargo_Kind_Population: eligible = type && type->Population_Factor > 0; break;
            case Cargo_Kind_Facility: eligible = type && type->Get_Factor_B() > 0; break;
            case Cargo_Kind_Unit: eligible = type && type->Get_Factor_A() > 0; break;
            // Supplies, ordnance and other kinds have no factor to test, so any type reaches them,
            // even a missing one.
            default: break;
            }
            if (eligible && type && type->Requirements.Count() > 0) eligible = Meets_Requirements(*type, *item);
            if (eligible && item->Apply_Damage(Context, Damage)) Delete(i, false);
        } while (Count() > 0 && tries < Count() && Damage > 0);
    }
    // True when only supplies and ordnance remain, or nothing at all.
    return !Has_Non_Supply_Items();
}

bool TCargo_Item_List::Meets_Requirements(TDamage_Type& Type, const TCargo_Item& Item) const {
    if (Item.Kind == Cargo_Kind_Facility) {
        int32_t index = 0, level = 0, taken = 0, structure = 0;
        Item.Get_Facility_Values(index, level, taken, structure);
        // The facility is added with its level, or the unit item itself, as an object for the
        // type's requirements; these are then evaluated against the owner's empire, which is nil
        // without an owner or an empire list.
        if (index >= 1 && index <= Facilities.Count())
            Type.Requirements.Add_Object_Pointer(
                Owner_Kind_Facility, static_cast<const TAbility_Holder_Object*>(Facilities.Get(index)), level);
    } else if (Item.Kind == Cargo_Kind_Unit) {
        Type.Requirements.Add_Object_Pointer(Owner_Kind_Cargo_Unit, &Item, 0);
    }
    const TEmpire* empire = Owner && Main_Empire_List ? Main_Empire_List->Get_Empire(Owner->Get_Owner()) : nullptr;
    return Type.Requirements.Evaluate(empire, nullptr, 0, nullptr);
}

bool TCargo_Item_List::Apply_Damage_To_Item(int32_t Item_ID, const TCargo_Damage_Context& Context,
                                            float Damage) {
    TCargo_Item* item = Find_By_ID(Item_ID);
    // The item is deleted without notifying; the answer is true only when the item was destroyed
    // and removed.
    if (!item || !item->Apply_Damage(Context, Damage)) return false;
    Delete_By_ID(Item_ID, false);
    return true;
}

void TCargo_Item_List::List_Item_Texts(TString_List& Lines) const {
    Lines.clear();
    for (const auto& item : Items)
        switch (item->Kind) {
        // Facilities are left out here and are listed by List_Facility_Texts.
        case Cargo_Kind_Population:
        case Cargo_Kind_Unit:
        case Cargo_Kind_Supplies:
        case Cargo_Kind_Ordnance:
            Lines.push_back(item->Get_Text());
            break;
        default:
            break;
        }
}

void TCargo_Item_List::List_Facility_Texts(TString_List& Lines) const {
    Lines.clear();
    for (const auto& item : Items)
        if (item->Kind == Cargo_Kind_Facility) Lines.push_back(item->Get_Text());
}

void TCargo_Item_List::List_Race_Names(TString_List& Lines) const {
    Lines.clear();
    for (const auto& item : Items)
        if (const auto* p = Population_Of(*item))
            if (const TRace* race = Find_Race(p->Race_ID)) Lines.push_back(race->Name);
}

void TCargo_Item_List::List_Population_Amounts(TString_List& Lines) const {
    Lines.clear();
    for (const auto& item : Items)
        if (const auto* p = Population_Of(*item)) Lines.push_back(Format_Amount_Text(p->Amount));
}

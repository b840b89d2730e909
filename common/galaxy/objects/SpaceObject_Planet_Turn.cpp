// A planet's colony over the turns: damage, change of owner, status losses,
// condition and resource changes.

#include "galaxy/objects/SpaceObject_Planet.h"

#include "core/errors/Checked_Math.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/abilities/Abilities_Galactic.h"
#include "galaxy/cargo/Cargo_Item_List.h"
#include "galaxy/colony/Construction_Queue.h"
#include "galaxy/colony/Orders_List.h"
#include "galaxy/colony/Planet_Owner.h"
#include "galaxy/combat/Damage_Type_Effects.h"
#include "galaxy/empire/Empire_List.h"
#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/game/Datafile_DamageTypes.h"

namespace {

// These are the log message numbers and event codes used by the owner events below. The marker
// values choose which map marker is added when a colony is destroyed.
constexpr int Log_Population_Lost = 201;
constexpr int Log_Population_Gone = 202;
constexpr int Log_Resource_Used_Up = 204;
constexpr int Log_Colony_Taken = 234;
constexpr int Log_Colony_Lost = 235;
constexpr uint8_t Event_Code_Status_Loss = 37;
constexpr uint8_t Event_Code_Resource_Used_Up = 43;
constexpr uint8_t Event_Code_Colony_Taken = 17;
constexpr uint8_t Event_Code_Colony_Lost = 14;
constexpr uint8_t Map_Marker_Destroyed_Special = 1;
constexpr uint8_t Map_Marker_Destroyed = 2;

// Returns null when the global empire list is absent, otherwise whatever the list returns for
// Number.
TEmpire* Find_Empire(uint16_t Number) {
    return Main_Empire_List ? Main_Empire_List->Get_Empire(Number) : nullptr;
}

// An empty key from the text table leaves Text unchanged instead of replacing an empty string.
std::string Replace_Entry(const std::string& Text, int Group, int Index, const std::string& Value) {
    const std::string& Key = Main_Text(Group, Index);
    return Key.empty() ? Text : Replace_Text(Text, Key, Value);
}

} // namespace

// Returns whether the colony is gone, or holds only supply items, after the hit. A non-positive or
// NaN Amount returns false at once with nothing changed, because !(Amount > 0) is true for NaN.
bool TPlanet::Apply_Damage(int32_t Attacker_ID, uint16_t Damage_Type_Number, bool Update,
                           bool Remove_Destroyed, bool No_Report, bool Pass_A, bool Pass_B,
                           int32_t Pass_Value, const std::string& /*Text*/, float Amount) {
    if (!(Amount > 0)) return false;
    // Taken now: the colony may be gone before the marker step needs them.
    const std::string Colony_Text = Colony ? Colony->Colony_Text : std::string();
    const uint16_t Owner_Number = Get_Owner();
    const TDamage_Type* Type = Get_Damage_Type(Damage_Type_Number);
    TDamage_Target Target;
    Target.Space_Object = this;
    // When the type's special effects handle the hit, all reserve and cargo damage below is
    // skipped. An unknown type number leaves Type null, so the plain path runs with Amount
    // unscaled.
    const bool Handled = Type && Apply_Special_Effects(*Type, Owner_Kind_Space_Object, Target, Amount);
    if (!Handled) {
        // Amount is scaled by the type's percentage for the planet's body class; for example, 50
        // percent turns 200 into 100.
        if (Type) Amount = Type->Get_Percent_For_Kind(Get_Body_Class()) / 100.0f * Amount;
        const int32_t Reserve_Held = Get_Reserve();
        // Any positive reserve fully blocks a type marked Blocked_By_Reserve.
        if (Reserve_Held > 0 && Type && Type->Blocked_By_Reserve) {
            Amount = 0;
        } else if (Amount > 0 && Reserve_Held > 0) {
            // Worked example: Amount 100, Share 20, Factor 50, reserve 30. Passing is 20; Rest is
            // 80*50/100 = 40; since 30 < 40, Rest becomes 10 and reserve 0; Amount becomes
            // 10/0.5+20 = 40. With reserve 50 instead, reserve drops to 10 and Amount is 20. With
            // no Type, Factor stays 100 and Share 0.
            float Factor = 100.0f;
            int32_t Share = 0;
            if (Type) Type->Get_Percent_And_Value_A(static_cast<uint16_t>(Get_Ability_145_Index()), Factor, Share);
            // A Factor of 0 or below leaves both the reserve and Amount untouched.
            if (Factor > 0) {
                const double Passing = Share / 100.0 * Amount;
                double Rest = (Amount - Passing) * Factor / 100.0;
                int32_t Reserve = Reserve_Held;
                if (Reserve >= Rest) {
                    Reserve = Checked_Sub(Reserve, Checked_Trunc<int32_t>(Rest));
                    Rest = 0;
                } else {
                    Rest -= Reserve;
                    Reserve = 0;
                }
                Set_Reserve(Reserve);
                Amount = static_cast<float>(Rest / (Factor / 100.0) + Passing);
            }
        }
        if (TCargo_Item_List* Cargo = Get_Cargo_List()) {
            TCargo_Damage_Context Context;
            Context.Attacker_ID = Attacker_ID;
            Context.Damage_Type = Damage_Type_Number;
            Context.Pass_A = Pass_A;
            Context.Pass_B = Pass_B;
            Context.Quiet = No_Report;
            Context.Pass_C = Pass_Value;
            Context.System = System_Number;
            Context.Sector = Sector;
            Context.Refresh = Update;
            // The amount handed to the cargo is truncated to a whole number. Afterwards the colony
            // is removed if only supply items remain.
            Cargo->Apply_Damage(Context, static_cast<float>(Checked_Trunc<int32_t>(Amount)));
            Check_Colony_Empty();
        }
    }
    if (Update) Update_Colony();
    // After the damage, the colony counts as destroyed if it is gone or its cargo holds no
    // non-supply items. If the cargo holds foreign units and Get_Sole_Unit_Empire names a nonzero
    // empire, ownership passes to it with announcement mode 1.
    bool Destroyed = Colony == nullptr;
    if (TCargo_Item_List* Cargo = Get_Cargo_List()) {
        Destroyed = !Cargo->Has_Non_Supply_Items();
        if (Cargo->Has_Foreign_Units(Get_Owner())) {
            const uint16_t Taker = Cargo->Get_Sole_Unit_Empire();
            if (Taker != 0) Change_Colony_Owner(Taker, 1);
        }
    }
    // The marker goes to the owner recorded before the damage and uses the colony text captured on
    // entry. A text equal to entry (270, 5) selects the special marker.
    if (Destroyed && !No_Report)
        if (TEmpire* Owner = Find_Empire(Owner_Number)) {
            const bool Special = Compare_Text(Colony_Text, Main_Text(270, 5)) == 0;
            Owner->Map_Markers.Add(Special ? Map_Marker_Destroyed_Special : Map_Marker_Destroyed, 1,
                                   Sector, System_Number);
        }
    if (Destroyed && Remove_Destroyed) Remove_Colony();
    return Destroyed;
}

// The context is copied so this planet's system and sector can be stamped on it while the caller's
// copy stays unchanged. Returns false without a cargo list.
bool TPlanet::Apply_Damage_2(int32_t Item_ID, const TCargo_Damage_Context& Context, float Amount,
                             bool Update) {
    TCargo_Item_List* Cargo = Get_Cargo_List();
    if (!Cargo) return false;
    TCargo_Damage_Context Here = Context;
    Here.System = System_Number;
    Here.Sector = Sector;
    const bool Result = Cargo->Apply_Damage_To_Item(Item_ID, Here, Amount);
    if (Update) Update_Colony();
    return Result;
}

// Removes the colony only when a cargo list exists but holds nothing besides supply items. With no
// cargo list, nothing changes.
void TPlanet::Check_Colony_Empty() {
    const TCargo_Item_List* Cargo = Get_Cargo_List();
    if (Cargo && !Cargo->Has_Non_Supply_Items()) Remove_Colony();
}

// Logs an event to To, with Number carrying the other empire's number. In both title and text,
// group 207 placeholders 21, 3 and 10 take the planet name, the system name and the other empire's
// full name. The system and empire replacements are skipped when that record is missing.
void TPlanet::Add_Change_Of_Owner_Event(TEmpire& To, int Message, uint8_t Code,
                                        const TEmpire* Other, uint16_t Other_Number) const {
    TEvent_Values Event;
    Event.Empire = To.Number;
    Event.System = System_Number;
    Event.Sector = Sector;
    Event.Category = 4;
    Event.Kind = 2;
    Event.Code = Code;
    Event.Icon_2 = 1;
    Event.Number = Other_Number;
    if (Main_Strings) {
        Event.Title = Main_Strings->Get_Log_Message_Title(Message);
        Event.Text = Main_Strings->Get_Log_Message_Text(Message);
    }
    const TSystem* System = System_List ? System_List->Get_System(System_Number) : nullptr;
    for (std::string* Piece : {&Event.Title, &Event.Text}) {
        *Piece = Replace_Entry(*Piece, 207, 21, Name);
        if (System) *Piece = Replace_Entry(*Piece, 207, 3, System->Get_Name());
        if (Other) *Piece = Replace_Entry(*Piece, 207, 10, Other->Get_Full_Name());
    }
    To.Event_Log.Add_Event(Event);
}

// The empire is set, orders cleared, and cargo reassigned with design slot values refreshed for
// the new empire at the current turn, all before Update_Colony. The queue is cleared and both
// empires' queue holder lists are rebuilt. The system is marked explored for a nonzero new empire,
// then recalculated and its contacts checked.
void TPlanet::Change_Colony_Owner(uint16_t New_Empire, uint8_t Announce_Mode) {
    if (!Colony) return;
    const uint16_t Old_Empire = Colony->Get_Empire();
    Colony->Set_Empire(New_Empire);
    Colony->Get_Orders()->Clear();
    Colony->Get_Cargo_List()->Set_Empire(New_Empire);
    Colony->Get_Cargo_List()->Set_Design_Slot_Values(New_Empire, Current_Turn);
    TEmpire* Old_Record = Find_Empire(Old_Empire);
    TEmpire* New_Record = Find_Empire(New_Empire);
    if (Colony->Has_Queue() && Main_Empire_List) {
        Colony->Get_Queue()->Clear();
        if (Old_Record) Old_Record->Queue_Holders.Rebuild_Queue_Holder_List();
        if (New_Record) New_Record->Queue_Holders.Rebuild_Queue_Holder_List();
    }
    if (New_Record && New_Record->Options.Colony_Flag_On_Capture) Set_Colony_Flag(1);
    Update_Colony();
    if (TSystem* System = System_List ? System_List->Get_System(System_Number) : nullptr) {
        if (New_Empire != 0) System->Set_Explored(New_Empire, true);
        System->Recalc_Full();
        System->Check_Contacts();
    }
    // Events are sent only for Announce_Mode 1. The new owner gets the taken message naming the
    // old empire, and the old owner gets the lost message naming the new one.
    if (Announce_Mode != 1 || !Main_Empire_List) return;
    if (New_Record)
        Add_Change_Of_Owner_Event(*New_Record, Log_Colony_Taken, Event_Code_Colony_Taken,
                                  Old_Record, Old_Empire);
    if (Old_Record)
        Add_Change_Of_Owner_Event(*Old_Record, Log_Colony_Lost, Event_Code_Colony_Lost, New_Record,
                                  New_Empire);
}

// Losses apply only to a colony with a status level above zero, an owner record and positive
// population.
void TPlanet::Apply_Status_Losses() {
    if (!Colony || Colony->Get_Status_Level() == 0 || !Get_Owner_Empire()) return;
    TCargo_Item_List* Cargo = Colony->Get_Cargo_List();
    if (Cargo->Get_Population_Total() <= 0) return;
    static constexpr int32_t Base_Loss[6] = {0, 10, 50, 100, 150, 300};
    const uint8_t Level = Colony->Get_Status_Level();
    // Levels 1 to 5 map through Base_Loss and higher levels use 500. The loss is random between L
    // and L + L/5, so level 3 gives 100 to 120.
    const int32_t L = Level <= 5 ? Base_Loss[Level] : 500;
    const int32_t Loss = Random_Between(L, L + L / 5);
    if (Loss >= 1) {
        // An event is sent only when some population was actually removed. If none is left, the
        // mood is reset and the "gone" message is sent; otherwise the rolled Loss fills
        // placeholder 20.
        if (Cargo->Remove_Population(Loss, true) > 0) {
            if (Cargo->Get_Population_Total() < 1) {
                Colony->Reset_Population_Mood();
                Add_Owner_Event(Log_Population_Gone, Event_Code_Status_Loss);
            } else {
                Add_Owner_Event(Log_Population_Lost, Event_Code_Status_Loss,
                                {{20, Integer_To_Text(Loss)}});
            }
        }
        Check_Colony_Empty();
    }
}

void TPlanet::Process_Turn_Condition() {
    if (!Colony) return;
    const uint16_t Owner = Get_Owner();
    // On turns divisible by 10, the ability 91 total raises Condition by that percent, so 20 on a
    // condition of 50 gives 60. A result of zero becomes 0.1.
    if (Current_Turn % 10 == 0) {
        float P = 0;
        TGalaxy_Abilities* Query = Owner_Query();
        if (Query) P = Query->Get_Ability_91_Total(Owner, 0);
        if (P > 0) {
            double C = Condition + P / 100.0 * Condition;
            if (C == 0) C = 0.1;
            Set_Condition(true, static_cast<float>(C));
        }
        if (Query) {
            const bool Raw = Raw_Mode();
            for (int32_t K = 1; K <= 3; ++K) {
                Query = Owner_Query();
                const float A = Query->Get_Ability_104_To_106_Total(Owner, static_cast<uint8_t>(K), 0);
                const int32_t Value = Get_Value(K);
                // In raw mode the ability total is a percent of the value, so 10 on 200 adds 20;
                // otherwise it is added as a flat amount. The value is set only when it changes.
                const int32_t Delta = Raw ? Checked_Trunc<int32_t>(A / 100.0 * Value)
                                          : Checked_Trunc<int32_t>(A);
                const int32_t New_Value = Checked_Add(Value, Delta);
                if (New_Value != Value) Set_Value(K, New_Value, true);
            }
        }
    }
    // The terraform step runs every turn, not just every tenth, whenever ability 83's maximum is
    // at least 1.
    if (TGalaxy_Abilities* Query = Owner_Query()) {
        const int32_t N = Query->Get_Ability_83_Max_Tenths(Owner, 0);
        if (N >= 1 && Colony) Colony->Terraform_Step(N, Stellar_Type);
    }
}

// Runs only in raw mode. Each of the first three values drops by the colony's mode 1 rate,
// truncated, and stops at 0. For example, value 10 at rate 3.7 gives 7, and value 3 at rate 5
// gives 0.
void TPlanet::Process_Turn_Values(bool Announce) {
    if (!Raw_Mode() || !Colony) return;
    TFive_Doubles Rates;
    Colony->Get_Resource_Rates(1, Rates);
    for (int32_t K = 1; K <= 3; ++K) {
        int32_t& Value = Values[static_cast<size_t>(K - 1)];
        const double Rate = Rates.Value[static_cast<size_t>(K - 1)];
        const int32_t Old = Value;
        Value = Value - Rate > 0 ? Checked_Sub(Value, Checked_Trunc<int32_t>(Rate)) : 0;
        // The event fires when a value that was at least 1 falls below 1, with the resource name
        // in placeholder 21.
        if (Announce && Old >= 1 && Value < 1)
            Add_Owner_Event(Log_Resource_Used_Up, Event_Code_Resource_Used_Up,
                            {{21, Get_Resource_Name(K)}});
    }
}

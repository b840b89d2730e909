// What a planet answers through its colony: cargo, orders and queue,
// supplies and ordnance, sight and concealment, reserve, output, the owner's
// designs and the descriptions. Without a colony each answers the planet's
// fixed default.

#include "galaxy/objects/SpaceObject_Planet.h"

#include "core/lists/Lists_ByteList.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/abilities/Abilities_Galactic.h"
#include "galaxy/cargo/Cargo_Item_List.h"
#include "galaxy/colony/Construction_Queue.h"
#include "galaxy/colony/Orders_List.h"
#include "galaxy/colony/Planet_Owner.h"
#include "galaxy/empire/Empire_List.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/abilities/Abilities_Inherent.h"
#include "rules/designs/VehicleDesignComponentObj.h"

TOrders_List* TPlanet::Get_Orders() const { return Colony ? Colony->Get_Orders() : nullptr; }

// Each accessor in this file forwards to the colony when there is one. Without a colony it returns
// the planet's fixed default: null for the containers, false for the flags and zero for amounts,
// except where a default is noted below.
TCargo_Item_List* TPlanet::Get_Cargo_List() const {
    return Colony ? Colony->Get_Cargo_List() : nullptr;
}

TConstruction_Queue* TPlanet::Get_Construction_Queue() const {
    return Colony ? Colony->Get_Queue() : nullptr;
}

bool TPlanet::Get_Colony_Cargo() const { return Colony && Colony->Has_Cargo_List(); }
bool TPlanet::Get_Colony_Queue() const { return Colony && Colony->Has_Queue(); }
bool TPlanet::Is_Colony_Updated() const { return Colony && Colony->Is_Updated(); }
bool TPlanet::Get_Colony_Flag() const { return Colony && Colony->Get_Colony_Flag(); }

// Any nonzero Flag sets the colony flag and zero clears it. Without a colony the call does
// nothing.
void TPlanet::Set_Colony_Flag(uint8_t Flag) {
    if (Colony) Colony->Set_Colony_Flag(Flag != 0);
}

uint8_t TPlanet::Get_Sight_Level() const { return Colony ? Colony->Get_Sight_Level() : 0; }
// Without a colony the planet still reports a sight range of 3 and a concealment level of 1, while
// its sight level is 0.
uint16_t TPlanet::Get_Sight_Range() const { return Colony ? Colony->Get_Sight_Range() : 3; }
uint8_t TPlanet::Get_Concealment_Level() const {
    return Colony ? Colony->Get_Concealment_Level() : 1;
}
bool TPlanet::Can_Conceal() const { return Colony && Colony->Can_Conceal(); }
bool TPlanet::Is_Concealed() const { return Colony && Colony->Is_Concealed(); }

void TPlanet::Start_Concealment() {
    if (Colony) Colony->Start_Concealment();
}

void TPlanet::Stop_Concealment() {
    if (Colony) Colony->Stop_Concealment();
}

// A concealed colony answers false before the owner's abilities are consulted. A missing query
// object also gives false.
bool TPlanet::Has_Colony_Ability_156() const {
    if (!Colony || Colony->Is_Concealed()) return false;
    TGalaxy_Abilities* Query = Owner_Query();
    return Query && Query->Has_Ability_156(Get_Owner());
}

// Rates are cleared first, so a planet without a colony hands back five zeros rather than whatever
// the caller passed in.
void TPlanet::Get_Resource_Rates(uint8_t Mode, TFive_Doubles& Rates) {
    Clear_Five_Doubles(Rates);
    if (Colony) Colony->Get_Resource_Rates(Mode, Rates);
}

// Amounts are cleared first, so the result is all zeros when there is no colony.
void TPlanet::Get_Production(TResource_Amounts& Amounts) {
    Clear_Resource_Amounts(Amounts);
    if (Colony) Colony->Get_Production(Amounts);
}

// Costs stay zeroed when there is no cargo list, which also covers having no colony because
// Get_Cargo_List returns null then.
void TPlanet::Get_Cargo_Costs(TResource_Amounts& Costs) {
    Clear_Resource_Amounts(Costs);
    const TCargo_Item_List* Cargo = Get_Cargo_List();
    if (!Cargo) return;
    // The owner's abilities here raise or lower the upkeep of units,
    // facilities and population by their percentages.
    TOwner_Ability_Totals Totals;
    Get_Owner_Ability_Totals(Totals);
    TCargo_Upkeep_Percents Percents;
    Percents.Percent[0] = Totals.Type_65;
    Percents.Percent[1] = Totals.Type_213;
    Percents.Percent[2] = Totals.Type_64;
    Percents.Percent[3] = Totals.Type_214;
    Cargo->Get_Upkeep(Get_Owner(), Percents, Costs);
}

int32_t TPlanet::Get_Reserve() const { return Colony ? Colony->Get_Reserve() : 0; }

void TPlanet::Set_Reserve(int32_t Value) {
    if (Colony) Colony->Set_Reserve(Value);
}

int32_t TPlanet::Get_Reserve_Max() const { return Colony ? Colony->Get_Reserve_Max() : 0; }
float TPlanet::Get_Ability_148_Value() const {
    return Colony ? Colony->Get_Ability_148_Value() : 0.0f;
}
int32_t TPlanet::Get_Ability_145_Index() const {
    return Colony ? Colony->Get_Ability_145_Index() : 0;
}
int32_t TPlanet::Get_Ability_63_Value() const {
    return Colony ? Colony->Get_Ability_63_Value() : 0;
}
// Gives 1 only when a colony exists and reports itself in range of Empire, and 0 otherwise.
int32_t TPlanet::Get_Colony_Value_A(uint16_t Empire) const {
    return Colony && Colony->Is_In_Range_Of_Empire(Empire) ? 1 : 0;
}
bool TPlanet::Has_Ability_138() const { return Colony && Colony->Has_Ability_138(); }
int32_t TPlanet::Get_Colony_Value_B() const {
    return Colony && Colony->Has_Race_Without_Ability_116() ? 1 : 0;
}
// Gives the colony's largest design-pair value for Kind, or 0.0 without a colony.
float TPlanet::Get_Colony_Single(uint8_t Kind) const {
    return Colony ? Colony->Get_Max_Design_Pair_Value(Kind) : 0.0f;
}

// Gives true only for Kind 1 on a colony whose orders list exists and holds at least one order.
// For example, Kind 1 with two orders gives true, while Kind 2 always gives false.
bool TPlanet::Is_Owner_Kind_1(uint8_t Kind) const {
    return Kind == 1 && Colony && Colony->Get_Orders() && Colony->Get_Orders()->Count() > 0;
}

// Owner 0 counts as no owner and yields null before any empire lookup. A design ID of 0 also means
// no design, so the lookup runs only for nonzero IDs. Second selects Design_ID_2 instead of
// Design_ID_1.
TVehicle_Design* TPlanet::Get_Owner_Design(bool Second) const {
    if (Get_Owner() == 0) return nullptr;
    const TEmpire* Owner = Get_Owner_Empire();
    if (!Owner) return nullptr;
    const uint16_t Design_ID = Second ? Owner->Design_ID_2 : Owner->Design_ID_1;
    return Design_ID == 0 ? nullptr : Find_Design_By_ID(Owner->Designs, Design_ID);
}

std::string TPlanet::Get_Owner_Design_Name() const {
    const TVehicle_Design* Design = Get_Owner_Design(false);
    // When the owner has no first design, the name falls back to text entry (107, 37).
    return Design ? Design->Name : Main_Text(107, 37);
}

// Returns the colony's empire only when it differs from Empire and the planet owner's political
// status reports no treaty of kind 1 with it. Every other case returns 0: no colony, no owner
// record, or Empire being the colony's own.
uint16_t TPlanet::Get_Treaty_Owner(uint16_t Empire) const {
    if (!Colony || Empire == Colony->Get_Empire()) return 0;
    TEmpire* Owner = Get_Owner_Empire();
    if (!Owner) return 0;
    return Owner->Political_Status.Is_Without_Treaty(1, Colony->Get_Empire()) ? Colony->Get_Empire()
                                                                               : 0;
}

// The colour is red when the colony's status level is above zero. It is white otherwise, and also
// when there is no colony.
TColor TPlanet::Get_Display_Colour() const {
    return Colony && Colony->Get_Status_Level() > 0 ? RGB_Color(255, 0, 0)
                                                     : RGB_Color(255, 255, 255);
}

int32_t TPlanet::Get_Cargo_Space_Used() const {
    const TCargo_Item_List* Cargo = Get_Cargo_List();
    return Cargo ? Cargo->Get_Total_Storage() : 0;
}

int32_t TPlanet::Get_Cargo_Damage_Total() const {
    const TCargo_Item_List* Cargo = Get_Cargo_List();
    return Cargo ? Cargo->Get_Total_Damage() : 0;
}

// Needs both a colony and a cargo list. The list's value for Kind is taken for the planet's owner
// and converted to float.
float TPlanet::Get_Cargo_Value_By_Kind(uint8_t Kind) const {
    const TCargo_Item_List* Cargo = Get_Cargo_List();
    return Colony && Cargo ? static_cast<float>(Cargo->Get_Value_Of_Kind(Get_Owner(), Kind)) : 0.0f;
}

// Builds "held / capacity". Without a colony the held part is text entry (270, 19), but the
// capacity is still formatted from Get_Cargo_Capacity(Kind).
std::string TPlanet::Cargo_Value_Text(uint8_t Kind) const {
    const std::string Held =
        Colony ? Format_Big_Number_Phrase(Get_Cargo_Value_By_Kind(Kind)) : Main_Text(270, 19);
    return Held + " / " + Format_Big_Number_Phrase(Get_Cargo_Capacity(Kind));
}

std::string TPlanet::Get_Population_Text() const {
    return Colony ? Colony->Get_Population_Text() : Main_Text(270, 17);
}

// Both cargo summaries share the fallback text entry (270, 18) when there is no colony.
std::string TPlanet::Get_Cargo_Summary_1() const {
    return Colony ? Colony->Get_Facility_Storage_Text() : Main_Text(270, 18);
}

std::string TPlanet::Get_Cargo_Summary_2() const {
    return Colony ? Colony->Get_Unit_Storage_Text() : Main_Text(270, 18);
}

int32_t TPlanet::Get_Population() const {
    const TCargo_Item_List* Cargo = Get_Cargo_List();
    return Cargo ? Cargo->Get_Population_Total() : 0;
}

bool TPlanet::Has_Non_Native_Population() const {
    const TCargo_Item_List* Cargo = Get_Cargo_List();
    // True when a cargo list exists and not all of its races are native to the planet's
    // atmosphere. No cargo list gives false.
    return Cargo && !Cargo->All_Races_Native(Get_Atmosphere());
}

int32_t TPlanet::Count_Cargo_Units() const {
    const TCargo_Item_List* Cargo = Get_Cargo_List();
    return Cargo ? Cargo->Count_Components_At_Location(17) : 0;
}

// K indexes the same components at location 17 that Count_Cargo_Units counts. On each call, the
// returned component has its empire ID set to the planet's owner before it is handed back.
TVehicle_Design_Component* TPlanet::Get_Cargo_Unit(int32_t K) const {
    const TCargo_Item_List* Cargo = Get_Cargo_List();
    TVehicle_Design_Component* Component = Cargo ? Cargo->Get_Component_At_Location(17, K) : nullptr;
    if (Component) Component->Set_Empire_ID(Get_Owner());
    return Component;
}

float TPlanet::Get_Supplies() const { return Colony ? Colony->Get_Supplies() : 0.0f; }
float TPlanet::Get_Ordnance() const { return Colony ? Colony->Get_Ordnance() : 0.0f; }
float TPlanet::Get_Supply_Generation() const {
    return Colony ? Colony->Get_Supply_Generation() : 0.0f;
}
float TPlanet::Get_Ordnance_Generation() const {
    return Colony ? Colony->Get_Ordnance_Generation() : 0.0f;
}

// Units' supplies are filled first, then the colony gains its full supply capacity. Update then
// calls Update_Colony so derived colony values follow the change.
void TPlanet::Reset_Supplies(bool Update) {
    if (!Colony) return;
    Colony->Fill_Unit_Supplies();
    Colony->Add_Supplies(Get_Supply_Capacity());
    if (Update) Update_Colony();
}

// Works like Reset_Supplies, but for ordnance: units are filled first, then the full ordnance
// capacity is added, with an optional Update_Colony.
void TPlanet::Reset_Ordnance(bool Update) {
    if (!Colony) return;
    Colony->Fill_Unit_Ordnance();
    Colony->Add_Ordnance(Get_Ordnance_Capacity());
    if (Update) Update_Colony();
}

// Update chooses whether Update_Colony runs after the colony changes its stock. The same pattern
// applies to the ordnance and add methods that follow.
void TPlanet::Generate_Supplies(bool Update) {
    if (!Colony) return;
    Colony->Generate_Supplies();
    if (Update) Update_Colony();
}

void TPlanet::Generate_Ordnance(bool Update) {
    if (!Colony) return;
    Colony->Generate_Ordnance();
    if (Update) Update_Colony();
}

void TPlanet::Add_Supplies(bool Update, float Amount) {
    if (!Colony) return;
    Colony->Add_Supplies(Amount);
    if (Update) Update_Colony();
}

void TPlanet::Add_Ordnance(bool Update, float Amount) {
    if (!Colony) return;
    Colony->Add_Ordnance(Amount);
    if (Update) Update_Colony();
}

void TPlanet::Describe_Orders(TString_List& Lines) {
    if (Colony) Colony->Get_Orders()->Describe(Lines);
}

void TPlanet::Describe_Cargo(TString_List& Lines) {
    if (Colony) Colony->Get_Cargo_List()->List_Item_Texts(Lines);
}

void TPlanet::Describe_Population(TString_List& Lines) {
    if (Colony) Colony->Get_Cargo_List()->List_Race_Names(Lines);
}

void TPlanet::Describe_Population_2(TString_List& Lines) {
    if (Colony) Colony->Get_Cargo_List()->List_Population_Amounts(Lines);
}

void TPlanet::Describe_Cargo_2(TString_List& Lines) {
    if (Colony) Colony->Get_Cargo_List()->List_Facility_Texts(Lines);
}

void TPlanet::Describe_Colony(TString_List& Lines) {
    if (Colony) Colony->Describe(Lines);
}

// Colony description lines come first. The owner's ability descriptions are then appended to the
// same list with an empty scope list, and these appear even without a colony whenever a query
// object exists.
void TPlanet::Describe_Abilities(TString_List& Lines) {
    Describe_Colony(Lines);
    if (TGalaxy_Abilities* Query = Owner_Query()) {
        TbyteList Scopes;
        Query->Get_Ability_Descriptions(Lines, Scopes, 0, false);
    }
}

void TPlanet::Describe_Races(TString_List& Lines) {
    if (Colony) Colony->Describe_Race_Moods(Lines);
}

void TPlanet::Describe_Races_2(TString_List& Lines) {
    if (Colony) Colony->Describe_Race_Ratings(Lines);
}

// Lines is cleared first, whereas the other Describe methods append. When the status level is
// above zero, a line from entry (270, 25) leads, with placeholder (270, 26) replaced by the level
// text; an empty placeholder leaves that line as it is. The planet's own abilities for its owner,
// system and sector are appended afterwards.
void TPlanet::Describe_Values(TString_List& Lines) {
    Lines.clear();
    if (Colony && Colony->Get_Status_Level() > 0) {
        std::string Line = Main_Text(270, 25);
        const std::string& Placeholder = Main_Text(270, 26);
        if (!Placeholder.empty())
            Line = Replace_Text(Line, Placeholder, Colony->Get_Status_Level_Text());
        Lines.push_back(Line);
    }
    TbyteList Scopes;
    Own_Abilities->Get_Ability_List(Get_Owner(), System_Number, Sector, Lines, Scopes, 0);
}

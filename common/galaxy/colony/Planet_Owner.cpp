/*
 * Implements the colony of one empire on a planet. The constructor creates the colony's cargo
 * list, construction queue, orders list and ability holder, and Assign, Save and Load handle them
 * together with the colony's own values. Ability questions go through Query, which points the
 * system list's shared galaxy ability object at this colony and returns it; each getter reads its
 * answer right after that call. Supplies and ordnance are read from the cargo and added to it,
 * capped at the planet's capacity, with generation taken from a base ability total and a
 * percentage. Concealment changes make the planet's system recalculate.
 */
#include "galaxy/colony/Planet_Owner.h"

#include "core/errors/Checked_Math.h"
#include "core/lists/Lists_LongIntList.h"
#include "core/stream/Io.h"
#include "galaxy/abilities/Abilities_Galactic.h"
#include "galaxy/cargo/Cargo_Item_List.h"
#include "galaxy/colony/Construction_Queue.h"
#include "galaxy/colony/Orders_List.h"
#include "galaxy/colony/Planet_Owner_Abilities.h"
#include "galaxy/empire/Empire_List.h"
#include "galaxy/objects/SpaceLst.h"
#include "galaxy/objects/SpaceObject_Base.h"
#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/abilities/Name_Lists.h"
#include "rules/settings/Datafile_GameSettings.h"

// The cargo list and queue are bound to the planet. The sight level, concealment rating and sight
// range start from game settings 214, 216 and 215, or from 0 when there are no settings. The
// ability holder is made last and given this colony.
TPlanet_Owner::TPlanet_Owner(TSpace_Object* Planet, uint16_t Empire)
    : Planet(Planet),
      Empire(Empire),
      Cargo(std::make_unique<TCargo_Item_List>(Planet)),
      Queue(std::make_unique<TConstruction_Queue>(Planet)),
      Orders(std::make_unique<TOrders_List>()),
      Sight_Level(Game_Settings ? Game_Settings->Setting_214 : 0),
      Concealment_Rating(Game_Settings ? Game_Settings->Setting_216 : 0),
      Sight_Range(Game_Settings ? Game_Settings->Setting_215 : 0),
      Abilities(std::make_unique<TPlanet_Owner_Abilities>(this)) {}

TPlanet_Owner::~TPlanet_Owner() = default;

void TPlanet_Owner::Assign(const TPlanet_Owner& Source) {
    if (&Source == this) return;
    Empire = Source.Empire;
    Colony_Text = Source.Colony_Text;
    Status_Level = Source.Status_Level;
    Concealed = Source.Concealed;
    Terraform_Counter = Source.Terraform_Counter;
    Sight_Level = Source.Sight_Level;
    Concealment_Rating = Source.Concealment_Rating;
    Sight_Range = Source.Sight_Range;
    Cargo->Assign(*Source.Cargo, false);
    // With Keep false, the queue keeps its own second switch and first number instead of Source's.
    Queue->Assign(*Source.Queue, false);
    Orders->Assign(*Source.Orders);
    Second_Flag = Source.Second_Flag;
    Colony_Flag = Source.Colony_Flag;
    Reserve = Source.Reserve;
    Reserve_Max = Source.Reserve_Max;
    // Updated is not copied, and neither is the planet.
    Reserve_Regeneration = Source.Reserve_Regeneration;
}

bool TPlanet_Owner::Save(TValue_Writer& Writer, bool Player_Only) const {
    // With Player_Only, the empire, status level and reserve are left out. Load must be given the
    // same flag, or every later field is misread.
    if (!Player_Only) Write_Byte(Writer, Range_Cast<uint8_t>(Empire));
    Write_String(Writer, Colony_Text);
    if (!Player_Only) Write_Byte(Writer, Status_Level);
    Write_Boolean(Writer, Concealed);
    Write_Byte(Writer, Terraform_Counter);
    Cargo->Save(Writer);
    Queue->Save(Writer);
    Orders->Save(Writer);
    Write_Boolean(Writer, Second_Flag);
    Write_Boolean(Writer, Colony_Flag);
    if (!Player_Only) Write_Single(Writer, Reserve);
    return true;
}

bool TPlanet_Owner::Load(TValue_Reader& Reader, bool Player_Only) {
    if (!Player_Only) Empire = Read_Byte(Reader);
    Colony_Text = Read_String(Reader);
    if (!Player_Only) Status_Level = Read_Byte(Reader);
    Concealed = Read_Boolean(Reader);
    Terraform_Counter = Read_Byte(Reader);
    // The cargo items of this colony are read as its empire's.
    Loading_Empire_Number = Empire;
    // The parts are read in Save's order. When one fails, the remaining fields are left unread and
    // the reader stays partway through the record.
    if (!Cargo->Load(Reader)) return false;
    if (!Queue->Load(Reader)) return false;
    if (!Orders->Load(Reader)) return false;
    Second_Flag = Read_Boolean(Reader);
    Colony_Flag = Read_Boolean(Reader);
    if (!Player_Only) Reserve = Read_Single(Reader);
    return true;
}

int32_t TPlanet_Owner::Get_Planet_ID() const { return Planet ? Planet->ID : 0; }

TEmpire* TPlanet_Owner::Get_Owner_Empire() const {
    return Planet ? Planet->Get_Owner_Empire() : nullptr;
}

TSystem* TPlanet_Owner::Planet_System() const {
    if (!Planet || !System_List) return nullptr;
    return System_List->Get_System(Planet->System_Number);
}

TGalaxy_Abilities* TPlanet_Owner::Query(uint16_t Source_Empire) const {
    if (!System_List) return nullptr;
    TGalaxy_Abilities& Galaxy = System_List->Get_Galaxy_Abilities();
    // Without a planet, the query is set to system 0 and sector 0. The returned object is shared
    // through the system list, so a later Query for another colony or empire points it elsewhere.
    Galaxy.Set_Source(Source_Empire, Planet ? Planet->System_Number : 0,
                      Planet ? Planet->Sector : 0, Owner_Kind_Colony, this);
    return &Galaxy;
}

void TPlanet_Owner::Raise_Status_Level(int32_t Level) {
    const auto level = Range_Cast<uint8_t>(Level);
    // Range_Cast raises before the comparison, so a level above 255 changes nothing. A lower level
    // is ignored: at level 3, a raise to 2 keeps 3.
    if (level > Status_Level) Status_Level = level;
}

bool TPlanet_Owner::Get_Colony_Flag() const {
    if (Colony_Flag) return true;
    const TEmpire* Owner = Get_Owner_Empire();
    // The colony's own flag is checked first. Without an owner empire, only that flag counts.
    return Owner && Owner->Options.Colony_Flag;
}

void TPlanet_Owner::Start_Concealment() {
    Concealed = true;
    // A planet in system 0 asks for no recalculation.
    if (Planet && Planet->System_Number > 0)
        if (TSystem* System = Planet_System()) System->Recalc_Full();
}

void TPlanet_Owner::Stop_Concealment() {
    Concealed = false;
    if (TSystem* System = Planet_System()) {
        System->Recalc_Full();
        // Ending concealment also rechecks contacts, which starting it does not.
        System->Check_Contacts();
    }
}

// The reserve is held as a float. Checked_Trunc drops the fraction, so 12.7 gives 12.
int32_t TPlanet_Owner::Get_Reserve() const { return Checked_Trunc<int32_t>(Reserve); }

float TPlanet_Owner::Get_Supplies() const { return Cargo->Get_Supplies_Total(); }
float TPlanet_Owner::Get_Ordnance() const { return Cargo->Get_Ordnance_Total(); }

namespace {
// Generation G raised by a percentage P (0 = none).
float Raised_Generation(float G, int32_t P) {
    if (P == 0) return G;
    // G = 10 with P = 50 gives 1.5 × 10 = 15. G = 7 with P = 50 gives 10.5, stored as 10. A
    // negative P lowers the value: P = -20 turns 10 into 8.
    return static_cast<float>(Checked_Trunc<int32_t>((P + 100.0) / 100.0 * G));
}
} // namespace

float TPlanet_Owner::Get_Supply_Generation() const {
    TGalaxy_Abilities* Q = Query();
    if (!Q) return 0.0f;
    // Both values are asked for this colony's empire. The base is a total over the ability, while
    // the percentage is a maximum.
    const float G = Q->Get_Ability_172_Total(Empire, 0);
    return Raised_Generation(G, Q->Get_Ability_173_Max(Empire, 0));
}

float TPlanet_Owner::Get_Ordnance_Generation() const {
    TGalaxy_Abilities* Q = Query();
    if (!Q) return 0.0f;
    const float G = Q->Get_Ability_79_Total(Empire, 0);
    return Raised_Generation(G, Q->Get_Ability_80_Max(Empire, 0));
}

void TPlanet_Owner::Generate_Supplies() { Add_Supplies(Get_Supply_Generation()); }
void TPlanet_Owner::Generate_Ordnance() { Add_Ordnance(Get_Ordnance_Generation()); }

float TPlanet_Owner::Capped_Amount(float Amount, float Held, float Capacity) const {
    // With Held 80 and Capacity 100, an Amount of 30 gives 20. With Held 120, it gives -20, which
    // brings the stock down to capacity. Without a planet, Capacity is 0.
    return Held + Amount > Capacity ? Capacity - Held : Amount;
}

void TPlanet_Owner::Add_Supplies(float Amount) {
    const float Capacity = Planet ? Planet->Get_Supply_Capacity() : 0.0f;
    Cargo->Add_Supplies(true, true, Capped_Amount(Amount, Get_Supplies(), Capacity));
}

void TPlanet_Owner::Add_Ordnance(float Amount) {
    const float Capacity = Planet ? Planet->Get_Ordnance_Capacity() : 0.0f;
    Cargo->Add_Ordnance(true, true, Capped_Amount(Amount, Get_Ordnance(), Capacity));
}

void TPlanet_Owner::Fill_Unit_Supplies() { Cargo->Fill_Unit_Supplies(Empire); }
void TPlanet_Owner::Fill_Unit_Ordnance() { Cargo->Fill_Unit_Ordnance(Empire); }

int32_t TPlanet_Owner::Get_Ability_145_Index() const {
    TGalaxy_Abilities* Q = Query();
    if (!Q) return 0;
    const int32_t Index = Q->Get_Ability_145_Min(Empire, 0);
    const int32_t Count = Name_Lists ? Name_Lists->Get_Count_A() : 0;
    // An index outside 1..count of the name lists is answered as 0, and so is every index when no
    // name lists exist.
    return Index >= 1 && Index <= Count ? Index : 0;
}

float TPlanet_Owner::Get_Ability_148_Value() const {
    TGalaxy_Abilities* Q = Query();
    return Q ? static_cast<float>(Checked_Trunc<int32_t>(Q->Get_Ability_148_Total_2(Empire, 0)))
             : 0.0f;
}

int32_t TPlanet_Owner::Get_Ability_63_Value() const {
    TGalaxy_Abilities* Q = Query();
    // The maximum is clamped to 0..65535 by Range_Check.
    return Q ? Range_Check(Q->Get_Ability_63_Max(Empire, 0), 0, 65535) : 0;
}

bool TPlanet_Owner::Has_Ability_138() const {
    TGalaxy_Abilities* Q = Query();
    return Q && Q->Has_Ability_138(Empire);
}

bool TPlanet_Owner::Has_Race_Without_Ability_116() const {
    return Cargo->Has_Race_Without_Ability_116();
}

float TPlanet_Owner::Get_Max_Design_Pair_Value(int32_t Kind) const {
    return Cargo->Get_Max_Design_Pair_Value(Kind);
}

void TPlanet_Owner::Reset_Population_Mood() {
    // Every cargo item's value 1 is set from setting 129 (0 without settings), and Update then
    // refreshes the derived values.
    Cargo->Set_All_Value_1(Game_Settings ? Game_Settings->Setting_129 : 0, false);
    Update();
}

bool TPlanet_Owner::Is_Blockaded() const {
    TSystem* System = Planet_System();
    // Planet_System answers nil without a planet, so Planet is dereferenced only when it exists.
    return System && System->Has_Enemy_At_Location(Planet->Sector, Empire, true);
}

bool TPlanet_Owner::Is_In_Range_Of_Empire(uint16_t Of_Empire) const {
    TSystem* System = Planet_System();
    // The system's flag for that empire is checked first, so range sources are gathered only where
    // it is set.
    if (!System || !Space_Object_List || !System->Get_Empire_Flag(Of_Empire)) return false;
    TLongintList Sources;
    System->Collect_Range_Sources(Of_Empire, Sources);
    for (int32_t K = 1; K <= Sources.Count(); ++K) {
        const TSpace_Object* Source = Space_Object_List->Find_By_ID(Sources.Get(K));
        if (!Source) continue;
        const int32_t Range = Source->Get_Ability_63_Value();
        // A source reaches the planet when its range is positive and at least the distance between
        // the two sectors. Range 3 covers distance 3 but not 4, and range 0 never counts, even at
        // distance 0.
        if (Range > 0 && Range >= TGame_Settings::Location_Distance(Source->Sector, Planet->Sector))
            return true;
    }
    return false;
}

#pragma once
// The colony of one empire on a planet: its cargo (population, facilities,
// units, supplies, ordnance), its construction queue, its orders, its own
// ability holder and the values the game's colony logic keeps between turns
// (status level, concealment, reserve, sight). The planet creates, copies,
// saves and frees it and forwards most of its colony questions here.
//
// Queries that need the system list, the empire list, an empire record, a
// race or a facility answer 0, False or an empty text without them; a colony
// without population neither produces nor yields resources.

#include "core/game/Global.h"
#include "core/text/Text_Helpers.h"

#include <cstdint>
#include <memory>
#include <string>

class TCargo_Item_List;
class TConstruction_Queue;
class TEmpire;
class TGalaxy_Abilities;
class TOrders_List;
class TPlanet_Owner_Abilities;
class TSpace_Object;
class TSystem;
class TValue_Reader;
class TValue_Writer;

class TPlanet_Owner {
public:
    // Planet is the planet that owns the colony (not owned here); it may be
    // nil for a colony handed over as a template.
    explicit TPlanet_Owner(TSpace_Object* Planet = nullptr, uint16_t Empire = 0);
    ~TPlanet_Owner();
    TPlanet_Owner(const TPlanet_Owner&) = delete;
    TPlanet_Owner& operator=(const TPlanet_Owner&) = delete;

    TSpace_Object* Get_Planet() const { return Planet; }
    // Copies Source's values, cargo, queue and orders; the planet stays this
    // colony's own. Nothing happens for Source being this colony.
    void Assign(const TPlanet_Owner& Source);
    // The colony record. Save raises ERange_Error for an empire above 255.
    bool Save(TValue_Writer& Writer, bool Player_Only) const;
    // Reads the colony record; stops at the first part that fails and
    // answers False. A damaged or short record raises ERead_Error or
    // ERange_Error. With Player_Only the empire, status level and reserve
    // keep their values.
    bool Load(TValue_Reader& Reader, bool Player_Only);

    uint16_t Get_Empire() const { return Empire; }
    void Set_Empire(uint16_t New_Empire) { Empire = New_Empire; }
    int32_t Get_Planet_ID() const;
    TEmpire* Get_Owner_Empire() const;
    bool Has_Cargo_List() const { return Cargo != nullptr; }
    bool Has_Queue() const { return Queue != nullptr; }
    TCargo_Item_List* Get_Cargo_List() const { return Cargo.get(); }
    TConstruction_Queue* Get_Queue() const { return Queue.get(); }
    TOrders_List* Get_Orders() const { return Orders.get(); }
    TPlanet_Owner_Abilities& Get_Abilities() const { return *Abilities; }

    // --- kept values ---
    std::string Colony_Text;
    bool Concealed = false;
    uint8_t Terraform_Counter = 0;
    // Saved and copied; the system counts the colonies that have it set.
    bool Second_Flag = false;
    bool Colony_Flag = false;
    float Reserve = 0.0f;

    // 0 = none, 1..5 the status levels.
    uint8_t Get_Status_Level() const { return Status_Level; }
    // Stores Level only when above the current one; above 255 raises
    // ERange_Error.
    void Raise_Status_Level(int32_t Level);
    bool Is_Updated() const { return Updated; }

    // --- refresh after every change ---
    // Sight and concealment from the abilities, the reserve's maximum and
    // regeneration; stops concealment the colony can no longer keep up.
    void Update();
    void Update_Levels();
    // The cargo's units regenerate; kind 1 fills the reserve, kind 2
    // regenerates it by Amount thousandths of the regeneration.
    void Update_Abilities(uint8_t Kind, int32_t Amount);

    // --- sight, flags, concealment ---
    uint8_t Get_Sight_Level() const { return Sight_Level; }
    uint16_t Get_Sight_Range() const { return Sight_Range; }
    uint8_t Get_Concealment_Rating() const { return Concealment_Rating; }
    void Set_Colony_Flag(bool Flag) { Colony_Flag = Flag; }
    // The flag, or True whenever the owner's options set it for every colony.
    bool Get_Colony_Flag() const;
    bool Is_Concealed() const { return Concealed; }
    bool Can_Conceal() const { return Concealment_Rating >= 2; }
    uint8_t Get_Concealment_Level() const { return Concealed ? Concealment_Rating : 1; }
    void Start_Concealment();
    void Stop_Concealment();

    // --- reserve ---
    // Raises ERange_Error when the reserve does not fit 32 bits.
    int32_t Get_Reserve() const;
    void Set_Reserve(int32_t Value) { Reserve = static_cast<float>(Value); }
    int32_t Get_Reserve_Max() const { return Reserve_Max; }
    float Get_Reserve_Regeneration() const { return Reserve_Regeneration; }

    // --- supplies and ordnance ---
    float Get_Supplies() const;
    float Get_Ordnance() const;
    float Get_Supply_Generation() const;
    float Get_Ordnance_Generation() const;
    void Generate_Supplies();
    void Generate_Ordnance();
    // Adds Amount, or what brings the held amount to the planet's capacity
    // when Amount would pass it (negative when more is held already).
    void Add_Supplies(float Amount);
    void Add_Ordnance(float Amount);
    void Fill_Unit_Supplies();
    void Fill_Unit_Ordnance();

    // --- ability values ---
    int32_t Get_Ability_145_Index() const;
    float Get_Ability_148_Value() const;
    int32_t Get_Ability_63_Value() const;
    bool Has_Ability_138() const;

    // --- cargo shortcuts ---
    bool Has_Race_Without_Ability_116() const;
    float Get_Max_Design_Pair_Value(int32_t Kind) const;
    void Reset_Population_Mood();
    bool Is_Blockaded() const;
    bool Is_In_Range_Of_Empire(uint16_t Of_Empire) const;

    // --- moods, ratings, output ---
    // 1 (the worst: nothing is produced) .. 6; 0 without game settings. A
    // colony without people, or a race without any, has the mood value 0.
    uint8_t Get_Mood_Level() const;
    uint8_t Get_Race_Mood(uint16_t Race_ID) const;
    // 100 = no change; 100 without game settings.
    int32_t Get_Mood_Modifier() const;
    // 0..100; a race id above 65535 raises ERange_Error.
    int32_t Get_Race_Rating(int32_t Race_ID) const;
    void Get_Resource_Rates(uint8_t Mode, TFive_Doubles& Rates) const;
    void Get_Production(TResource_Amounts& Amounts) const;
    // One step of terraforming towards the atmosphere of the colony's
    // people, with N the turns a change takes and Stellar_Type the planet's.
    void Terraform_Step(int32_t N, uint16_t Stellar_Type);

    // --- texts ---
    std::string Get_Status_Level_Text() const;
    std::string Get_Race_Mood_Text(uint16_t Race_ID, bool Bracketed) const;
    std::string Get_Race_Rating_Text(uint16_t Race_ID) const;
    std::string Get_Population_Text() const;
    std::string Get_Facility_Storage_Text() const;
    std::string Get_Unit_Storage_Text() const;
    void Describe_Race_Moods(TString_List& Lines) const;
    void Describe_Race_Ratings(TString_List& Lines) const;
    void Describe(TString_List& Lines) const;

private:
    // The galaxy query pointed at this colony for Source_Empire; nil
    // without a system list.
    TGalaxy_Abilities* Query(uint16_t Source_Empire) const;
    TGalaxy_Abilities* Query() const { return Query(Empire); }
    TSystem* Planet_System() const;
    int32_t Population_Total() const;
    uint8_t Mood_Level_Of(int32_t Value) const;
    void Describe_Races(TString_List& Lines, bool Ratings) const;
    float Capped_Amount(float Amount, float Held, float Capacity) const;

    TSpace_Object* Planet = nullptr;
    uint16_t Empire = 0;
    uint8_t Status_Level = 0;
    std::unique_ptr<TCargo_Item_List> Cargo;
    std::unique_ptr<TConstruction_Queue> Queue;
    std::unique_ptr<TOrders_List> Orders;
    int32_t Reserve_Max = 0;
    float Reserve_Regeneration = 0.0f;
    uint8_t Sight_Level = 1;
    uint8_t Concealment_Rating = 1;
    uint16_t Sight_Range = 0;
    std::unique_ptr<TPlanet_Owner_Abilities> Abilities;
    bool Updated = false;
};

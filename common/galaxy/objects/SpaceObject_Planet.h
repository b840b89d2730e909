#pragma once
// A planet: its stellar type, name, three resource values, condition factor
// and three descriptive details, an optional colony, a second ability holder
// of its own and a per-empire memory of the owner each empire last saw.
// Most colony, cargo, supply and turn operations forward to the colony and
// answer a fixed default on a planet without one, which is all the map
// compiler ever asks.

#include "galaxy/objects/SpaceObject_Stellar.h"

class TGalaxy_Abilities;
class TPlanet_Owner;
class TWordList;

class TPlanet : public TStellar_Space_Object {
public:
    TPlanet();
    ~TPlanet() override;

    uint8_t Get_Object_Type() const override { return Object_Type_Planet; }
    std::string Get_Name() const override { return Name; }
    // The name of the planet's stellar object type.
    std::string Get_Type_Text() const override;
    TAbilities_Base* Get_Active_Abilities() const override;
    std::unique_ptr<TSpace_Object> New_Instance() const override;
    void Assign(const TSpace_Object& Source, int32_t New_ID, int32_t Flag) override;
    // The planet record; Map_Only leaves the colony out. Player_Only writes
    // the name and the colony only.
    bool Save(TValue_Writer& Writer, bool Map_Only, bool Player_Only) const override;
    // Answers False (instead of raising) for a short or damaged record.
    bool Load(TValue_Reader& Reader, bool Player_Only) override;
    void After_Load() override { Update_Colony(); }
    void Set_Up_Planet_From_Map(uint16_t Type_Index, const std::string& New_Name,
                                const TThree_Values& New_Values, float New_Condition,
                                float New_Detail_Single, int32_t New_Detail_Integer,
                                uint16_t New_Detail_Word) override;

    // --- identity and colony ---
    uint16_t Get_Owner() const override;
    TPlanet_Owner* Get_Planet_Owner() const override { return Colony.get(); }
    bool Has_Owner_Object() const override { return Colony != nullptr; }
    bool Has_Planet_Owner() const override { return Colony != nullptr; }
    bool Is_Colonised() const override { return Has_Planet_Owner(); }
    bool Is_Uncolonised_Body() const override { return Colony == nullptr; }
    void Update_Colony() override;
    void Remove_Colony() override;
    void Set_Colony(const TPlanet_Owner& Source) override;
    void Set_Colony_Empire(uint16_t Empire) override;
    // Empire above 0 makes a colony when there is none; 0 removes it.
    void Transfer_To_Empire(uint16_t New_Empire) override;
    // The colony goes to New_Empire with its cargo; its orders and queue are
    // emptied. Announce_Mode 1 tells both empires.
    void Change_Colony_Owner(uint16_t New_Empire, uint8_t Announce_Mode) override;
    // Removes a colony with nothing but supplies and ordnance left.
    void Check_Colony_Empty() override;
    void Update_Abilities(uint8_t Kind, int32_t Amount) override;
    TOrders_List* Get_Orders() const override;
    TCargo_Item_List* Get_Cargo_List() const override;
    TConstruction_Queue* Get_Construction_Queue() const override;
    bool Get_Colony_Cargo() const override;
    bool Get_Colony_Queue() const override;
    bool Is_Colony_Updated() const override;
    bool Get_Colony_Flag() const override;
    void Set_Colony_Flag(uint8_t Flag) override;
    uint8_t Get_Sight_Level() const override;
    uint16_t Get_Sight_Range() const override;
    uint8_t Get_Concealment_Level() const override;
    bool Can_Conceal() const override;
    bool Is_Concealed() const override;
    void Start_Concealment() override;
    void Stop_Concealment() override;
    bool Has_Colony_Ability_156() const override;
    int32_t Get_Colony_Ability_156_Flag() const override { return Has_Colony_Ability_156(); }
    void Get_Resource_Rates(uint8_t Mode, TFive_Doubles& Rates) override;
    void Get_Production(TResource_Amounts& Amounts) override;
    void Get_Cargo_Costs(TResource_Amounts& Costs) override;
    int32_t Get_Reserve() const override;
    void Set_Reserve(int32_t Value) override;
    int32_t Get_Reserve_Max() const override;
    float Get_Ability_148_Value() const override;
    int32_t Get_Ability_145_Index() const override;
    int32_t Get_Ability_63_Value() const override;
    int32_t Get_Colony_Value_A(uint16_t Empire) const override;
    bool Has_Ability_138() const override;
    int32_t Get_Colony_Value_B() const override;
    float Get_Colony_Single(uint8_t Kind) const override;
    bool Is_Owner_Kind_1(uint8_t Kind) const override;
    TVehicle_Design* Get_Owner_Design(bool Second) const override;
    std::string Get_Owner_Design_Name() const override;
    uint16_t Get_Treaty_Owner(uint16_t Empire) const override;
    TColor Get_Display_Colour() const override;

    // --- damage ---
    bool Apply_Damage(int32_t Attacker_ID, uint16_t Damage_Type, bool Update, bool Remove_Destroyed,
                      bool No_Report, bool Pass_A, bool Pass_B, int32_t Pass_Value,
                      const std::string& Text, float Amount) override;
    // Context's system and sector are the planet's.
    bool Apply_Damage_2(int32_t Item_ID, const TCargo_Damage_Context& Context, float Amount,
                        bool Update) override;

    // --- cargo, supplies and ordnance ---
    int32_t Get_Cargo_Space_Used() const override;
    int32_t Get_Cargo_Damage_Total() const override;
    float Get_Cargo_Value_By_Kind(uint8_t Kind) const override;
    std::string Get_Cargo_Value_Text_1() const override { return Cargo_Value_Text(3); }
    std::string Get_Cargo_Value_Text_2() const override { return Cargo_Value_Text(2); }
    std::string Get_Cargo_Value_Text_3() const override { return Cargo_Value_Text(1); }
    std::string Get_Population_Text() const override;
    std::string Get_Cargo_Summary_1() const override;
    std::string Get_Cargo_Summary_2() const override;
    int32_t Get_Population() const override;
    bool Has_Non_Native_Population() const override;
    int32_t Count_Cargo_Units() const override;
    TVehicle_Design_Component* Get_Cargo_Unit(int32_t K) const override;
    float Get_Supplies() const override;
    float Get_Ordnance() const override;
    float Get_Supplies_Stored() const override { return Get_Supplies(); }
    float Get_Ordnance_Stored() const override { return Get_Ordnance(); }
    float Get_Supply_Generation() const override;
    float Get_Ordnance_Generation() const override;
    void Reset_Supplies(bool Update) override;
    void Reset_Ordnance(bool Update) override;
    void Generate_Supplies(bool Update) override;
    void Generate_Ordnance(bool Update) override;
    void Add_Supplies(bool Update, float Amount) override;
    void Add_Ordnance(bool Update, float Amount) override;

    // --- descriptions ---
    void Describe_Orders(TString_List& Lines) override;
    void Describe_Cargo(TString_List& Lines) override;
    void Describe_Population(TString_List& Lines) override;
    void Describe_Population_2(TString_List& Lines) override;
    void Describe_Cargo_2(TString_List& Lines) override;
    void Describe_Colony(TString_List& Lines) override;
    void Describe_Abilities(TString_List& Lines) override;
    void Describe_Races(TString_List& Lines) override;
    void Describe_Races_2(TString_List& Lines) override;
    // Clears Lines: the colony's unrest, then the planet's own abilities.
    void Describe_Values(TString_List& Lines) override;

    // --- turns ---
    void Apply_Status_Losses() override;
    void Process_Turn_Condition() override;
    void Process_Turn_Values(bool Announce) override;
    void Clear_Player_Flag() override { Player_Flag = false; }
    void Set_Name(const std::string& New_Name) override { Name = New_Name; }
    std::string Get_Colonised_Text() const override;
    std::string Get_Colonised_Text_2() const override { return Get_Colonised_Text(); }

    // --- the stellar type and its planet details ---
    void Set_Stellar_Type(uint16_t Index) override { Stellar_Type = Index; }
    bool Is_Not_Asteroid_Kind() const override;
    bool Is_Asteroid_Or_Storm_Type() const override { return !Is_Not_Asteroid_Kind(); }
    bool Is_Planet_Flag_A() const override { return true; }
    bool Is_Planet_Flag_B() const override { return true; }
    bool Is_Planet_Flag_C() const override { return true; }
    bool Is_Planet_Flag_D() const override { return true; }
    bool Is_Planet_Flag_E() const override { return true; }
    bool Is_Asteroid_Storm_Or_Planet() const override { return true; }
    bool Is_Concealable() const override { return true; }
    uint8_t Get_Atmosphere() const override;
    uint8_t Get_Physical_Type() const override;
    uint8_t Get_Planet_Size() const override;
    uint8_t Get_Atmosphere_Index() const override { return Get_Atmosphere(); }
    uint8_t Get_Body_Class() const override { return 3; }
    // Size byte of the planet-size record; 0 outside the table.
    int32_t Get_Size() const override;
    std::string Get_Planet_Text_1() const override;
    std::string Get_Planet_Text_2() const override;
    std::string Get_Atmosphere_Name() const override;
    std::string Get_Physical_Type_Name() const override;
    std::string Get_Planet_Size_Name() const override;
    std::string Get_Planet_Size_Text() const override;
    std::string Get_Planet_Size_Text_2() const override { return Get_Planet_Size_Text(); }
    std::string Get_Type_Description() const override;
    int32_t Get_Ability_150_Level() const override { return Owner_Ability_150_Max(); }

    // --- capacities from the planet size, raised by the owner's abilities ---
    // Kind 0 all cargo (2 + 3), 1 population, 2 facilities, 3 units,
    // 4 supplies, 5 ordnance; 0 for another kind or without a planet size.
    float Get_Cargo_Capacity(uint8_t Kind) const override;
    float Get_Free_Cargo_Capacity(uint8_t Kind) const override;
    float Get_Supply_Capacity() const override { return Get_Cargo_Capacity(4); }
    float Get_Ordnance_Capacity() const override { return Get_Cargo_Capacity(5); }
    int32_t Get_Max_Population() const override;
    int32_t Get_Ability_15_Value() const override;
    int32_t Get_Ability_14_Value() const override;
    int32_t Get_Ability_12_Value() const override;
    // Sizes the three arrays to the unit type count + 1; a colony may launch
    // every type. Answers the unit type count.
    int32_t Get_Unit_Type_Limits(std::vector<bool>& Can_Launch,
                                 std::vector<int32_t>& Time_Per_Launch,
                                 std::vector<int32_t>& Units_Per_Group, int32_t Value) override;

    // --- values ---
    // The values are percentages unless the game set-up counts them as
    // amounts; without a game set-up (the map compiler) they are percentages.
    // Value K (1..3); another K raises ERange_Error.
    int32_t Get_Value(int32_t K) const override;
    // Stores value K within the limits of the game's value mode; a negative
    // value stores 0. Without game settings there are no limits to apply.
    void Set_Value(int32_t K, int32_t Value, bool Announce) override;
    double Get_Value_Total() const override;
    std::string Get_Value_Text(int32_t K) const override;
    void Scale_Values(int32_t Percent, bool Announce) override;
    void Add_To_Values(bool Announce, double Amount) override;

    // --- condition ---
    float Get_Condition() const override { return Condition; }
    // Stores the condition, 0 for a negative one and at most 1.5.
    void Set_Condition(bool Announce, float New_Condition) override;
    void Change_Condition(bool Announce, double Delta) override;
    void Scale_Condition(int32_t Percent, bool Announce) override;
    std::string Get_Condition_Text(bool Short) const override;
    int32_t Get_Condition_Modifier_A() const override;
    int32_t Get_Condition_Modifier_B() const override;
    // Needs the game settings; 0.0 without them.
    float Get_Condition_Setting() const override;

    // --- details ---
    std::string Get_Detail_Word_Text() const override;
    std::string Get_Detail_Single_Text() const override;
    std::string Get_Detail_Integer_Text() const override;
    uint16_t Get_Detail_Word() const override { return Detail_Word; }
    float Get_Detail_Single() const override { return Detail_Single; }
    int32_t Get_Detail_Integer() const override { return Detail_Integer; }

    // The owner that empire Key last saw here (0 = none remembered).
    void Set_Remembered_Value(uint16_t Key, uint16_t Value);
    uint16_t Get_Remembered_Value(uint16_t Key) const;

    TAbilities_Inherent& Get_Own_Abilities() const { return *Own_Abilities; }

protected:
    int32_t Get_Sort_Size() const override { return Get_Planet_Size(); }

private:
    std::string Name;
    TThree_Values Values{};
    float Condition = 1.0f;
    float Detail_Single = 0;
    int32_t Detail_Integer = 0;
    uint16_t Detail_Word = 0;
    std::unique_ptr<TPlanet_Owner> Colony;
    std::unique_ptr<TAbilities_Inherent> Own_Abilities;
    // The word map: both lists exist, or neither.
    std::unique_ptr<TWordList> Remembered_Keys;
    std::unique_ptr<TWordList> Remembered_Values;

    int Condition_Band() const;
    // The galaxy ability query pointed at this planet for its owner; nil
    // without a system list.
    TGalaxy_Abilities* Owner_Query() const;
    bool Raw_Mode() const;
    // An entry in the colony owner's event log (when the owner still takes
    // part) with log message Message, the planet's name in its title and
    // text, and Code.
    void Add_Owner_Event(int Message, uint8_t Code) const;
    // The same entry with further placeholders of group 270 replaced in the
    // text.
    void Add_Owner_Event(int Message, uint8_t Code,
                         const std::vector<std::pair<int, std::string>>& Text_Values) const;
    // The owner's event of a change of colony owner.
    void Add_Change_Of_Owner_Event(TEmpire& To, int Message, uint8_t Code,
                                   const TEmpire* Other, uint16_t Other_Number) const;
    std::string Cargo_Value_Text(uint8_t Kind) const;
};

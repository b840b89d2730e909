#pragma once
// The galaxy's one ability query object (owned by the system list, owner
// kind 37). Callers point it at a source with Set_Source and then ask a query
// function or a getter: it combines the source's own abilities with the
// results that the source's system and the whole galaxy have stored, judged
// by scope for the source's empire and location.
//
// Nested queries re-point this one object; each gathering works on a copy of
// the source taken when it starts, and the source fields are put back when a
// getter ends, so an outer query goes on with its own source.

#include "rules/abilities/Abilities_Base.h"
#include "rules/abilities/Abilities_Stored_Index.h"

#include <array>
#include <cstdint>
#include <variant>

class TPlanet_Owner;
class TSpace_Object;
class TSystem;

class TGalaxy_Abilities : public TAbilities_Base {
public:
    TGalaxy_Abilities(const void* Owner, uint8_t Owner_Kind = Owner_Kind_Galaxy);

    // The source: kind 14 a star system, 17..19 a space object (its active
    // holder answers), 20 a colony (its own holder),
    // and a holder asked directly for the kinds that keep one (12 a design's,
    // 37 the galaxy, 1..3, 5, 6, 8..11, 15, 16, 21..24, 40). Any other kind,
    // or a source whose class does not fit the kind, adds no own results.
    void Set_Source(uint16_t Empire, int32_t System, int32_t Location, uint8_t Source_Kind,
                    const TSystem* Source);
    void Set_Source(uint16_t Empire, int32_t System, int32_t Location, uint8_t Source_Kind,
                    const TSpace_Object* Source);
    void Set_Source(uint16_t Empire, int32_t System, int32_t Location, uint8_t Source_Kind,
                    const TPlanet_Owner* Source);
    void Set_Source(uint16_t Empire, int32_t System, int32_t Location, uint8_t Source_Kind,
                    TAbilities_Base* Source);
    // No source: only stored results are gathered.
    void Set_Source(uint16_t Empire, int32_t System, int32_t Location);

    uint16_t Get_Empire() const { return Empire; }
    int32_t Get_System() const { return System; }
    int32_t Get_Location() const { return Location; }
    uint8_t Get_Source_Kind() const { return Source_Kind; }

    void Gather_Own_Abilities(TAbility_Query_Record& Query) override;
    void Gather_Abilities(TAbility_Query_Record& Query) override;

    // Descriptions (filled) and scopes of the combined results; Own_Only asks
    // only the source's holder, with every scope. Returns the number added.
    int32_t Get_Ability_Descriptions(TString_List& Strings, TbyteList& Scopes, int32_t Level,
                                     bool Own_Only);

    // Getters for one type each (value 1 unless the name says otherwise).
    // "Truncated" results drop the fraction; a value that does not fit (or NaN)
    // raises ERange_Error.
    int32_t Get_Ability_145_Total_2(uint16_t Empire, int32_t Level);
    uint16_t Get_Ability_145_Min(uint16_t Empire, int32_t Level);
    float Get_Ability_148_Total_2(uint16_t Empire, int32_t Level);
    float Get_Ability_18_Total(uint16_t Empire, int32_t Level);
    float Get_Ability_174_Total(uint16_t Empire, int32_t Level);
    float Get_Ability_81_Total(uint16_t Empire, int32_t Level);
    float Get_Ability_172_Total(uint16_t Empire, int32_t Level);
    float Get_Ability_79_Total(uint16_t Empire, int32_t Level);
    float Get_Ability_91_Total(uint16_t Empire, int32_t Level);
    float Get_Ability_213_Total(uint16_t Empire, int32_t Level);
    float Get_Ability_64_Total(uint16_t Empire, int32_t Level);
    float Get_Ability_214_Total(uint16_t Empire, int32_t Level);
    float Get_Ability_65_Total(uint16_t Empire, int32_t Level);
    float Get_Ability_157_Total(uint16_t Empire, int32_t Level);
    int32_t Get_Ability_90_Total(uint16_t Empire, int32_t Level);
    int32_t Get_Ability_167_Total(uint16_t Empire, int32_t Level);
    int32_t Get_Ability_168_Total(uint16_t Empire, int32_t Level);
    int32_t Get_Ability_228_Total(uint16_t Empire, int32_t Level);
    int32_t Get_Ability_229_Total(uint16_t Empire, int32_t Level);
    int32_t Get_Ability_146_Total(uint16_t Empire, int32_t Level);
    int32_t Get_Ability_173_Max(uint16_t Empire, int32_t Level);
    int32_t Get_Ability_80_Max(uint16_t Empire, int32_t Level);
    int32_t Get_Ability_63_Max(uint16_t Empire, int32_t Level);
    int32_t Get_Ability_101_Max(uint16_t Empire, int32_t Level);
    int32_t Get_Ability_150_Max(uint16_t Empire, int32_t Level);
    int32_t Get_Ability_98_Max(uint16_t Empire, int32_t Level);
    int32_t Get_Ability_9_Max(uint16_t Empire, int32_t Unused, int32_t Level);
    int32_t Get_Ability_142_Max(uint16_t Empire, int32_t Unused, int32_t Level);
    int32_t Get_Ability_143_Max(uint16_t Empire, int32_t Unused, int32_t Level);
    int32_t Get_Ability_83_Max_Tenths(uint16_t Empire, int32_t Level);
    int32_t Get_Ability_15_Total_By_Key(uint16_t Empire, int32_t Level);
    int32_t Get_Ability_14_Total_By_Key(uint16_t Empire, int32_t Level);
    int32_t Get_Ability_12_Total_By_Key(uint16_t Empire, int32_t Level);
    bool Has_Ability_63(uint16_t Empire);
    bool Has_Ability_138(uint16_t Empire);
    bool Has_Ability_156(uint16_t Empire);
    void Get_Ability_Group_128(uint16_t Empire, int32_t Level, std::array<double, 5>& Totals);
    void Get_Ability_Group_68(uint16_t Empire, int32_t Level, std::array<double, 5>& Totals);
    void Get_Ability_Group_151(uint16_t Empire, int32_t Level, std::array<double, 5>& Totals);
    void Get_Ability_Group_131(uint16_t Empire, int32_t Level, std::array<int32_t, 5>& Totals);
    // Type 104, 105 or 106 for Resource 1, 2, 3; 0.0 without gathering otherwise.
    float Get_Ability_104_To_106_Total(uint16_t Empire, uint8_t Resource, int32_t Level);
    void Get_Ability_156_Per_Resource(uint16_t Empire, int32_t Level, std::array<int32_t, 3>& Totals);

private:
    using TSource = std::variant<std::monostate, const TSystem*, const TSpace_Object*,
                                 const TPlanet_Owner*, TAbilities_Base*>;
    struct TSource_State {
        uint16_t Empire = 0;
        int32_t System = 0;
        int32_t Location = 0;
        uint8_t Source_Kind = 0;
        TSource Source;
    };
    void Set(uint16_t Empire, int32_t System, int32_t Location, uint8_t Source_Kind, TSource Source);
    // The holder that answers for Source_Kind and Source; nullptr when none.
    TAbilities_Base* Source_Holder(const TSource_State& State) const;
    friend class TGalaxy_Source_Keeper;
    // Steps 2 to 5 of a gathering for a caller that looks at one type only,
    // read from the indexes of the stored lists. Answers False, having added
    // nothing, when the shortcut could differ from the full gathering for
    // that type; the caller then gathers in full.
    bool Gather_Stored_Of_Type(const TSource_State& State, const TAbilities_Result_List_Rec* Stored,
                               const TAbilities_Result_List_Rec& Galaxy, uint16_t Type);

    TStored_Results_Index System_Index;
    TGalaxy_Results_Fold Galaxy_Fold;

    uint16_t Empire = 0;
    int32_t System = 0;
    int32_t Location = 0;
    uint8_t Source_Kind = 0;
    TSource Source;
};

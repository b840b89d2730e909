#pragma once
// What the five stellar kinds (star, asteroid field, storm, warp point,
// planet) share: the index of their stellar object type and the answers read
// from that type's record. Every reading answers its neutral value (0, 0.0 or
// the empty text) when the record is missing.

#include "galaxy/objects/SpaceObject_Base.h"

class TStellar_Object_Type;

class TStellar_Space_Object : public TSpace_Object {
public:
    uint16_t Get_Stellar_Type() const override { return Stellar_Type; }
    TAbilities_Base* Get_Active_Abilities() const override;
    bool Is_Stellar_Body() const override { return true; }
    bool Is_Concealable() const override { return false; }
    // The type's display value times 4.0.
    float Get_Display_Size() const override;
    uint16_t Get_Type_Word() const override;
    std::string Get_Type_Text() const override;
    // The type's kind byte times 1000 plus the kind's own size.
    float Get_Sort_Key() const override;
    std::string Get_Picture_Name(uint8_t Mode) const override;
    std::string Get_Picture_Name_2(uint8_t Mode) const override;

protected:
    uint16_t Stellar_Type = 0;

    const TStellar_Object_Type* Type_Record() const;
    // The size that the sort key adds to the kind byte.
    virtual int32_t Get_Sort_Size() const = 0;
    // Largest ability type 150 value for the owner at this object; 0 without
    // a system list.
    int32_t Owner_Ability_150_Max() const;
};

// The level texts of asteroid fields and storms by ability level.
std::string Get_Ability_Level_Text(int32_t Level);

// A resource value as shown to the player: in raw mode in thousands (Unit_1)
// or millions (Unit_2), rounded up; otherwise the value followed by "%".
std::string Format_Resource_Value(int32_t Value, bool Raw_Mode, const std::string& Unit_1,
                                  const std::string& Unit_2);

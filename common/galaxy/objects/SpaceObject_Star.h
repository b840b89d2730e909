/*
 * Declares the star kind of stellar object, which overrides the base's virtual readings so that
 * callers holding a TSpace_Object get star answers. Only the name is stored here; the type index
 * lives in TStellar_Space_Object.
 */
#pragma once
// A star: its stellar type and its name; size and attributes come from the
// type's star details.

#include "galaxy/objects/SpaceObject_Stellar.h"

class TStar : public TStellar_Space_Object {
public:
    uint8_t Get_Object_Type() const override { return Object_Type_Star; }
    std::string Get_Name() const override { return Name; }
    std::unique_ptr<TSpace_Object> New_Instance() const override;
    void Assign(const TSpace_Object& Source, int32_t New_ID, int32_t Flag) override;
    bool Save(TValue_Writer& Writer, bool Map_Only, bool Player_Only) const override;
    bool Load(TValue_Reader& Reader, bool Player_Only) override;
    void Set_Up_Star_From_Map(uint16_t Type_Index, const std::string& New_Name) override;

    uint8_t Get_Star_Size() const override;
    uint8_t Get_Star_Attribute_1() const override;
    uint8_t Get_Star_Attribute_2() const override;
    uint8_t Get_Star_Attribute_3() const override;
    std::string Get_Star_Size_Name() const override;
    std::string Get_Star_Attribute_1_Name() const override;
    std::string Get_Star_Attribute_2_Name() const override;
    std::string Get_Star_Attribute_3_Name() const override;
    std::string Get_Star_Kind_Text() const override;

protected:
    // Stars sort within their kind by star size, so the shared sort key becomes the kind times
    // 1000 plus this size.
    int32_t Get_Sort_Size() const override { return Get_Star_Size(); }

private:
    // Filled from the map or by Assign, and saved right after the stellar type.
    std::string Name;
};

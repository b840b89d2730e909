#pragma once
// A storm: only its stellar type. It has no name of its own.

#include "galaxy/objects/SpaceObject_Stellar.h"

class TStorm : public TStellar_Space_Object {
public:
    uint8_t Get_Object_Type() const override { return Object_Type_Storm; }
    std::string Get_Name() const override;
    std::unique_ptr<TSpace_Object> New_Instance() const override;
    void Assign(const TSpace_Object& Source, int32_t New_ID, int32_t Flag) override;
    bool Save(TValue_Writer& Writer, bool Map_Only, bool Player_Only) const override;
    bool Load(TValue_Reader& Reader, bool Player_Only) override;
    // Keeps the type; a storm drops the name.
    void Set_Up_Storm_From_Map(uint16_t Type_Index, const std::string& Name) override;

    uint8_t Get_Storm_Size() const override;
    std::string Get_Storm_Size_Name() const override;
    bool Is_Asteroid_Storm_Or_Planet() const override { return true; }
    bool Is_Asteroid_Or_Storm_Type() const override { return true; }
    int32_t Get_Ability_150_Level() const override { return Owner_Ability_150_Max(); }
    std::string Get_Storm_Level_Text() const override;
    // A storm is seen wherever the empire's sight reaches its sector at all.
    uint8_t Get_Visibility_Level(uint16_t Empire) const override;

protected:
    int32_t Get_Sort_Size() const override { return Get_Storm_Size(); }
};

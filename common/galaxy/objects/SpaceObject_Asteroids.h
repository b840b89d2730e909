#pragma once
// An asteroid field: its stellar type, name and three resource values.

#include "galaxy/objects/SpaceObject_Stellar.h"

class TAsteroids : public TStellar_Space_Object {
public:
    uint8_t Get_Object_Type() const override { return Object_Type_Asteroids; }
    std::string Get_Name() const override { return Name; }
    std::unique_ptr<TSpace_Object> New_Instance() const override;
    void Assign(const TSpace_Object& Source, int32_t New_ID, int32_t Flag) override;
    bool Save(TValue_Writer& Writer, bool Map_Only, bool Player_Only) const override;
    bool Load(TValue_Reader& Reader, bool Player_Only) override;
    void Set_Up_Asteroids_From_Map(uint16_t Type_Index, const std::string& New_Name,
                                   const TThree_Values& New_Values) override;
    void Set_Stellar_Type(uint16_t Index) override { Stellar_Type = Index; }

    // Value K (1..3); another K raises ERange_Error.
    int32_t Get_Value(int32_t K) const override;
    int32_t Get_Size() const override;
    std::string Get_Asteroid_Size_Name() const override;
    std::string Get_Asteroid_Details_Text() const override;
    bool Is_Uncolonised_Body() const override { return true; }
    bool Is_Asteroid_Storm_Or_Planet() const override { return true; }
    bool Is_Asteroid_Or_Storm_Type() const override { return true; }
    uint8_t Get_Sight_Level() const override { return 0; }
    uint8_t Get_Concealment_Level() const override { return 1; }
    int32_t Get_Ability_150_Level() const override { return Owner_Ability_150_Max(); }
    std::string Get_Asteroid_Level_Text() const override;
    // Value K as shown: in thousands or millions when the game counts values
    // as amounts; as a percentage otherwise, also when no game is set up.
    std::string Get_Asteroid_Value_Text(int32_t K) const override;

protected:
    int32_t Get_Sort_Size() const override { return Get_Size(); }

private:
    std::string Name;
    TThree_Values Values{};
};

#pragma once
// The galaxy model's answers to the questions formula built-ins ask about
// empires, systems and space objects, on top of the answers of the rules
// tables and the ability holders, so that the one installed world answers
// them all.

#include "rules/formula/Rules_Formula_World.h"

class TGalaxy_Formula_World : public TRules_Formula_World {
public:
    int32_t Empire_Record_Count() const override;
    // Records that exist and still take part.
    int32_t Active_Empire_Count() const override;
    bool Empire_Is_Human(int32_t Empire) const override;
    // Research of the slot-21 empire.
    int32_t Tech_Area_Level(const TFormula_Object_Pointers& Slots,
                            const std::string& Name) const override;
    bool Research_Has_Id(const TFormula_Object_Pointers& Slots, int32_t Id) const override;
    std::optional<double> Empire_Real_Value(int32_t Number) const override;
    std::optional<int32_t> Empire_Research_Levels(int32_t Number) const override;
    // Over the empires with their second state flag clear.
    std::optional<int32_t> Lowest_Peace_Counter() const override;
    int32_t System_Count() const override;
    int32_t Systems_With_Colony_Of(int32_t Empire) const override;
    // Colonised objects of Empire, or (Others) of any other owner.
    int32_t Count_Colonies(int32_t Empire, bool Others) const override;
    // Facilities of the slot-19 object's cargo or queue, or of the slot-14
    // system's objects of the slot-21 empire; by ability type only for a
    // type that Text names.
    int32_t Count_Facilities(const TFormula_Object_Pointers& Slots, TFormula_Facility_Place Place,
                             bool By_Ability, const std::string& Text) const override;
    // Asks the space object in slot 19.
    bool Has_Non_Native_Population(const TFormula_Object_Pointers& Slots) const override;
};

// Installs a TGalaxy_Formula_World as the program's one world.
void Install_Galaxy_Formula_World();

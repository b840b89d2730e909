#pragma once
// The components of a vehicle design, numbered from 1, and the questions
// formulas ask about them.

#include "rules/designs/VehicleDesignComponentObj.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TVehicle_Design_Component_List {
public:
    int32_t Count() const { return static_cast<int32_t>(Items.size()); }
    // Component I; nullptr outside 1..Count.
    TVehicle_Design_Component* Get_Item(int32_t I) const;
    // Appends Component; returns its number.
    int32_t Add(std::unique_ptr<TVehicle_Design_Component> Component);

    // Some component's type answers to Name among its further names.
    bool Has_Component_Named(const std::string& Name) const;
    // The summed quantity of the components whose type has the ability, for
    // the component's empire: with Text not empty, value 1's text equals
    // Text; else with Value below 1, the type alone; else value 1 equals
    // Value. The sum raises EInt_Overflow past 32 bits.
    int32_t Sum_Quantity_With_Ability(uint16_t Ability_Type, const std::string& Text,
                                      int32_t Value) const;
    // Components whose type's Name equals Name ignoring case.
    int32_t Count_Components_Named(const std::string& Name) const;

private:
    std::vector<std::unique_ptr<TVehicle_Design_Component>> Items;
};

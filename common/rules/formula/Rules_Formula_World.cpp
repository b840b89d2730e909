/*
 * Answers the rules-table questions of the formula world from the loaded rules. Each method
 * fetches its object from the evaluation's slots and returns the zero value or nullopt when the
 * object is absent; otherwise it hands the question to the size, race, requirement set, design or
 * empire it found. Designs come through Design_In, which reads slot 12 as an ability holder and
 * narrows it to a vehicle design, so any other holder there answers as no design.
 */
#include "rules/formula/Rules_Formula_World.h"

#include "core/errors/Checked_Math.h"
#include "rules/abilities/Abilities_Base.h"
#include "rules/abilities/Abilities_Const.h"
#include "rules/designs/Datafile_VehicleSize.h"
#include "rules/designs/VehicleDesigns.h"
#include "rules/galaxy_view/Rules_Empire.h"
#include "rules/game/Datafile_Requirements.h"
#include "rules/game/Datafile_TechArea.h"
#include "rules/game/Race.h"

namespace {
// dynamic_cast yields null when the slot-12 holder is not a TVehicle_Design, and every design
// question then answers as without a design.
const TVehicle_Design* Design_In(const TFormula_Object_Pointers& Objects) {
    return dynamic_cast<const TVehicle_Design*>(
        Objects.Get<TAbility_Holder_Object>(Owner_Kind_Vehicle_Design));
}
} // namespace

int32_t TRules_Formula_World::Vehicle_Size_Value(const TFormula_Object_Pointers& Objects) const {
    const auto* size = Objects.Get<TVehicle_Size>(Owner_Kind_Vehicle_Size);
    if (!size) return 0;
    // The first argument 0 is the no-empire case; the slot's parameter is narrowed to 16 bits with
    // Range_Cast before it reaches the size's formula.
    return size->Evaluate_Formula(0, Range_Cast<uint16_t>(Objects.Param(Owner_Kind_Vehicle_Size)));
}

bool TRules_Formula_World::Race_Has_Trait(const TFormula_Object_Pointers& Objects,
                                          const std::string& Name) const {
    const auto* race = Objects.Get<TRace>(Owner_Kind_Race);
    // Any trait level other than 0 counts as having the trait, not only positive ones.
    return race && race->Get_Trait_Level(Name) != 0;
}

bool TRules_Formula_World::Requirement_Met(const TFormula_Object_Pointers& Objects,
                                           int32_t Number) const {
    const auto* set = Objects.Requirement_Object.Get<TRequirements>();
    // Empire 0 and a null race: the requirement is judged without an empire, at the level stored
    // with the pair.
    return set && set->Evaluate_Specific_Requirement(0, nullptr, Objects.Requirement_Param, Number);
}

bool TRules_Formula_World::Design_Has_Component(const TFormula_Object_Pointers& Objects,
                                                const std::string& Name) const {
    const TVehicle_Design* design = Design_In(Objects);
    return design && design->Components.Has_Component_Named(Name);
}

std::optional<TFormula_World::TQuantity_Share> TRules_Formula_World::Design_Ability_Share(
    const TFormula_Object_Pointers& Objects, const std::string& Type_Name,
    const std::string& Object_Text) const {
    const uint16_t type = Get_Ability_Type_By_Name(Type_Name);
    std::string text = Object_Text;
    int32_t object = 0;
    bool not_found = false;
    int32_t index = 0;
    // a text that names an object of the type is asked for by the object's number
    if (!text.empty() && Resolve_Ability_Object_Name(type, 1, text, not_found, index)) {
        object = index;
        text.clear();
    }
    const TVehicle_Design* design = Design_In(Objects);
    // The name lookup above runs even when no design is present. A type name that finds no ability
    // type (0) gives nullopt, the same as a missing design.
    if (!design || type == 0) return std::nullopt;
    // Both figures are passed as doubles so the built-in can divide them; for example, a quantity
    // of 30 in a design totalling 120 becomes 25 percent.
    return TQuantity_Share{
        static_cast<double>(design->Components.Sum_Quantity_With_Ability(type, text, object)),
        static_cast<double>(design->Total_Quantity)};
}

int32_t TRules_Formula_World::Design_Components_Named(const TFormula_Object_Pointers& Objects,
                                                      const std::string& Name) const {
    const TVehicle_Design* design = Design_In(Objects);
    return design ? design->Components.Count_Components_Named(Name) : 0;
}

int32_t TRules_Formula_World::Total_Tech_Area_Levels() const { return Get_Total_Tech_Area_Levels(); }

std::optional<std::string> TRules_Formula_World::Native_Physical_Type_Name(
    const TFormula_Object_Pointers& Objects) const {
    const auto* empire = Objects.Get<TRules_Empire>(Owner_Kind_Empire);
    // An empire without a race answers nullopt, the same as no empire in slot 21.
    const TRace* race = empire ? empire->Get_Race() : nullptr;
    if (!race) return std::nullopt;
    return race->Get_Native_Physical_Type_Name();
}

/*
 * Answers the formula world's ability questions by taking an object out of a formula slot as a
 * TAbility_Holder_Object and asking that object's ability holder. Holder_In turns a slot into a
 * holder, and Design_Empire reads the empire of the vehicle design slot. Each built-in gives a
 * neutral answer (nullopt, false or 0) when its slot holds no object.
 */
#include "rules/abilities/Abilities_Formula_World.h"

#include "rules/abilities/Abilities_Base.h"
#include "rules/abilities/Abilities_Const.h"
#include "rules/galaxy_view/Rules_Empire.h"

namespace {
// Gives nullptr both when the slot holds no holder object and when the object it holds has no
// holder.
TAbilities_Base* Holder_In(const TFormula_Object_Pointers& Objects, int Slot) {
    const auto* object = Objects.Get<TAbility_Holder_Object>(Slot);
    return object ? object->Get_Ability_Holder() : nullptr;
}

// Gives empire 0 when the design slot is empty, so the design totals below are then asked for
// empire 0.
uint16_t Design_Empire(const TFormula_Object_Pointers& Objects) {
    const auto* design = Objects.Get<TAbility_Holder_Object>(Owner_Kind_Vehicle_Design);
    return design ? design->Get_Ability_Empire() : 0;
}
} // namespace

std::optional<int32_t> TAbilities_Formula_World::Level_Object_Level(
    const TFormula_Object_Pointers& Objects) const {
    const auto* object = Objects.Get<TAbility_Holder_Object>(Owner_Kind_Level_Object);
    if (!object) return std::nullopt;
    return object->Get_Level_Number();
}

bool TAbilities_Formula_World::Holder_Has_Ability(const TFormula_Object_Pointers& Objects, int Slot,
                                                  const std::string& Name) const {
    TAbilities_Base* holder = Holder_In(Objects, Slot);
    if (!holder) return false;
    const auto* empire = Objects.Get<TRules_Empire>(Owner_Kind_Empire);
    // The empire's number comes from the empire slot, or is 0 when that slot is empty. An unknown
    // name gives type 0, which is passed to the holder as it stands.
    return holder->Has_Ability_Type(empire ? empire->Get_Empire_Number() : 0, Get_Ability_Type_By_Name(Name));
}

double TAbilities_Formula_World::Design_Ability_Total(const TFormula_Object_Pointers& Objects,
                                                      const std::string& Name, int32_t Which) const {
    TAbilities_Base* holder = Holder_In(Objects, Owner_Kind_Vehicle_Design);
    const uint16_t type = Get_Ability_Type_By_Name(Name);
    // An empty design slot or an unknown type name gives 0 without asking the holder.
    if (!holder || type == 0) return 0.0;
    return holder->Total_Ability_Value_Single(Design_Empire(Objects), type, Which, 0);
}

int32_t TAbilities_Formula_World::Design_Ability_Count(const TFormula_Object_Pointers& Objects,
                                                       const std::string& Name) const {
    TAbilities_Base* holder = Holder_In(Objects, Owner_Kind_Vehicle_Design);
    const uint16_t type = Get_Ability_Type_By_Name(Name);
    // The count answers 0 under the same two conditions as the total above.
    if (!holder || type == 0) return 0;
    return holder->Count_Ability_Type(Design_Empire(Objects), type);
}

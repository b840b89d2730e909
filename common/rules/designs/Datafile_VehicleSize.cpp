/*
 * Evaluates a size's value formula for an empire and level.
 */
#include "rules/designs/Datafile_VehicleSize.h"

#include "core/errors/Checked_Math.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "rules/formula/Datafile_Formula_Line.h"
#include "rules/formula/Datafile_Formula_List.h"

TRule_Table<TVehicle_Size> Vehicle_Sizes;

TVehicle_Size::TVehicle_Size()
    : Abilities(std::make_unique<TAbilities_Inherent>(this, Owner_Kind_Vehicle_Size)) {}

int32_t TVehicle_Size::Evaluate_Formula(uint16_t Empire, uint16_t Level) const {
    TFormula_Line* formula = Find_Formula(Value_Formula);
    if (!formula) return 0;
    // Slots are reset and the empire is set before this size goes into slot 11, and variables are
    // cleared before the level is set, so nothing of an earlier evaluation stays.
    TAbilities_Inherent::Set_Formula_Objects(*formula, Empire, Level);
    formula->Set_Object(Owner_Kind_Vehicle_Size, this, Level);
    formula->Clear_Variables();
    formula->Set_Variable(Main_Text(78, 34), Level);
    // Truncation drops the fraction: 2.9 gives 2.
    return Checked_Trunc<int32_t>(formula->Evaluate_As_Real());
}

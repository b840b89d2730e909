/*
 * Turns a cost record's three formulas into amounts for one empire and level. Each formula is
 * given the empire's objects, the owner and only the level variable before it is evaluated.
 */
#include "rules/game/Datafile_ResourceCost.h"

#include "core/errors/Checked_Math.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "rules/abilities/Abilities_Inherent.h"
#include "rules/formula/Datafile_Formula_Line.h"
#include "rules/formula/Datafile_Formula_List.h"

void TResource_Cost::Evaluate_Costs(uint16_t Empire, uint16_t Level, TResource_Amounts& Costs) const {
    for (size_t k = 1; k <= 3; ++k) {
        // Zeroed before the lookup, so a resource without a formula reads 0; element 0 is never
        // touched.
        Costs.Amount[k] = 0;
        TFormula_Line* formula = Find_Formula(Cost_Formulas[k]);
        if (!formula) continue;
        TAbilities_Inherent::Set_Formula_Objects(*formula, Empire, Level);
        if (Owner_Slot != 0) formula->Set_Object(Owner_Slot, Owner, 0);
        // Cleared before the level is set, so no variable from an earlier use of this formula line
        // takes part.
        formula->Clear_Variables();
        formula->Set_Variable(Main_Text(66, 4), Level);
        Costs.Amount[k] = Checked_Trunc<int32_t>(formula->Evaluate_As_Real());
    }
}

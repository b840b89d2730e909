/*
 * Defines the facility table and a facility's formula handling. The constructor ties the cost to
 * the facility in slot 3; value evaluation fills the slots, sets the level variable and truncates
 * the real result.
 */
#include "rules/game/Datafile_Facility.h"

#include "core/errors/Checked_Math.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "rules/formula/Datafile_Formula_Line.h"
#include "rules/formula/Datafile_Formula_List.h"

TRule_Table<TFacility> Facilities;

TFacility::TFacility() : Abilities(std::make_unique<TAbilities_Inherent>(this, Owner_Kind_Facility)) {
    // The cast selects the TAbility_Holder_Object base, the type under which slot 3 is stored and
    // read back.
    Cost.Owner = TFormula_Object_Ref(static_cast<const TAbility_Holder_Object*>(this));
    Cost.Owner_Slot = Owner_Kind_Facility;
}

int32_t TFacility::Evaluate_Value(uint16_t Empire, uint16_t Level) const {
    TFormula_Line* formula = Find_Formula(Value_Formula);
    if (!formula) return 0;
    Set_Formula_Objects(*formula, Empire, Level);
    // This drops variables left on the line by an earlier evaluation before the level variable is
    // set.
    formula->Clear_Variables();
    formula->Set_Variable(Main_Text(45, 14), Level);
    // The result is truncated toward zero, so 7.9 gives 7 and -2.5 gives -2.
    return Checked_Trunc<int32_t>(formula->Evaluate_As_Real());
}

void TFacility::Set_Formula_Objects(TFormula_Line& Formula, uint16_t Empire, uint16_t Level) const {
    TAbilities_Inherent::Set_Formula_Objects(Formula, Empire, Level);
    // This must come after the base call, which clears the slots, or slot 3 would be emptied
    // again.
    Formula.Set_Object<TAbility_Holder_Object>(Owner_Kind_Facility, this, Level);
}

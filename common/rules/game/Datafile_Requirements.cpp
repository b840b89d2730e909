/*
 * Evaluates a requirement set, where each requirement is a formula from the formula list. Before
 * it is evaluated as a Boolean, the formula gets the level variable, the set's extra variables and
 * the empire, race, owner and extra objects. Evaluate picks by mode how results combine (all, any,
 * a listed subset, never), collects the descriptions of failed requirements when asked, and frees
 * the extras afterwards. A stack of active requirement numbers keeps a requirement from
 * re-entering itself through nested formulas.
 */
#include "rules/game/Datafile_Requirements.h"

#include "core/errors/Debug_Log.h"
#include "core/game/Global.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "rules/abilities/Abilities_Base.h"
#include "rules/formula/Datafile_Formula_Line.h"
#include "rules/formula/Datafile_Formula_List.h"
#include "rules/galaxy_view/Rules_Empire.h"
#include "rules/galaxy_view/Rules_Galaxy.h"
#include "rules/game/Race.h"

#include <algorithm>

namespace {
constexpr int Group = 65;
constexpr int Formula_Debug_Module = 7;

TFormula_Line* Formula_Of(const TRequirement& Requirement) { return Find_Formula(Requirement.Formula); }

// Marks a requirement as being evaluated for as long as the guard lives.
class TActive_Requirement {
public:
    // The guard pushes on construction and pops on destruction, so K leaves Active even when the
    // evaluation raises.
    TActive_Requirement(std::vector<int32_t>& Active, int32_t K) : Active(Active) {
        Active.push_back(K);
    }
    ~TActive_Requirement() { Active.pop_back(); }
    TActive_Requirement(const TActive_Requirement&) = delete;
    TActive_Requirement& operator=(const TActive_Requirement&) = delete;

private:
    std::vector<int32_t>& Active;
};
} // namespace

void TRequirements::Add_Object_Pointer(uint8_t Slot, const TFormula_Object_Ref& Object,
                                       int32_t Parameter) {
    Extra_Objects.push_back({Slot, Object, Parameter});
}

void TRequirements::Free_Object_Pointers() {
    Extra_Objects.clear();
    Variable_Names.clear();
    Variable_Values.clear();
}

void TRequirements::Prepare_Formula(TFormula_Line& Formula, const TRules_Empire* Empire,
                                    const TRace* Race, int32_t Level) const {
    // The formula line is found by number and may still hold variables and objects from another
    // evaluation, so both are cleared first.
    Formula.Clear_Variables();
    Formula.Set_Variable(Main_Text(Group, 12), Level);
    // Names and values pair up by position, and the shorter list sets the count: 3 names with 2
    // values set only the first two.
    const size_t variables = std::min(Variable_Names.size(), Variable_Values.size());
    for (size_t i = 0; i < variables; ++i) Formula.Set_Variable(Variable_Names[i], Variable_Values[i]);

    Formula.Clear_Objects();
    if (Empire) {
        Formula.Set_Object(Owner_Kind_Empire, Empire, 0);
        // A race passed in wins; the empire's race only fills in for a null one. Without an
        // empire, no race is set at all.
        if (!Race) Race = Empire->Get_Race();
        if (Race) Formula.Set_Object(Owner_Kind_Race, Race, 0);
    }
    // slot 0 names no slot: a set without an owner slot (or an extra object
    // added without one) leaves the slots as they are
    if (Owner_Slot != 0) Formula.Set_Object(Owner_Slot, Owner_Object, Level);
    for (const TExtra_Object& extra : Extra_Objects)
        if (extra.Slot != 0) Formula.Set_Object(extra.Slot, extra.Object, extra.Parameter);
    // This makes the set at Level the requirement pair, which the requirement built-in reads back.
    Formula.Set_Requirement_Object(this, Level);
}

std::optional<bool> TRequirements::Evaluate_One(int32_t K, const TRules_Empire* Empire, const TRace* Race,
                                                int32_t Level, TString_List* Failures) const {
    const TRequirement& requirement = Items[static_cast<size_t>(K - 1)];
    TFormula_Line* formula = Formula_Of(requirement);
    // With no formula there is no answer and no failure description. Evaluate_All lets this pass,
    // and Evaluate_Any never counts it as true.
    if (!formula) return std::nullopt;
    bool holds = false;
    // a requirement that asks for itself, at any depth, would never end
    if (std::find(Active.begin(), Active.end(), K) == Active.end()) {
        TActive_Requirement active(Active, K);
        Prepare_Formula(*formula, Empire, Race, Level);
        holds = formula->Evaluate_As_Boolean();
    }
    if (!holds && Failures) Failures->push_back(requirement.Description);
    return holds;
}

bool TRequirements::Evaluate_All(const TRules_Empire* Empire, const TRace* Race, int32_t Level,
                                 TString_List* Failures) const {
    bool result = true;
    for (int32_t k = 1; k <= Count(); ++k) {
        // Only a definite false fails the set, and an empty set gives true. Without a Failures
        // list the first failure stops the loop; with one, every requirement runs so that all
        // descriptions are collected.
        if (Evaluate_One(k, Empire, Race, Level, Failures) != false) continue;
        result = false;
        if (!Failures) break;
    }
    return result;
}

bool TRequirements::Evaluate_Any(const TRules_Empire* Empire, const TRace* Race, int32_t Level,
                                 TString_List* Failures) const {
    // The first true returns at once; descriptions of earlier failures are still appended. An
    // empty set gives false.
    for (int32_t k = 1; k <= Count(); ++k)
        if (Evaluate_One(k, Empire, Race, Level, Failures) == true) return true;
    return false;
}

bool TRequirements::Evaluate_Listed(const std::vector<uint16_t>& List, const TRules_Empire* Empire,
                                    const TRace* Race, int32_t Level,
                                    TString_List* Failures) const {
    // A number of 0 or above Count fails without adding a description, but a missing formula does
    // not fail: list {2, 9} on a 3-item set fails on 9.
    if (List.empty()) return false;
    bool result = true;
    for (const uint16_t k : List) {
        const bool failed =
            k == 0 || k > Count() || Evaluate_One(k, Empire, Race, Level, Failures) == false;
        if (!failed) continue;
        result = false;
        if (!Failures) break;
    }
    return result;
}

bool TRequirements::Evaluate_Mode(uint8_t With_Mode, const std::vector<uint16_t>& List,
                                  const TRules_Empire* Empire, const TRace* Race, int32_t Level,
                                  TString_List* Failures) {
    // the extra objects and variables were added for this evaluation alone,
    // also when it raises
    struct TFree_Guard {
        TRequirements& Set;
        ~TFree_Guard() { Set.Free_Object_Pointers(); }
    } free_afterwards{*this};
    // Never gives false, and a mode outside the four named ones gives true; both still free the
    // extras through the guard.
    switch (With_Mode) {
    case Requirement_Mode_Never: return false;
    case Requirement_Mode_All: return Evaluate_All(Empire, Race, Level, Failures);
    case Requirement_Mode_Any: return Evaluate_Any(Empire, Race, Level, Failures);
    case Requirement_Mode_Listed: return Evaluate_Listed(List, Empire, Race, Level, Failures);
    default: return true;
    }
}

bool TRequirements::Evaluate(const TRules_Empire* Empire, const TRace* Race, int32_t Level,
                             TString_List* Failures) {
    // This uses the set's stored Mode and Index_List.
    return Evaluate_Mode(Mode, Index_List, Empire, Race, Level, Failures);
}

bool TRequirements::Evaluate_Specific_Requirement(uint16_t Empire, const TRace* Race, int32_t Level,
                                                  int32_t Index) const {
    // An index out of range or a requirement without a formula answers false before anything is
    // logged.
    if (Index < 1 || Index > Count() || !Formula_Of(Items[static_cast<size_t>(Index - 1)]))
        return false;
    if (Debug_Flags[6])
        Write_Debug_Log(Formula_Debug_Module,
                        "Evaluate_Specific_Requirement(" + std::to_string(Index) + ")");
    // An empire number unknown to the installed galaxy gives a null empire, which leaves slot 21
    // empty. No answer counts as false.
    return Evaluate_One(Index, Rules_Galaxy().Find_Empire(Empire), Race, Level, nullptr).value_or(false);
}

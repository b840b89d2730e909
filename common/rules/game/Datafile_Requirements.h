#pragma once
// A requirement set of a rule record: conditions, each a formula, that must
// hold before something is allowed, combined by the set's mode. Text group 65.
//
// Before an evaluation a caller may add extra objects (Add_Object_Pointer);
// Evaluate and Evaluate_Mode drop them afterwards, so they serve one
// evaluation only.

#include "core/text/Text_Helpers.h"
#include "rules/formula/Formula_Object_Pointers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TFormula_Line;
class TRace;
class TRules_Empire;

enum : uint8_t {
    Requirement_Mode_Always = 1,
    Requirement_Mode_Never = 2,
    Requirement_Mode_All = 3,
    Requirement_Mode_Any = 4,
    Requirement_Mode_Listed = 5,
};

struct TRequirement {
    std::string Description;
    int32_t Formula = 0; // formula-list index; 0 = none
};

class TRequirements {
public:
    // Any mode but 2..5 counts as always true.
    uint8_t Mode = Requirement_Mode_Always;
    // Requirement numbers for mode 5, in order.
    std::vector<uint16_t> Index_List;
    std::vector<TRequirement> Items; // requirement k is Items[k - 1]
    // The object that owns the set, given to its formulas in Owner_Slot with
    // the level; slot 0 gives it to none.
    uint8_t Owner_Slot = 0;
    TFormula_Object_Ref Owner_Object;
    // Extra named variables of every evaluation (parallel lists).
    TString_List Variable_Names;
    std::vector<int32_t> Variable_Values;

    int32_t Count() const { return static_cast<int32_t>(Items.size()); }

    // An extra object in Slot for the next evaluation.
    void Add_Object_Pointer(uint8_t Slot, const TFormula_Object_Ref& Object, int32_t Parameter);
    template <typename T> void Add_Object_Pointer(uint8_t Slot, const T* Object, int32_t Parameter) {
        Add_Object_Pointer(Slot, TFormula_Object_Ref(Object), Parameter);
    }
    // Drops the extra objects and the extra variables.
    void Free_Object_Pointers();

    // Sets Formula's variables (the level, then the extra ones) and slots:
    // 21 the empire, 22 Race or else the empire's race (only with an empire),
    // the owner's slot, each extra object, and the requirement pair (this
    // set, Level). A slot number 0 is skipped; one above 41 raises ERange_Error.
    void Prepare_Formula(TFormula_Line& Formula, const TRules_Empire* Empire, const TRace* Race,
                         int32_t Level) const;

    // The set by Mode: 1 True, 2 False, 3 all, 4 any, 5 the listed numbers,
    // any other True. A failed requirement adds its description to Failures
    // when given (which also makes modes 3 and 5 evaluate every requirement).
    // Afterwards the extra objects and variables are dropped.
    bool Evaluate_Mode(uint8_t Mode, const std::vector<uint16_t>& Index_List,
                       const TRules_Empire* Empire, const TRace* Race, int32_t Level,
                       TString_List* Failures);
    bool Evaluate(const TRules_Empire* Empire, const TRace* Race, int32_t Level, TString_List* Failures);
    // True without requirements; stops at the first failure unless Failures.
    bool Evaluate_All(const TRules_Empire* Empire, const TRace* Race, int32_t Level,
                      TString_List* Failures) const;
    // False without requirements; stops at the first that holds.
    bool Evaluate_Any(const TRules_Empire* Empire, const TRace* Race, int32_t Level,
                      TString_List* Failures) const;
    // False for an empty list; a number outside 1..Count fails without a text.
    bool Evaluate_Listed(const std::vector<uint16_t>& Index_List, const TRules_Empire* Empire,
                         const TRace* Race, int32_t Level, TString_List* Failures) const;

    // Requirement Index for the record of empire number Empire; False when
    // Index is outside 1..Count or has no formula. The extra objects stay.
    // A requirement asked again while it is being evaluated (through the
    // requirement built-in, directly or by way of others) answers False.
    bool Evaluate_Specific_Requirement(uint16_t Empire, const TRace* Race, int32_t Level,
                                       int32_t Index) const;

private:
    struct TExtra_Object {
        uint8_t Slot = 0;
        TFormula_Object_Ref Object;
        int32_t Parameter = 0;
    };

    // Requirement K's outcome; nullopt when it has no formula.
    std::optional<bool> Evaluate_One(int32_t K, const TRules_Empire* Empire, const TRace* Race,
                                     int32_t Level, TString_List* Failures) const;

    std::vector<TExtra_Object> Extra_Objects;
    // Requirements being evaluated now, innermost last.
    mutable std::vector<int32_t> Active;
};

/*
 * Finds built-in formula functions by name in text group 47 and runs them by id. Ids 1..13 go to
 * Compute, a template shared by full values and plain numbers; the others go to Execute, which
 * reads the formula world, turn or random generator. Parameter_Counts, indexed by id, serves both
 * the lookup and Builtin_Parameter_Count. Both entry points run inside Zero_On_Failure, so any
 * exception other than EFormula_Nesting turns into the long 0.
 */
#include "rules/formula/Datafile_Formula_Functions.h"

#include "core/errors/Checked_Math.h"
#include "core/game/Global.h"
#include "core/text/Text_Helpers.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "rules/formula/Formula_Nesting_Guard.h"
#include "rules/formula/Formula_World.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Parameter counts of functions 1..50 (element 0 unused).
constexpr std::array<int32_t, Builtin_Function_Count + 1> Parameter_Counts = {
    0, 2, 2, 1, 1, 1, 1, 1, 1, 0, 2, // 1..10
    1, 1, 3, 2, 0, 0, 0, 1, 0, 1,    // 11..20
    1, 1, 1, 2, 1, 2, 1, 0, 1, 1,    // 21..30
    1, 1, 0, 1, 1, 1, 1, 0, 1, 2,    // 31..40
    1, 1, 1, 1, 1, 1, 1, 1, 1, 0,    // 41..50
};

using TValue = TFormula_Value;

// A mixed long and real pair counts as real: max of 3 and 2.5 is the real 3.0.
template <typename V> bool Both_Long(const V& A, const V& B) {
    return A.Value_Kind == Formula_Kind_Long && B.Value_Kind == Formula_Kind_Long;
}

template <typename V> bool Is_Number(const V& Value) {
    return Value.Value_Kind == Formula_Kind_Long || Value.Value_Kind == Formula_Kind_Real;
}

// quotient first, then times 100, toward zero
int32_t Percent(double Part, double Whole) { return Checked_Trunc<int32_t>(Part / Whole * 100.0); }

// Empire and parameter numbers above 65535 (or negative) fail the function.
int32_t Empire_Number(const TValue& V) { return Range_Cast<uint16_t>(V.Value_Long); }

// Own value as a percent of the highest value strictly below it: own 150 and the next best 100
// give 150. Only positive values below own count, so an empire at or below all others gets 0.
int32_t Empire_Score_Lead(const TFormula_World& W, int32_t Empire) {
    const auto own = W.Empire_Real_Value(Empire);
    if (!own) return 0;
    double best_below = 0.0;
    // The loop includes the empire itself, which drops out because its value is not strictly below
    // its own.
    for (int32_t i = 1; i <= W.Empire_Record_Count(); ++i) {
        const auto v = W.Empire_Real_Value(i);
        if (v && *v < *own && *v > best_below) best_below = *v;
    }
    return best_below > 0.0 ? Percent(*own, best_below) : 0;
}

// 30 levels researched out of 120 give 25.
int32_t Research_Percent(const TFormula_World& W, int32_t Empire) {
    const auto levels = W.Empire_Research_Levels(Empire);
    const int32_t total = W.Total_Tech_Area_Levels();
    if (!levels || total < 1) return 0;
    return Percent(*levels, total);
}

// Lowest peace counter in tenths, truncated: 257 gives 25. A counter of 99999 or more, or none,
// gives 0.
int32_t Peace_Tenths(const TFormula_World& W) {
    const auto counter = W.Lowest_Peace_Counter();
    if (!counter || *counter >= 99999) return 0;
    return Checked_Trunc<int32_t>(*counter / 10.0);
}

// No systems gives 0 before any division; 3 colonised of 8 give 37, as 37.5 is cut toward zero.
int32_t Systems_Percent(const TFormula_World& W, int32_t Empire) {
    const int32_t systems = W.System_Count();
    if (systems <= 0) return 0;
    return Percent(W.Systems_With_Colony_Of(Empire), systems);
}

int32_t Design_Share_Percent(const TFormula_World& W, const TFormula_Object_Pointers& O,
                             const TValue& Type, const TValue& Object_Text) {
    const auto share = W.Design_Ability_Share(O, Type.Value_String, Object_Text.Value_String);
    if (!share) return 0;
    return Percent(share->Quantity, share->Total);
}

// Functions 42..49 all end here, differing only in place and whether P1 names an ability or a
// facility.
TValue Count_Facilities(const TFormula_Object_Pointers& O, TFormula_Facility_Place Place,
                        bool By_Ability, const TValue& P1) {
    return TValue::Long(Formula_World().Count_Facilities(O, Place, By_Ability, P1.Value_String));
}

// Functions 1..13 compute from the numbers of their parameters alone (14,
// which compares texts, is the other function of the parameters only).
bool Computes_Numbers(uint16_t Id) { return Id >= 1 && Id <= 13; }

// The functions that compute from numbers, alike on full values and on plain
// numbers.
template <typename V> V Compute(uint16_t Id, const V& P1, const V& P2, const V& P3) {
    // Every case returns a new value except 5, 6 and 13, which may return a parameter as it is.
    switch (Id) {
    case 1:
        if (Both_Long(P1, P2)) return V::Long(std::max(P1.Value_Long, P2.Value_Long));
        return V::Real(std::max(P1.As_Double(), P2.As_Double()));
    case 2:
        if (Both_Long(P1, P2)) return V::Long(std::min(P1.Value_Long, P2.Value_Long));
        return V::Real(std::min(P1.As_Double(), P2.As_Double()));
    // Truncation keeps the real kind: -2.7 gives -2.0.
    case 3: return V::Real(std::trunc(P1.As_Double()));
    case 4: {
        const double x = P1.As_Double();
        // The fraction keeps the sign: -2.7 gives -0.7.
        return V::Real(x - std::trunc(x));
    }
    case 5:
        if (P1.Value_Kind == Formula_Kind_Long) return P1;
        // A real is cut to a long, 2.9 giving 2; a non-number gives 0.
        return V::Long(Is_Number(P1) ? Checked_Trunc<int32_t>(P1.Value_Real) : 0);
    case 6:
        if (P1.Value_Kind == Formula_Kind_Long) return P1;
        return V::Long(Is_Number(P1) ? Checked_Round<int32_t>(P1.Value_Real) : 0);
    case 7: return V::Real(Checked_Finite(std::exp(P1.As_Double())));
    // The log of 0 is minus infinity, which Checked_Finite refuses, so the call gives the long 0
    // through the wrapper.
    case 8: return V::Real(Checked_Finite(std::log(P1.As_Double())));
    case 9: return V::Real(std::numbers::pi);
    case 10: return V::Real(Checked_Finite(std::pow(P1.As_Double(), P2.As_Double())));
    case 11: return V::Real(Checked_Finite(P1.As_Double() * P1.As_Double()));
    case 12: return V::Real(Checked_Finite(std::sqrt(P1.As_Double())));
    // Only a P1 whose Value_Long is exactly 1 picks P2; any other picks P3.
    case 13: return P1.Value_Long == 1 ? P2 : P3;
    default: return V::Long(0);
    }
}

TValue Execute(uint16_t Id, const TFormula_Object_Pointers& O, const TValue& P1,
               const TValue& P2, const TValue& P3) {
    // Ids 1..13 never reach the world, so no world is fetched for them.
    if (Computes_Numbers(Id)) return Compute(Id, P1, P2, P3);
    const TFormula_World& W = Formula_World();
    switch (Id) {
    case 14: return TValue::Boolean(Same_Text(P1.Value_String, P2.Value_String));
    case 15: {
        const auto level = W.Level_Object_Level(O);
        return TValue::String(level ? Get_Text_0_To_5(*level) : std::string());
    }
    case 16: return TValue::Long(W.Vehicle_Size_Value(O));
    case 17: return TValue::String({});
    case 18: return TValue::Long(W.Tech_Area_Level(O, P1.Value_String));
    case 19: return TValue::Long(Current_Turn);
    case 20: return TValue::Boolean(W.Race_Has_Trait(O, P1.Value_String));
    case 21: return TValue::Boolean(W.Research_Has_Id(O, P1.Value_Long));
    // A requirement id above 65535 or negative raises and the call gives 0.
    case 22: return TValue::Boolean(W.Requirement_Met(O, Range_Cast<uint16_t>(P1.Value_Long)));
    case 23: {
        const std::string name = Lower_Case_Text(P1.Value_String);
        // An empty name is false without asking the world.
        return TValue::Boolean(!name.empty() && W.Design_Has_Component(O, name));
    }
    case 24: {
        const int32_t which = P2.Value_Long;
        // Only 1 and 2 choose a total; any other P2 gives the real 0.
        if (which != 1 && which != 2) return TValue::Real(0.0);
        return TValue::Real(W.Design_Ability_Total(O, P1.Value_String, which));
    }
    case 25: return TValue::Long(W.Design_Ability_Count(O, P1.Value_String));
    case 26: return TValue::Long(Design_Share_Percent(W, O, P1, P2));
    case 27:
        // An empty name counts nothing without asking the world.
        if (P1.Value_String.empty()) return TValue::Long(0);
        return TValue::Long(W.Design_Components_Named(O, P1.Value_String));
    case 28: return TValue::Long(W.Active_Empire_Count());
    case 29: return TValue::Real(W.Empire_Real_Value(Empire_Number(P1)).value_or(0.0));
    case 30: return TValue::Boolean(W.Empire_Is_Human(Empire_Number(P1)));
    case 31: return TValue::Long(Empire_Score_Lead(W, Empire_Number(P1)));
    case 32: return TValue::Long(Research_Percent(W, Empire_Number(P1)));
    case 33: return TValue::Long(Peace_Tenths(W));
    case 34: return TValue::Long(Systems_Percent(W, Empire_Number(P1)));
    case 35: return TValue::Long(W.Count_Colonies(Empire_Number(P1), false));
    case 36: return TValue::Long(W.Count_Colonies(Empire_Number(P1), true));
    case 37: return TValue::Boolean(W.Holder_Has_Ability(O, 1, P1.Value_String));
    case 38: {
        const auto level = W.Level_Object_Level(O);
        // True only for a level above 0; no level is false.
        return TValue::Boolean(level && *level > 0);
    }
    case 39: return TValue::Boolean(W.Holder_Has_Ability(O, 3, P1.Value_String));
    case 40:
        // Two longs draw a whole number in their range; any real among them draws a real.
        if (Both_Long(P1, P2))
            return TValue::Long(Random_Integer_In_Range(P1.Value_Long, P2.Value_Long));
        return TValue::Real(Checked_Finite(Random_Double_Between(P1.As_Double(), P2.As_Double())));
    case 41: {
        const auto name = W.Native_Physical_Type_Name(O);
        return TValue::Boolean(name && Same_Text(*name, P1.Value_String));
    }
    // Even ids from 42 to 48 count by ability, the following odd id counts by name, for the same
    // place.
    case 42: return Count_Facilities(O, TFormula_Facility_Place::Cargo_Of_Object, true, P1);
    case 43: return Count_Facilities(O, TFormula_Facility_Place::Cargo_Of_Object, false, P1);
    case 44: return Count_Facilities(O, TFormula_Facility_Place::System, true, P1);
    case 45: return Count_Facilities(O, TFormula_Facility_Place::System, false, P1);
    case 46: return Count_Facilities(O, TFormula_Facility_Place::Queue_Of_Object, true, P1);
    case 47: return Count_Facilities(O, TFormula_Facility_Place::Queue_Of_Object, false, P1);
    case 48: return Count_Facilities(O, TFormula_Facility_Place::Queue_In_System, true, P1);
    case 49: return Count_Facilities(O, TFormula_Facility_Place::Queue_In_System, false, P1);
    case 50: return TValue::Boolean(W.Has_Non_Native_Population(O));
    default: return TValue::Long(0);
    }
}

// Any failure inside a function gives the long 0; only a cut-off nesting
// passes on.
template <typename R, typename F> R Zero_On_Failure(const F& Body) {
    try {
        return Body();
    } catch (const EFormula_Nesting&) {
        // Nesting is rethrown so the whole outer evaluation is cut off rather than one function
        // giving 0.
        throw;
    } catch (...) {
        // Everything else, including range errors and world exceptions, becomes the long 0.
        return R::Long(0);
    }
}

} // namespace

uint16_t Lookup_Builtin_Function(std::string_view Name, int32_t& Parameter_Count) {
    // The first id whose text matches wins; ids with empty text are skipped.
    for (uint16_t id = 1; id <= Builtin_Function_Count; ++id) {
        const std::string& text = Main_Text(47, id);
        if (!text.empty() && Same_Text(text, Name)) {
            Parameter_Count = Parameter_Counts[id];
            return id;
        }
    }
    return 0;
}

int32_t Builtin_Parameter_Count(uint16_t Id) {
    // Id 0 reads element 0, which is 0.
    return Id <= Builtin_Function_Count ? Parameter_Counts[Id] : 0;
}

bool Builtin_Depends_On_Parameters_Only(uint16_t Id) {
    // The arithmetic and text functions up to 14; from 15 on they read the
    // slots, the world, the turn or the random generator.
    return Id >= 1 && Id <= 14;
}

// 15 gives the level's text and 17 an empty string, though neither takes a string parameter.
bool Builtin_Makes_Text(uint16_t Id) { return Id == 15 || Id == 17; }

TFormula_Value Execute_Builtin_Function(uint16_t Id, const TFormula_Object_Pointers& Objects,
                                        const TFormula_Value& P1, const TFormula_Value& P2,
                                        const TFormula_Value& P3) {
    return Zero_On_Failure<TFormula_Value>([&] { return Execute(Id, Objects, P1, P2, P3); });
}

TFormula_Number Execute_Builtin_Function(uint16_t Id, const TFormula_Object_Pointers& Objects,
                                         const TFormula_Number& P1, const TFormula_Number& P2,
                                         const TFormula_Number& P3) {
    // Ids 1..13 compute on the plain numbers directly; the rest go through full values and the
    // result comes back as a number.
    if (Computes_Numbers(Id))
        return Zero_On_Failure<TFormula_Number>([&] { return Compute(Id, P1, P2, P3); });
    return Execute_Builtin_Function(Id, Objects, TFormula_Value(P1), TFormula_Value(P2),
                                    TFormula_Value(P3));
}

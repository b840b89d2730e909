/*
 * Implements the galaxy's ability query object. Set_Source stores an empire, system, location and
 * a typed source, and Gather_Abilities merges the source holder's own results with the stored
 * results of that system and of the whole galaxy, then removes repeats and combines. A keeper
 * object copies the source fields when a gathering starts and puts them back when it ends, because
 * formulas evaluated on the way may re-point this shared object. For a single wanted type with no
 * empire list, Gather_Stored_Of_Type tries a shortcut through the prebuilt system index and galaxy
 * fold, and the full gathering runs when the shortcut could give a different answer. The numbered
 * getters wrap the base class's total, minimum, maximum and presence queries for fixed types,
 * truncating where they return integers.
 */
#include "galaxy/abilities/Abilities_Galactic.h"

#include "core/errors/Checked_Math.h"
#include "galaxy/colony/Planet_Owner.h"
#include "galaxy/colony/Planet_Owner_Abilities.h"
#include "galaxy/empire/Empire_List.h"
#include "galaxy/objects/SpaceObject_Base.h"
#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/abilities/Abilities_Const.h"
#include "rules/abilities/Abilities_Global.h"
#include "rules/abilities/Abilities_Inherent.h"

// Puts the galaxy object's source fields back when a gathering or a getter
// ends: a formula evaluated on the way may re-point the one shared object.
class TGalaxy_Source_Keeper {
public:
    // Copies all five source fields at construction; this copy is what the gathering works from,
    // whatever re-pointing happens meanwhile.
    explicit TGalaxy_Source_Keeper(TGalaxy_Abilities& Galaxy)
        : Galaxy(Galaxy), Saved{Galaxy.Empire, Galaxy.System, Galaxy.Location, Galaxy.Source_Kind,
                                Galaxy.Source} {}
    // Restoring in the destructor puts the outer source back on an early return and when an
    // exception leaves the gathering.
    ~TGalaxy_Source_Keeper() {
        Galaxy.Empire = Saved.Empire;
        Galaxy.System = Saved.System;
        Galaxy.Location = Saved.Location;
        Galaxy.Source_Kind = Saved.Source_Kind;
        Galaxy.Source = Saved.Source;
    }
    // Copying is deleted, so each snapshot is restored exactly once, by the keeper that took it.
    TGalaxy_Source_Keeper(const TGalaxy_Source_Keeper&) = delete;
    TGalaxy_Source_Keeper& operator=(const TGalaxy_Source_Keeper&) = delete;
    // Callers read the snapshot here instead of the live fields, which nested queries may have
    // changed.
    const TGalaxy_Abilities::TSource_State& State() const { return Saved; }

private:
    TGalaxy_Abilities& Galaxy;
    TGalaxy_Abilities::TSource_State Saved;
};

namespace {
// Kinds whose source hands over its holder directly: a vehicle design's, a
// cargo unit's (made by the unit for one query), the galaxy object, and the
// kinds of classes that keep one holder each.
bool Holder_Kind(uint8_t Kind) {
    switch (Kind) {
    // The star-system, space-object and colony kinds are absent here: Source_Holder resolves them
    // by their class before it asks this function.
    case 1: case 2: case 3: case 5: case 6: case 8: case 9: case 10: case 11: case 12:
    case 15: case 16: case 21: case 22: case 23: case 24: case Owner_Kind_Cargo_Unit:
    case Owner_Kind_Galaxy: case 40:
        return true;
    default: return false;
    }
}

// Gives the pointer only when the variant holds exactly const T*; any other alternative, monostate
// included, yields nullptr.
template <typename T> const T* As(const auto& Source) {
    const auto* p = std::get_if<const T*>(&Source);
    return p ? *p : nullptr;
}
} // namespace

TGalaxy_Abilities::TGalaxy_Abilities(const void* Owner, uint8_t Owner_Kind)
    : TAbilities_Base(Owner, Owner_Kind) {}

void TGalaxy_Abilities::Set(uint16_t Empire_, int32_t System_, int32_t Location_, uint8_t Kind,
                            TSource Source_) {
    Empire = Empire_;
    System = System_;
    Location = Location_;
    Source_Kind = Kind;
    Source = Source_;
}

// A null source becomes monostate, so Source_Holder finds no holder and no own results are
// gathered.
void TGalaxy_Abilities::Set_Source(uint16_t E, int32_t S, int32_t L, uint8_t K, const TSystem* Src) {
    Set(E, S, L, K, Src ? TSource(Src) : TSource());
}
void TGalaxy_Abilities::Set_Source(uint16_t E, int32_t S, int32_t L, uint8_t K,
                                   const TSpace_Object* Src) {
    Set(E, S, L, K, Src ? TSource(Src) : TSource());
}
void TGalaxy_Abilities::Set_Source(uint16_t E, int32_t S, int32_t L, uint8_t K,
                                   const TPlanet_Owner* Src) {
    Set(E, S, L, K, Src ? TSource(Src) : TSource());
}
void TGalaxy_Abilities::Set_Source(uint16_t E, int32_t S, int32_t L, uint8_t K,
                                   TAbilities_Base* Src) {
    Set(E, S, L, K, Src ? TSource(Src) : TSource());
}
void TGalaxy_Abilities::Set_Source(uint16_t E, int32_t S, int32_t L) { Set(E, S, L, 0, {}); }

TAbilities_Base* TGalaxy_Abilities::Source_Holder(const TSource_State& State) const {
    // The class-typed kinds come first; when the variant holds another class, control falls
    // through to the direct-holder check, where get_if fails and nullptr results.
    switch (State.Source_Kind) {
    case Owner_Kind_Star_System:
        if (const TSystem* system = As<TSystem>(State.Source)) return &system->Get_Abilities();
        break;
    // Kinds 17 and 18 take the same path as the space-object kind: the object's active holder
    // answers for all three.
    case 17: case 18: case Owner_Kind_Space_Object:
        if (const TSpace_Object* object = As<TSpace_Object>(State.Source))
            return object->Get_Active_Abilities();
        break;
    case Owner_Kind_Colony:
        if (const TPlanet_Owner* colony = As<TPlanet_Owner>(State.Source))
            return &colony->Get_Abilities();
        break;
    default: break;
    }
    // Only the kinds that Holder_Kind lists may hand over a raw holder; a TAbilities_Base pointer
    // stored under any other kind is ignored.
    if (!Holder_Kind(State.Source_Kind)) return nullptr;
    auto* const* holder = std::get_if<TAbilities_Base*>(&State.Source);
    return holder ? *holder : nullptr;
}

void TGalaxy_Abilities::Gather_Own_Abilities(TAbility_Query_Record& Query) {
    // The holder's gathering may re-point this object, and the keeper restores the fields
    // afterwards.
    const TGalaxy_Source_Keeper keeper(*this);
    TAbilities_Base* holder = Source_Holder(keeper.State());
    if (!holder) return;
    // Kind 37 names the galaxy object itself, which has no abilities of its
    // own: asking it would gather here again without end.
    if (holder == this) return;
    // The holder works on a copy, so the caller's Query comes back unchanged.
    TAbility_Query_Record copy = Query;
    holder->Gather_Abilities(copy);
}

void TGalaxy_Abilities::Gather_Abilities(TAbility_Query_Record& Query) {
    const TGalaxy_Source_Keeper keeper(*this);
    // The system and location used below come from the snapshot taken at entry, even if the own
    // gathering re-points this object.
    const TSource_State state = keeper.State();
    // This is read before Gather_Own_Abilities adds anything, so results left from an earlier
    // gathering make fresh false.
    const bool fresh = Ability_Results.Count == 0;
    TAbility_Query_Record own = Query;
    own.Scope_Category = Scope_Category_Own;
    Gather_Own_Abilities(own);
    if (System_List) {
        // Both lists are read in place: only collecting into them changes
        // them, never a query.
        const TSystem* system = state.System > 0 ? System_List->Get_System(state.System) : nullptr;
        const TAbilities_Result_List_Rec* stored = system ? &system->Get_Raw_Results() : nullptr;
        const TAbilities_Result_List_Rec& galaxy = System_List->Get_Galaxy_Results();
        // The shortcut knows nothing of results gathered before this
        // gathering began, nor of treaties between empires.
        if (fresh && Query.Wanted_Type > 0 && Query.Wanted_Type <= UINT16_MAX && !Query.No_Combine &&
            !Main_Empire_List &&
            Gather_Stored_Of_Type(state, stored, galaxy, static_cast<uint16_t>(Query.Wanted_Type)))
            return;
        // System results are judged at the source's location and galaxy results at location 0,
        // both for the source's empire.
        if (stored) Add_Scoped_Ability_Results(*stored, state.Location, state.Empire);
        Add_Scoped_Ability_Results(galaxy, 0, state.Empire);
    }
    // Repeats are removed before combining, so a result reached through two parts is combined
    // once.
    Remove_Duplicate_Ability_Results(Ability_Results);
    if (!Query.No_Combine) Combine_Ability_Results(Ability_Results);
}

bool TGalaxy_Abilities::Gather_Stored_Of_Type(const TSource_State& State,
                                              const TAbilities_Result_List_Rec* Stored,
                                              const TAbilities_Result_List_Rec& Galaxy, uint16_t Type) {
    // What the full gathering does for one type equals what it does for the
    // results of that type alone when no result of another type can change
    // them: repeats (by identity) are skipped across types, so no identity
    // may stand in two of the three parts (own, system, galaxy) nor twice in
    // the system's list; and the galaxy's results must keep scopes of their
    // own, so that no removal or folding joins them with the others.
    Galaxy_Fold.Follow(Galaxy, State.Empire);
    // A galaxy result with a non-galaxy scope or a nonzero source could be removed or folded
    // together with others, so the full gathering is needed.
    if (!Galaxy_Fold.Only_Galaxy_Scopes() || !Galaxy_Fold.All_Sources_Zero()) return false;
    if (Stored) {
        System_Index.Follow(*Stored);
        // Repeated identities in the system list, or galaxy scopes there, would let the full
        // gathering drop or fold entries that the shortcut keeps.
        if (!System_Index.Identities_Distinct() || System_Index.Has_Galaxy_Scopes()) return false;
        // The galaxy's identities all have source 0.
        for (const int32_t i : System_Index.Of_Source_Zero()) {
            const auto& entry = Stored->Items[static_cast<size_t>(i)];
            if (Galaxy_Fold.Holds(Identity_Of(entry)) &&
                Is_Ability_Result_Admitted(entry, State.Location, State.Empire))
                return false;
        }
    }
    // At this point Ability_Results holds what the own gathering just added, read from index 1 to
    // Count.
    for (int32_t i = 1; i <= Ability_Results.Count; ++i) {
        const auto& own = Ability_Results.Items[static_cast<size_t>(i)];
        const TAbility_Identity id = Identity_Of(own);
        if (Galaxy_Fold.Holds(id) || (Stored && System_Index.Holds(id))) return false;
        if (own.Ability_Type == Type && own.Scope >= 15 && own.Scope <= 18) return false;
    }

    // Admitted system entries of the wanted type join the own results, and those are deduplicated
    // and combined before any galaxy result is added.
    if (Stored)
        for (const int32_t i : System_Index.Of_Type(Type)) {
            const auto& entry = Stored->Items[static_cast<size_t>(i)];
            if (Is_Ability_Result_Admitted(entry, State.Location, State.Empire))
                Append_Ability_Result(entry);
        }
    Remove_Duplicate_Ability_Results(Ability_Results);
    Combine_Ability_Results(Ability_Results);
    // Galaxy results come last, already folded: each copies the galaxy item at its fold Position
    // and takes the folded Values, so they are not combined again.
    for (const int32_t f : Galaxy_Fold.Of_Type(Type)) {
        const auto& folded = Galaxy_Fold.Firsts()[static_cast<size_t>(f)];
        TAbility_Result_Record result = Galaxy.Items[static_cast<size_t>(folded.Position)];
        result.Values = folded.Values;
        Append_Ability_Result(result);
    }
    return true;
}

int32_t TGalaxy_Abilities::Get_Ability_Descriptions(TString_List& Strings, TbyteList& Scopes,
                                                    int32_t Level, bool Own_Only) {
    TAbility_Query_Scope scope;
    // The query is built from the current source fields, which are the ones the gathering
    // snapshots.
    auto query = Described_Ability_Query(Empire, System, Location, Level);
    query.Raw_Description = true;
    if (Own_Only)
        Gather_Own_Abilities(query);
    else
        Gather_Abilities(query);
    // Combining runs again here, which matters for Own_Only because Gather_Own_Abilities does not
    // combine.
    Combine_Ability_Results(Ability_Results);
    return List_Ability_Results(Strings, Scopes, true);
}

namespace {
// Every integer getter below goes through this, so each one drops the fraction in the same way.
int32_t Trunc_32(double V) { return Checked_Trunc<int32_t>(V); }
} // namespace

// Value 2 of type 145, truncated.
int32_t TGalaxy_Abilities::Get_Ability_145_Total_2(uint16_t E, int32_t L) {
    return Trunc_32(Total_Ability_Value(E, 145, 2, L));
}
uint16_t TGalaxy_Abilities::Get_Ability_145_Min(uint16_t E, int32_t L) {
    return Checked_Trunc<uint16_t>(Min_Ability_Value(E, 145, 1, L));
}
float TGalaxy_Abilities::Get_Ability_148_Total_2(uint16_t E, int32_t L) {
    return Total_Ability_Value(E, 148, 2, L);
}

#define GALAXY_TOTAL(T)                                                                      \
    float TGalaxy_Abilities::Get_Ability_##T##_Total(uint16_t E, int32_t L) {               \
        return Total_Ability_Value(E, T, 1, L);                                              \
    }
// Each expansion defines a float getter for value 1 of its type, with no truncation.
GALAXY_TOTAL(18)
GALAXY_TOTAL(174)
GALAXY_TOTAL(81)
GALAXY_TOTAL(172)
GALAXY_TOTAL(79)
GALAXY_TOTAL(91)
GALAXY_TOTAL(213)
GALAXY_TOTAL(64)
GALAXY_TOTAL(214)
GALAXY_TOTAL(65)
GALAXY_TOTAL(157)
#undef GALAXY_TOTAL

#define GALAXY_TOTAL_TRUNC(T)                                                                \
    int32_t TGalaxy_Abilities::Get_Ability_##T##_Total(uint16_t E, int32_t L) {             \
        return Trunc_32(Total_Ability_Value(E, T, 1, L));                                    \
    }
GALAXY_TOTAL_TRUNC(90)
GALAXY_TOTAL_TRUNC(167)
GALAXY_TOTAL_TRUNC(168)
GALAXY_TOTAL_TRUNC(228)
GALAXY_TOTAL_TRUNC(229)
GALAXY_TOTAL_TRUNC(146)
#undef GALAXY_TOTAL_TRUNC

#define GALAXY_MAX(T)                                                                        \
    int32_t TGalaxy_Abilities::Get_Ability_##T##_Max(uint16_t E, int32_t L) {               \
        return Trunc_32(Max_Ability_Value(E, T, 1, L));                                      \
    }
GALAXY_MAX(173)
GALAXY_MAX(80)
GALAXY_MAX(63)
GALAXY_MAX(101)
GALAXY_MAX(150)
GALAXY_MAX(98)
#undef GALAXY_MAX

#define GALAXY_MAX_3(T)                                                                      \
    int32_t TGalaxy_Abilities::Get_Ability_##T##_Max(uint16_t E, int32_t, int32_t L) {      \
        return Trunc_32(Max_Ability_Value(E, T, 1, L));                                      \
    }
GALAXY_MAX_3(9)
GALAXY_MAX_3(142)
GALAXY_MAX_3(143)
#undef GALAXY_MAX_3

int32_t TGalaxy_Abilities::Get_Ability_83_Max_Tenths(uint16_t E, int32_t L) {
    // Scaling by ten before truncating keeps one decimal place: a maximum of 2.37 gives 23.
    return Trunc_32(static_cast<double>(Max_Ability_Value(E, 83, 1, L)) * 10.0);
}

#define GALAXY_BY_KEY(T)                                                                     \
    int32_t TGalaxy_Abilities::Get_Ability_##T##_Total_By_Key(uint16_t E, int32_t L) {      \
        return Trunc_32(Total_Ability_Value_By_Key(E, T, 1, 2, L));                          \
    }
GALAXY_BY_KEY(15)
GALAXY_BY_KEY(14)
GALAXY_BY_KEY(12)
#undef GALAXY_BY_KEY

bool TGalaxy_Abilities::Has_Ability_63(uint16_t E) { return Has_Ability(E, 63); }
bool TGalaxy_Abilities::Has_Ability_138(uint16_t E) { return Has_Ability(E, 138); }
bool TGalaxy_Abilities::Has_Ability_156(uint16_t E) { return Has_Ability(E, 156); }

namespace {
// Asks all five types in one call with value 1 each; groups 68 and 151 put type 0 in the last two
// places.
template <typename T>
void Five_Totals(TGalaxy_Abilities& G, uint16_t E, int32_t L, const std::array<uint16_t, 5>& Types,
                 std::array<T, 5>& Totals) {
    std::array<float, 5> t{};
    G.Total_Five_Ability_Values(E, Types, {1, 1, 1, 1, 1}, t, L);
    for (size_t k = 0; k < 5; ++k) {
        // Double targets take each float as it is, and int32_t targets are truncated through
        // Trunc_32.
        if constexpr (std::is_same_v<T, double>)
            Totals[k] = t[k];
        else
            Totals[k] = Trunc_32(t[k]);
    }
}
} // namespace

void TGalaxy_Abilities::Get_Ability_Group_128(uint16_t E, int32_t L, std::array<double, 5>& Totals) {
    Five_Totals(*this, E, L, {128, 129, 130, 108, 109}, Totals);
}
void TGalaxy_Abilities::Get_Ability_Group_68(uint16_t E, int32_t L, std::array<double, 5>& Totals) {
    Five_Totals(*this, E, L, {68, 69, 70, 0, 0}, Totals);
}
void TGalaxy_Abilities::Get_Ability_Group_151(uint16_t E, int32_t L, std::array<double, 5>& Totals) {
    Five_Totals(*this, E, L, {151, 152, 153, 0, 0}, Totals);
}
void TGalaxy_Abilities::Get_Ability_Group_131(uint16_t E, int32_t L, std::array<int32_t, 5>& Totals) {
    Five_Totals(*this, E, L, {131, 132, 133, 111, 112}, Totals);
}

float TGalaxy_Abilities::Get_Ability_104_To_106_Total(uint16_t E, uint8_t Resource, int32_t L) {
    if (Resource < 1 || Resource > 3) return 0.0f;
    return Total_Ability_Value(E, static_cast<uint16_t>(103 + Resource), 1, L);
}

void TGalaxy_Abilities::Get_Ability_156_Per_Resource(uint16_t E, int32_t L,
                                                     std::array<int32_t, 3>& Totals) {
    // For r from 1 to 3, the base's filtered total for type 156 is asked with r as a float and
    // stored at Totals[r-1].
    for (int r = 1; r <= 3; ++r)
        Totals[static_cast<size_t>(r - 1)] =
            Trunc_32(Total_Ability_Value_Where(E, 156, 2, 1, static_cast<float>(r), L));
}

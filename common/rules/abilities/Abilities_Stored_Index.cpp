/*
 * Keeps two indexes in step with a stored result list whose items run from 1 to Count. Each Follow
 * compares the list's version and length with what was last seen: on a mismatch the index starts
 * over, otherwise it reads only the entries past Done. TStored_Results_Index records positions by
 * type and source 0, plus identities and scopes. TGalaxy_Results_Fold also filters entries for one
 * empire and folds equal results into the first.
 */
#include "rules/abilities/Abilities_Stored_Index.h"

#include "rules/abilities/Abilities_Const.h"

#include <utility>

namespace {
// Find returns this for a type with no entries, so callers always get a reference that outlives
// the call.
const std::vector<int32_t> No_Positions;

bool Is_Galaxy_Scope(uint8_t Scope) { return Scope >= 15 && Scope <= 18; }

// A list that shrank without taking a new version was rewritten by hand:
// nothing known of it holds.
bool Must_Start_Over(uint64_t Version, int32_t Done, const TAbilities_Result_List_Rec& List) {
    // E.g. Done 10 with the same version but Count 7: entries 8..10 that were indexed no longer
    // exist, so nothing kept can be trusted.
    return Version != List.Get_Version() || List.Count < Done;
}

const std::vector<int32_t>& Find(const std::unordered_map<uint16_t, std::vector<int32_t>>& Map,
                                 uint16_t Type) {
    const auto it = Map.find(Type);
    return it == Map.end() ? No_Positions : it->second;
}
} // namespace

void TStored_Results_Index::Start_Over() {
    Done = 0;
    By_Type.clear();
    Source_Zero.clear();
    Identities.clear();
    Distinct = true;
    Galaxy_Scopes = false;
}

void TStored_Results_Index::Follow(const TAbilities_Result_List_Rec& List) {
    if (Must_Start_Over(Version, Done, List)) {
        Start_Over();
        // Start_Over leaves Version alone, so it is taken here; a later Follow with this version
        // then only adds the new entries.
        Version = List.Get_Version();
    }
    // Only entries added since the last call are read: with Done 4 and Count 6, positions 5 and 6.
    for (int32_t i = Done + 1; i <= List.Count; ++i) {
        const auto& entry = List.Items[static_cast<size_t>(i)];
        By_Type[entry.Ability_Type].push_back(i);
        if (entry.Source_ID == 0) Source_Zero.push_back(i);
        // Distinct only goes from true to false until a start over, and a repeated identity is
        // still indexed by type and source.
        if (!Identities.insert(Identity_Of(entry)).second) Distinct = false;
        if (Is_Galaxy_Scope(entry.Scope)) Galaxy_Scopes = true;
    }
    Done = List.Count;
}

const std::vector<int32_t>& TStored_Results_Index::Of_Type(uint16_t Type) const {
    return Find(By_Type, Type);
}

void TGalaxy_Results_Fold::Start_Over(uint16_t For_Empire) {
    Empire = For_Empire;
    Done = 0;
    Identities.clear();
    Single_Groups.clear();
    Fold_Firsts.clear();
    Folded.clear();
    By_Type.clear();
    Sources_Zero = true;
    Galaxy_Scopes = true;
}

void TGalaxy_Results_Fold::Follow(const TAbilities_Result_List_Rec& List, uint16_t For_Empire) {
    // A different empire changes which entries are admitted, so the fold is rebuilt from position
    // 1.
    if (Must_Start_Over(Version, Done, List) || For_Empire != Empire) {
        Start_Over(For_Empire);
        Version = List.Get_Version();
    }
    for (int32_t i = Done + 1; i <= List.Count; ++i) Take(List.Items[static_cast<size_t>(i)], i);
    Done = List.Count;
}

void TGalaxy_Results_Fold::Take(const TAbility_Result_Record& Entry, int32_t Position) {
    // Admission and repeated identities, as a gathering copies the list in.
    if (!Is_Ability_Result_Admitted(Entry, 0, Empire)) return;
    // A repeated identity returns before it can touch the two flags or the fold.
    if (!Identities.insert(Identity_Of(Entry)).second) return;
    if (Entry.Source_ID != 0) Sources_Zero = false;
    if (!Is_Galaxy_Scope(Entry.Scope)) Galaxy_Scopes = false;
    // Type 0 is dropped by every compaction and looked at by no query here.
    if (Entry.Ability_Type == 0) return;
    // Removal of single-instance repeats comes before folding.
    if (Is_Single_Instance_Ability_Type(Entry.Ability_Type)) {
        // Type in bits 32 and up, empire in bits 8..23, scope in bits 0..7, so the three never
        // overlap.
        const uint64_t group = uint64_t{Entry.Ability_Type} << 32 | uint64_t{Entry.Empire} << 8 | Entry.Scope;
        if (!Single_Groups.insert(group).second) return;
    }
    // The new entry's index in Folded is stored only when the key is new; otherwise it names the
    // earlier first, whose values absorb this entry.
    const auto [it, inserted] = Fold_Firsts.try_emplace(Combine_Key_Of(Entry, Position),
                                                        static_cast<int32_t>(Folded.size()));
    if (!inserted) {
        Fold_Ability_Values(Folded[static_cast<size_t>(it->second)].Values, Entry);
        return;
    }
    // By_Type holds indices into Folded, not list positions; the position is kept in the TFolded
    // record.
    By_Type[Entry.Ability_Type].push_back(static_cast<int32_t>(Folded.size()));
    Folded.push_back({Position, Entry.Values});
}

const std::vector<int32_t>& TGalaxy_Results_Fold::Of_Type(uint16_t Type) const {
    return Find(By_Type, Type);
}

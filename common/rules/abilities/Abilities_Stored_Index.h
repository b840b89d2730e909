#pragma once
// Indexes of the stored result lists (a system's raw list, the galaxy list)
// that galaxy queries read for every object of every system. Asking each
// list afresh made a galaxy's compile time grow with the square of its size;
// an index follows its list as it grows, taking only the new entries, and
// starts over when the list changes otherwise (its version tells).

#include "rules/abilities/Abilities_Global.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// Where each type stands in a stored list, which identities it holds, and
// whether any identity stands twice.
class TStored_Results_Index {
public:
    // Brings the index up to the list as it is now.
    void Follow(const TAbilities_Result_List_Rec& List);

    // Positions (1-based, ascending) of the entries of Type.
    const std::vector<int32_t>& Of_Type(uint16_t Type) const;
    // Positions of the entries whose source is 0.
    const std::vector<int32_t>& Of_Source_Zero() const { return Source_Zero; }
    bool Holds(const TAbility_Identity& Id) const { return Identities.contains(Id); }
    bool Identities_Distinct() const { return Distinct; }
    // Whether some entry has a galaxy scope (15..18).
    bool Has_Galaxy_Scopes() const { return Galaxy_Scopes; }

private:
    void Start_Over();

    uint64_t Version = 0;
    int32_t Done = 0;
    std::unordered_map<uint16_t, std::vector<int32_t>> By_Type;
    std::vector<int32_t> Source_Zero;
    std::unordered_set<TAbility_Identity, TAbility_Identity_Hash> Identities;
    bool Distinct = true;
    bool Galaxy_Scopes = false;
};

// The galaxy list as one empire's gathering at no particular location leaves
// it when nothing was gathered before: entries admitted by scope, repeated
// identities skipped, repeats of a single-instance type dropped, and equal
// results folded into the first of each by the combine rules, left to right.
class TGalaxy_Results_Fold {
public:
    struct TFolded {
        int32_t Position = 0;          // of the first entry in the list
        std::array<float, 2> Values{}; // its values after folding
    };

    // Brings the fold up to the list as it is now, for Empire. Admission of
    // enemy-only scopes reads the empire list at the time.
    void Follow(const TAbilities_Result_List_Rec& List, uint16_t Empire);

    const std::vector<TFolded>& Firsts() const { return Folded; }
    // Indices into Firsts() of the results of Type, in order.
    const std::vector<int32_t>& Of_Type(uint16_t Type) const;
    // Identities of the admitted entries.
    bool Holds(const TAbility_Identity& Id) const { return Identities.contains(Id); }
    bool All_Sources_Zero() const { return Sources_Zero; }
    // Whether every admitted entry has a galaxy scope (15..18).
    bool Only_Galaxy_Scopes() const { return Galaxy_Scopes; }

private:
    void Start_Over(uint16_t Empire);
    void Take(const TAbility_Result_Record& Entry, int32_t Position);

    uint64_t Version = 0;
    uint16_t Empire = 0;
    int32_t Done = 0;
    std::unordered_set<TAbility_Identity, TAbility_Identity_Hash> Identities;
    std::unordered_set<uint64_t> Single_Groups; // type, empire and scope
    std::unordered_map<TCombine_Key, int32_t, TCombine_Key_Hash> Fold_Firsts;
    std::vector<TFolded> Folded;
    std::unordered_map<uint16_t, std::vector<int32_t>> By_Type;
    bool Sources_Zero = true;
    bool Galaxy_Scopes = true;
};

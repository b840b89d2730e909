/*
 * Keeps the single global result list Ability_Results and the set of gathered identities, which
 * together make up the state of the running query. TAbility_Query_Scope sets both aside and puts
 * them back so that queries can nest. Gathering code adds results through Append_Ability_Result,
 * which marks their identity, so Add_Scoped_Ability_Results skips results the gathering already
 * holds. Remove_Duplicate_Ability_Results and Combine_Ability_Results then drop entries by setting
 * their type to 0 and compacting the list. Each change of a list's entries takes a new version
 * from one process-wide counter.
 */
#include "rules/abilities/Abilities_Global.h"

#include "core/errors/Checked_Math.h"
#include "core/lists/Lists_ByteList.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "rules/abilities/Abilities_Const.h"
#include "rules/galaxy_view/Rules_Empire.h"
#include "rules/galaxy_view/Rules_Galaxy.h"
#include "rules/settings/Datafile_GameSettings.h"

#include <atomic>
#include <bit>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

TAbilities_Result_List_Rec Ability_Results;

namespace {
// The headroom above Count when the global list outgrows its capacity. For example, Count 0 and
// Capacity 0 with 3 reserved gives Count 3 and Capacity 53.
constexpr int32_t Result_Growth = 50;
// The text group whose entries 10..14 are the description placeholders.
constexpr int Abilities_Inherent_Group = 5;

// What the running gathering already holds; see Is_Ability_Already_Gathered.
std::unordered_set<TAbility_Identity, TAbility_Identity_Hash> Gathered;
// Is 0 outside any query. Each TAbility_Query_Scope adds 1 while it lives, and any value above 0
// at its construction means the new scope is nested.
int Query_Depth = 0;

// Versions are never reused, so a list at an address where another list
// lived never passes for it.
uint64_t Next_Version() {
    // The counter is atomic, so lists made on different threads still get distinct versions. The
    // first version handed out is 1.
    static std::atomic<uint64_t> last{0};
    return ++last;
}

// Entries of type 0 leave the list; the others keep their order.
void Compact(TAbilities_Result_List_Rec& List) {
    // The version is renewed even when no entry moves, for example when every entry is kept.
    List.Changed();
    int32_t kept = 0;
    // Example: types 5, 0, 7 at 1..3 become 5, 7 with Count 2. Items past the new Count keep
    // moved-from records.
    for (int32_t i = 1; i <= List.Count; ++i) {
        if (List.Items[static_cast<size_t>(i)].Ability_Type == 0) continue;
        ++kept;
        if (kept != i)
            List.Items[static_cast<size_t>(kept)] = std::move(List.Items[static_cast<size_t>(i)]);
    }
    List.Count = kept;
}

bool Same_Group(const TAbility_Result_Record& A, const TAbility_Result_Record& B) {
    // The description is not compared, so results that differ only in text still count as one
    // group.
    return A.Ability_Type == B.Ability_Type && A.Empire == B.Empire && A.Scope == B.Scope;
}

bool In_Reach(const TAbility_Result_Record& Entry, int32_t Location, bool Ranged) {
    // Location 0 means anywhere, so every entry is in reach.
    if (Location == 0) return true;
    if (!Ranged) return Entry.Location == Location;
    // A ranged entry reaches locations no farther from its own than its Range.
    return TGame_Settings::Location_Distance(Entry.Location, Location) <= Entry.Range;
}

bool Admitted(const TAbility_Result_Record& Entry, int32_t Location, uint16_t Empire) {
    const uint8_t scope = Entry.Scope;
    // Scopes 0, 1, 2 and anything above 18 never pass.
    if (scope < 3 || scope > Ability_Scope_Count) return false;
    // Scopes come in runs of four: anyone, own empire, other empires, enemies.
    const int who = (scope - 3) % 4;
    // Scopes 3..6 need the same location, 7..10 need range, and 11..18 have no location test.
    if (scope <= 6 && !In_Reach(Entry, Location, false)) return false;
    if (scope >= 7 && scope <= 10 && !In_Reach(Entry, Location, true)) return false;
    switch (who) {
    case 0: return true;
    case 1: return Entry.Empire == Empire;
    case 2: return Entry.Empire != Empire;
    // Enmity is judged from the querying empire's side toward the entry's empire.
    default: return Is_Enemy_Empire(Empire, Entry.Empire);
    }
}

std::string Value_Text(float V) {
    const double v = V;
    // A whole value is shown with no decimals and any other value with one, so 3 shows as "3".
    return Float_To_Text_Formatted(v, TFloat_Format::Number, 18, std::trunc(v) == v ? 0 : 1);
}
} // namespace

TAbilities_Result_List_Rec::TAbilities_Result_List_Rec() : Version(Next_Version()) {}

// A copy always gets its own version, so an index built for the source never takes the copy for
// it.
TAbilities_Result_List_Rec::TAbilities_Result_List_Rec(const TAbilities_Result_List_Rec& Other)
    : Count(Other.Count), Capacity(Other.Capacity), Items(Other.Items), Version(Next_Version()) {}

TAbilities_Result_List_Rec::TAbilities_Result_List_Rec(TAbilities_Result_List_Rec&& Other) noexcept
    : Count(Other.Count), Capacity(Other.Capacity), Items(std::move(Other.Items)),
      Version(Next_Version()) {
    // The moved-from list is emptied and given a new version, so indexes kept on it see a change.
    Other.Count = 0;
    Other.Capacity = 0;
    Other.Items.clear();
    Other.Changed();
}

TAbilities_Result_List_Rec& TAbilities_Result_List_Rec::operator=(const TAbilities_Result_List_Rec& Other) {
    if (this != &Other) {
        Count = Other.Count;
        Capacity = Other.Capacity;
        Items = Other.Items;
    }
    // The version is renewed even on self-assignment.
    Changed();
    return *this;
}

TAbilities_Result_List_Rec& TAbilities_Result_List_Rec::operator=(TAbilities_Result_List_Rec&& Other) noexcept {
    if (this != &Other) {
        // std::exchange leaves the source's count and capacity at 0.
        Count = std::exchange(Other.Count, 0);
        Capacity = std::exchange(Other.Capacity, 0);
        Items = std::move(Other.Items);
        Other.Items.clear();
        Other.Changed();
    }
    Changed();
    return *this;
}

void TAbilities_Result_List_Rec::Changed() { Version = Next_Version(); }

TAbility_Result_Record& TAbilities_Result_List_Rec::Item(int32_t I) {
    // Taking the writable reference renews the version even if the caller only reads through it;
    // the const overload leaves the version alone.
    Range_Check(I, 1, Count);
    Changed();
    return Items[static_cast<size_t>(I)];
}

size_t TAbility_Identity_Hash::operator()(const TAbility_Identity& Id) const noexcept {
    // Each field is folded in by a multiply and an xor, and the final shift mixes high bits into
    // the low bits a bucket index uses.
    uint64_t h = static_cast<uint32_t>(Id.Source);
    h = h * 0x9E3779B97F4A7C15ULL ^ static_cast<uint32_t>(Id.Holder);
    h = h * 0x9E3779B97F4A7C15ULL ^ static_cast<uint32_t>(Id.Index);
    return static_cast<size_t>(h ^ h >> 29);
}

TAbility_Identity Identity_Of(const TAbility_Result_Record& Result) {
    return {Result.Source_ID, Result.Holder_ID, Result.Ability_Index};
}

const TAbility_Result_Record& TAbilities_Result_List_Rec::Item(int32_t I) const {
    Range_Check(I, 1, Count);
    return Items[static_cast<size_t>(I)];
}

void Reset_Ability_Results() {
    // Only the counters are reset: Items keep their storage and their old records for
    // Reserve_Ability_Results to reuse.
    Ability_Results.Count = 0;
    Ability_Results.Capacity = 0;
    Gathered.clear();
}

void Reserve_Ability_Results(int32_t N) {
    auto& list = Ability_Results;
    // Checked_Add throws before Count is assigned, so an overflow leaves the list as it was.
    // Example: Count 10, Capacity 10, N 1 gives Count 11, Capacity 61 and at least 62 Items,
    // because index 0 is unused.
    list.Count = Checked_Add(list.Count, N);
    if (list.Count > list.Capacity) list.Capacity = Checked_Add(list.Count, Result_Growth);
    // A reset leaves Capacity 0 but the storage in place: the entries beyond
    // stay for the next query instead of being made again.
    const size_t wanted = static_cast<size_t>(list.Capacity) + 1;
    if (list.Items.size() < wanted) list.Items.resize(wanted);
}

void Append_Ability_Result(const TAbility_Result_Record& Result, int32_t Copies) {
    // Zero or negative copies add nothing and mark nothing.
    if (Copies <= 0) return;
    // The first new index is taken before reserving, because reserving raises Count.
    const int32_t first = Ability_Results.Count + 1;
    Reserve_Ability_Results(Copies);
    for (int32_t i = first; i <= Ability_Results.Count; ++i)
        Ability_Results.Items[static_cast<size_t>(i)] = Result;
    // One identity is marked for all copies, since they share it.
    Mark_Ability_Gathered(Result.Source_ID, Result.Holder_ID, Result.Ability_Index);
}

void Mark_Ability_Gathered(int32_t Source, int32_t Holder, int32_t Index) {
    Gathered.insert({Source, Holder, Index});
}

bool Is_Ability_Already_Gathered(int32_t Source, int32_t Holder, int32_t Index) {
    return Gathered.contains({Source, Holder, Index});
}

bool Is_Ability_Result_Admitted(const TAbility_Result_Record& Entry, int32_t Location,
                                uint16_t Empire) {
    return Admitted(Entry, Location, Empire);
}

void Add_Scoped_Ability_Results(const TAbilities_Result_List_Rec& List, int32_t Location,
                                uint16_t Empire) {
    // Entries are taken in List's order, and admission is tested before the gathered check.
    for (int32_t i = 1; i <= List.Count; ++i) {
        const auto& entry = List.Items[static_cast<size_t>(i)];
        if (!Is_Ability_Result_Admitted(entry, Location, Empire)) continue;
        // Appending marks the identity, so a later entry of List with the same identity is skipped
        // too.
        if (Is_Ability_Already_Gathered(entry.Source_ID, entry.Holder_ID, entry.Ability_Index))
            continue;
        Append_Ability_Result(entry);
    }
}

void Remove_Duplicate_Ability_Results(TAbilities_Result_List_Rec& List) {
    bool dropped = false;
    for (int32_t i = 1; i <= List.Count; ++i) {
        const auto& first = List.Items[static_cast<size_t>(i)];
        // Only single-instance types are pruned, and an entry already zeroed is never used as the
        // kept first.
        if (first.Ability_Type == 0 || !Is_Single_Instance_Ability_Type(first.Ability_Type))
            continue;
        for (int32_t j = i + 1; j <= List.Count; ++j) {
            auto& later = List.Items[static_cast<size_t>(j)];
            if (Same_Group(first, later)) {
                // A later entry of the same type, empire and scope is dropped whatever its values
                // or description.
                later.Ability_Type = 0;
                dropped = true;
            }
        }
    }
    // When nothing is dropped, the list and its version stay untouched.
    if (dropped) Compact(List);
}

namespace {
size_t Mix(size_t Hash, uint64_t Value) {
    const uint64_t h = (uint64_t{Hash} ^ Value) * 0x9E3779B97F4A7C15ULL;
    return static_cast<size_t>(h ^ h >> 29);
}
} // namespace

size_t TCombine_Key_Hash::operator()(const TCombine_Group& Group) const noexcept {
    // The type sits at bit 32, the empire from bit 8 and the scope in the low byte, so the fields
    // never overlap: type 5, empire 2, scope 3 packs to 0x500000203.
    return Mix(std::hash<std::string>{}(Group.Description),
               uint64_t{Group.Type} << 32 | uint64_t{Group.Empire} << 8 | Group.Scope);
}

size_t TCombine_Key_Hash::operator()(const TCombine_Key& Key) const noexcept {
    size_t h = (*this)(Key.Group);
    for (size_t k = 0; k < 2; ++k) {
        h = Mix(h, Key.Value_Bits[k]);
        // An empty text adds nothing. Equal keys have equal texts, so they still hash alike.
        if (!Key.Value_Texts[k].empty()) h = Mix(h, std::hash<std::string>{}(Key.Value_Texts[k]));
    }
    return Mix(h, static_cast<uint32_t>(Key.Unmatched));
}

TCombine_Key Combine_Key_Of(const TAbility_Result_Record& R, int32_t Position) {
    TCombine_Key key;
    // The description is upper-cased so that case is ignored.
    key.Group = {R.Ability_Type, R.Empire, R.Scope, Upper_Case_Text(R.Description)};
    const auto [rule_1, rule_2] = Get_Ability_Combine_Rules(R.Ability_Type);
    const uint8_t rules[2] = {rule_1, rule_2};
    for (size_t k = 0; k < 2; ++k) {
        // Only must-match values enter the key. The others keep bits 0 and an empty text, so they
        // never split a group.
        if (rules[k] != Combine_Must_Match) continue;
        const float v = R.Values[k];
        // A NaN value takes this result's own position into the key, so the key equals no other
        // and the result folds with nothing.
        if (std::isnan(v)) key.Unmatched = Position;
        else key.Value_Bits[k] = std::bit_cast<uint32_t>(v == 0.0f ? 0.0f : v);
        key.Value_Texts[k] = Upper_Case_Text(R.Value_Texts[k]);
    }
    return key;
}

void Fold_Ability_Values(std::array<float, 2>& First, const TAbility_Result_Record& Later) {
    const auto [rule_1, rule_2] = Get_Ability_Combine_Rules(Later.Ability_Type);
    const uint8_t rules[2] = {rule_1, rule_2};
    for (size_t k = 0; k < 2; ++k) {
        const float v = Later.Values[k];
        // Keep_First and Must_Match leave the first value unchanged.
        switch (rules[k]) {
        // Example: a first value of 3 and a later value of 4 under Sum leave 7 in the first entry.
        case Combine_Sum: First[k] += v; break;
        case Combine_Larger: if (v > First[k]) First[k] = v; break;
        case Combine_Smaller: if (v < First[k]) First[k] = v; break;
        default: break;
        }
    }
}

void Combine_Ability_Results(TAbilities_Result_List_Rec& List) {
    // Each entry folds into the first entry of its kind, found by key: with
    // thousands of results comparing every pair made a system's gathering
    // quadratic. A value under the must-match rule never changes while
    // entries fold, so entries agreeing on those values all fold into the
    // first that holds them, which is what folding left to right does.
    std::unordered_set<TCombine_Group, TCombine_Key_Hash> groups;
    std::unordered_map<TCombine_Key, int32_t, TCombine_Key_Hash> firsts;
    bool changed = false;
    for (int32_t i = 1; i <= List.Count; ++i) {
        auto& later = List.Items[static_cast<size_t>(i)];
        if (later.Ability_Type == 0) continue;
        TCombine_Key key = Combine_Key_Of(later, i);
        // Two entries of one group always counted as a change, folded or not.
        if (!changed && !groups.insert(key.Group).second) changed = true;
        // The key is moved into the map, with i recorded as the first position holding it.
        const auto [it, inserted] = firsts.try_emplace(std::move(key), i);
        if (inserted) continue;
        // The rules come from the later entry's type, which equals the first's because the type is
        // part of the key.
        Fold_Ability_Values(List.Items[static_cast<size_t>(it->second)].Values, later);
        // A fold means the group repeated, so changed is already set and Compact removes this
        // entry.
        later.Ability_Type = 0;
    }
    if (changed) Compact(List);
}

std::string Describe_Ability_Result(const std::string& Template, const TAbility_Result_Record& Result) {
    std::string s = Template;
    // Each placeholder is looked for in the text as filled so far, and its
    // text made only when it stands there: most descriptions hold one or none.
    // A text that cannot be made (no such empire or system) leaves it standing.
    const auto fill = [&s](int I, const auto& Text) {
        const std::string& p = Main_Text(Abilities_Inherent_Group, I);
        if (Find_Text_Ignore_Case(s, p) == std::string::npos) return;
        if (const std::optional<std::string> text = Text()) s = Replace_Text(s, p, *text);
    };
    using TText = std::optional<std::string>;
    // Values 1 and 2 are always available, so their placeholders are always filled.
    fill(10, [&]() -> TText { return Value_Text(Result.Values[0]); });
    fill(11, [&]() -> TText { return Value_Text(Result.Values[1]); });
    // Empire 0 means none, so the empire placeholder is left standing.
    if (Result.Empire != 0)
        fill(12, [&]() -> TText {
            const TRules_Empire* empire = Rules_Galaxy().Find_Empire(Result.Empire);
            return empire ? TText(empire->Get_Full_Name()) : std::nullopt;
        });
    // A system below 1 means none, so that placeholder stays too.
    if (Result.System >= 1) fill(13, [&] { return Rules_Galaxy().System_Name(Result.System); });
    if (Result.Location > 0)
        fill(14, [&]() -> TText { return TGame_Settings::Get_Location_Coordinates_Text(Result.Location); });
    return s;
}

int32_t List_Ability_Results(TString_List& Strings, TbyteList& Scopes, bool Describe) {
    int32_t added = 0;
    for (int32_t i = 1; i <= Ability_Results.Count; ++i) {
        const auto& r = Ability_Results.Items[static_cast<size_t>(i)];
        if (r.Ability_Type == 0) continue;
        // The description is filled from the result only when Describe is set; otherwise it is
        // copied as it stands.
        Strings.push_back(Describe ? Describe_Ability_Result(r.Description, r) : r.Description);
        Scopes.Add(r.Scope);
        ++added;
    }
    return added;
}

bool Is_Enemy_Empire(uint16_t Q, uint16_t E) {
    // An empire is never its own enemy, and a missing record for Q means no enemy.
    if (E == Q) return false;
    TRules_Empire* own = Rules_Galaxy().Find_Empire(Q);
    return own && !own->Has_Treaty_Or_Same_Alliance_With(E);
}

// Nested is decided before the depth is raised, so the outermost scope sees depth 0.
TAbility_Query_Scope::TAbility_Query_Scope() : Nested(Query_Depth > 0) {
    if (Nested) {
        // The outer query's list moves aside whole; the inner one starts empty.
        Outer_Results = std::exchange(Ability_Results, TAbilities_Result_List_Rec{});
        Outer_Marks = std::exchange(Gathered, {});
    }
    ++Query_Depth;
    // An outermost query also starts from an empty list, dropping the results of the previous one.
    Reset_Ability_Results();
}

TAbility_Query_Scope::~TAbility_Query_Scope() {
    // When nested, the inner results are discarded as the outer ones are put back; an outermost
    // scope leaves its results in place.
    --Query_Depth;
    if (Nested) {
        Ability_Results = std::move(Outer_Results);
        Gathered = std::move(Outer_Marks);
    }
}

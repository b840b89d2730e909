/*
 * Holds an object's own abilities as 1-based entries, each an ability record with a duration, and
 * moves them between data files, saves and query results. Read_From_Data_File builds the mode's
 * field names through TAbility_Field_Names, reads type, description, scope and formula fields, and
 * turns an object name in value 1 into that object's number. Save and Load write and read the same
 * field order. Count_Down_Durations removes entries whose duration reaches 0, keeping the order of
 * the rest. Gather_Abilities evaluates each entry whose scope fits the query into a result
 * appended to Ability_Results. Set_Count keeps Entries and Count in step.
 */
#include "rules/abilities/Abilities_Inherent.h"

#include "core/errors/Checked_Math.h"
#include "core/game/Global.h"
#include "core/stream/Io.h"
#include "core/text_data/Data_File_Loader.h"
#include "core/text_data/Numbered_Name.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "rules/abilities/Abilities_Const.h"
#include "rules/abilities/Abilities_Global.h"
#include "rules/formula/Datafile_Formula_Line.h"
#include "rules/formula/Datafile_Formula_List.h"
#include "rules/galaxy_view/Rules_Empire.h"
#include "rules/galaxy_view/Rules_Galaxy.h"
#include "rules/game/Race.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace {
// The text group holding the field names, the number placeholder (text 2), the holder-number
// placeholder (text 22) and the level variable's name (text 9).
constexpr int Group = 5;
// The two value formulas of each ability, written as a reference count in every save.
constexpr int Formula_References = 2;

// The field names of one mode, by kind: count, then type, description,
// scope, range, value 1, value 2 of ability i; each a text index.
enum TField_Kind { Count_Field, Type_Field, Description_Field, Scope_Field, Range_Field,
                   Value_1_Field, Value_2_Field, Field_Kinds };
// Rows are modes 0..2 and columns follow TField_Kind, so the type field of mode 1 is text 16. Mode
// 0 names are used as they stand; modes 1 and 2 get the holder's number.
constexpr int Mode_Fields[3][Field_Kinds] = {
    {1, 3, 4, 5, 6, 7, 8},
    {15, 16, 17, 18, 19, 20, 21},
    {23, 24, 25, 26, 27, 28, 29},
};

// A name template with the item's or object's number put in as Replace_Text
// would. The template is searched once and kept while the text table reads
// the same: a map reads the names for each of thousands of objects.
class TNumbered_Template {
public:
    const std::string& For(const std::string& Template, const std::string& Placeholder,
                           int32_t Number) {
        // The maker is rebuilt only when the template or placeholder text changes; a new Number
        // alone reuses it.
        if (!Maker || Template != Source || Placeholder != Source_Placeholder) {
            Maker.emplace(Template, Placeholder);
            Source = Template;
            Source_Placeholder = Placeholder;
        }
        return Maker->For(Number);
    }

private:
    std::optional<TNumbered_Name> Maker;
    std::string Source, Source_Placeholder;
};

class TAbility_Field_Names {
public:
    TAbility_Field_Names(int Mode, int32_t Number) : Mode(Mode), Number(Number) {}
    // The name of the holder's count field; holds until the next call.
    const std::string& Count_Name() const { return Numbered(Count_Field); }
    // The name of field Kind of ability I; holds until the next call with Kind.
    const std::string& Name(TField_Kind Kind, int32_t I) const {
        // Made as Replace_Text would, into storage kept per kind: a map
        // makes these names for every ability of thousands of objects.
        thread_local std::string names[Field_Kinds];
        // Sixteen chars hold any int32 with its sign, so to_chars cannot fail here.
        char digits[16];
        const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, I);
        // Every occurrence of text (5, 2), in any case, is replaced by I's digits, so ability 3
        // gets "3".
        Replace_Substring_Into(names[Kind], Numbered(Kind), Main_Text(Group, 2),
                               std::string_view(digits, static_cast<size_t>(end - digits)),
                               Replace_All | Replace_Ignore_Case);
        return names[Kind];
    }

private:
    const std::string& Numbered(TField_Kind Kind) const {
        static const std::string none;
        // A mode outside 0..2 gives an empty name for every field.
        if (Mode < 0 || Mode > 2) return none;
        const std::string& text = Main_Text(Group, Mode_Fields[Mode][Kind]);
        if (Mode == 0) return text;
        thread_local TNumbered_Template templates[2][Field_Kinds];
        // Keeping one cache per mode and kind stops alternating kinds from rebuilding each other's
        // template.
        return templates[Mode - 1][Kind].For(text, Main_Text(Group, 22), Number);
    }
    int Mode;
    int32_t Number;
};

// A formula's number without evaluating it when it is a constant.
template <typename TPrepare> double Number_Of(TFormula_Line& F, TPrepare&& Prepare) {
    // Only a non-constant formula is prepared and evaluated. An unknown constant kind gives 0.
    switch (F.Constant_Kind) {
    case Formula_Constant_None: Prepare(F); return F.Evaluate_As_Real();
    case Formula_Constant_Long: return F.Constant_Long;
    case Formula_Constant_Real: return F.Constant_Real;
    default: return 0.0;
    }
}
// Results keep values as singles; a value beyond a single's range would not
// survive the narrowing, so it is refused like any other overflow.
float To_Single(double V) {
    // Infinities and NaN pass through; only a finite value beyond the float range, such as 1e39,
    // is refused.
    if (std::isfinite(V) && std::fabs(V) > std::numeric_limits<float>::max()) throw ERange_Error();
    return static_cast<float>(V);
}
} // namespace

TAbilities_Inherent::TAbilities_Inherent(const void* Owner, uint8_t Owner_Kind)
    : TAbilities_Base(Owner, Owner_Kind) {}

void TAbilities_Inherent::Set_Count(int32_t N) {
    // A negative N raises before Entries changes. Growing keeps the existing entries.
    const auto n = static_cast<size_t>(Range_Check(N, int32_t{0}, INT32_MAX));
    // New entries are value-initialised: cleared, with range formula 0.
    Entries.resize(n);
    Count = N;
}

TAbility_Record TAbilities_Inherent::Get_Ability(int32_t I) const {
    return Entries[static_cast<size_t>(Range_Check(I, 1, Count) - 1)].Ability;
}

TAbility_Duration_Rec TAbilities_Inherent::Get_Duration(int32_t I) const {
    return Entries[static_cast<size_t>(Range_Check(I, 1, Count) - 1)].Duration;
}

TAbility_Record& TAbilities_Inherent::Ability(int32_t I) {
    return Entries[static_cast<size_t>(Range_Check(I, 1, Count) - 1)].Ability;
}

TAbility_Duration_Rec& TAbilities_Inherent::Duration(int32_t I) {
    return Entries[static_cast<size_t>(Range_Check(I, 1, Count) - 1)].Duration;
}

void TAbilities_Inherent::Assign(const TAbilities_Inherent& Source) {
    if (&Source == this) return;
    Set_Count(Source.Count);
    // Set_Count gave Entries the source's size, so both lists index alike.
    for (size_t i = 0; i < Entries.size(); ++i) {
        Assign_Ability_Record(Entries[i].Ability, Source.Entries[i].Ability);
        Assign_Ability_Duration(Entries[i].Duration, Source.Entries[i].Duration);
    }
}

bool TAbilities_Inherent::Save(TValue_Writer& Writer) const {
    // The count is saved as one byte.
    Write_Byte(Writer, Range_Cast<uint8_t>(Count));
    for (size_t i = 0; i < Entries.size(); ++i) {
        const auto& a = Entries[i].Ability;
        Write_Word(Writer, a.Ability_Type);
        Write_String(Writer, a.Description);
        Write_Byte(Writer, a.Scope);
        Write_LongInt(Writer, a.Range_Formula);
        // The reference count comes first so that Load knows how many references follow.
        Write_Byte(Writer, Formula_References);
        for (int32_t f : a.Value_Formulas) {
            // Without a formula list, each reference is saved as a single false flag.
            if (Formula_List)
                Formula_List->Write_Formula_Ref(Writer, f);
            else
                Write_Boolean(Writer, false);
        }
        Write_Byte(Writer, Entries[i].Duration.Kind);
        Write_LongInt(Writer, Entries[i].Duration.Amount_Left);
    }
    return true;
}

bool TAbilities_Inherent::Load(TValue_Reader& Reader) {
    Set_Count(Read_Byte(Reader));
    for (size_t i = 0; i < Entries.size(); ++i) {
        auto& a = Entries[i].Ability;
        a.Ability_Type = Read_Word(Reader);
        a.Description = Read_String(Reader);
        a.Scope = Read_Byte(Reader);
        a.Range_Formula = Read_LongInt(Reader);
        // Older saves carry no reference count, so two references are assumed.
        const int references = Version_At_Least("0.82") ? Read_Byte(Reader) : Formula_References;
        // More than two references cannot fit Value_Formulas and are refused. With fewer, the
        // remaining formula indexes keep whatever they held.
        if (references > Formula_References) throw ERange_Error();
        for (int k = 0; k < references; ++k) {
            int32_t index = 0;
            if (Formula_List) {
                Formula_List->Read_Formula_Ref(Reader, index);
            } else if (Read_Boolean(Reader)) {
                Read_String(Reader);
                Read_String(Reader);
            }
            a.Value_Formulas[static_cast<size_t>(k)] = index;
        }
        Entries[i].Duration.Kind = Read_Byte(Reader);
        Entries[i].Duration.Amount_Left = Read_LongInt(Reader);
    }
    return true;
}

void TAbilities_Inherent::Read_From_Data_File(int Mode, int32_t Number,
                                              const TData_File_Callbacks& Callbacks,
                                              bool Report_Missing) {
    const TAbility_Field_Names names(Mode, Number);
    // Clearing first drops what an earlier read left, so the resize below adds only
    // value-initialised entries.
    Set_Count(0);
    // Kept from holder to holder: long values would each cost an allocation.
    thread_local std::string value;
    const std::string& count_field = names.Count_Name();
    int32_t n = 0;
    // A missing count field leaves n at 0, so the holder gets no abilities.
    if (Callbacks.Find_Field(count_field, value, Report_Missing)) n = Parse_Word(value);
    // The ability block keeps the count in one byte: say so now rather than
    // fail when the compiled map is written. A count beyond a word would
    // read as none.
    if (n > Max_Saved_Abilities || Beyond_Word(value))
        Callbacks.Report_Bad_Value(value, count_field);
    Set_Count(n);

    for (int32_t i = 1; i <= n; ++i) {
        auto& a = Entries[static_cast<size_t>(i - 1)].Ability;
        Entries[static_cast<size_t>(i - 1)].Duration = {};

        const std::string& type_field = names.Name(Type_Field, i);
        if (Callbacks.Find_Field(type_field, value, Report_Missing)) {
            // When names repeat, the highest type bearing the name is taken.
            a.Ability_Type = Get_Last_Ability_Type_By_Name(value);
            if (a.Ability_Type == 0) Callbacks.Report_Bad_Value(value, type_field);
        }
        // An unknown or missing type leaves the entry at type 0, and its other fields are not
        // read.
        if (a.Ability_Type == 0) continue;

        if (Callbacks.Find_Field(names.Name(Description_Field, i), value, Report_Missing))
            a.Description = Parse_String(value);

        const std::string& scope_field = names.Name(Scope_Field, i);
        if (Callbacks.Find_Field(scope_field, value, Report_Missing)) {
            a.Scope = Get_Last_Ability_Scope_By_Name(value);
            if (a.Scope == 0) Callbacks.Report_Bad_Value(value, scope_field);
        }

        // Without a formula list, range and values keep formula 0.
        if (!Formula_List) continue;
        const std::string& value_1_field = names.Name(Value_1_Field, i);
        a.Range_Formula =
            Formula_List->Read_Formula_Field(names.Name(Range_Field, i), Callbacks, true);
        a.Value_Formulas[0] = Formula_List->Read_Formula_Field(value_1_field, Callbacks, true);
        a.Value_Formulas[1] = Formula_List->Read_Formula_Field(
            names.Name(Value_2_Field, i), Callbacks, true);

        // Only an object-naming type whose value 1 has a formula gets its name resolved.
        if (!Is_Object_Reference_Ability_Type(a.Ability_Type) || a.Value_Formulas[0] <= 0) continue;
        TFormula_Line* formula = Find_Formula(a.Value_Formulas[0]);
        if (!formula) continue;
        const std::string object_name = formula->Get_String_Constant();
        // A formula with no string constant is left as it stands.
        if (object_name.empty()) continue;
        bool not_found = false;
        int32_t index = 0;
        // On success the name constant becomes the object's 1-based index, so value 1 then
        // evaluates to that number.
        if (Resolve_Ability_Object_Name(a.Ability_Type, 1, object_name, not_found, index))
            formula->Replace_String_Constant_By_Long(index);
        else
            Callbacks.Report_Bad_Value(object_name, value_1_field);
    }
}

void TAbilities_Inherent::Count_Down_Durations(uint8_t Kind, int32_t Amount) {
    // Marking first lets one later pass remove every expired entry while keeping the order of the
    // rest.
    std::vector<bool> expired(Entries.size());
    bool any = false;
    for (size_t i = 0; i < Entries.size(); ++i) {
        auto& d = Entries[i].Duration;
        if (d.Kind != Kind) continue;
        // Checked_Sub raises on overflow.
        d.Amount_Left = Checked_Sub(d.Amount_Left, Amount);
        // Only an exact 0 ends an ability; one that passes below 0 stays.
        if (d.Amount_Left == 0) expired[i] = any = true;
    }
    if (!any) return;
    size_t kept = 0;
    for (size_t i = 0; i < Entries.size(); ++i) {
        if (expired[i]) continue;
        if (kept != i) {
            Entries[kept] = std::move(Entries[i]);
        }
        ++kept;
    }
    // Shrinking through Set_Count drops the moved-from tail and updates Count.
    Set_Count(static_cast<int32_t>(kept));
}

void TAbilities_Inherent::Gather_Abilities(TAbility_Query_Record& Query) {
    const std::string& level_name = Main_Text(Group, 9);
    // The level goes into the variable named by text (5, 9). A Level outside 0..65535 raises.
    const auto prepare = [&Query, &level_name](TFormula_Line& F) {
        F.Clear_Variables();
        Set_Formula_Objects(F, Query.Empire, Query.Level);
        F.Set_Variable_Slot(F.Find_Variable_Slot(level_name),
                            Range_Check(Query.Level, int32_t{0}, int32_t{UINT16_MAX}));
    };
    for (int32_t i = 1; i <= Count; ++i) {
        const TAbility_Record& a = Entries[static_cast<size_t>(i - 1)].Ability;
        // The category test uses the record's own scope, not the query's override.
        if (!Is_Scope_In_Category(a.Scope, Query.Scope_Category)) continue;
        TAbility_Result_Record r;
        r.Ability_Type = a.Ability_Type;
        r.Holder_ID = Get_Holder_ID();
        // Holder ID and index form the identity that Append_Ability_Result marks as gathered.
        r.Ability_Index = i;
        r.Empire = Query.Empire;
        r.System = Query.System;
        r.Location = Query.Location;
        r.Scope = Query.Scope_Override != 0 ? Query.Scope_Override : a.Scope;
        if (Query.Evaluate) {
            if (TFormula_Line* f = Find_Formula(a.Range_Formula))
                r.Range = Checked_Trunc<int32_t>(Number_Of(*f, prepare));
            const bool as_text[2] = {Query.Value_1_As_Text, Query.Value_2_As_Text};
            for (size_t k = 0; k < 2; ++k) {
                TFormula_Line* f = Find_Formula(a.Value_Formulas[k]);
                if (!f) continue;
                // A value asked as text is always prepared and evaluated, even when constant, and
                // its number stays 0.
                if (as_text[k]) {
                    prepare(*f);
                    r.Value_Texts.Set(k, f->Evaluate_As_String());
                } else {
                    r.Values[k] = To_Single(Number_Of(*f, prepare));
                }
            }
        }
        if (Query.With_Description) {
            r.Description = a.Description;
            // The description is filled after range and values are computed, so its placeholders
            // show them.
            if (!Query.Raw_Description) r.Description = Describe_Ability_Result(r.Description, r);
        }
        // Copies of 0 or less append nothing and mark nothing.
        Append_Ability_Result(r, Query.Copies);
    }
}

void TAbilities_Inherent::Set_Formula_Objects(TFormula_Line& Formula, uint16_t Empire, int32_t) {
    // The level argument is not used. Without an empire number or its record the formula keeps no
    // objects; a race is added only when the empire has one.
    Formula.Clear_Objects();
    if (Empire == 0) return;
    const TRules_Empire* empire = Rules_Galaxy().Find_Empire(Empire);
    if (!empire) return;
    Formula.Set_Object(Owner_Kind_Empire, empire, 0);
    if (const TRace* race = empire->Get_Race()) Formula.Set_Object(Owner_Kind_Race, race, 0);
}

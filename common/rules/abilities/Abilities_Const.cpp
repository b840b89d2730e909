/*
 * Maps ability types and scopes to their names in group 4 of the main text table, and gives each
 * type's combine rules and each scope's categories. Two run tables, Name_Rows and Rule_Rows, are
 * each expanded once into per-type arrays on first use, so later lookups are a single index. The
 * lookup for the last type with a name keeps a per-thread index that is rebuilt whenever the text
 * table's version changes. Resolve_Ability_Object_Name finds a name's index in a name list or in
 * the vehicle unit types, chosen by ability type.
 */
#include "rules/abilities/Abilities_Const.h"

#include "core/text_table/Datafile_Main_Strings.h"
#include "rules/abilities/Name_Lists.h"
#include "rules/designs/Vehicle_Unit_Types.h"

#include <array>
#include <unordered_map>

namespace {
constexpr int Abilities_Const_Group = 4;

// First..Last is inclusive. Example: row {60, 65, 21} sends type 60 to entry 81 and type 65 to
// entry 86.
struct TName_Row {
    uint16_t First, Last;
    int Offset; // text index = type + Offset
};

// The text table's group 4 grew over time, so type numbers map onto its
// entries in runs; types 42, 84, 102 and 139 have no entry.
constexpr std::array<TName_Row, 14> Name_Rows = {{
    {0, 41, 19},     {43, 59, 19},    {60, 65, 21},    {66, 83, 23},   {85, 101, 23},
    {103, 138, 22},  {140, 186, 25},  {187, 212, 29},  {213, 214, -126},
    {215, 218, -54}, {219, 222, -7},  {223, 224, -144}, {225, 227, 17}, {228, 239, 23},
}};

struct TRule_Row {
    uint8_t Rule_1, Rule_2;
    uint16_t First, Last;
};

// Each row gives Rule_1 and Rule_2 to every type in First..Last inclusive. The group comments name
// the codes: 0 keep, 1 must match, 2 sum, 3 larger, 4 smaller. A type in no row gets 0 and 0.
constexpr TRule_Row Rule_Rows[] = {
    // (larger, keep)
    {3, 0, 3, 4}, {3, 0, 9, 9}, {3, 0, 11, 11}, {3, 0, 13, 13}, {3, 0, 48, 48},
    {3, 0, 52, 52}, {3, 0, 55, 55}, {3, 0, 63, 63}, {3, 0, 67, 67}, {3, 0, 76, 76},
    {3, 0, 82, 83}, {3, 0, 92, 93}, {3, 0, 95, 95}, {3, 0, 98, 98}, {3, 0, 103, 103},
    {3, 0, 111, 112}, {3, 0, 127, 127}, {3, 0, 131, 133}, {3, 0, 142, 143}, {3, 0, 147, 147},
    {3, 0, 149, 150}, {3, 0, 179, 183}, {3, 0, 192, 192}, {3, 0, 232, 234},
    // (keep, larger)
    {0, 3, 6, 6}, {0, 3, 77, 77}, {0, 3, 159, 159},
    // (sum, keep)
    {2, 0, 7, 8}, {2, 0, 18, 29}, {2, 0, 32, 37}, {2, 0, 46, 47}, {2, 0, 49, 51},
    {2, 0, 57, 57}, {2, 0, 62, 62}, {2, 0, 64, 65}, {2, 0, 68, 70}, {2, 0, 72, 72},
    {2, 0, 74, 75}, {2, 0, 79, 79}, {2, 0, 81, 81}, {2, 0, 91, 91}, {2, 0, 97, 97},
    {2, 0, 104, 106}, {2, 0, 108, 109}, {2, 0, 124, 126}, {2, 0, 128, 130},
    {2, 0, 134, 136}, {2, 0, 141, 141}, {2, 0, 144, 144}, {2, 0, 146, 146},
    {2, 0, 151, 155}, {2, 0, 167, 168}, {2, 0, 172, 172}, {2, 0, 174, 178},
    {2, 0, 191, 191}, {2, 0, 213, 223}, {2, 0, 225, 226}, {2, 0, 228, 231},
    {2, 0, 238, 239},
    // (larger, must match), (must match, keep), (larger, larger), (must match, must match)
    {3, 1, 12, 12}, {3, 1, 14, 15}, {3, 1, 71, 71}, {1, 0, 16, 16}, {1, 0, 53, 53},
    {3, 3, 43, 43}, {1, 1, 44, 44}, {1, 1, 184, 184}, {1, 1, 235, 235},
    // (smaller, keep), (must match, sum), (sum, must match)
    {4, 0, 73, 73}, {4, 0, 224, 224}, {1, 2, 145, 145}, {1, 2, 148, 148}, {1, 2, 156, 156},
    {1, 2, 185, 186}, {2, 1, 237, 237},
};

// Filled on the first call and kept. A type in no row, such as 42, keeps index 0, which callers
// read as no entry.
const std::array<int, Ability_Type_Count>& Text_Index_Table() {
    static const auto table = [] {
        std::array<int, Ability_Type_Count> t{};
        for (const auto& row : Name_Rows)
            for (int type = row.First; type <= row.Last; ++type)
                t[static_cast<size_t>(type)] = type + row.Offset;
        return t;
    }();
    return table;
}

// The type's name as the text table holds it: reading abilities compares a
// name with every type, and a copy per comparison was most of that cost.
const std::string& Type_Name(uint16_t Type) {
    static const std::string none;
    const int index = Ability_Type_Text_Index(Type);
    return index == 0 ? none : Main_Text(Abilities_Const_Group, index);
}

// The first (or last) of First..Last whose name equals Name ignoring case;
// 0 when none or when Name is empty (some entries have no name).
template <typename TName_Of>
int Named(std::string_view Name, int First, int Last, bool Take_Last, TName_Of&& Name_Of) {
    // Checked before the loop, so an empty Name never matches an entry whose text is empty.
    if (Name.empty()) return 0;
    int found = 0;
    for (int i = First; i <= Last; ++i) {
        if (!Same_Text(Name_Of(i), Name)) continue;
        found = i;
        // Stopping at the first match gives the lowest number; otherwise the loop runs on and the
        // highest match wins.
        if (!Take_Last) break;
    }
    return found;
}

const std::array<std::pair<uint8_t, uint8_t>, Ability_Type_Count>& Rule_Table() {
    static const auto table = [] {
        std::array<std::pair<uint8_t, uint8_t>, Ability_Type_Count> t{};
        for (const auto& row : Rule_Rows)
            for (int type = row.First; type <= row.Last; ++type)
                t[static_cast<size_t>(type)] = {row.Rule_1, row.Rule_2};
        return t;
    }();
    return table;
}
} // namespace

int Ability_Type_Text_Index(uint16_t Type) {
    // Types at or above Ability_Type_Count have no entry and give 0, so the table is never read
    // past its end.
    return Type < Ability_Type_Count ? Text_Index_Table()[Type] : 0;
}

std::string Get_Ability_Scope_Name(uint8_t Scope) {
    // Scopes use entries 1..Ability_Scope_Count of the same group directly; any other scope gives
    // an empty string.
    if (Scope < 1 || Scope > Ability_Scope_Count) return {};
    return Main_Text(Abilities_Const_Group, Scope);
}

std::string Get_Ability_Type_Name(uint16_t Type) { return Type_Name(Type); }

uint16_t Get_Ability_Type_By_Name(std::string_view Name) {
    const auto name_of = [](int t) -> const std::string& {
        return Type_Name(static_cast<uint16_t>(t));
    };
    return static_cast<uint16_t>(Named(Name, 1, Ability_Type_Count - 1, false, name_of));
}

uint16_t Get_Last_Ability_Type_By_Name(std::string_view Name) {
    // A map names a type for each of its abilities: the names are indexed
    // once per text table rather than compared with every type each time.
    struct TType_Index {
        uint64_t Version = 0;
        std::unordered_map<std::string, uint16_t> Last;
        std::string Key;
    };
    thread_local TType_Index index;
    const uint64_t version = Main_Text_Version();
    if (Name.empty() || version == 0) return 0;
    // Rebuilt only when the version changes. Because the index is thread_local, each thread keeps
    // and rebuilds its own copy.
    if (index.Version != version) {
        index.Last.clear();
        for (uint16_t type = 1; type < Ability_Type_Count; ++type)
            if (const std::string& name = Type_Name(type); !name.empty())
                index.Last[Upper_Case_Text(name)] = type;
        index.Version = version;
    }
    index.Key.assign(Name);
    for (char& c : index.Key) c = Upper_Case_Char(c);
    const auto found = index.Last.find(index.Key);
    return found == index.Last.end() ? 0 : found->second;
}

uint8_t Get_Last_Ability_Scope_By_Name(std::string_view Name) {
    const auto name_of = [](int s) -> const std::string& {
        return Main_Text(Abilities_Const_Group, s);
    };
    // Take_Last is true, so when several scopes share a name the highest number wins.
    return static_cast<uint8_t>(Named(Name, 1, Ability_Scope_Count, true, name_of));
}

bool Is_Scope_In_Category(uint8_t Scope, uint8_t Category) {
    switch (Category) {
    case Scope_Category_All: return true;
    case Scope_Category_Own: return Scope >= 1 && Scope <= 2;
    case Scope_Category_Local: return Scope >= 3 && Scope <= 10;
    case Scope_Category_System: return Scope >= 11 && Scope <= 14;
    // Stored covers Local and System together, 3..14; an unknown category answers false.
    case Scope_Category_Stored: return Scope >= 3 && Scope <= 14;
    case Scope_Category_Galaxy: return Scope >= 15 && Scope <= 18;
    default: return false;
    }
}

std::pair<uint8_t, uint8_t> Get_Ability_Combine_Rules(uint16_t Type) {
    if (Type >= Ability_Type_Count) return {0, 0};
    return Rule_Table()[Type];
}

bool Is_Single_Instance_Ability_Type(uint16_t Type) {
    return Type == Single_Instance_Ability_Type;
}

bool Is_Object_Reference_Ability_Type(uint16_t Type) {
    switch (Type) {
    case 16: case 145: case 148: case 184: case 185: case 186: return true;
    default: return false;
    }
}

bool Resolve_Ability_Object_Name(uint16_t Type, uint8_t Selector, const std::string& Name,
                                 bool& Not_Found, int32_t& Index) {
    Not_Found = false;
    Index = 0;
    // A false answer with Not_Found still false means the pair does not name an object, as opposed
    // to a name that was looked up and not found.
    if (Selector != 1 || !Is_Object_Reference_Ability_Type(Type)) return false;
    int32_t count = 0;
    std::string (*entry)(int32_t) = nullptr;
    if (Type == 16) {
        // A list that does not exist counts as empty, so the name is then reported not found.
        count = Name_Lists ? Name_Lists->Get_Count_B() : 0;
        entry = Get_Name_List_B_Entry;
    } else if (Type == 145 || Type == 148) {
        count = Name_Lists ? Name_Lists->Get_Count_A() : 0;
        entry = Get_Name_List_A_Entry;
    } else {
        count = Vehicle_Unit_Types ? Vehicle_Unit_Types->Get_Count() : 0;
        // A lambda without captures converts to the function pointer; it reads Vehicle_Unit_Types
        // only when called, after the count has been taken.
        entry = [](int32_t I) { return Vehicle_Unit_Types->Get_Name(I); };
    }
    // There is no break, so when several entries share the name, the last index wins; entries are
    // 1-based.
    for (int32_t i = 1; i <= count; ++i)
        if (Same_Text(entry(i), Name)) Index = i;
    Not_Found = Index == 0;
    return Index != 0;
}

/*
 * Reads the game's settings file into a TGame_Settings through one constant table, Setting_Keys,
 * whose rows each name a key from text table 50, choose how its value is converted and give the
 * field that receives it. Process_Record walks the rows in table order. Plain, strict and colour
 * rows store through TStore when their field is in the record, while list, formula and block rows
 * run their own readers, which look up their own count and numbered keys. A row's Then hook runs
 * right after it, present or not, so defaults and clamps fall exactly between the rows that depend
 * on them. Key names are built once per text-table version and shared by loaders, and missing-key
 * lines go out in runs in row order.
 */
#include "rules/settings/Game_Settings_Data_File_Loader.h"

#include "core/errors/Checked_Math.h"
#include "core/files/Path_Settings.h"
#include "core/text_data/Numbered_Name.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "rules/tables/Rules_File_Load.h"

#include <variant>

namespace {

using S = TGame_Settings;
using L = TGame_Settings_Data_File_Loader;

// How a key's value is read; the target's type picks the converter.
enum class K : uint8_t {
    Plain,      // the converter of the target's type
    // Accepted only for uint16_t and int32_t targets; a uint16_t value also passes through
    // Range_Cast.
    Strict,     // a whole number or the load ends (Text_To_Integer)
    Color_RGB,  // a colour with blue in the low byte
    // The target gets Parse_Color and Target_RGB gets Parse_Color_RGB, both from the same text.
    Color_Both, // a colour stored in both forms
    Formula,    // a named or inline formula of the formula list
    // Read_List clears the list first, so items that are not read leave it shorter rather than
    // keeping older entries.
    List,       // Key is the count, Number the item template; items appended when present
    // Its target stays empty; the row's Token is the placeholder of every numbered key the block
    // names.
    Block,      // a block of its own (Read_Block)
};

using TTarget = std::variant<std::monostate, bool& (*)(S&), uint8_t& (*)(S&), uint16_t& (*)(S&),
                             int32_t& (*)(S&), uint32_t& (*)(S&), float& (*)(S&), double& (*)(S&),
                             std::string& (*)(S&), TString_List& (*)(S&)>;

// Declared ahead so TBlock's reader and the two helpers below can take a row before its fields are
// laid out.
struct TSetting_Key;
using TThen = void (*)(S&);
// A block's reader with the numbered keys (50, Numbered[i]) it reads, whose
// token is the row's Token; 0 ends the list.
struct TBlock {
    // Called by Process_Record with the block's own row; it reaches its count key through Row_Name
    // and its numbered keys through Row_Numbered_Key by position.
    void (*Read)(L&, const TSetting_Key&);
    // Shared_Names skips zeros, so zeros must come last for a position p to match the p-th entry
    // here.
    int16_t Numbered[3];
};
// The loader's name of the row's own key.
const TField_Name& Row_Name(const L& Loader, const TSetting_Key& Row);
// The row's place in the list of rows.
size_t Row_Of(const TSetting_Key& Row);

// One row of the settings file: the key (50, Key), or the numbered key
// (50, Key) with token (50, Token) replaced by Number.
struct TSetting_Key {
    // For a block, list or formula row the key is named alone, without Token or Number.
    int16_t Key;
    // Text index of the placeholder replaced inside the key text; 0 means the key text is used as
    // it is (see Key_Name).
    int16_t Token;
    // In a plain row this replaces Token; in a List row it is instead the text index of the item
    // template.
    int16_t Number;
    K Kind;
    // A getter returning a reference to the field; the variant's alternative decides TStore's
    // converter and is checked by Rows_Are_Consistent.
    TTarget Target;
    // Before calling it, Process_Record reports the pending missing-key run up to and including
    // this row.
    TThen Then = nullptr; // taken after the key, whether it was present or not
    // Set only on Block rows; its Numbered entries are paired with this row's Token.
    const TBlock* Read_Block = nullptr;
    // Second target of a Color_Both row, always written with Parse_Color_RGB.
    uint32_t& (*Target_RGB)(S&) = nullptr;
    // An optional row is added to the name list as not required, so its absence adds no
    // missing-key line.
    bool Optional = false;
};

// Turns a pointer to member into a plain function, so the getter fits a variant of function
// pointers usable in a constexpr table.
template <auto Member> auto& Field(S& Settings) {
    return Settings.*Member;
}
// The same for one element of an array member; every row of the table uses indices from 1, so the
// table never writes element 0.
template <auto Member, int I> auto& Item(S& Settings) {
    return (Settings.*Member)[I];
}

// Used for Strict rows, for Read_List's count and for key 168's items, where the value must be a
// whole number.
int32_t Strict_Longint(const std::string& Value) {
    return Text_To_Integer(Value);
}
// Narrows the whole number to uint16_t through Range_Cast rather than a static_cast.
uint16_t Strict_Word(const std::string& Value) {
    return Range_Cast<uint16_t>(Text_To_Integer(Value));
}

// Hook of key 16, the last of rows 11 to 16 (sector size, grid width and height, origin, radius),
// so it runs after all of them are read.
void Derive_Sector_Bounds(S& s) {
    s.Derive_Sector_Bounds();
}
// Hook of the final row, 307, so the grid is built only after every key of the record has been
// read.
void Build_Grid(S& s) {
    s.Build_Sector_Grid();
}
// Runs after key 118 whether or not it was present; 350 becomes 200, while 150 stays 150.
void Clamp_Setting_118(S& s) {
    s.Setting_118 = std::min(s.Setting_118, 200);
}
// Hook of key 123, the row just before the threshold block: Read_Threshold_Table sets the count
// only when its key is found, so this makes an absent count 0 instead of an older value.
void Reset_Threshold_Count(S& s) {
    s.Threshold_Count = 0;
}
// Hook of key 166: clears the count before key 167 is read, so an absent 167 leaves
// Read_Setting_168 nothing to read.
void Reset_Setting_167(S& s) {
    s.Setting_167 = 0;
}
// Hook of key 167: a count of 25 becomes 10, so Read_Setting_168 writes indices 1 to 10 at most.
void Clamp_Setting_167(S& s) {
    s.Setting_167 = std::min(s.Setting_167, 10);
}
// Hook of key 192: sets the defaults of 194 to 197 just before those rows, so each keeps its
// default when its key is absent and takes the file's value when present.
void Reset_Setting_194_To_197(S& s) {
    s.Setting_194 = 250;
    s.Setting_195 = 0;
    s.Setting_196 = 999000000;
    s.Setting_197 = 0;
}
// Each of these resets is the hook of the row just before its own key (197 before 198, and so on
// up to 201 before 202), giving each key of the chain its default right before it is read.
void Reset_Setting_198(S& s) {
    s.Setting_198 = false;
}
void Reset_Setting_199(S& s) {
    s.Setting_199 = true;
}
void Reset_Setting_200(S& s) {
    s.Setting_200 = true;
}
void Reset_Setting_201(S& s) {
    s.Setting_201 = 30;
}
void Reset_Setting_202(S& s) {
    s.Setting_202 = -200;
}

// Counted blocks stop at the first missing numbered key: the load has failed
// by then, and a huge count must not spin through billions of absent keys.

void Read_Name_Block(L& Loader, const TSetting_Key& Row) {
    // All three lists are cleared first, so a missing count key leaves them empty and no entries
    // from an earlier load remain.
    S& s = Loader.Target();
    s.Setting_51_List.clear();
    s.Setting_52_List.Clear();
    s.Setting_53_List.Clear();
    std::string value;
    // A missing count key gives 0, and the loop then reads nothing.
    const uint16_t count = Loader.Read(Row_Name(Loader, Row), value) ? Parse_Word(value) : 0;
    // Positions 0, 1 and 2 follow Name_Block's Numbered order: keys 51, 52 and 53.
    const TNumbered_Name& names = Loader.Row_Numbered_Key(Row_Of(Row), 0);
    const TNumbered_Name& firsts = Loader.Row_Numbered_Key(Row_Of(Row), 1);
    const TNumbered_Name& seconds = Loader.Row_Numbered_Key(Row_Of(Row), 2);
    std::string key, name, first, second;
    // All three reads run even after one fails, because each read comes before && and is always
    // evaluated.
    for (int32_t i = 1; i <= count; ++i) {
        bool complete = Loader.Read(names.For(i, key), name);
        complete = Loader.Read(firsts.For(i, key), first) && complete;
        complete = Loader.Read(seconds.For(i, key), second) && complete;
        // An item with an empty name is skipped with its two numbers, so the three lists always
        // keep the same length.
        if (!name.empty()) {
            s.Setting_51_List.push_back(name);
            s.Setting_52_List.Add(Parse_Word(first));
            s.Setting_53_List.Add(Parse_Word(second));
        }
        // Ends after the first incomplete item, even if its name was stored: with count 5 and item
        // 3 lacking its second key, items 1 to 3 are added and keys of items 4 and 5 are never
        // looked up.
        if (!complete) break;
    }
}

void Read_Threshold_Table(L& Loader, const TSetting_Key& Row) {
    S& s = Loader.Target();
    std::string value;
    // When this key is absent the count stays at the 0 set by key 123's hook.
    if (Loader.Read(Row_Name(Loader, Row), value)) s.Threshold_Count = Parse_Word(value);
    // Element 0 is unused, so the size is count + 1 and rows run from 1 to count; with count 0 the
    // table is not resized.
    if (s.Threshold_Count > 0) s.Threshold_Table.resize(static_cast<size_t>(s.Threshold_Count) + 1);
    std::string key;
    for (int32_t i = 1; i <= s.Threshold_Count; ++i) {
        TThreshold_Row& row = s.Threshold_Table[static_cast<size_t>(i)];
        bool complete = true;
        // The three numbered keys fill Limit, Value_1 and Value_2 in that order; a missing key
        // leaves its field as it was.
        int32_t* parts[3] = {&row.Limit, &row.Value_1, &row.Value_2};
        for (int p = 0; p < 3; ++p) {
            // Position p picks the p-th numbered key of Threshold_Table: 126, 127, 128.
            if (Loader.Read(Loader.Row_Numbered_Key(Row_Of(Row), static_cast<size_t>(p)).For(i, key), value))
                *parts[p] = Parse_Longint(value);
            else
                complete = false;
        }
        // Rows after the first one with a missing part are not read.
        if (!complete) break;
    }
}

void Read_Setting_168(L& Loader, const TSetting_Key& Row) {
    S& s = Loader.Target();
    std::string value;
    const TNumbered_Name& names = Loader.Row_Numbered_Key(Row_Of(Row), 0);
    std::string key;
    // The count is key 167, already reset and clamped to 10 by the hooks of rows 166 and 167.
    for (int32_t i = 1; i <= s.Setting_167; ++i) {
        // Stops at the first missing item, so items after a gap are not read.
        if (!Loader.Read(names.For(i, key), value)) break;
        // Item i goes to index i; index 0 is never written.
        s.Setting_168[static_cast<size_t>(i)] = Strict_Longint(value);
    }
}

void Read_Pair_Table(L& Loader, const TSetting_Key& Row) {
    S& s = Loader.Target();
    std::string value;
    // A missing count gives 0, and only a count above 0 changes the pair count, so an absent key
    // leaves the stored pairs as they were.
    const uint16_t count = Loader.Read(Row_Name(Loader, Row), value) ? Parse_Word(value) : 0;
    if (count > 0) s.Set_Pair_Count(count);
    const TNumbered_Name& firsts = Loader.Row_Numbered_Key(Row_Of(Row), 0);
    const TNumbered_Name& seconds = Loader.Row_Numbered_Key(Row_Of(Row), 1);
    std::string key, first, second;
    for (int32_t i = 1; i <= count; ++i) {
        bool complete = Loader.Read(firsts.For(i, key), first);
        complete = Loader.Read(seconds.For(i, key), second) && complete;
        const int32_t f = Parse_Longint(first);
        // A first value of 0 or less skips that pair without ending the loop; pairs are set at
        // indices from 1.
        if (f > 0) s.Set_Pair(i, f, Parse_Longint(second));
        // Ends after the first pair with a missing key, once that pair has been tried.
        if (!complete) break;
    }
}

void Read_List(L& Loader, const TSetting_Key& Row) {
    // std::get is sure to match, since Rows_Are_Consistent requires this alternative for every
    // List row.
    TString_List& list = std::get<TString_List& (*)(S&)>(Row.Target)(Loader.Target());
    list.clear();
    std::string value;
    // A missing count key gives an empty list, as it was cleared just above.
    const int32_t count = Loader.Read(Row_Name(Loader, Row), value) ? Strict_Longint(value) : 0;
    const TNumbered_Name& items = Loader.Row_Numbered_Key(Row_Of(Row), 0);
    std::string key;
    for (int32_t i = 1; i <= count; ++i) {
        // Stops at the first missing item, so a count larger than the items present ends at the
        // gap.
        if (!Loader.Read(items.For(i, key), value)) break;
        list.push_back(value);
    }
}

// Each block's numbered keys take the Token of the row naming the block: 50 for the names, 125 for
// the thresholds, 342 for key 168's items, 299 for the pairs.
constexpr TBlock Name_Block{&Read_Name_Block, {51, 52, 53}};
constexpr TBlock Threshold_Table{&Read_Threshold_Table, {126, 127, 128}};
constexpr TBlock Setting_168_Block{&Read_Setting_168, {168, 0, 0}};
constexpr TBlock Pair_Table{&Read_Pair_Table, {300, 301, 0}};

// Every key of settings.txt in reading order. The order decides only the
// order of the error lines and where the steps fall.
constexpr TSetting_Key Setting_Keys[] = {
    {9, 0, 0, K::Plain, &Field<&S::Setting_9>},
    {266, 0, 0, K::Plain, &Field<&S::Setting_266>},
    {395, 0, 0, K::Plain, &Field<&S::Setting_395>, nullptr, nullptr, {}, true},
    {419, 0, 0, K::Plain, &Field<&S::Setting_419>, nullptr, nullptr, {}, true},
    {8, 0, 0, K::Plain, &Field<&S::Setting_8>},
    {10, 0, 0, K::Plain, &Field<&S::Setting_10>},
    {11, 0, 0, K::Plain, &Field<&S::Sector_Size>},
    {12, 0, 0, K::Plain, &Field<&S::Sector_Grid_Width>},
    {13, 0, 0, K::Plain, &Field<&S::Sector_Grid_Height>},
    {14, 0, 0, K::Plain, &Field<&S::Sector_Origin_X>},
    {15, 0, 0, K::Plain, &Field<&S::Sector_Origin_Y>},
    {16, 0, 0, K::Plain, &Field<&S::System_Radius>, &Derive_Sector_Bounds},
    {17, 0, 0, K::Plain, &Field<&S::Setting_17>},
    {18, 0, 0, K::Plain, &Field<&S::Setting_18>},
    {19, 0, 0, K::Plain, &Field<&S::Setting_19>},
    {20, 0, 0, K::Plain, &Field<&S::Setting_20>},
    {21, 0, 0, K::Plain, &Field<&S::Setting_21>},
    {22, 0, 0, K::Plain, &Field<&S::Setting_22>},
    {23, 0, 0, K::Plain, &Field<&S::Setting_23>},
    {24, 0, 0, K::Plain, &Field<&S::Setting_24>},
    {25, 0, 0, K::Plain, &Field<&S::Setting_25>},
    {26, 0, 0, K::Plain, &Field<&S::Setting_26>},
    {367, 0, 0, K::Plain, &Field<&S::Setting_367>},
    {268, 0, 0, K::Plain, &Field<&S::Setting_268>},
    {269, 0, 0, K::Plain, &Field<&S::Setting_269>},
    {270, 0, 0, K::Plain, &Field<&S::Setting_270>},
    {271, 0, 0, K::Plain, &Field<&S::Setting_271>},
    {272, 0, 0, K::Plain, &Field<&S::Setting_272>},
    {273, 0, 0, K::Plain, &Field<&S::Setting_273>},
    {27, 0, 0, K::Color_Both, &Field<&S::Setting_27>, nullptr, nullptr, &Field<&S::Setting_27_RGB>},
    {28, 0, 0, K::Color_Both, &Field<&S::Setting_28>, nullptr, nullptr, &Field<&S::Setting_28_RGB>},
    {29, 0, 0, K::Color_Both, &Field<&S::Setting_29>, nullptr, nullptr, &Field<&S::Setting_29_RGB>},
    {30, 0, 0, K::Color_Both, &Field<&S::Setting_30>, nullptr, nullptr, &Field<&S::Setting_30_RGB>},
    {31, 0, 0, K::Color_Both, &Field<&S::Setting_31>, nullptr, nullptr, &Field<&S::Setting_31_RGB>},
    {32, 0, 0, K::Color_Both, &Field<&S::Setting_32>, nullptr, nullptr, &Field<&S::Setting_32_RGB>},
    {33, 0, 0, K::Color_Both, &Field<&S::Setting_33>, nullptr, nullptr, &Field<&S::Setting_33_RGB>},
    {34, 0, 0, K::Color_Both, &Field<&S::Setting_34>, nullptr, nullptr, &Field<&S::Setting_34_RGB>},
    {35, 0, 0, K::Color_Both, &Field<&S::Setting_35>, nullptr, nullptr, &Field<&S::Setting_35_RGB>},
    {36, 0, 0, K::Color_Both, &Field<&S::Setting_36>, nullptr, nullptr, &Field<&S::Setting_36_RGB>},
    {406, 0, 0, K::Plain, &Field<&S::Setting_406>},
    {407, 0, 0, K::Plain, &Field<&S::Setting_407>},
    {410, 0, 0, K::Plain, &Field<&S::Setting_410>},
    {411, 0, 0, K::Plain, &Field<&S::Setting_411>},
    {412, 0, 0, K::Plain, &Field<&S::Setting_412>},
    {37, 0, 0, K::Color_RGB, &Field<&S::Setting_37>},
    {38, 0, 0, K::Color_RGB, &Field<&S::Setting_38>},
    {39, 0, 0, K::Color_RGB, &Field<&S::Setting_39>},
    {40, 0, 0, K::Color_RGB, &Field<&S::Setting_40>},
    {41, 0, 0, K::Color_RGB, &Field<&S::Setting_41>},
    {42, 0, 0, K::Color_RGB, &Field<&S::Setting_42>},
    {314, 0, 0, K::Color_RGB, &Field<&S::Setting_314>},
    {387, 0, 0, K::Plain, &Field<&S::Setting_387>},
    {388, 0, 0, K::Plain, &Field<&S::Setting_388>},
    {389, 0, 0, K::Plain, &Field<&S::Setting_389>},
    {390, 0, 0, K::Plain, &Field<&S::Setting_390>},
    {397, 0, 0, K::Plain, &Field<&S::Setting_397>},
    {398, 0, 0, K::Plain, &Field<&S::Setting_398>},
    {399, 0, 0, K::Plain, &Field<&S::Setting_399>},
    {400, 0, 0, K::Plain, &Field<&S::Setting_400>},
    {401, 0, 0, K::Plain, &Field<&S::Setting_401>},
    {402, 0, 0, K::Plain, &Field<&S::Setting_402>},
    {403, 0, 0, K::Plain, &Field<&S::Setting_403>},
    {404, 0, 0, K::Plain, &Field<&S::Setting_404>},
    {405, 0, 0, K::Plain, &Field<&S::Setting_405>},
    {408, 0, 0, K::Plain, &Field<&S::Setting_408>},
    {409, 0, 0, K::Plain, &Field<&S::Setting_409>},
    {43, 0, 0, K::Formula, &Field<&S::Setting_43>},
    {44, 0, 0, K::Formula, &Field<&S::Setting_44>},
    {45, 0, 0, K::Formula, &Field<&S::Setting_45>},
    {46, 0, 0, K::Formula, &Field<&S::Setting_46>},
    {47, 0, 0, K::Formula, &Field<&S::Setting_47>},
    {48, 0, 0, K::Formula, &Field<&S::Setting_48>},
    {368, 0, 0, K::Plain, &Field<&S::Setting_368>},
    {369, 0, 0, K::Plain, &Field<&S::Setting_369>},
    {370, 0, 0, K::Plain, &Field<&S::Setting_370>},
    {371, 0, 0, K::Plain, &Field<&S::Setting_371>},
    {372, 0, 0, K::Plain, &Field<&S::Setting_372>},
    {373, 0, 0, K::Plain, &Field<&S::Setting_373>},
    {374, 0, 0, K::Plain, &Field<&S::Setting_374>},
    {375, 0, 0, K::Plain, &Field<&S::Setting_375>},
    {376, 0, 0, K::Plain, &Field<&S::Setting_376>},
    {377, 0, 0, K::Plain, &Field<&S::Setting_377>},
    {378, 0, 0, K::Plain, &Field<&S::Setting_378>},
    {379, 0, 0, K::Plain, &Field<&S::Setting_379>},
    {380, 0, 0, K::Plain, &Field<&S::Setting_380>},
    {381, 0, 0, K::Plain, &Field<&S::Setting_381>},
    {382, 0, 0, K::Plain, &Field<&S::Setting_382>},
    {383, 0, 0, K::Plain, &Field<&S::Setting_383>},
    {384, 0, 0, K::Plain, &Field<&S::Setting_384>},
    {385, 0, 0, K::Plain, &Field<&S::Setting_385>},
    {386, 0, 0, K::Plain, &Field<&S::Setting_386>},
    {49, 50, 0, K::Block, {}, nullptr, &Name_Block},
    {54, 0, 0, K::Plain, &Field<&S::Setting_54>},
    {55, 0, 0, K::Plain, &Field<&S::Setting_55>},
    {56, 0, 0, K::Plain, &Field<&S::Setting_56>},
    {57, 0, 0, K::Plain, &Field<&S::Setting_57>},
    {58, 0, 0, K::Strict, &Field<&S::Setting_58>},
    {59, 0, 0, K::Strict, &Field<&S::Setting_59>},
    {60, 0, 0, K::Strict, &Field<&S::Setting_60>},
    {61, 0, 0, K::Strict, &Field<&S::Setting_61>},
    {62, 0, 0, K::Plain, &Field<&S::Setting_62>},
    {63, 0, 0, K::Plain, &Field<&S::Setting_63>},
    {64, 0, 0, K::Plain, &Field<&S::Setting_64>},
    {65, 0, 0, K::Plain, &Field<&S::Setting_65>},
    {66, 0, 0, K::Plain, &Field<&S::Setting_66>},
    {67, 0, 0, K::Plain, &Field<&S::Setting_67>},
    {68, 0, 0, K::Plain, &Field<&S::Setting_68>},
    {69, 0, 0, K::Strict, &Field<&S::Setting_69>},
    {70, 0, 0, K::Strict, &Field<&S::Setting_70>},
    {414, 342, 1, K::Plain, &Item<&S::Setting_414, 1>},
    {414, 342, 2, K::Plain, &Item<&S::Setting_414, 2>},
    {414, 342, 3, K::Plain, &Item<&S::Setting_414, 3>},
    {414, 342, 4, K::Plain, &Item<&S::Setting_414, 4>},
    {414, 342, 5, K::Plain, &Item<&S::Setting_414, 5>},
    {414, 342, 6, K::Plain, &Item<&S::Setting_414, 6>},
    {415, 342, 1, K::Plain, &Item<&S::Setting_415, 1>},
    {415, 342, 2, K::Plain, &Item<&S::Setting_415, 2>},
    {415, 342, 3, K::Plain, &Item<&S::Setting_415, 3>},
    {415, 342, 4, K::Plain, &Item<&S::Setting_415, 4>},
    {415, 342, 5, K::Plain, &Item<&S::Setting_415, 5>},
    {415, 342, 6, K::Plain, &Item<&S::Setting_415, 6>},
    {415, 342, 7, K::Plain, &Item<&S::Setting_415, 7>},
    {415, 342, 8, K::Plain, &Item<&S::Setting_415, 8>},
    {416, 342, 1, K::Plain, &Item<&S::Setting_416, 1>},
    {416, 342, 2, K::Plain, &Item<&S::Setting_416, 2>},
    {416, 342, 3, K::Plain, &Item<&S::Setting_416, 3>},
    {416, 342, 4, K::Plain, &Item<&S::Setting_416, 4>},
    {416, 342, 5, K::Plain, &Item<&S::Setting_416, 5>},
    {416, 342, 6, K::Plain, &Item<&S::Setting_416, 6>},
    {417, 342, 1, K::Plain, &Item<&S::Setting_417, 1>},
    {417, 342, 2, K::Plain, &Item<&S::Setting_417, 2>},
    {417, 342, 3, K::Plain, &Item<&S::Setting_417, 3>},
    {417, 342, 4, K::Plain, &Item<&S::Setting_417, 4>},
    {417, 342, 5, K::Plain, &Item<&S::Setting_417, 5>},
    {417, 342, 6, K::Plain, &Item<&S::Setting_417, 6>},
    {418, 342, 1, K::Plain, &Item<&S::Setting_418, 1>},
    {418, 342, 2, K::Plain, &Item<&S::Setting_418, 2>},
    {71, 0, 0, K::Strict, &Field<&S::Setting_71>},
    {72, 0, 0, K::Strict, &Field<&S::Setting_72>},
    {73, 0, 0, K::Strict, &Field<&S::Setting_73>},
    {74, 0, 0, K::Strict, &Field<&S::Setting_74>},
    {75, 0, 0, K::Strict, &Field<&S::Setting_75>},
    {76, 0, 0, K::Strict, &Field<&S::Setting_76>},
    {77, 0, 0, K::Strict, &Field<&S::Setting_77>},
    {78, 0, 0, K::Strict, &Field<&S::Setting_78>},
    {79, 0, 0, K::Strict, &Field<&S::Setting_79>},
    {80, 0, 0, K::Strict, &Field<&S::Setting_80>},
    {81, 0, 0, K::Strict, &Field<&S::Setting_81>},
    {82, 0, 0, K::Strict, &Field<&S::Setting_82>},
    {83, 0, 0, K::Strict, &Field<&S::Setting_83>},
    {84, 0, 0, K::Strict, &Field<&S::Setting_84>},
    {85, 0, 0, K::Strict, &Field<&S::Setting_85>},
    {89, 0, 0, K::Plain, &Field<&S::Setting_89>},
    {90, 0, 0, K::Plain, &Field<&S::Setting_90>},
    {91, 0, 0, K::Plain, &Field<&S::Setting_91>},
    {92, 0, 0, K::Plain, &Field<&S::Setting_92>},
    {93, 0, 0, K::Plain, &Field<&S::Setting_93>},
    {94, 0, 0, K::Plain, &Field<&S::Setting_94>},
    {95, 0, 0, K::Plain, &Field<&S::Setting_95>},
    {96, 0, 0, K::Plain, &Field<&S::Setting_96>},
    {97, 0, 0, K::Plain, &Field<&S::Setting_97>},
    {98, 0, 0, K::Plain, &Field<&S::Setting_98>},
    {99, 0, 0, K::Plain, &Field<&S::Setting_99>},
    {100, 0, 0, K::Plain, &Field<&S::Setting_100>},
    {101, 0, 0, K::Plain, &Field<&S::Setting_101>},
    {102, 0, 0, K::Plain, &Field<&S::Setting_102>},
    {103, 0, 0, K::Plain, &Field<&S::Setting_103>},
    {315, 0, 0, K::Plain, &Field<&S::Setting_315>},
    {316, 0, 0, K::Plain, &Field<&S::Setting_316>},
    {317, 0, 0, K::Plain, &Field<&S::Setting_317>},
    {318, 0, 0, K::Plain, &Field<&S::Setting_318>},
    {319, 0, 0, K::Plain, &Field<&S::Setting_319>},
    {320, 0, 0, K::Plain, &Field<&S::Setting_320>},
    {321, 0, 0, K::Plain, &Field<&S::Setting_321>},
    {322, 0, 0, K::Plain, &Field<&S::Setting_322>},
    {323, 0, 0, K::Plain, &Field<&S::Setting_323>},
    {324, 0, 0, K::Plain, &Field<&S::Setting_324>},
    {325, 0, 0, K::Plain, &Field<&S::Setting_325>},
    {326, 0, 0, K::Plain, &Field<&S::Setting_326>},
    {327, 0, 0, K::Plain, &Field<&S::Setting_327>},
    {328, 0, 0, K::Plain, &Field<&S::Setting_328>},
    {329, 0, 0, K::Plain, &Field<&S::Setting_329>},
    {330, 0, 0, K::Plain, &Field<&S::Setting_330>},
    {331, 0, 0, K::Plain, &Field<&S::Setting_331>},
    {332, 0, 0, K::Plain, &Field<&S::Setting_332>},
    {333, 0, 0, K::Plain, &Field<&S::Setting_333>},
    {334, 0, 0, K::Plain, &Field<&S::Setting_334>},
    {335, 0, 0, K::Plain, &Field<&S::Setting_335>},
    {107, 0, 0, K::Plain, &Field<&S::Setting_107>},
    {108, 0, 0, K::Plain, &Field<&S::Setting_108>},
    {109, 0, 0, K::Plain, &Field<&S::Setting_109>},
    {110, 0, 0, K::Plain, &Field<&S::Setting_110>},
    {111, 0, 0, K::Plain, &Field<&S::Setting_111>},
    {112, 0, 0, K::Plain, &Field<&S::Setting_112>},
    {113, 0, 0, K::Plain, &Field<&S::Setting_113>},
    {114, 0, 0, K::Plain, &Field<&S::Setting_114>},
    {115, 0, 0, K::Plain, &Field<&S::Setting_115>},
    {116, 0, 0, K::Plain, &Field<&S::Setting_116>},
    {117, 0, 0, K::Plain, &Field<&S::Setting_117>},
    {118, 0, 0, K::Plain, &Field<&S::Setting_118>, &Clamp_Setting_118},
    {119, 0, 0, K::Plain, &Field<&S::Setting_119>},
    {120, 0, 0, K::Plain, &Field<&S::Setting_120>},
    {121, 0, 0, K::Plain, &Field<&S::Setting_121>},
    {122, 0, 0, K::Plain, &Field<&S::Setting_122>},
    {123, 0, 0, K::Plain, &Field<&S::Setting_123>, &Reset_Threshold_Count},
    {124, 125, 0, K::Block, {}, nullptr, &Threshold_Table},
    {129, 0, 0, K::Plain, &Field<&S::Setting_129>},
    {130, 0, 0, K::Plain, &Field<&S::Setting_130>},
    {131, 0, 0, K::Plain, &Field<&S::Setting_131>},
    {132, 0, 0, K::Plain, &Field<&S::Setting_132>},
    {133, 0, 0, K::Plain, &Field<&S::Setting_133>},
    {134, 0, 0, K::Plain, &Field<&S::Setting_134>},
    {135, 0, 0, K::Plain, &Field<&S::Setting_135>},
    {136, 340, 137, K::List, &Field<&S::Setting_137_List>},
    {138, 0, 0, K::Plain, &Field<&S::Setting_138>},
    {308, 0, 0, K::Plain, &Field<&S::Setting_308>},
    {309, 0, 0, K::Plain, &Field<&S::Setting_309>},
    {310, 0, 0, K::Plain, &Field<&S::Setting_310>},
    {140, 142, 141, K::List, &Field<&S::Setting_141_List>},
    {143, 142, 144, K::List, &Field<&S::Setting_144_List>},
    {145, 142, 146, K::List, &Field<&S::Setting_146_List>},
    {264, 142, 265, K::List, &Field<&S::Setting_265_List>},
    {147, 0, 0, K::Strict, &Field<&S::Setting_147>},
    {148, 341, 149, K::List, &Field<&S::Setting_149_List>},
    {150, 341, 151, K::List, &Field<&S::Setting_151_List>},
    {152, 341, 153, K::List, &Field<&S::Setting_153_List>},
    {154, 0, 0, K::Plain, &Field<&S::Setting_154>},
    {155, 0, 0, K::Plain, &Field<&S::Setting_155>},
    {156, 0, 0, K::Plain, &Field<&S::Setting_156>},
    {157, 0, 0, K::Strict, &Field<&S::Setting_157>},
    {159, 0, 0, K::Strict, &Field<&S::Setting_159>},
    {160, 0, 0, K::Strict, &Field<&S::Setting_160>},
    {161, 0, 0, K::Plain, &Field<&S::Setting_161>},
    {162, 0, 0, K::Strict, &Field<&S::Setting_162>},
    {163, 0, 0, K::Strict, &Field<&S::Setting_163>},
    {164, 0, 0, K::Strict, &Field<&S::Setting_164>},
    {165, 0, 0, K::Strict, &Field<&S::Setting_165>},
    {166, 0, 0, K::Plain, &Field<&S::Setting_166>, &Reset_Setting_167},
    {167, 0, 0, K::Strict, &Field<&S::Setting_167>, &Clamp_Setting_167},
    {168, 342, 0, K::Block, {}, nullptr, &Setting_168_Block},
    {170, 0, 0, K::Strict, &Field<&S::Setting_170>},
    {171, 0, 0, K::Strict, &Field<&S::Setting_171>},
    {172, 0, 0, K::Strict, &Field<&S::Setting_172>},
    {173, 0, 0, K::Strict, &Field<&S::Setting_173>},
    {174, 0, 0, K::Strict, &Field<&S::Setting_174>},
    {175, 0, 0, K::Strict, &Field<&S::Setting_175>},
    {176, 0, 0, K::Strict, &Field<&S::Setting_176>},
    {223, 0, 0, K::Plain, &Field<&S::Setting_223>},
    {224, 0, 0, K::Plain, &Field<&S::Setting_224>},
    {225, 0, 0, K::Plain, &Field<&S::Setting_225>},
    {227, 0, 0, K::Plain, &Field<&S::Setting_227>},
    {305, 0, 0, K::Plain, &Field<&S::Setting_305>},
    {306, 0, 0, K::Plain, &Field<&S::Setting_306>},
    {179, 0, 0, K::Plain, &Field<&S::Setting_179>},
    {180, 0, 0, K::Plain, &Field<&S::Setting_180>},
    {181, 0, 0, K::Plain, &Field<&S::Setting_181>},
    {182, 0, 0, K::Plain, &Field<&S::Setting_182>},
    {183, 0, 0, K::Plain, &Field<&S::Setting_183>},
    {184, 0, 0, K::Plain, &Field<&S::Setting_184>},
    {185, 0, 0, K::Plain, &Field<&S::Setting_185>},
    {186, 0, 0, K::Plain, &Field<&S::Setting_186>},
    {187, 0, 0, K::Plain, &Field<&S::Setting_187>},
    {188, 0, 0, K::Plain, &Field<&S::Setting_188>},
    {189, 0, 0, K::Plain, &Field<&S::Setting_189>},
    {190, 0, 0, K::Plain, &Field<&S::Setting_190>},
    {191, 0, 0, K::Plain, &Field<&S::Setting_191>},
    {192, 0, 0, K::Strict, &Field<&S::Setting_192>, &Reset_Setting_194_To_197},
    {194, 0, 0, K::Plain, &Field<&S::Setting_194>},
    {195, 0, 0, K::Plain, &Field<&S::Setting_195>},
    {196, 0, 0, K::Plain, &Field<&S::Setting_196>},
    {197, 0, 0, K::Plain, &Field<&S::Setting_197>, &Reset_Setting_198},
    {198, 0, 0, K::Plain, &Field<&S::Setting_198>, &Reset_Setting_199},
    {199, 0, 0, K::Plain, &Field<&S::Setting_199>, &Reset_Setting_200},
    {200, 0, 0, K::Plain, &Field<&S::Setting_200>, &Reset_Setting_201},
    {201, 0, 0, K::Plain, &Field<&S::Setting_201>, &Reset_Setting_202},
    {202, 0, 0, K::Plain, &Field<&S::Setting_202>},
    {203, 0, 0, K::Plain, &Field<&S::Setting_203>},
    {204, 0, 0, K::Plain, &Field<&S::Setting_204>},
    {205, 0, 0, K::Plain, &Field<&S::Setting_205>},
    {206, 0, 0, K::Plain, &Field<&S::Setting_206>},
    {207, 0, 0, K::Plain, &Field<&S::Setting_207>},
    {208, 0, 0, K::Plain, &Field<&S::Setting_208>},
    {209, 0, 0, K::Plain, &Field<&S::Setting_209>},
    {210, 0, 0, K::Plain, &Field<&S::Setting_210>},
    {211, 0, 0, K::Plain, &Field<&S::Setting_211>},
    {212, 0, 0, K::Plain, &Field<&S::Setting_212>},
    {213, 0, 0, K::Plain, &Field<&S::Setting_213>},
    {214, 0, 0, K::Plain, &Field<&S::Setting_214>},
    {215, 0, 0, K::Plain, &Field<&S::Setting_215>},
    {216, 0, 0, K::Plain, &Field<&S::Setting_216>},
    {217, 0, 0, K::Plain, &Field<&S::Setting_217>},
    {218, 0, 0, K::Plain, &Field<&S::Setting_218>},
    {219, 0, 0, K::Plain, &Field<&S::Setting_219>},
    {343, 0, 0, K::Plain, &Item<&S::Setting_343, 1>},
    {344, 0, 0, K::Plain, &Item<&S::Setting_343, 2>},
    {345, 0, 0, K::Plain, &Item<&S::Setting_343, 3>},
    {346, 0, 0, K::Plain, &Item<&S::Setting_343, 4>},
    {347, 0, 0, K::Plain, &Item<&S::Setting_343, 5>},
    {348, 0, 0, K::Plain, &Item<&S::Setting_343, 6>},
    {349, 0, 0, K::Plain, &Item<&S::Setting_343, 7>},
    {350, 0, 0, K::Plain, &Item<&S::Setting_343, 8>},
    {351, 0, 0, K::Plain, &Item<&S::Setting_343, 9>},
    {352, 0, 0, K::Plain, &Item<&S::Setting_343, 10>},
    {353, 0, 0, K::Plain, &Item<&S::Setting_343, 11>},
    {354, 0, 0, K::Plain, &Item<&S::Setting_343, 12>},
    {355, 0, 0, K::Plain, &Item<&S::Setting_355, 1>},
    {356, 0, 0, K::Plain, &Item<&S::Setting_355, 2>},
    {357, 0, 0, K::Plain, &Item<&S::Setting_355, 3>},
    {358, 0, 0, K::Plain, &Item<&S::Setting_355, 4>},
    {359, 0, 0, K::Plain, &Item<&S::Setting_355, 5>},
    {360, 0, 0, K::Plain, &Item<&S::Setting_355, 6>},
    {361, 0, 0, K::Plain, &Item<&S::Setting_355, 7>},
    {362, 0, 0, K::Plain, &Item<&S::Setting_355, 8>},
    {363, 0, 0, K::Plain, &Item<&S::Setting_355, 9>},
    {364, 0, 0, K::Plain, &Item<&S::Setting_355, 10>},
    {365, 0, 0, K::Plain, &Item<&S::Setting_355, 11>},
    {366, 0, 0, K::Plain, &Item<&S::Setting_355, 12>},
    {276, 0, 0, K::Plain, &Field<&S::Setting_276>},
    {277, 0, 0, K::Plain, &Field<&S::Setting_277>},
    {278, 0, 0, K::Plain, &Field<&S::Setting_278>},
    {281, 0, 0, K::Plain, &Field<&S::Setting_281>},
    {282, 0, 0, K::Plain, &Field<&S::Setting_282>},
    {283, 0, 0, K::Plain, &Field<&S::Setting_283>},
    {336, 0, 0, K::Plain, &Field<&S::Setting_336>},
    {337, 0, 0, K::Plain, &Field<&S::Setting_337>},
    {338, 0, 0, K::Plain, &Field<&S::Setting_338>},
    {339, 0, 0, K::Plain, &Field<&S::Setting_339>},
    {311, 0, 0, K::Plain, &Field<&S::Setting_311>},
    {312, 0, 0, K::Plain, &Field<&S::Setting_312>},
    {313, 0, 0, K::Plain, &Field<&S::Setting_313>},
    {413, 0, 0, K::Plain, &Field<&S::Setting_413>},
    {267, 0, 0, K::Plain, &Field<&S::Setting_267>},
    {391, 0, 0, K::Plain, &Field<&S::Setting_391>},
    {239, 0, 0, K::Plain, &Field<&S::Setting_239>},
    {240, 0, 0, K::Plain, &Field<&S::Setting_240>},
    {241, 0, 0, K::Plain, &Field<&S::Setting_241>},
    {242, 0, 0, K::Plain, &Field<&S::Setting_242>},
    {392, 0, 0, K::Plain, &Field<&S::Setting_392>},
    {393, 0, 0, K::Plain, &Field<&S::Setting_393>},
    {396, 0, 0, K::Plain, &Field<&S::Setting_396>},
    {257, 0, 0, K::Plain, &Field<&S::Setting_257>},
    {243, 0, 0, K::Plain, &Field<&S::Setting_243>},
    {244, 0, 0, K::Plain, &Field<&S::Setting_244>},
    {245, 0, 0, K::Plain, &Field<&S::Setting_245>},
    {246, 0, 0, K::Plain, &Field<&S::Setting_246>},
    {247, 0, 0, K::Plain, &Field<&S::Setting_247>},
    {285, 0, 0, K::Plain, &Field<&S::Setting_285>},
    {286, 0, 0, K::Plain, &Field<&S::Setting_286>},
    {248, 0, 0, K::Plain, &Field<&S::Setting_248>},
    {252, 0, 0, K::Plain, &Field<&S::Setting_252>},
    {253, 0, 0, K::Plain, &Field<&S::Setting_253>},
    {294, 0, 0, K::Plain, &Field<&S::Setting_294>},
    {295, 0, 0, K::Plain, &Field<&S::Setting_295>},
    {296, 0, 0, K::Plain, &Field<&S::Setting_296>},
    {297, 0, 0, K::Plain, &Field<&S::Setting_297>},
    {302, 0, 0, K::Plain, &Field<&S::Setting_302>},
    {298, 299, 0, K::Block, {}, nullptr, &Pair_Table},
    {303, 0, 0, K::Plain, &Field<&S::Setting_303>},
    {304, 0, 0, K::Plain, &Field<&S::Setting_304>},
    {394, 0, 0, K::Plain, &Field<&S::Setting_394>},
    {307, 0, 0, K::Plain, &Field<&S::Setting_307>, &Build_Grid},
};

// A row's kind must suit its target's type: caught here, not in a load.
consteval bool Rows_Are_Consistent() {
    // Runs at compile time over every row; the variant index follows TTarget's order: 0 none, 1
    // bool, 2 uint8_t, 3 uint16_t, 4 int32_t, 5 uint32_t, 6 float, 7 double, 8 string, 9 list.
    for (const TSetting_Key& row : Setting_Keys) {
        const size_t t = row.Target.index();
        bool ok = false;
        switch (row.Kind) {
        case K::Plain:
            // Any scalar or string target; a uint32_t target here is parsed with Parse_Color.
            ok = t >= 1 && t <= 8;
            break;
        case K::Strict:
            // Only these two types have a strict converter, Strict_Word and Strict_Longint.
            ok = t == 3 || t == 4;
            break;
        case K::Color_RGB:
            ok = t == 5;
            break;
        case K::Color_Both:
            // Without Target_RGB a Color_Both row would store only one of its two forms.
            ok = t == 5 && row.Target_RGB != nullptr;
            break;
        case K::Formula:
            // Process_Record stores Read_Formula_Index's result through std::get of the int32_t
            // getter, so no other type may appear.
            ok = t == 4;
            break;
        case K::List:
            ok = t == 9;
            break;
        case K::Block:
            // A block reads through Read_Block, so it must have one and no field of its own.
            ok = t == 0 && row.Read_Block != nullptr;
            break;
        }
        if (!ok) return false;
    }
    return true;
}
// A mismatched row fails the build, so the std::get calls and TStore's choice of converter can
// rely on each row's kind.
static_assert(Rows_Are_Consistent());

size_t Row_Of(const TSetting_Key& Row) {
    // Valid only for a reference into Setting_Keys; the difference is the index under which
    // Shared_Names added the row's name and its Numbered_First entry.
    return static_cast<size_t>(&Row - Setting_Keys);
}

const TField_Name& Row_Name(const L& Loader, const TSetting_Key& Row) {
    // The name at the row's index in the shared Rows list, one entry per row of Setting_Keys.
    return Loader.Row_Key(Row_Of(Row));
}

// Stores Value into a plain, strict or colour row's target.
struct TStore {
    // References only: a TStore lives for one std::visit call in Process_Record.
    const TSetting_Key& Row;
    const std::string& Value;
    S& Settings;

    // Only Block rows have no target, and they never reach TStore.
    void operator()(std::monostate) const {}
    void operator()(bool& (*f)(S&)) const { f(Settings) = Parse_Boolean(Value); }
    void operator()(uint8_t& (*f)(S&)) const { f(Settings) = Parse_Byte(Value); }
    void operator()(uint16_t& (*f)(S&)) const {
        // The row's kind picks strict or plain parsing for the same field type.
        f(Settings) = Row.Kind == K::Strict ? Strict_Word(Value) : Parse_Word(Value);
    }
    void operator()(int32_t& (*f)(S&)) const {
        f(Settings) = Row.Kind == K::Strict ? Strict_Longint(Value) : Parse_Longint(Value);
    }
    void operator()(uint32_t& (*f)(S&)) const {
        // Color_RGB parses with blue in the low byte; Plain and Color_Both rows use Parse_Color.
        f(Settings) = Row.Kind == K::Color_RGB ? Parse_Color_RGB(Value) : Parse_Color(Value);
        // Only the Color_Both rows of the table set Target_RGB, so only they get the second form.
        if (Row.Target_RGB) Row.Target_RGB(Settings) = Parse_Color_RGB(Value);
    }
    void operator()(float& (*f)(S&)) const { f(Settings) = Parse_Single(Value); }
    void operator()(double& (*f)(S&)) const { f(Settings) = Parse_Double(Value); }
    void operator()(std::string& (*f)(S&)) const { f(Settings) = Value; }
    // List rows are read by Read_List and never pass through TStore.
    void operator()(TString_List& (*)(S&)) const {}
};

} // namespace

// Keeps a reference to the settings, which must outlive the loader; Names is filled by the first
// Process_Record.
TGame_Settings_Data_File_Loader::TGame_Settings_Data_File_Loader(std::string File_Name,
                                                                 TGame_Settings& Settings_)
    : TData_File_Loader(std::move(File_Name)), Settings(Settings_) {}

std::string TGame_Settings_Data_File_Loader::Key_Name(int Key, int Token, int32_t Number) {
    // With no token the key is the text itself; otherwise the token's text inside the key text is
    // replaced by the number, so row {414, 342, 3} uses key text 414 with token text 342 replaced
    // by 3.
    if (Token == 0) return Main_Text(50, Key);
    return Replace_Text(Main_Text(50, Key), Main_Text(50, Token), Integer_To_Text(Number));
}

TNumbered_Name TGame_Settings_Data_File_Loader::Numbered_Key(int Key, int Token) {
    // Keeps the key and token texts apart so For(i, key) can fill in each item number later
    // without building a new name.
    return TNumbered_Name(Main_Text(50, Key), Main_Text(50, Token));
}

// A row's key is the same in every record and every load while the text
// table stays: named once per table. Counted lists and tables read their own
// key; a plain row may stand for one item of a numbered key.
std::shared_ptr<const L::TNames> TGame_Settings_Data_File_Loader::Shared_Names() {
    // Kept across every loader and load; rebuilt only when Main_Text_Version differs from the
    // version the names were built with.
    static std::shared_ptr<const TNames> names;
    static uint64_t names_version = 0;
    if (names && names_version == Main_Text_Version()) return names;
    auto built = std::make_shared<TNames>();
    for (const TSetting_Key& row : Setting_Keys) {
        // Numbered_First[r] is where row r's numbered keys begin in Numbered; a row with none
        // still gets an entry, so indices stay aligned with Setting_Keys.
        built->Numbered_First.push_back(built->Numbered.size());
        // A List row has one numbered key: its item template Number with placeholder Token.
        if (row.Kind == K::List) built->Numbered.push_back(Numbered_Key(row.Number, row.Token));
        if (row.Kind == K::Block)
            for (const int16_t key : row.Read_Block->Numbered)
                if (key != 0) built->Numbered.push_back(Numbered_Key(key, row.Token));
        // Block, list and formula rows read their own keys, so they are named by Key alone and
        // never required; any other row is required unless Optional.
        const bool whole = row.Kind == K::Block || row.Kind == K::List || row.Kind == K::Formula;
        if (whole)
            built->Rows.Add(Key_Name(row.Key), false);
        else
            built->Rows.Add(Key_Name(row.Key, row.Token, row.Number), !row.Optional);
    }
    // The new names replace the cache; a loader still holding the old ones keeps them alive
    // through its shared_ptr.
    names = std::move(built);
    names_version = Main_Text_Version();
    return names;
}

void TGame_Settings_Data_File_Loader::Process_Record(int32_t) {
    // Fetched once per loader, so every record of one load uses the same names even if the text
    // table changes meanwhile.
    if (!Names) Names = Shared_Names();
    const TField_Name_List& rows = Names->Rows;
    // A record holds a few of the rows' keys, or all of them once: its
    // fields are looked up among the rows rather than every row in it.
    Find_Places(rows);
    // Reset for each record, so a field index from an earlier record is never reused.
    Row_Field.assign(rows.Size(), Absent);
    for (const auto& [place, field] : Places)
        Row_Field[place] = field;
    // The missing-key lines of rows read one after another go in as one
    // run, yet before anything that could add a line or end the load.
    size_t unreported = 0;
    // Passes the rows from the mark up to Row to Report_Missing_Fields, then moves the mark to
    // Row; calling it again at the mark passes an empty range.
    const auto report_before = [&](size_t Row) {
        Report_Missing_Fields(rows, unreported, Row);
        unreported = Row;
    };
    std::string value;
    for (size_t r = 0; r < std::size(Setting_Keys); ++r) {
        const TSetting_Key& row = Setting_Keys[r];
        switch (row.Kind) {
        case K::Block:
            // Blocks, lists and formulas may add lines or end the load themselves, so the earlier
            // run of missing keys is reported first.
            report_before(r);
            row.Read_Block->Read(*this, row);
            break;
        case K::List:
            report_before(r);
            Read_List(*this, row);
            break;
        case K::Formula:
            report_before(r);
            // Read_Formula_Index looks the key up by its name and returns an index into the
            // formula list, stored in the int32_t field.
            std::get<int32_t& (*)(S&)>(row.Target)(Settings) =
                Read_Formula_Index(*this, Row_Name(*this, row).Name);
            break;
        default:
            // An absent plain row does nothing here; it stays in the pending run and is reported
            // with the next report.
            if (Row_Field[r] != Absent) {
                report_before(r);
                // The present row itself is moved past, so it is never passed on as missing.
                unreported = r + 1;
                // One string is reused for every row, refilled from the record's field.
                value.assign(Record.Value(Row_Field[r]));
                std::visit(TStore{row, value, Settings}, row.Target);
            }
            break;
        }
        if (row.Then) {
            // The run is reported through this row first, so any line caused by the hook follows
            // the lines of the rows before it.
            report_before(r + 1);
            row.Then(Settings);
        }
    }
    // Reports the rows left after the last report, up to the end of the table.
    report_before(std::size(Setting_Keys));
}

// Returns the result of Run_Rules_File_Load for the settings file.
bool Load_Game_Settings() {
    // The path is opened as built (file names are found without regard to
    // case); only the error list shows it in lower case.
    const std::string path = Path_Settings->Get_Settings_File();
    // The loader refers to *Game_Settings, so the settings object is filled in place.
    TGame_Settings_Data_File_Loader loader(path, *Game_Settings);
    return Run_Rules_File_Load(loader, Main_Text(50, 7), Lower_Case_Text(path));
}

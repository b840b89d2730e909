/*
 * Reads a map file into Map_Systems through the TData_File_Loader base, which calls Process_Record
 * once per record. Each record's system fields, backgrounds, description, abilities and then its
 * numbered objects are looked up by names from text group 310. Numbered field names are built on
 * first use and cached per loader, and every lookup writes into the shared Value buffer. A bad
 * value becomes an error line instead of stopping the load. Load_Map_File shows all the lines
 * together once the whole file has been read.
 */
#include "Map_System_Data_File_Loader.h"

#include "Dlg_Map_Error_List.h"
#include "core/errors/Errors.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/abilities/Abilities_Inherent.h"
#include "rules/settings/Datafile_GameSettings.h"
#include "rules/tables/Datafile_StellarObjTypes.h"

#include <cmath>
#include <utility>

namespace {

constexpr int32_t Grid_X_Limit = 67;
constexpr int32_t Grid_Y_Limit = 49;

const std::string& Field(int Index) { return Main_Text(310, Index); }

// Truncated toward zero, the value fits Lo..Hi (NaN never does).
bool Truncates_Within(float Value, double Lo, double Hi) {
    // Truncating before the range check matches how the planet keeps the value. For example,
    // 65535.9 passes the 0..65535 check and -0.5 becomes 0.
    const double t = std::trunc(static_cast<double>(Value));
    return !std::isnan(t) && t >= Lo && t <= Hi;
}

} // namespace

TMap_System_Data_File_Loader::TMap_System_Data_File_Loader(std::string File_Name)
    : TData_File_Loader(std::move(File_Name)) {
    // A map of a whole galaxy is the largest file the program reads.
    Read_Ahead = true;
}

const TField_Name& TMap_System_Data_File_Loader::Numbered_Field(int Index, int32_t Number) {
    // The text table stays as it is for the whole load. Numbers come from
    // counts read as words, so a hostile map makes at most 65,535 per field.
    auto& names = Numbered_Fields.at(static_cast<size_t>(Index));
    // Only non-negative numbers can index a slot; the callers pass loop counters that start at 1.
    if (Number < 0) throw ERange_Error();
    const auto slot = static_cast<size_t>(Number);
    // Grows the cache so that slot Number exists. Slots in between stay null until someone asks
    // for them.
    if (slot >= names.By_Number.size()) names.By_Number.resize(slot + 1);
    auto& name = names.By_Number[slot];
    if (!name) {
        // One maker per field index, built from the field text and the placeholder text (39, 26),
        // serves every number of that field.
        if (!names.Maker) names.Maker = std::make_unique<TNumbered_Name>(Field(Index), Main_Text(39, 26));
        // Returned references survive later resizes, because each name lives in its own heap block
        // and only the owning pointers move.
        name = std::make_unique<TField_Name>(names.Maker->For(Number));
    }
    return *name;
}

void TMap_System_Data_File_Loader::Process_Record(int32_t Record_Number) {
    // Record n goes into index n, and the count follows the latest record's number.
    Map_Systems.resize(static_cast<size_t>(Record_Number) + 1);
    Map_Systems[static_cast<size_t>(Record_Number)] = std::make_unique<TMap_System>();
    Map_System_Count = Record_Number;
    TMap_System& m = *Map_Systems[static_cast<size_t>(Record_Number)];

    // Each Find_Field below overwrites v, so every value is used before the next lookup.
    std::string& v = Value;
    if (Find_Field(Field(16), v)) {
        m.Name = v;
        Set_Record_Name(v);
    }
    if (Find_Field(Field(17), v)) m.Detail_Text = v;
    if (Find_Field(Field(18), v)) m.Grid_X = Parse_Word(v);
    if (Find_Field(Field(19), v)) m.Grid_Y = Parse_Word(v);
    // The range checks also run when a field is missing. Grid_X then stays 0 and is reported as
    // outside 1..67.
    if (m.Grid_X < 1 || m.Grid_X > Grid_X_Limit)
        Add_Error(Replace_Text(Field(21), Field(20), Integer_To_Text(Grid_X_Limit)));
    if (m.Grid_Y < 1 || m.Grid_Y > Grid_Y_Limit)
        Add_Error(Replace_Text(Field(22), Field(20), Integer_To_Text(Grid_Y_Limit)));

    if (Find_Field(Field(23), v)) {
        // The loop does not stop at a match, so if two type names compare equal, the last one
        // wins.
        for (uint8_t t = 1; t <= 3; ++t)
            if (Same_Text(Get_System_Type_Name(t), v)) m.System_Type = t;
        if (m.System_Type == 0) {
            Report_Bad_Value(v, Field(24));
            const std::string list = Get_System_Type_Name(1) + Field(26) + " " +
                                     Get_System_Type_Name(2) + Field(26) + " " +
                                     Get_System_Type_Name(3);
            Add_Error(Replace_Text(Field(25), Field(20), list));
        }
    }
    if (Find_Field(Field(27), v)) m.Detail_Text_2 = Parse_String(v);
    if (Find_Field(Field(28), v)) m.Detail_Word = Parse_Word(v);
    Read_Backgrounds(m);
    if (Find_Field(Field(34), v)) m.Detail_Flag = Parse_Boolean(v);
    if (Find_Field(Field(35), v)) m.Marked = Parse_Boolean(v);
    if (Find_Field(Field(36), v)) m.Coordinate_1 = Parse_Single(v);
    if (Find_Field(Field(37), v)) m.Coordinate_2 = Parse_Single(v);
    Read_Description(m);
    m.Abilities->Read_From_Data_File(0, 0, Make_Callbacks(), true);

    // A missing count or a count of 0 leaves Objects completely empty, without even the unused
    // element 0.
    m.Object_Count = Read_Count(47);
    if (m.Object_Count >= 1) {
        m.Objects.resize(static_cast<size_t>(m.Object_Count) + 1);
        for (int32_t k = 1; k <= m.Object_Count; ++k) {
            auto object = std::make_unique<TMap_Space_Object>();
            object->Object_Number = k;
            object->Object_Kind = 0;
            Read_Object(*object, k);
            m.Objects[static_cast<size_t>(k)] = std::move(object);
        }
    }
}

void TMap_System_Data_File_Loader::Read_Backgrounds(TMap_System& m) {
    m.Background_Count = Read_Count(29);
    std::string& v = Value;
    // One extra element lets j run from 1 to Background_Count. With a count of 3, each vector
    // holds 4 entries.
    const size_t size = static_cast<size_t>(m.Background_Count) + 1;
    m.Background_Value_1.assign(size, 0);
    m.Background_Value_2.assign(size, 0);
    m.Background_Value_3.assign(size, 0);
    m.Background_Text.assign(size, std::string());
    for (int32_t j = 1; j <= m.Background_Count; ++j) {
        // A missing numbered field leaves its value at 0. A value above 255 is reported but still
        // stored.
        const auto read_value = [&](int Index, std::vector<uint16_t>& Values) {
            const TField_Name& name = Numbered_Field(Index, j);
            if (!Find_Field(name, v)) return;
            Values[static_cast<size_t>(j)] = Parse_Word(v);
            // A system keeps its background values as bytes.
            if (Values[static_cast<size_t>(j)] > 255) Report_Bad_Value(v, name.Name);
        };
        read_value(30, m.Background_Value_1);
        read_value(31, m.Background_Value_2);
        read_value(32, m.Background_Value_3);
    }
    // The texts are read in a second pass, after all three values of every background.
    for (int32_t j = 1; j <= m.Background_Count; ++j)
        if (Find_Field(Numbered_Field(33, j), v)) m.Background_Text[static_cast<size_t>(j)] = v;
}

void TMap_System_Data_File_Loader::Read_Description(TMap_System& m) {
    std::string& v = Value;
    const uint16_t lines = Read_Count(38);
    for (int32_t j = 1; j <= lines; ++j) {
        // The result of Find_Field is ignored, so a line is appended for each number whether or
        // not its field was found.
        Find_Field(Numbered_Field(39, j), v);
        m.Description_Lines.push_back(v);
    }
    // The numeric, single and text description fields are read only when the system has at least
    // one description line.
    if (lines == 0) return;
    if (Find_Field(Field(40), v)) m.Description_Value_1 = Parse_Longint(v);
    if (Find_Field(Field(41), v)) m.Description_Value_2 = Parse_Longint(v);
    for (int i = 0; i < 4; ++i)
        if (Find_Field(Field(42 + i), v)) m.Description_Singles[static_cast<size_t>(i)] = Parse_Single(v);
    if (Find_Field(Field(46), v)) m.Description_Text = v;
}

void TMap_System_Data_File_Loader::Read_Object(TMap_Space_Object& o, int32_t k) {
    std::string& v = Value;
    const TField_Name& kind_field = Numbered_Field(49, k);
    if (Find_Field(kind_field, v)) {
        // This loop stops at the first matching kind name, unlike the system-type loop.
        for (uint8_t i = 1; i <= 5 && o.Object_Kind == 0; ++i)
            if (Same_Text(v, Field(49 + i))) o.Object_Kind = i;
        // Building needs one of the five kinds; say so here, with every other
        // error of the map.
        if (o.Object_Kind == 0) Report_Bad_Value(v, kind_field.Name);
    }
    // Read_Location runs only when the sector field exists. A missing sector leaves Sector at 0
    // and adds no error.
    if (Find_Field(Numbered_Field(55, k), v) && !Read_Location(v, o.Sector))
        Add_Error(Replace_Text(Field(56), Main_Text(39, 26), Integer_To_Text(k)));
    if (Find_Field(Numbered_Field(57, k), v)) o.Object_Name = v;

    // Extra fields are read only for planets (2), asteroid fields (3) and warp points (5). Stars
    // and storms have none.
    if (o.Object_Kind == 2) Read_Planet(o, k);
    if (o.Object_Kind == 3)
        for (int i = 0; i < 3; ++i)
            if (Find_Field(Numbered_Field(65 + i, k), v))
                o.Asteroid_Values[static_cast<size_t>(i)] = Parse_Longint(v);
    if (o.Object_Kind == 5) {
        if (Find_Field(Numbered_Field(68, k), v)) o.Destination_Name = v;
        if (Find_Field(Numbered_Field(69, k), v) && !Read_Location(v, o.Destination_Sector))
            Add_Error(Replace_Text(Field(70), Main_Text(39, 26), Integer_To_Text(k)));
    }

    const TField_Name& type_field = Numbered_Field(71, k);
    o.Stellar_Type = 0;
    if (Find_Field(type_field, v)) {
        // Null slots in the type table are skipped. As with system types, the last matching name
        // wins.
        for (int32_t t = 1; t <= Stellar_Object_Type_Count; ++t) {
            const TStellar_Object_Type* entry = Stellar_Object_Types.at(static_cast<size_t>(t)).get();
            if (entry != nullptr && Same_Text(entry->Name, v)) o.Stellar_Type = t;
        }
        if (o.Stellar_Type == 0) Report_Bad_Value(v, type_field.Name);
    }
    // Object abilities are read last, with arguments 2 and the object's number. The system's own
    // abilities use 0, 0.
    o.Abilities->Read_From_Data_File(2, k, Make_Callbacks(), true);
}

void TMap_System_Data_File_Loader::Read_Planet(TMap_Space_Object& o, int32_t k) {
    std::string& v = Value;
    for (int i = 0; i < 3; ++i)
        if (Find_Field(Numbered_Field(58 + i, k), v))
            o.Planet_Values[static_cast<size_t>(i)] = Parse_Longint(v);
    for (int i = 0; i < 4; ++i) {
        const TField_Name& name = Numbered_Field(61 + i, k);
        if (!Find_Field(name, v)) continue;
        float& value = o.Planet_Singles[static_cast<size_t>(i)];
        value = Parse_Single(v);
        // The planet keeps the third as a 32-bit integer, the fourth as a
        // 16-bit one, each truncated.
        if (i == 2 && !Truncates_Within(value, -2147483648.0, 2147483647.0))
            Report_Bad_Value(v, name.Name);
        // Example: 70000.0 fails the 0..65535 check and is reported, but it stays stored in
        // Planet_Singles.
        if (i == 3 && !Truncates_Within(value, 0.0, 65535.0)) Report_Bad_Value(v, name.Name);
    }
}

uint16_t TMap_System_Data_File_Loader::Read_Count(int Index) {
    std::string& v = Value;
    // A missing count field means no entries and no error.
    if (!Find_Field(Field(Index), v)) return 0;
    // Parse_Word is still called after the report, so it supplies the returned count either way.
    if (Beyond_Word(v)) Report_Bad_Value(v, Field(Index));
    return Parse_Word(v);
}

bool TMap_System_Data_File_Loader::Read_Location(const std::string& Text, int32_t& Location) {
    // The separator is the first character of text (310, 26). p is 1-based, so p <= 0 means no
    // separator was found.
    const int32_t p = Find_Text(Field(26).substr(0, 1), Text);
    if (p <= 0) return false;
    // For the text "12<sep>-5", p is 3: x comes from characters 1..2 and y from character 4 to the
    // end.
    const int32_t x = Text_To_Integer(Copy_Text(Text, 1, p - 1));
    const int32_t y = Text_To_Integer(Copy_Text(Text, int64_t{p} + 1, Text_Length(Text)));
    // Grids reach at most -100..100; beyond, no sector and no code to make.
    if (x < -100 || x > 100 || y < -100 || y > 100) return false;
    const int32_t code = TGame_Settings::Make_Location(x, y);
    // A code is stored only for a sector that the game settings' grid marks non-zero. Otherwise
    // Location is left as it was.
    if (Game_Settings->Get_Grid_Value_At_Location(code) == 0) return false;
    Location = code;
    return true;
}

bool Load_Map_File(const std::string& File_Name) {
    // Freeing first means Map_Systems never mixes records from two different files.
    Free_Map_Systems();
    TMap_System_Data_File_Loader loader(File_Name);
    loader.Load();
    // Errors from every record collect in the loader, so one window shows them all together.
    if (!loader.Get_Errors().empty()) {
        Show_Map_Errors(loader.Get_Errors(), Main_Text(310, 15), File_Name);
        return false;
    }
    return true;
}

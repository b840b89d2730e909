/*
 * Loads PlanetSize.txt into the global 1-based Planet_Sizes array, one TPlanet_Size per record,
 * and looks sizes up by name and kind. The loader calls Process_Record once per record, and
 * Find_Planet_Size reads what those calls stored.
 */
#include "rules/tables/Datafile_PlanetSize.h"

#include "core/errors/Checked_Math.h"
#include "core/files/Path_Settings.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "rules/settings/SectorTypeConstants.h"
#include "rules/tables/Rules_File_Load.h"

std::vector<std::unique_ptr<TPlanet_Size>> Planet_Sizes;
int32_t Planet_Size_Count = 0;

void TPlanet_Size_Data_File_Loader::Process_Record(int32_t Record_Number) {
    // Range_Cast raises for record numbers outside 0..255, and 0 is refused next, so index is
    // 1..255.
    const auto index = Range_Cast<uint8_t>(Record_Number);
    if (index == 0) throw ERange_Error();
    Planet_Sizes.resize(static_cast<size_t>(index) + 1);
    Planet_Sizes[index] = std::make_unique<TPlanet_Size>();
    Planet_Size_Count = index;
    TPlanet_Size& size = *Planet_Sizes[index];
    size.Index = index;

    std::string value;
    if (Find_Field(Main_Text(63, 2), value)) {
        size.Name = value;
        Set_Record_Name(value);
    }
    if (Find_Field(Main_Text(63, 3), value)) {
        // An unknown kind is reported, but the record carries on with Kind 0, which
        // Find_Planet_Size matches only when asked for kind 0.
        size.Kind = Find_Value_By_Name(Get_Stellar_Kind_Name, 7, value);
        if (size.Kind == 0) Report_Bad_Value(value, Main_Text(63, 3));
    }
    // A size-class name that matches none leaves 0 with no report.
    if (Find_Field(Main_Text(63, 4), value)) size.Size_Class = Get_Stellar_Size_By_Name(value);
    if (Find_Field(Main_Text(63, 5), value)) size.Population_Normal = Parse_Longint(value);
    // Keys (63, 6..9) fill slots 2..5: for k = 2 the key is (63, 6). Slots 0 and 1 stay 0.
    for (int k = 2; k <= 5; ++k)
        if (Find_Field(Main_Text(63, 4 + k), value))
            size.Capacity_Normal[static_cast<size_t>(k)] = static_cast<float>(Parse_Longint(value));
    if (Find_Field(Main_Text(63, 10), value)) size.Population_Alternative = Parse_Longint(value);
    // In the same way, keys (63, 11..14) fill the alternative slots 2..5.
    for (int k = 2; k <= 5; ++k)
        if (Find_Field(Main_Text(63, 9 + k), value))
            size.Capacity_Alternative[static_cast<size_t>(k)] =
                static_cast<float>(Parse_Longint(value));
    if (Find_Field(Main_Text(63, 15), value)) size.Size_Flag = Parse_Boolean(value);
    if (Find_Field(Main_Text(63, 16), value)) size.Size_Number = Parse_Word(value);
}

bool Load_Planet_Sizes() {
    Clear_Planet_Sizes();
    const std::string path = Path_Settings->Get_Planet_Size_File();
    TPlanet_Size_Data_File_Loader loader(path);
    return Run_Rules_File_Load(loader, Main_Text(63, 1), path);
}

void Clear_Planet_Sizes() {
    Planet_Sizes.clear();
    Planet_Size_Count = 0;
}

uint8_t Find_Planet_Size(const std::string& Name, uint8_t Kind) {
    uint8_t found = 0;
    for (int32_t i = 1; i <= Planet_Size_Count; ++i) {
        const TPlanet_Size& size = *Planet_Sizes[static_cast<size_t>(i)];
        // The kind must match exactly while the name ignores case. The loop does not stop, so the
        // highest matching index is returned.
        if (size.Kind == Kind && Same_Text(size.Name, Name)) found = size.Index;
    }
    return found;
}

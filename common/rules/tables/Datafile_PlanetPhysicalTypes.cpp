/*
 * Holds the global table of planet physical types and fills it from the game's file; the
 * named-record loader calls Add once per record. Slot 0 is made by the constructor, so records
 * start at index 1 and Count is the last valid index.
 */
#include "rules/tables/Datafile_PlanetPhysicalTypes.h"

#include "core/files/Path_Settings.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "rules/tables/Rules_File_Load.h"

std::unique_ptr<TPlanet_Physical_Types> Planet_Physical_Types;

void TPlanet_Physical_Types::Add(const std::string& Name, const std::string& Text_1,
                                 uint16_t Number, const std::string& Text_2) {
    Records.push_back({Name, Text_1, Number, Text_2});
    ++Count;
}

std::string TPlanet_Physical_Types::Get_Name(int32_t Index) const {
    if (Index < 1 || Index > Count) return {};
    return Records[static_cast<size_t>(Index)].Name;
}

bool Load_Planet_Physical_Types() {
    Free_Planet_Physical_Types();
    // A new empty table replaces any old one before the loader takes its reference.
    Planet_Physical_Types = std::make_unique<TPlanet_Physical_Types>();
    const std::string path = Path_Settings->Get_Planet_Physical_Types_File();
    TPlanet_Physical_Types_Data_File_Loader loader(path, *Planet_Physical_Types);
    return Run_Rules_File_Load(loader, Main_Text(62, 1), path);
}

void Free_Planet_Physical_Types() { Planet_Physical_Types.reset(); }

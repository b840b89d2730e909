/*
 * Names a vehicle type: a built-in type from text group 276, an added unit type from the global
 * unit-type table.
 */
#include "rules/designs/Vehicle_Types.h"

#include "core/text_table/Datafile_Main_Strings.h"
#include "rules/designs/Vehicle_Unit_Types.h"

#include <array>

std::string Get_Vehicle_Type_Name(uint8_t Type) {
    // entries 4 and 5 of the group name no vehicle type
    static constexpr std::array<int, Last_Built_In_Vehicle_Type + 1> Text_Index = {0, 1, 2, 3, 6, 7, 8, 9};
    if (Type == 0) return {};
    // Text_Index skips entries 4 and 5 of the group, so type 4 reads entry 6 and type 7 reads
    // entry 9.
    if (Type <= Last_Built_In_Vehicle_Type) return Main_Text(276, Text_Index[Type]);
    // Type 8 is unit type 1; without the table the name is empty.
    return Vehicle_Unit_Types ? Vehicle_Unit_Types->Get_Name(Type - Last_Built_In_Vehicle_Type)
                              : std::string();
}

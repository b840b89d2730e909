#pragma once
// The cargo of a space object or colony: population, facilities, units,
// supplies and ordnance. For now only the questions the movement log asks of
// a cargo list are here, answered for a list without items; the cargo records
// grow this class into the full list.

#include <cstdint>

class TVehicle_Size;

class TCargo_Item_List {
public:
    int32_t Count() const { return 0; }
    int32_t Count_Units() const { return 0; }
    int32_t Get_Population_Total() const { return 0; }
    // The first unit's vehicle size; nullptr when the list holds no unit.
    const TVehicle_Size* Get_First_Vehicle_Size() const { return nullptr; }
};

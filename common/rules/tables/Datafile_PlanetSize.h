#pragma once
// Planet sizes of PlanetSize.txt (text group 63): per size its name, the
// stellar kind it belongs to, its size class and its capacity columns.
// The array is 1-based and holds at most 255 sizes.

#include "core/text_data/Data_File_Loader.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

constexpr int32_t Max_Planet_Sizes = 255;

class TPlanet_Size {
public:
    uint8_t Index = 0; // the record number
    uint8_t Kind = 0;  // stellar-object kind 1..7; 0 when the name matched none
    std::string Name;
    uint8_t Size_Class = 0; // 1..5, 0 when none
    int32_t Population_Normal = 0;
    std::array<float, 6> Capacity_Normal{}; // [2..5]: facilities, units, supplies, ordnance
    int32_t Population_Alternative = 0;
    std::array<float, 6> Capacity_Alternative{}; // [2..5], used for non-native populations
    bool Size_Flag = false;
    int32_t Size_Number = 0;
};

// 0..Planet_Size_Count; element 0 is empty.
extern std::vector<std::unique_ptr<TPlanet_Size>> Planet_Sizes;
extern int32_t Planet_Size_Count;

class TPlanet_Size_Data_File_Loader : public TData_File_Loader {
public:
    using TData_File_Loader::TData_File_Loader;

protected:
    // Appends size n to Planet_Sizes; a record number above 255 raises the
    // range error (ending the load) without adding anything.
    void Process_Record(int32_t Record_Number) override;
};

// Clears the sizes and loads the game's file; errors are shown under the
// title text (63, 1) and answer False.
bool Load_Planet_Sizes();
void Clear_Planet_Sizes();
// The last size whose name equals Name ignoring case and whose kind is Kind; 0 when none.
uint8_t Find_Planet_Size(const std::string& Name, uint8_t Kind);

#pragma once
// The planet physical types of PlanetPhysicalTypes.txt (text group 62).
// Records are 1-based; only the name is read by the model.

#include "rules/tables/Named_Record_Loader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct TPlanet_Physical_Type_Rec {
    std::string Name;
    std::string Text_1;
    uint16_t Number = 0;
    std::string Text_2;
};

class TPlanet_Physical_Types {
public:
    TPlanet_Physical_Types() : Records(1) {}

    void Add(const std::string& Name, const std::string& Text_1, uint16_t Number,
             const std::string& Text_2);
    // The name of record Index (1..Count); empty for any other index.
    std::string Get_Name(int32_t Index) const;

    int32_t Count = 0;
    std::vector<TPlanet_Physical_Type_Rec> Records; // 0..Count, element 0 unused
};

extern std::unique_ptr<TPlanet_Physical_Types> Planet_Physical_Types;

class TPlanet_Physical_Types_Data_File_Loader : public TNamed_Record_Loader<TPlanet_Physical_Types> {
public:
    // Adds every named record to Types, which must outlive the loader.
    TPlanet_Physical_Types_Data_File_Loader(std::string File_Name, TPlanet_Physical_Types& Types)
        : TNamed_Record_Loader(std::move(File_Name), Types, 62, 2) {}
};

// Replaces the global with a new table loaded from the game's file; errors
// are shown under the title text (62, 1) and answer False.
bool Load_Planet_Physical_Types();
void Free_Planet_Physical_Types();

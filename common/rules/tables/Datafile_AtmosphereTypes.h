#pragma once
// The atmosphere types of AtmosphereTypes.txt (text group 36), each with the
// physical types it may occur on. Pairs hold lower-case names, not indices;
// the physical types must be loaded first (with none, no pairs are made).

#include "rules/tables/Named_Record_Loader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct TAtmosphere_Type_Rec {
    std::string Name;
    std::string Text_1;
    uint16_t Number = 0;
};

class TAtmosphere_Types {
public:
    TAtmosphere_Types() : Records(1), Pair_Atmospheres(1), Pair_Physical_Types(1) {}

    // Appends the record and one pair per physical type that Allowed names:
    // a ','-separated list of physical-type names (ignoring case; unknown and
    // empty items skipped), text (36, 3) for all of them, or empty or text
    // (36, 2) for none.
    void Add(const std::string& Name, const std::string& Text_1, uint16_t Number,
             const std::string& Allowed);
    // The name of record Index (1..Count); empty for any other index.
    std::string Get_Name(int32_t Index) const;

    int32_t Count = 0;
    std::vector<TAtmosphere_Type_Rec> Records; // 0..Count, element 0 unused
    int32_t Pair_Count = 0;
    std::vector<std::string> Pair_Atmospheres;    // 0..Pair_Count, element 0 unused
    std::vector<std::string> Pair_Physical_Types; // 0..Pair_Count, element 0 unused

private:
    void Add_Pair(const std::string& Atmosphere, const std::string& Physical_Type);
};

extern std::unique_ptr<TAtmosphere_Types> Atmosphere_Types;

class TAtmosphere_Types_Data_File_Loader : public TNamed_Record_Loader<TAtmosphere_Types> {
public:
    // Adds every named record to Types, which must outlive the loader.
    TAtmosphere_Types_Data_File_Loader(std::string File_Name, TAtmosphere_Types& Types)
        : TNamed_Record_Loader(std::move(File_Name), Types, 36, 4) {}
};

// Replaces the global with a new table loaded from the game's file; errors
// are shown under the title text (36, 1) and answer False.
bool Load_Atmosphere_Types();
void Free_Atmosphere_Types();

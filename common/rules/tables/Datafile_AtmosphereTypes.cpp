/*
 * Holds the global atmosphere table and fills it from the game's file, pairing each atmosphere
 * with the physical types it allows. Add stores the record and then matches the Allowed text
 * against the already-loaded physical types. Add_Pair appends each match as lower-cased names to
 * two parallel vectors, which always grow together so a pair keeps one index in both.
 */
#include "rules/tables/Datafile_AtmosphereTypes.h"

#include "core/files/Path_Settings.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "rules/tables/Datafile_PlanetPhysicalTypes.h"
#include "rules/tables/Rules_File_Load.h"

std::unique_ptr<TAtmosphere_Types> Atmosphere_Types;

void TAtmosphere_Types::Add_Pair(const std::string& Atmosphere, const std::string& Physical_Type) {
    Pair_Atmospheres.push_back(Lower_Case_Text(Atmosphere));
    Pair_Physical_Types.push_back(Lower_Case_Text(Physical_Type));
    ++Pair_Count;
}

void TAtmosphere_Types::Add(const std::string& Name, const std::string& Text_1, uint16_t Number,
                            const std::string& Allowed) {
    Records.push_back({Name, Text_1, Number});
    ++Count;
    // Lower-casing the list first lets each item be compared directly with the lower-cased
    // physical-type names below.
    const std::string allowed = Lower_Case_Text(Trim_Text(Allowed));
    if (allowed.empty() || Same_Text(allowed, Main_Text(36, 2)) || !Planet_Physical_Types) return;
    const TPlanet_Physical_Types& types = *Planet_Physical_Types;
    if (Same_Text(allowed, Main_Text(36, 3))) {
        for (int32_t j = 1; j <= types.Count; ++j) Add_Pair(Name, types.Get_Name(j));
        return;
    }
    size_t start = 0;
    // The "<=" lets the item after the last comma be read: "rock, ice" gives "rock" (start becomes
    // 5), then " ice" trimmed to "ice" with start 10, which ends the loop.
    while (start <= allowed.size()) {
        size_t end = allowed.find(',', start);
        if (end == std::string::npos) end = allowed.size();
        const std::string item = Trim_Text(std::string_view(allowed).substr(start, end - start));
        start = end + 1;
        if (item.empty()) continue;
        int32_t match = 0;
        for (int32_t j = 1; j <= types.Count; ++j)
            if (Lower_Case_Text(types.Get_Name(j)) == item) match = j;
        if (match > 0) Add_Pair(Name, types.Get_Name(match));
    }
}

std::string TAtmosphere_Types::Get_Name(int32_t Index) const {
    if (Index < 1 || Index > Count) return {};
    return Records[static_cast<size_t>(Index)].Name;
}

bool Load_Atmosphere_Types() {
    Free_Atmosphere_Types();
    // The loader keeps a reference to this new table, which stays in the global whatever the load
    // answers.
    Atmosphere_Types = std::make_unique<TAtmosphere_Types>();
    const std::string path = Path_Settings->Get_Atmosphere_Types_File();
    TAtmosphere_Types_Data_File_Loader loader(path, *Atmosphere_Types);
    return Run_Rules_File_Load(loader, Main_Text(36, 1), path);
}

void Free_Atmosphere_Types() { Atmosphere_Types.reset(); }

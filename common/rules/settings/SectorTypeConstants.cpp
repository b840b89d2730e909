/*
 * Maps the numeric stellar kinds, size classes and star attributes to their display names in text
 * group 256, and maps names back to values. Each name function passes its own eight-entry table to
 * Name_From; the two reverse searches call a name function for each candidate value.
 */
#include "rules/settings/SectorTypeConstants.h"

#include "core/text_table/Datafile_Main_Strings.h"

#include <array>

namespace {
// Entry of group 256 for each value; 0 past the function's last value.
std::string Name_From(const std::array<uint8_t, 8>& Entries, uint8_t Value) {
    // Values 8 and up, and table entries of 0, give the empty text; value 0 reads entry 1 in every
    // table.
    if (Value >= Entries.size() || Entries[Value] == 0) return {};
    return Main_Text(256, Entries[Value]);
}
} // namespace

std::string Get_Stellar_Kind_Name(uint8_t Value) {
    return Name_From({1, 2, 3, 4, 5, 6, 7, 8}, Value);
}
std::string Get_Stellar_Size_Name(uint8_t Value) {
    return Name_From({1, 9, 10, 11, 12, 13, 0, 0}, Value);
}
std::string Get_Star_Attribute_1_Name(uint8_t Value) {
    return Name_From({1, 14, 15, 16, 17, 0, 0, 0}, Value);
}
std::string Get_Star_Attribute_2_Name(uint8_t Value) {
    return Name_From({1, 18, 19, 20, 21, 22, 23, 24}, Value);
}
// Value 2 shares its name with value 2 of the first attribute.
std::string Get_Star_Attribute_3_Name(uint8_t Value) {
    return Name_From({1, 25, 15, 26, 0, 0, 0, 0}, Value);
}

uint8_t Get_Stellar_Size_By_Name(const std::string& Name) {
    uint8_t found = 0;
    // Scans all five classes without stopping, so when two classes share a name the higher value
    // is kept.
    for (uint8_t k = 1; k <= 5; ++k)
        if (Get_Stellar_Size_Name(k) == Name) found = k;
    return found;
}

uint8_t Find_Value_By_Name(std::string (*Name_Of)(uint8_t), uint8_t Last, const std::string& Name) {
    uint8_t found = 0;
    // The loop does not stop at a match, so the highest matching value is returned.
    for (uint8_t k = 1; k <= Last; ++k)
        if (Same_Text(Name_Of(k), Name)) found = k;
    return found;
}

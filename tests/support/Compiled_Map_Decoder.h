#pragma once
// Reads a compiled map back, value by value in the order of its layout, so
// tests can compare every value with what went in. Written independently of
// the model's writers: a value missing or extra on either side shows up as a
// read error or as garbled later values.

#include "core/game/Global.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TDecoded_Formula_Ref {
    bool Present = false;
    std::string Text;
    std::string Name;
};

struct TDecoded_Ability {
    uint16_t Type = 0;
    std::string Description;
    uint8_t Scope = 0;
    int32_t Range_Formula = 0;
    TDecoded_Formula_Ref Value_1;
    TDecoded_Formula_Ref Value_2;
    uint8_t Duration_Kind = 0;
    int32_t Duration_Amount = 0;
};

struct TDecoded_Background {
    uint8_t Value_1 = 0, Value_2 = 0, Value_3 = 0;
    std::string Text;
};

struct TDecoded_System {
    std::string Name;
    int32_t Number = 0;
    int32_t Grid_X = 0, Grid_Y = 0;
    std::string Detail_Text;
    uint8_t System_Type = 0;
    bool Detail_Flag = false;
    std::string Detail_Text_2;
    uint16_t Detail_Word = 0;
    double Coordinate_1 = 0, Coordinate_2 = 0;
    bool Player_Flag = false;
    std::vector<TDecoded_Ability> Abilities;
    bool Has_Description = false;
    std::vector<std::string> Description_Lines;
    int32_t Description_Value_1 = 0, Description_Value_2 = 0;
    std::array<float, 4> Description_Singles{};
    std::string Description_Text;
    std::vector<TDecoded_Background> Backgrounds;
};

struct TDecoded_Object {
    uint8_t List_Type = 0; // the list's byte before the record
    uint8_t Type = 0;      // the record's own type byte
    int32_t ID = 0, System_Number = 0, Sector = 0, Mark_Value = 0;
    float Extra_Single = 0;
    TVector3 Position;
    bool Motion_Flag = false;
    TVector3 Motion_Vector;
    float Motion_Value = 0;
    std::vector<TDecoded_Ability> Abilities;
    uint16_t Stellar_Type = 0;
    std::string Name;                                // star, asteroids, planet
    int32_t Destination_System = 0;                  // warp point
    int32_t Destination_Sector = 0;                  // warp point
    std::array<int32_t, 3> Values{};                 // asteroids, planet
    float Condition = 0;                             // planet
    float Detail_Single = 0;                         // planet
    int32_t Detail_Integer = 0;                      // planet
    uint16_t Detail_Word = 0;                        // planet
    bool Has_Colony = false;                         // planet
    std::vector<TDecoded_Ability> Planet_Abilities;  // planet
    bool Has_Key_List = false, Has_Value_List = false;
    std::vector<uint16_t> Key_List, Value_List;
};

struct TDecoded_Map {
    int32_t Key_Selector = 0;
    std::string Version;
    std::vector<TDecoded_System> Systems;
    std::vector<int32_t> Marked_Systems;
    int32_t Object_Count = 0;
    int32_t Last_ID = 0;
    std::vector<int32_t> ID_List;
    int32_t Stellar_Count = 0;
    std::vector<TDecoded_Object> Objects;
    // Bytes left after the last value (0 for a sound file).
    size_t Trailing_Bytes = 0;
};

// The raw bytes of a zlib file, inflated; raises std::runtime_error when the
// file is missing or not one whole zlib stream.
std::vector<uint8_t> Inflate_File(const std::string& File_Name);
// Decodes a compiled map file; raises on any value that does not read. The
// scrambler's state is put back afterwards.
TDecoded_Map Decode_Compiled_Map(const std::string& File_Name);

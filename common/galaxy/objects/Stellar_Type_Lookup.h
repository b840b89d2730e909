#pragma once
// The rules records that objects name by index, for every kind.

#include <cstdint>

class TPlanet_Size;
class TStellar_Object_Type;

// Nil when the table is empty, the index is 0 or above the table's count, or
// that entry is empty; the kinds then answer their neutral values.
const TStellar_Object_Type* Find_Stellar_Type(uint16_t Index);
// The planet-size record of an index; nil for 0, above the table's count or
// an empty entry.
const TPlanet_Size* Find_Planet_Size_Record(int32_t Index);

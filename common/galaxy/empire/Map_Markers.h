#pragma once
// Marks an empire puts on its galaxy map (losses, kills, ...), as four
// parallel lists, at most 10000 marks.

#include "core/lists/Lists_ByteList.h"
#include "core/lists/Lists_LongIntList.h"
#include "core/lists/Lists_WordList.h"

#include <cstdint>

class TMap_Markers {
public:
    static constexpr int32_t Max_Markers = 10000;

    TbyteList Kinds;
    TWordList Values;
    TLongintList Systems;
    TLongintList Sectors;

    int32_t Count() const { return Kinds.Count(); }
    // Appends one mark; nothing once Max_Markers are held.
    void Add(uint8_t Kind, uint16_t Value, int32_t Sector, int32_t System);
};

#pragma once
// A growable list of 8-bit unsigned values, 1-based, at most 65520 items.
// Its count is a 16-bit unsigned value: Add reaches the full limit, and the
// Add after that raises the range error (the growth step passes 65535).

#include "core/errors/Errors.h"
#include "core/lists/Lists_Value_List.h"

#include <cstdint>

namespace Lists_ByteList {
// Raised with text (289, 1) on every misuse of a TbyteList.
class EListError : public EStarhold_Error {
public:
    using EStarhold_Error::EStarhold_Error;
};
} // namespace Lists_ByteList

class TbyteList : public TValue_List<uint8_t, uint16_t, 65520, Lists_ByteList::EListError, 289> {};

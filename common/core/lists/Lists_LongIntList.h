#pragma once
// A growable list of 32-bit signed values, 1-based, at most 16380 items.
// Add alone reaches 16368 items (the next growth step passes the limit);
// Set_Capacity and Set_Count reach the full limit.

#include "core/errors/Errors.h"
#include "core/lists/Lists_Value_List.h"

#include <cstdint>

namespace Lists_LongIntList {
// Raised with text (291, 1) on every misuse of a TLongintList.
class EListError : public EStarhold_Error {
public:
    using EStarhold_Error::EStarhold_Error;
};
} // namespace Lists_LongIntList

class TLongintList
    : public TValue_List<int32_t, int32_t, 16380, Lists_LongIntList::EListError, 291> {
public:
    // Appends every item of Other in order (Other may be this list).
    void Add_List(const TLongintList& Other);
    // 1-based position of the first item equal to V; -1 when absent.
    int32_t Index_Of(int32_t V) const;
};

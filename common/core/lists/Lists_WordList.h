#pragma once
// A growable list of 16-bit unsigned values, 1-based, at most 32760 items.
// Add alone reaches 32752 items (the next growth step passes the limit);
// Set_Capacity and Set_Count reach the full limit.

#include "core/errors/Errors.h"
#include "core/lists/Lists_Value_List.h"

#include <cstdint>

namespace Lists_WordList {
// Raised with text (293, 1) on every misuse of a TWordList.
class EListError : public EStarhold_Error {
public:
    using EStarhold_Error::EStarhold_Error;
};
} // namespace Lists_WordList

class TWordList : public TValue_List<uint16_t, int32_t, 32760, Lists_WordList::EListError, 293> {
public:
    // Makes this list a copy of Other; assigning a list to itself keeps it.
    void Assign(const TWordList& Other);
    // Removes item I (1-based), moving the later items down by one.
    void Delete(int32_t I);
};

#pragma once
// The ids of an empire's objects that hold a construction queue, rebuilt
// whenever a queue changes hands.

#include "core/lists/Lists_LongIntList.h"

#include <cstdint>

class TQueue_Holder_List {
public:
    uint16_t Empire = 0;
    TLongintList IDs;

    uint16_t Get_Queue_Holder_Empire() const { return Empire; }
    // Collects, system by system, the ids of the empire's objects with a
    // queue; the list stays empty for empire 0 or above Empire_Count.
    void Rebuild_Queue_Holder_List();
};

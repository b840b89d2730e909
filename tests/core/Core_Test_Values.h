#pragma once
// Small builders shared by the tests of the lists and the value stream.

#include <cstdint>
#include <initializer_list>
#include <vector>

using TBytes = std::vector<uint8_t>;

inline TBytes Bytes(std::initializer_list<int> Values) {
    TBytes result;
    for (int v : Values)
        result.push_back(static_cast<uint8_t>(v));
    return result;
}

// A value list (TLongintList, TWordList, TbyteList) holding Values in order.
template <typename TList> TList Make_List(std::initializer_list<int64_t> Values) {
    TList list;
    for (int64_t v : Values)
        list.Add(static_cast<typename TList::Item_Type>(v));
    return list;
}

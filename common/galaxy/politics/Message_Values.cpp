/*
 * Sizes the message package's four parallel arrays and gives checked access to combat message
 * entries.
 */
#include "galaxy/politics/Message_Values.h"

#include "core/errors/Checked_Math.h"

void TMessage_Package::Set_Count(int32_t N) {
    // Each array gets N + 1 slots. An N below 0, or an N of INT32_MAX, fails the checks before
    // anything is resized.
    const auto Size = static_cast<size_t>(Range_Check(Checked_Add(N, 1), 1, INT32_MAX));
    Strings.resize(Size);
    Bytes.resize(Size);
    Integers_1.resize(Size);
    Integers_2.resize(Size);
    Count = N;
}

TCombat_Message_Entry& TCombat_Message_Values::Entry(int32_t K) {
    // A K outside 1..Entry_Count fails Range_Check before anything is indexed.
    return Entries[static_cast<size_t>(Range_Check<int32_t>(K, 1, Entry_Count()))];
}

const TCombat_Message_Entry& TCombat_Message_Values::Entry(int32_t K) const {
    return Entries[static_cast<size_t>(Range_Check<int32_t>(K, 1, Entry_Count()))];
}

TCombat_Message_Entry& TCombat_Message_Values::Add_Entry() {
    // Range_Cast checks that the current size fits in 16 bits before one more entry is appended.
    Range_Cast<uint16_t>(Entries.size());
    return Entries.emplace_back();
}

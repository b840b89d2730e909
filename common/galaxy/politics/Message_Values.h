#pragma once
// The contents a political or a combat message carries in an event-log
// entry. The game's diplomacy and combat reports fill and read them; here
// they are plain records that copy whole, so an entry owns its own copy.

#include "galaxy/politics/Alliance_Rules.h"
#include "galaxy/politics/Treaty_Elements.h"

#include <cstdint>
#include <string>
#include <vector>

// Four parallel 1-based value arrays of one count.
class TMessage_Package {
public:
    int32_t Count = 0;
    std::vector<std::string> Strings{1}; // 1..Count
    std::vector<uint8_t> Bytes{0};
    std::vector<int32_t> Integers_1{0};
    std::vector<int32_t> Integers_2{0};

    // Count 0, the arrays empty.
    void Clear() { *this = TMessage_Package(); }
    // Every array gets N + 1 elements (element 0 unused), keeping the first
    // ones; a negative N or N + 1 beyond the 32-bit range raises the error.
    void Set_Count(int32_t N);
    void Assign(const TMessage_Package& Source) { *this = Source; }
};

class TPolitics_Message_Values {
public:
    uint8_t Byte_1 = 0;
    uint8_t Byte_2 = 0;
    int32_t Long_1 = 0;
    uint8_t Byte_3 = 0;
    int32_t Long_2 = 0;
    uint8_t Byte_4 = 0;
    uint8_t Byte_5 = 0;
    int32_t Long_3 = 0;
    int32_t Long_4 = 0;
    int32_t Long_5 = 0;
    TMessage_Package Package_1;
    TMessage_Package Package_2;
    TTreaty_Elements Treaty;
    TAlliance_Rules Rules;

    void Clear() { *this = TPolitics_Message_Values(); }
    void Assign(const TPolitics_Message_Values& Source) { *this = Source; }
};

struct TCombat_Message_Entry {
    int32_t Long_1 = 0;
    int32_t Long_2 = 0;
    int32_t Long_3 = 0;
    uint8_t Byte_1 = 0;
    std::string Text_1;
    uint16_t Word_1 = 0;
    uint8_t Byte_2 = 0;
    std::string Text_2;
    int32_t Long_4 = 0;
    uint8_t Byte_3 = 0;
    uint8_t Byte_4 = 0;
    std::string Text_3;
    uint16_t Word_2 = 0;
    uint8_t Byte_5 = 0;
    uint8_t Byte_6 = 0;

    bool operator==(const TCombat_Message_Entry&) const = default;
};

class TCombat_Message_Values {
public:
    int32_t Long_1 = 0;
    uint8_t Byte_1 = 0;
    std::string Text;
    int32_t Long_2 = 0;

    uint16_t Entry_Count() const { return static_cast<uint16_t>(Entries.size() - 1); }
    // Entry K (1..Entry_Count); outside raises the range error.
    TCombat_Message_Entry& Entry(int32_t K);
    const TCombat_Message_Entry& Entry(int32_t K) const;
    // Appends an empty entry; the count is 16-bit, so the 65536th raises the
    // range error.
    TCombat_Message_Entry& Add_Entry();
    // Count 0, no entries.
    void Clear_Entries() { Entries.assign(1, TCombat_Message_Entry()); }
    void Assign(const TCombat_Message_Values& Source) { *this = Source; }

private:
    std::vector<TCombat_Message_Entry> Entries{1}; // 1..count
};

/*
 * Holds the per-empire bonus table, indexed by empire number.
 */
#include "galaxy/empire/Empire_Bonus.h"

std::array<int32_t, 25> Empire_Bonus_Table{};
int32_t Empire_Bonus_Switch = 0;

int32_t Get_Empire_Bonus(uint16_t Empire) {
    return Empire >= 1 && Empire <= 24 ? Empire_Bonus_Table[Empire] : 0;
}

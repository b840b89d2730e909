#include "media/platform/Linux_Key_Codes.h"

#include <linux/input-event-codes.h>

#include <utility>

namespace {
// Past the main block Linux numbers keys its own way.
constexpr std::pair<uint32_t, uint8_t> Other_Keys[] = {
    {KEY_RO, 0x73}, {KEY_HENKAN, 0x79}, {KEY_KATAKANAHIRAGANA, 0x70}, {KEY_MUHENKAN, 0x7B},
    {KEY_KPENTER, 0x9C}, {KEY_RIGHTCTRL, 0x9D}, {KEY_KPSLASH, 0xB5}, {KEY_SYSRQ, 0xB7},
    {KEY_RIGHTALT, 0xB8}, {KEY_HOME, 0xC7}, {KEY_UP, 0xC8}, {KEY_PAGEUP, 0xC9},
    {KEY_LEFT, 0xCB}, {KEY_RIGHT, 0xCD}, {KEY_END, 0xCF}, {KEY_DOWN, 0xD0},
    {KEY_PAGEDOWN, 0xD1}, {KEY_INSERT, 0xD2}, {KEY_DELETE, 0xD3}, {KEY_PAUSE, 0xC5},
    {KEY_YEN, 0x7D}, {KEY_LEFTMETA, 0xDB}, {KEY_RIGHTMETA, 0xDC}, {KEY_COMPOSE, 0xDD},
};
} // namespace

uint8_t Scan_Code_Of_Linux_Key(uint32_t Code) {
    // KEY_ZENKAKUHANKAKU (85) sits in the main block's range without being
    // a scan code of it; 84 is no key.
    if ((Code >= KEY_ESC && Code <= KEY_KPDOT) || (Code >= KEY_102ND && Code <= KEY_F12))
        return static_cast<uint8_t>(Code);
    for (const auto& [code, scan] : Other_Keys)
        if (code == Code) return scan;
    return 0;
}

#include "media/platform/Linux_Key_Codes.h"

#include <linux/input-event-codes.h>

#include <gtest/gtest.h>

TEST(Linux_Key_Codes, Places_Become_The_PC_Keyboards_Scan_Codes) {
    const struct {
        uint32_t Code;
        int Scan_Code;
    } cases[] = {
        // The main block is numbered alike, up to F12, with two gaps.
        {KEY_RESERVED, 0}, {KEY_ESC, 0x01}, {KEY_Q, 0x10}, {KEY_LEFTCTRL, 0x1D}, {KEY_RIGHTSHIFT, 0x36},
        {KEY_KPASTERISK, 0x37}, {KEY_KPDOT, 0x53}, {84, 0}, {KEY_ZENKAKUHANKAKU, 0}, {KEY_102ND, 0x56},
        {KEY_F12, 0x58},
        // Keys sent with the 0xE0 prefix, and the Japanese keyboard's own.
        {KEY_KPENTER, 0x9C}, {KEY_RIGHTCTRL, 0x9D}, {KEY_KPSLASH, 0xB5}, {KEY_SYSRQ, 0xB7},
        {KEY_RIGHTALT, 0xB8}, {KEY_PAUSE, 0xC5}, {KEY_HOME, 0xC7}, {KEY_UP, 0xC8}, {KEY_PAGEUP, 0xC9},
        {KEY_LEFT, 0xCB}, {KEY_RIGHT, 0xCD}, {KEY_END, 0xCF}, {KEY_DOWN, 0xD0}, {KEY_PAGEDOWN, 0xD1},
        {KEY_INSERT, 0xD2}, {KEY_DELETE, 0xD3}, {KEY_LEFTMETA, 0xDB}, {KEY_RIGHTMETA, 0xDC},
        {KEY_COMPOSE, 0xDD}, {KEY_RO, 0x73}, {KEY_YEN, 0x7D}, {KEY_HENKAN, 0x79}, {KEY_MUHENKAN, 0x7B},
        {KEY_KATAKANAHIRAGANA, 0x70},
        // Places the game's keyboard has no code for.
        {KEY_LINEFEED, 0}, {KEY_VOLUMEUP, 0}, {KEY_MACRO, 0}, {0xFFFF'FFFF, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Scan_Code_Of_Linux_Key(c.Code), c.Scan_Code) << c.Code;
}

/*
 * Creates a 256-entry, 8-bit device palette from Entries; Start makes it once per activation and
 * Stop drops it in any state.
 */
#include "media/manager/XDirectDrawPalette.h"

TXDirectDrawPalette::TXDirectDrawPalette(TComponent_Owner* Owner) : TXDX_Component(Owner) {
    for (size_t i = 0; i < Entries.size(); ++i) {
        const auto level = static_cast<uint8_t>(i);
        // Entry i gets i for red, green and blue and zero flags: entry 128 is mid grey (128, 128,
        // 128).
        Entries[i] = {level, level, level, 0};
    }
}

void TXDirectDrawPalette::Start(TXDirectX& Manager) {
    DX = &Manager;
    if (Is_Active) return;
    if (!Manager.DirectDrawObject) Manager.Error(1, "TDirectDrawPalette.Start", Device_Not_Found);
    if (const TDevice_Result r =
            Manager.DirectDrawObject->Create_Palette(Palette_Caps_8_Bit | Palette_Caps_256, Entries, Palette);
        r != Device_Ok)
        Manager.Error(1, "TDirectDrawPalette.Start", r);
    Is_Active = true;
}

void TXDirectDrawPalette::Stop() {
    Is_Active = false;
    Palette.reset();
    if (DX != nullptr && DX->LogLevel == 2) DX->Log("TDirectDrawPalette.Stopped");
}

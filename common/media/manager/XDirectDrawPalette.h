#pragma once
// A palette of 256 entries for 8-bit surfaces; made as a grey ramp.

#include "media/manager/XDX.h"

class TXDirectDrawPalette : public TXDX_Component {
public:
    explicit TXDirectDrawPalette(TComponent_Owner* Owner);

    TXDX_Family Family() const override { return TXDX_Family::Direct_Draw; }
    // Makes the device palette from Entries; a failure raises through Error.
    void Start(TXDirectX& Manager) override;
    // Releases the palette, active or not.
    void Stop() override;

    TPalette_Entries Entries;
    std::shared_ptr<TDevice_Palette> Palette;
};

#pragma once
// A clipper of the display's surfaces.

#include "media/manager/XDX.h"

class TXDirectDrawClipper : public TXDX_Component {
public:
    explicit TXDirectDrawClipper(TComponent_Owner* Owner) : TXDX_Component(Owner) {}

    TXDX_Family Family() const override { return TXDX_Family::Direct_Draw; }
    // Makes the device clipper; a failure raises through Error.
    void Start(TXDirectX& Manager) override;
    // Releases the clipper, active or not.
    void Stop() override;

    std::shared_ptr<TDevice_Clipper> Clipper;
};

#pragma once
// A texture surface of the manager's table, made from an image file in a
// format the 3-D device takes.

#include "media/manager/XDirectDrawSurface.h"

class TXDirect3DTexture : public TXDX_Component {
public:
    explicit TXDirect3DTexture(TComponent_Owner* Owner);
    ~TXDirect3DTexture() override;

    TXDX_Family Family() const override { return TXDX_Family::Direct_3D; }
    bool Started_By_Manager() const override { return AutoStart; }
    void Start(TXDirectX& Manager) override;
    // As TXDirectDrawSurface::Stop.
    void Stop() override;

    TXDirectDrawBasicSurface* DDBS() const;
    int32_t SurfaceIndex() const { return Slot.Index; }

    Td3dTextr Flags = 0;
    uint16_t Stage = 0;
    std::string Image;
    TddSurfaceDimension SurfaceDimension = TddSurfaceDimension::sdFromFile;
    int32_t Width = 0, Height = 0, Bits = 0;
    bool AutoStart = true;
    TOnSettingDimension OnSettingDimension;

private:
    TSurface_Slot Slot;
};

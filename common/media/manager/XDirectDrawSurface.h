#pragma once
// One surface of the manager's table, usually made from an image file, or
// an empty one named "Empty-" and a number. Components asking for the same
// image share one surface unless IgnoreDuplicateTextures is set.

#include "media/manager/XDX.h"

#include <functional>

// Where a component's surface went in the manager's table: the slot and the
// generation of the container made there. A slot freed and taken again by
// another surface no longer answers as the component's own.
class TSurface_Slot {
public:
    void Take(const TXDirectX& DX, int32_t Slot_Index);
    // The container when it is still the one taken, else null.
    TSurfaceContainer* Container(const TXDirectX* DX) const;
    TXDirectDrawBasicSurface* Basic_Surface(const TXDirectX* DX) const;
    // Destroys the surface when the slot still holds it.
    void Destroy(TXDirectX* DX) const;
    int32_t Index = -1;

private:
    uint64_t Generation = 0;
};

// Asked for width, height and bits before a surface is made; may change them.
using TOnSettingDimension = std::function<void(TXDX_Component& Sender, int32_t& Width, int32_t& Height, int32_t& Bits)>;

class TXDirectDrawSurface : public TXDX_Component {
public:
    explicit TXDirectDrawSurface(TComponent_Owner* Owner);
    ~TXDirectDrawSurface() override;

    TXDX_Family Family() const override { return TXDX_Family::Direct_Draw; }
    bool Stopped_By_Manager() const override { return AutoStart; }
    bool Started_By_Manager() const override { return AutoStart; }
    // Makes (or finds) the surface; a negative Width, Height or Bits raises
    // ERange_Error, a device failure raises through the manager's Error.
    void Start(TXDirectX& Manager) override;
    // Takes the surface out of the table, unless another component sharing
    // it did so already (then the slot may hold another surface, left alone).
    void Stop() override;

    // The surface's canvas while active; null otherwise, and once the shared
    // surface has been destroyed.
    TXDirectDrawBasicSurface* DDBS() const;
    TColor ColorKey() const { return Color_Key; }
    void Set_ColorKey(TColor Color);
    int32_t SurfaceIndex() const { return Slot.Index; }

    bool UseFile = false;
    bool MustUseSystemMemory = false;
    bool MustUseVideoMemory = false;
    std::string Image;
    TddSurfaceDimension SurfaceDimension = TddSurfaceDimension::sdFromScreen;
    int32_t Width = 0, Height = 0, Bits = 0;
    bool AutoStart = true;
    TOnSettingDimension OnSettingDimension;
    bool IgnoreDuplicateTextures = false;

private:
    TColor Color_Key = 0;
    TSurface_Slot Slot;
};


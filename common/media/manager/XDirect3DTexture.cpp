/*
 * Makes a texture surface in the manager's table from Image and holds it as a slot, so DDBS gives
 * null once stopped or once the entry is replaced. Start creates the surface, then copies its real
 * size and depth back into the fields; Stop destroys the entry while the slot still matches.
 */
#include "media/manager/XDirect3DTexture.h"

#include "core/errors/Errors.h"

TXDirect3DTexture::TXDirect3DTexture(TComponent_Owner* Owner) : TXDX_Component(Owner) {}

TXDirect3DTexture::~TXDirect3DTexture() { TXDirect3DTexture::Stop(); }

TXDirectDrawBasicSurface* TXDirect3DTexture::DDBS() const {
    return Is_Active ? Slot.Basic_Surface(DX) : nullptr;
}

void TXDirect3DTexture::Start(TXDirectX& Manager) {
    DX = &Manager;
    if (Is_Active) return;
    if (Manager.LogLevel == 2) Manager.Log("TDirect3dTexture.Start(" + Image + ")");
    if (OnSettingDimension) OnSettingDimension(*this, Width, Height, Bits);
    // Checked after OnSettingDimension, so a negative size set by the callback raises before any
    // surface is made.
    if (Width < 0 || Height < 0 || Bits < 0) throw ERange_Error();
    Slot.Take(Manager, Manager.CreateNewSurface(Image, Flags, Width, Height, Bits, 0, Stage, TdxMemoryType::dxmtAuto,
                                                SurfaceDimension, TdxSurfaceType::dxstTexture, nullptr, 0, false));
    Is_Active = true;
    if (const TXDirectDrawBasicSurface* s = DDBS()) {
        Width = s->Width();
        Height = s->Height();
        Bits = s->Bits();
    }
}

void TXDirect3DTexture::Stop() {
    if (!Is_Active) return;
    Is_Active = false;
    Slot.Destroy(DX);
    if (DX != nullptr && DX->LogLevel == 2) DX->Log("TDirect3dTexture.Stopped");
}

/*
 * TSurface_Slot names a table entry by index and the generation it had when taken, so a later
 * surface in the same index is not taken for it. TXDirectDrawSurface makes one surface from Image,
 * or an empty one under a free Empty-N name, holds it as a slot and reads its real size back; DDBS
 * resolves the slot on each call.
 */
#include "media/manager/XDirectDrawSurface.h"

#include "core/errors/Errors.h"

void TSurface_Slot::Take(const TXDirectX& DX, int32_t Slot_Index) {
    Index = Slot_Index;
    const TSurfaceContainer* c = DX.GetContainer(Slot_Index);
    // An index with no container records generation 0.
    Generation = c != nullptr ? c->Generation : 0;
}

TSurfaceContainer* TSurface_Slot::Container(const TXDirectX* DX) const {
    if (DX == nullptr) return nullptr;
    TSurfaceContainer* c = DX->GetContainer(Index);
    return c != nullptr && c->Generation == Generation ? c : nullptr;
}

TXDirectDrawBasicSurface* TSurface_Slot::Basic_Surface(const TXDirectX* DX) const {
    const TSurfaceContainer* c = Container(DX);
    return c != nullptr ? c->BasicSurface.get() : nullptr;
}

void TSurface_Slot::Destroy(TXDirectX* DX) const {
    if (Container(DX) != nullptr) DX->DestroySurface(Index);
}

TXDirectDrawSurface::TXDirectDrawSurface(TComponent_Owner* Owner) : TXDX_Component(Owner) {}

TXDirectDrawSurface::~TXDirectDrawSurface() { TXDirectDrawSurface::Stop(); }

TXDirectDrawBasicSurface* TXDirectDrawSurface::DDBS() const {
    return Is_Active ? Slot.Basic_Surface(DX) : nullptr;
}

void TXDirectDrawSurface::Set_ColorKey(TColor Color) {
    Color_Key = Color;
    // Passed to the device only while active with a live entry; otherwise Start hands Color_Key to
    // CreateNewSurface.
    if (TXDirectDrawBasicSurface* s = DDBS()) s->SetColorKey(Color);
}

void TXDirectDrawSurface::Start(TXDirectX& Manager) {
    DX = &Manager;
    if (Is_Active) return;
    if (Manager.LogLevel == 2) Manager.Log("TDirectDrawSurface.Start(" + Image + ")");
    if (OnSettingDimension) OnSettingDimension(*this, Width, Height, Bits);
    TdxMemoryType memory = TdxMemoryType::dxmtAuto;
    if (MustUseSystemMemory) memory = TdxMemoryType::dxmtSystemMemory;
    // Video memory wins when both flags are set.
    if (MustUseVideoMemory) memory = TdxMemoryType::dxmtVideoMemory;
    TdxSurfaceType kind = TdxSurfaceType::dxstImage;
    std::string name = Image;
    if (!UseFile) {
        kind = TdxSurfaceType::dxstEmptyImage;
        // Takes the lowest free n: with Empty-0 and Empty-1 in use the name is Empty-2.
        int32_t n = 0;
        while (Manager.FindSurfaceIndex("Empty-" + std::to_string(n)) != -1) ++n;
        name = "Empty-" + std::to_string(n);
    }
    // Checked after OnSettingDimension, so a negative value it sets raises before any surface is
    // made.
    if (Width < 0 || Height < 0 || Bits < 0) throw ERange_Error();
    Slot.Take(Manager, Manager.CreateNewSurface(name, 0, Width, Height, Bits, Color_Key, 0, memory,
                                                SurfaceDimension, kind, nullptr, 0, IgnoreDuplicateTextures));
    Is_Active = true;
    if (const TXDirectDrawBasicSurface* s = DDBS()) {
        Width = s->Width();
        Height = s->Height();
        Bits = s->Bits();
    }
}

void TXDirectDrawSurface::Stop() {
    if (!Is_Active) return;
    Is_Active = false;
    Slot.Destroy(DX);
    if (DX != nullptr && DX->LogLevel == 2) DX->Log("TDirectDrawSurface.Stopped");
}

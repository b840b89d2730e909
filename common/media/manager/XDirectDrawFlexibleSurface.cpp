/*
 * Makes a group of table surfaces from a list of image names as SurfaceType asks: one per name,
 * one for the name at ImageIndex, or a mip-map chain whose later levels take the previous level's
 * device surface as parent. Each is held as a slot, so lookups give null once its table entry is
 * gone or reused, and Stop destroys them last first.
 */
#include "media/manager/XDirectDrawFlexibleSurface.h"

#include "core/errors/Errors.h"

TXDirectDrawFlexibleSurface::TXDirectDrawFlexibleSurface(TComponent_Owner* Owner) : TXDX_Component(Owner) {}

TXDirectDrawFlexibleSurface::~TXDirectDrawFlexibleSurface() { TXDirectDrawFlexibleSurface::Stop(); }

void TXDirectDrawFlexibleSurface::Set_ImageIndex(int32_t Index) {
    Image_Index = Index;
    // Only the single-image kinds restart, since they alone make their surface from the index.
    if (Is_Active && DX != nullptr &&
        (SurfaceType == TdxSurfaceType::dxstImage || SurfaceType == TdxSurfaceType::dxstTexture)) {
        TXDirectX& manager = *DX;
        Stop();
        Start(manager);
    }
}

TSurfaceContainer* TXDirectDrawFlexibleSurface::GetContainer(int32_t I) const {
    if (I < 0 || I >= Surface_Count()) return nullptr;
    return Surfaces[static_cast<size_t>(I)].Container(DX);
}

TXDirectDrawBasicSurface* TXDirectDrawFlexibleSurface::GetBasicSurface(int32_t I) const {
    const TSurfaceContainer* c = GetContainer(I);
    return c != nullptr ? c->BasicSurface.get() : nullptr;
}

void TXDirectDrawFlexibleSurface::Make(const std::string& Name, TdxSurfaceType Kind,
                                       std::shared_ptr<TDevice_Surface> Parent, int32_t Mip_Map_Count) {
    const int32_t index = DX->CreateNewSurface(Name, Flags, SpecifiedWidth, SpecifiedHeight, SpecifiedBits, ColorKey,
                                               Stage, MemoryType, SurfaceDimension, Kind, std::move(Parent),
                                               Mip_Map_Count, false);
    // A failed create adds no entry, so entries can be fewer than names and entry k need not be
    // name k.
    if (index == -1) return;
    TSurface_Slot slot;
    slot.Take(*DX, index);
    Surfaces.push_back(slot);
}

void TXDirectDrawFlexibleSurface::Start(TXDirectX& Manager) {
    using enum TdxSurfaceType;
    DX = &Manager;
    if (Is_Active) return;
    if (Manager.LogLevel == 2) Manager.Log("TDirectDrawFlexibleSurface.Start");
    Surfaces.clear();
    switch (SurfaceType) {
    case dxstEmptyImage:
    case dxstEmptyTexture:
        for (const std::string& name : Image_Names) Make(name, SurfaceType, nullptr, 0);
        break;
    case dxstImage:
    case dxstTexture:
        // Raises before any surface is made, leaving the component inactive.
        if (Image_Index < 0 || static_cast<size_t>(Image_Index) >= Image_Names.size())
            throw EStarhold_Error("List index out of bounds (" + std::to_string(Image_Index) + ")");
        Make(Image_Names[static_cast<size_t>(Image_Index)], SurfaceType, nullptr, 0);
        break;
    case dxstImageList:
        for (const std::string& name : Image_Names) Make(name, dxstImage, nullptr, 0);
        break;
    case dxstTextureList:
        for (const std::string& name : Image_Names) Make(name, dxstTexture, nullptr, 0);
        break;
    case dxstMipMaps:
        if (Image_Names.empty()) break;
        // The first level gets no parent and the number of names as its mip-map count.
        Make(Image_Names[0], dxstMipMaps, nullptr, static_cast<int32_t>(Image_Names.size()));
        if (Surfaces.empty()) break;
        for (size_t k = 1; k < Image_Names.size(); ++k) {
            // A failed level adds no entry, so the next pass finds none at k - 1 and the chain
            // stops there.
            const TXDirectDrawBasicSurface* previous = GetBasicSurface(static_cast<int32_t>(k) - 1);
            if (previous == nullptr) break;
            Make(Image_Names[k], dxstMipMaps, previous->Surface(), 0);
        }
        break;
    }
    // Active even when no surface was made.
    Is_Active = true;
}

void TXDirectDrawFlexibleSurface::Stop() {
    if (!Is_Active) return;
    if (DX != nullptr && DX->LogLevel == 2) DX->Log("TDirectDrawFlexibleSurface.Stop");
    Is_Active = false;
    for (auto it = Surfaces.rbegin(); it != Surfaces.rend(); ++it) it->Destroy(DX);
    Surfaces.clear();
}

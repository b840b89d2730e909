#pragma once
// One or more surfaces from a list of image names: one image of the list,
// every image, or a mip-map chain with one image per level.

#include "core/text/Text_Helpers.h"
#include "media/manager/XDirectDrawSurface.h"

#include <vector>

class TXDirectDrawFlexibleSurface : public TXDX_Component {
public:
    explicit TXDirectDrawFlexibleSurface(TComponent_Owner* Owner);
    ~TXDirectDrawFlexibleSurface() override;

    TXDX_Family Family() const override { return TXDX_Family::Direct_Draw; }
    bool Stopped_By_Manager() const override { return AutoStart; }
    bool Started_By_Manager() const override { return AutoStart; }
    // Makes the surfaces that SurfaceType asks for. A single-image kind whose
    // ImageIndex lies outside Images raises EStarhold_Error ("List index out
    // of bounds (N)").
    void Start(TXDirectX& Manager) override;
    // Destroys the surfaces made, last first (those still its own).
    void Stop() override;

    int32_t ImageIndex() const { return Image_Index; }
    // Restarts an active component of kind dxstImage or dxstTexture.
    void Set_ImageIndex(int32_t Index);
    const TString_List& Images() const { return Image_Names; }
    void Set_Images(const TString_List& Names) { Image_Names = Names; }

    // The container of entry I of the surfaces made, or null.
    TSurfaceContainer* GetContainer(int32_t I) const;
    TXDirectDrawBasicSurface* GetBasicSurface(int32_t I) const;
    int32_t Surface_Count() const { return static_cast<int32_t>(Surfaces.size()); }

    bool AutoStart = true;
    TColor ColorKey = 0;
    Td3dTextr Flags = 0;
    TdxMemoryType MemoryType = TdxMemoryType::dxmtAuto;
    int32_t SpecifiedBits = 0, SpecifiedHeight = 0, SpecifiedWidth = 0;
    int32_t Stage = 0;
    TddSurfaceDimension SurfaceDimension = TddSurfaceDimension::sdFromFile;
    TdxSurfaceType SurfaceType = TdxSurfaceType::dxstImage;

private:
    void Make(const std::string& Name, TdxSurfaceType Kind, std::shared_ptr<TDevice_Surface> Parent,
              int32_t Mip_Map_Count);

    TString_List Image_Names;
    int32_t Image_Index = 0;
    std::vector<TSurface_Slot> Surfaces;
};

#pragma once
// A light of the 3-D device: its record (type, colours, place, direction,
// range and falloff) and its slot on the device, which the light takes as
// the lowest number no other light of its form has.

#include "media/manager/XDX.h"

#include <cstdint>

using TD3DLightType = TDevice_Light_Type;
constexpr TD3DLightType D3DLIGHT_INVALID_0 = TDevice_Light_Type::Invalid;
constexpr TD3DLightType D3DLIGHT_POINT = TDevice_Light_Type::Point;
constexpr TD3DLightType D3DLIGHT_SPOT = TDevice_Light_Type::Spot;
constexpr TD3DLightType D3DLIGHT_DIRECTIONAL = TDevice_Light_Type::Directional;
constexpr TD3DLightType D3DLIGHT_PARALLELPOINT = TDevice_Light_Type::Parallel_Point;
constexpr TD3DLightType D3DLIGHT_GLSPOT = TDevice_Light_Type::GL_Spot;

class TXDirect3DLight : public TXDX_Component {
public:
    // A white directional light, off, in the lowest slot free on Owner.
    explicit TXDirect3DLight(TComponent_Owner* Owner);

    TXDX_Family Family() const override { return TXDX_Family::Light; }
    // Puts the record into its slot on the manager's 3-D device and
    // switches it on when LightOn; a refusal raises through Error.
    void Start(TXDirectX& Manager) override;
    // Inactive; the light stays as it is on the device.
    void Stop() override;

    int32_t LightIndex = 0;
    bool LightOn() const { return Light_On; }
    // While active the device's slot is switched too (its answer is not looked at).
    void SetLightOn(bool Value);

    TD3DLightType LightType() const { return Light.Type; }
    void SetLightType(TD3DLightType Value) { Light.Type = Value; }
    // Colours as 0xBBGGRR; a channel is kept as its value / 256, and read
    // back rounded from 255 times that: white comes back as 0xFEFEFE.
    uint32_t DiffuseColor() const { return Color_Of(Light.Diffuse); }
    uint32_t SpecularColor() const { return Color_Of(Light.Specular); }
    uint32_t AmbientColor() const { return Color_Of(Light.Ambient); }
    void SetDiffuseColor(uint32_t C) { Set_Color(Light.Diffuse, C); }
    void SetSpecularColor(uint32_t C) { Set_Color(Light.Specular, C); }
    void SetAmbientColor(uint32_t C) { Set_Color(Light.Ambient, C); }

    // The record with its position, direction, range, falloff,
    // attenuations and cone angles, as they are set.
    TDevice_Light Light;

private:
    static uint32_t Color_Of(const TDevice_Color& C);
    static void Set_Color(TDevice_Color& Target, uint32_t C);
    bool Light_On = false;
};

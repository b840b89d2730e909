/*
 * A Direct3D light component: directional and white by default, it takes a slot index no sibling
 * light holds and sends the light to the manager's 3-D device on Start.
 */
#include "media/manager/XDirect3DLight.h"

#include "core/errors/Checked_Math.h"

#include <bit>
#include <set>

TXDirect3DLight::TXDirect3DLight(TComponent_Owner* Owner) : TXDX_Component(Owner) {
    Light.Type = D3DLIGHT_DIRECTIONAL;
    SetDiffuseColor(0xFFFFFF);
    Light.Range = std::bit_cast<float>(uint32_t{0x5DCCB70B});
    // LightIndex is raised past the indices held by the owner's other lights, so with siblings at
    // 0 and 1 and a start of 0 it becomes 2.
    std::set<int32_t> taken;
    if (Owner != nullptr)
        for (size_t i = 0; i < Owner->ComponentCount(); ++i)
            if (const auto* other = dynamic_cast<const TXDirect3DLight*>(Owner->Component(i));
                other != nullptr && other != this)
                taken.insert(other->LightIndex);
    while (taken.contains(LightIndex)) ++LightIndex;
}

// Channels are scaled by 255 and packed with red in the low byte: R 1.0, G 0, B 0 gives 255.
uint32_t TXDirect3DLight::Color_Of(const TDevice_Color& C) {
    auto channel = [](float V) { return Checked_Round<uint32_t>(static_cast<double>(V) * 255); };
    return channel(C.R) + channel(C.G) * 256 + channel(C.B) * 65536;
}

// Red comes from the low byte, and each byte is divided by 256, so 0xFF gives 255/256.
void TXDirect3DLight::Set_Color(TDevice_Color& Target, uint32_t C) {
    Target.R = static_cast<float>(C & 0xFF) / 256;
    Target.G = static_cast<float>((C >> 8) & 0xFF) / 256;
    Target.B = static_cast<float>((C >> 16) & 0xFF) / 256;
}

void TXDirect3DLight::Start(TXDirectX& Manager) {
    DX = &Manager;
    // DX is set even when the light is already active, but a second Start sends nothing.
    if (Is_Active) return;
    if (!Manager.D3DDevice) Manager.Error(4, "TDirect3DLight.Start", Device_Not_Found);
    const auto slot = Range_Cast<uint32_t>(LightIndex);
    // Failures go through Error with kind 4, which adds the result's name. The light is enabled
    // only when Light_On is set.
    if (const TDevice_Result r = Manager.D3DDevice->Set_Light(slot, Light); Device_Failed(r))
        Manager.Error(4, "TDirect3DLight.Start", r);
    Is_Active = true;
    if (Light_On) Manager.D3DDevice->Light_Enable(slot, true);
}

void TXDirect3DLight::Stop() {
    if (!Is_Active) return;
    Is_Active = false;
    if (DX != nullptr && DX->LogLevel == 2) DX->Log("TDirect3DLight.Stopped");
}

void TXDirect3DLight::SetLightOn(bool Value) {
    // While inactive the value is only stored, and Start applies it later.
    Light_On = Value;
    if (Is_Active && DX != nullptr && DX->D3DDevice)
        DX->D3DDevice->Light_Enable(Range_Cast<uint32_t>(LightIndex), Value);
}

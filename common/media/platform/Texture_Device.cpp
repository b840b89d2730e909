/*
 * Supplies the usual texture format list and the software device's answers. Each call first asks
 * the fault injector and returns its result unchanged when it is not Device_Ok; otherwise it
 * enumerates Formats or updates the Lights map, where Set_Light and Light_Enable may reach the
 * same slot in either order.
 */
#include "media/platform/Texture_Device.h"

// Enum_Texture_Formats reports these in this order; the luminance entry is built here, with its
// 8-bit mask held in Red_Mask.
std::vector<TPixel_Format> Usual_Texture_Formats() {
    TPixel_Format luminance;
    luminance.Flags = Pixel_Luminance;
    luminance.Bit_Count = 8;
    luminance.Red_Mask = 0xFF;
    TPixel_Format rgba = Argb_8888_Format();
    return {Rgb_565_Format(), Rgb_555_Format(), Argb_1555_Format(), Argb_4444_Format(),
            Xrgb_8888_Format(), rgba, Palette_8_Format(), luminance};
}

TSoftware_Texture_Device::TSoftware_Texture_Device(std::shared_ptr<TFault_Injector> Faults)
    : Faults(std::move(Faults)) {}

TDevice_Result TSoftware_Texture_Device::Enum_Texture_Formats(
    const std::function<bool(const TPixel_Format&)>& Each) {
    if (const TDevice_Result r = Faults->Check(TDevice_Call::Enum_Texture_Formats); r != Device_Ok) return r;
    for (const TPixel_Format& f : Formats)
        if (!Each(f)) break;
    return Device_Ok;
}

TDevice_Result TSoftware_Texture_Device::Set_Light(uint32_t Index, const TDevice_Light& Light) {
    if (const TDevice_Result r = Faults->Check(TDevice_Call::Set_Light); r != Device_Ok) return r;
    // Only Point, Spot and Directional pass; Invalid and every later type are refused before any
    // slot is touched.
    if (Light.Type == TDevice_Light_Type::Invalid || Light.Type > TDevice_Light_Type::Directional)
        return Device_Invalid_Params;
    // A new slot is made with Enabled false, so a light set before Light_Enable stays off.
    Lights[Index].Light = Light;
    return Device_Ok;
}

TDevice_Result TSoftware_Texture_Device::Light_Enable(uint32_t Index, bool Enable) {
    if (const TDevice_Result r = Faults->Check(TDevice_Call::Light_Enable); r != Device_Ok) return r;
    // try_emplace keeps a slot's existing light; only a new slot gets the default of white diffuse
    // directional light along (0, 0, 1).
    const auto [slot, made] = Lights.try_emplace(Index);
    if (made) {
        slot->second.Light.Type = TDevice_Light_Type::Directional;
        slot->second.Light.Diffuse = {1, 1, 1, 0};
        slot->second.Light.Direction[2] = 1;
    }
    slot->second.Enabled = Enable;
    return Device_Ok;
}

#pragma once
// The 3-D device as the display code sees it: the pixel formats it can
// texture from, its triangle texture capabilities, and its light slots. The
// software device answers what it is configured with, so a test can play
// any card: only 16-bit formats, power-of-two or square textures, no
// palettes; it keeps the lights it is given and which of them are on.

#include "media/platform/Fault_Injector.h"
#include "media/platform/Pixel_Format.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Triangle texture capabilities.
enum : uint32_t {
    Texture_Caps_Pow2 = 0x2,
    Texture_Caps_Square_Only = 0x20,
    Texture_Caps_Alpha_Palette = 0x80,
};

struct TTexture_Device_Desc {
    std::string Name = "Software";
    bool Hardware = false;
    uint32_t Triangle_Texture_Caps = 0;
    uint32_t Max_Texture_Width = 2048;
    uint32_t Max_Texture_Height = 2048;
};

enum class TDevice_Light_Type : uint32_t { Invalid, Point, Spot, Directional, Parallel_Point, GL_Spot };

struct TDevice_Color {
    float R = 0, G = 0, B = 0, A = 0;
    bool operator==(const TDevice_Color&) const = default;
};

// One light of the device, as the game sets it into a slot.
struct TDevice_Light {
    TDevice_Light_Type Type = TDevice_Light_Type::Invalid;
    TDevice_Color Diffuse, Specular, Ambient;
    float Position[3] = {0, 0, 0};
    float Direction[3] = {0, 0, 0};
    float Range = 0, Falloff = 0;
    float Attenuation_0 = 0, Attenuation_1 = 0, Attenuation_2 = 0;
    float Theta = 0, Phi = 0;
};

class TTexture_Device {
public:
    virtual ~TTexture_Device() = default;
    virtual const TTexture_Device_Desc& Description() const = 0;
    // Calls Each with every texture format, in the device's order, until it
    // answers False.
    virtual TDevice_Result Enum_Texture_Formats(const std::function<bool(const TPixel_Format&)>& Each) = 0;
    // Puts Light into slot Index (any number).
    virtual TDevice_Result Set_Light(uint32_t Index, const TDevice_Light& Light) = 0;
    // Switches the light of slot Index on or off; a slot never set gets a
    // white directional light first.
    virtual TDevice_Result Light_Enable(uint32_t Index, bool Enable) = 0;
};

// The usual list of a card of the time: 5-6-5, 5-5-5, 1-5-5-5, 4-4-4-4,
// 8-8-8 with and without alpha, 8-bit palettized and 8-bit luminance.
std::vector<TPixel_Format> Usual_Texture_Formats();

class TSoftware_Texture_Device : public TTexture_Device {
public:
    explicit TSoftware_Texture_Device(std::shared_ptr<TFault_Injector> Faults = std::make_shared<TFault_Injector>());

    const TTexture_Device_Desc& Description() const override { return Desc; }
    TDevice_Result Enum_Texture_Formats(const std::function<bool(const TPixel_Format&)>& Each) override;
    TDevice_Result Set_Light(uint32_t Index, const TDevice_Light& Light) override;
    TDevice_Result Light_Enable(uint32_t Index, bool Enable) override;

    TTexture_Device_Desc Desc;
    struct TLight_Slot {
        TDevice_Light Light;
        bool Enabled = false;
    };
    std::map<uint32_t, TLight_Slot> Lights;
    std::vector<TPixel_Format> Formats = Usual_Texture_Formats();

private:
    std::shared_ptr<TFault_Injector> Faults;
};

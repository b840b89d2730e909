#pragma once
// The 3-D device as the display code sees it for textures: the pixel
// formats it can texture from and its triangle texture capabilities. The
// software device answers what it is configured with, so a test can play
// any card: only 16-bit formats, power-of-two or square textures, no
// palettes.

#include "Fault_Injector.h"
#include "Pixel_Format.h"

#include <functional>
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

class TTexture_Device {
public:
    virtual ~TTexture_Device() = default;
    virtual const TTexture_Device_Desc& Description() const = 0;
    // Calls Each with every texture format, in the device's order, until it
    // answers False.
    virtual TDevice_Result Enum_Texture_Formats(const std::function<bool(const TPixel_Format&)>& Each) = 0;
};

// The usual list of a card of the time: 5-6-5, 5-5-5, 1-5-5-5, 4-4-4-4,
// 8-8-8 with and without alpha, 8-bit palettized and 8-bit luminance.
std::vector<TPixel_Format> Usual_Texture_Formats();

class TSoftware_Texture_Device : public TTexture_Device {
public:
    explicit TSoftware_Texture_Device(std::shared_ptr<TFault_Injector> Faults = std::make_shared<TFault_Injector>());

    const TTexture_Device_Desc& Description() const override { return Desc; }
    TDevice_Result Enum_Texture_Formats(const std::function<bool(const TPixel_Format&)>& Each) override;

    TTexture_Device_Desc Desc;
    std::vector<TPixel_Format> Formats = Usual_Texture_Formats();

private:
    std::shared_ptr<TFault_Injector> Faults;
};

#pragma once
// The DirectX manager: the display's devices, its screen surfaces and
// canvas, a log of its own, and the table of surfaces in which every
// surface made from an image file is kept once and found again by name.

#include "media/manager/XDX_Component.h"
#include "media/manager/XDirectDrawBasicSurface.h"
#include "media/manager/XDirectHeader.h"
#include "media/platform/Display_Window.h"
#include "media/platform/Input_Device.h"
#include "media/platform/Surface_Device.h"
#include "media/platform/Texture_Device.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct TSurfaceContainer {
    std::unique_ptr<TXDirectDrawBasicSurface> BasicSurface;
    // The name the surface was made under; the key of sharing.
    std::string FileName;
    bool HasAlpha = false;
    // Made without a parent surface: only then does DestroySurface stop it.
    bool OwnsSurface = false;
    std::shared_ptr<TDevice_Surface> ParentSurface;
    int32_t Index = -1;
    // Unique per container made by a manager: a component that remembers it
    // can tell its container from a later one in the same slot.
    uint64_t Generation = 0;
};

// What the start-up is given: the devices of this machine and the window.
struct TDisplay_Platform {
    std::shared_ptr<TSurface_Device> Surface_Device;
    // The 3-D devices, in the order they are offered.
    std::vector<std::shared_ptr<TTexture_Device>> Texture_Devices;
    // Null without a display.
    std::shared_ptr<TDisplay_Window> Window;
    // Keyboard and mouse (fed by the window's events); null: no input devices.
    std::shared_ptr<TInput_System> Input;
};

struct TDisplay_Mode {
    bool Full_Screen = false;
    uint32_t Width = 640;
    uint32_t Height = 480;
    uint32_t Bits = 16;
    int32_t Device_Index = 0;
};

// How far the start-up got; StopAll undoes the steps by these numbers.
enum : uint8_t {
    Stage_Surface_Device = 1,
    Stage_Window = 2,
    Stage_Full_Screen = 3,
    Stage_Cooperative_Level = 4,
    Stage_Display_Mode = 5,
    Stage_Screen_Surface_1 = 6,
    Stage_Screen_Surface_2 = 7,
    Stage_Surface_Table = 11,
    Stage_Canvas = 12,
    Stage_3D_Devices = 13,
    Stage_3D_Device = 15,
    Stage_Texture_Formats = 16,
    Stage_Input = 17,
    Stage_Started = 22,
};

class TXDirectX {
public:
    explicit TXDirectX(TComponent_Owner* Owner);
    ~TXDirectX();
    TXDirectX(const TXDirectX&) = delete;
    TXDirectX& operator=(const TXDirectX&) = delete;

    // Opens the display on Platform: cooperative level and mode, the screen
    // and back surfaces (the canvas draws on the back one), the 3-D device,
    // the surface table; then starts every AutoStart component. A failing
    // device call goes through Error.
    void Start(const TDisplay_Platform& Platform, const TDisplay_Mode& Mode);
    // Shows the back surface: a flip in full screen, a blit to the screen
    // surface in a window.
    void Flip();

    // Appends "date time text" to the log file in the program's folder;
    // raises EFile_Error when the file cannot be written.
    void Log(const std::string& Text);
    // Logs (LogLevel not 0), stops everything (unless KeepRunning), keeps the
    // message in LastError and raises it; never returns.
    [[noreturn]] void Error(uint8_t Kind, const std::string& Text, TDevice_Result Code);
    void StopAll();

    void EnumTextureFormats(TTexture_Device& Device);
    int32_t TextureFormatCount() const;
    void GetTextureFormat(int32_t Index, TPixel_Format& Format) const;
    int32_t FindTextureFormat(bool Palettized, bool Alpha, int32_t Bits);

    // Makes a surface (or finds the one of that name) and answers its index
    // in the table, -1 when there is no table. Failures raise through Error.
    int32_t CreateNewSurface(const std::string& FileName, Td3dTextr Flags, int32_t Width, int32_t Height,
                             int32_t Bits, TColor ColorKey, int32_t Stage, TdxMemoryType MemoryType,
                             TddSurfaceDimension Dimension, TdxSurfaceType SurfaceType,
                             std::shared_ptr<TDevice_Surface> AttachTo, int32_t MipMapCount,
                             bool IgnoreDuplicates);
    void DestroySurface(int32_t Index);
    int32_t AddContainer(std::unique_ptr<TSurfaceContainer> Container);
    TSurfaceContainer* GetContainer(int32_t Index) const;
    int32_t FindSurfaceIndex(const std::string& Name) const;
    TSurfaceContainer* FindContainer(const std::string& Name) const;
    bool Has_Surface_Table() const { return Surfaces.has_value(); }
    int32_t Surface_Count() const { return Surfaces ? static_cast<int32_t>(Surfaces->size()) : 0; }

    int32_t WindowWidth() const { return WindowRect.Right - WindowRect.Left; }
    int32_t WindowHeight() const { return WindowRect.Bottom - WindowRect.Top; }

    TComponent_Owner* Owner;
    std::string LastError;
    bool KeepRunning = false;
    std::string LogFileName = "XDX.log";
    uint8_t LogLevel = 0;
    std::function<void(TXDirectX& Sender)> OnStop;
    uint8_t State = 0;
    uint8_t Stage = 0;
    std::string ImageFolder;
    std::string ImageOverrideFolder;
    bool KeepDirectDraw = false, KeepDirectSound = false, KeepDirect3D = false, KeepDirectInput = false;
    TRect Saved_Bounds;
    int32_t DeviceIndex = 0;
    std::vector<std::shared_ptr<TTexture_Device>> Devices;
    std::shared_ptr<TDisplay_Window> Form;
    TRect WindowRect;
    std::array<std::unique_ptr<TXDirectDrawBasicSurface>, 4> ScreenSurfaces;
    bool FullScreen = false;
    bool HardwareDevice = false;
    std::shared_ptr<TSurface_Device> DirectDrawObject;
    std::shared_ptr<TTexture_Device> D3DDevice;
    std::shared_ptr<TInput_System> DirectInputObject;
    int32_t ScreenWidth = 0, ScreenHeight = 0;
    TXDirectDrawBasicSurface* Canvas = nullptr;

private:
    [[noreturn]] void Device_Error(const std::string& Text, TDevice_Result Code) { Error(1, Text, Code); }
    void Trace(const std::string& Text) {
        if (LogLevel == 2) Log(Text);
    }
    std::shared_ptr<TDevice_Surface> Make_Screen_Surface(const TSurface_Desc& Desc, const char* What);

    std::optional<std::vector<std::unique_ptr<TSurfaceContainer>>> Surfaces;
    std::optional<std::vector<TPixel_Format>> TextureFormats;
    uint64_t Next_Generation = 1;
};

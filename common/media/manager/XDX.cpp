/*
 * Runs the display: Start takes the platform's devices through a fixed sequence of steps and
 * records each reached step in Stage. StopAll undoes only the steps whose Stage number was
 * reached, whether called directly or from Error after a failed device call. Surfaces made from
 * image files, or made empty, are kept in an optional table of containers indexed by slot, found
 * again by file name, and freed slot by slot for reuse. The texture formats of the 3-D device are
 * cached in a list that CreateNewSurface refreshes and searches before it makes a texture. Log and
 * Trace append time-stamped lines to a file in the program folder.
 */
#include "media/manager/XDX.h"

#include "core/errors/Checked_Math.h"
#include "core/errors/Errors.h"
#include "core/files/File_System.h"
#include "core/text/Text_Helpers.h"
#include "media/images/Image_Loading.h"

#include <chrono>
#include <ctime>
#include <fstream>

namespace {
// Local wall-clock time as "YYYY-MM-DD HH:MM:SS", the prefix of every log line; 32 bytes hold its
// 19 characters and the terminator.
std::string Now_Text() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// Kinds 1 to 3 add the device result's description, kind 4 adds its name, and any other kind adds
// nothing, so such a message ends with the bare '\r'.
std::string Error_Text(uint8_t Kind, TDevice_Result Code) {
    switch (Kind) {
    case 1:
    case 2:
    case 3: return Device_Result_Description(Code);
    case 4: return Device_Result_Name(Code);
    default: return {};
    }
}

// Gives the smallest power of two not below Value, capped at 2^30: 100 gives 128, 128 stays 128, 0
// and 1 give 1, and anything above 2^30 gives 2^30.
uint32_t Next_Power_Of_Two(uint32_t Value) {
    uint32_t v = 1;
    while (v < Value && v < (1u << 30)) v *= 2;
    return v;
}

// Builds the pixel format for an explicit bit depth: 8 bits is palette-indexed, 16 bits gets 5-5-5
// RGB masks, and 24 and 32 bits get 8-8-8 masks; any other depth gets only its bit count, with no
// flags or masks.
TPixel_Format Plain_Format(int32_t Bits) {
    TPixel_Format f;
    f.Bit_Count = static_cast<uint32_t>(Bits);
    switch (Bits) {
    case 8: f.Flags = Pixel_RGB | Pixel_Palette_Indexed_8; break;
    case 16:
        f.Flags = Pixel_RGB;
        f.Red_Mask = 0x7C00;
        f.Green_Mask = 0x03E0;
        f.Blue_Mask = 0x001F;
        break;
    case 24:
    case 32:
        f.Flags = Pixel_RGB;
        f.Red_Mask = 0xFF0000;
        f.Green_Mask = 0xFF00;
        f.Blue_Mask = 0xFF;
        break;
    default: break;
    }
    return f;
}

// The reason a step of CreateNewSurface failed; later steps are skipped.
struct TCreate_Failure {
    std::string Reason;
    TDevice_Result Code = Device_Ok;
    // Only a non-empty Reason marks a failure; Code just carries the device result on to Error.
    bool Failed() const { return !Reason.empty(); }
    void Set(std::string Why, TDevice_Result Result) {
        Reason = std::move(Why);
        Code = Result;
    }
};
} // namespace

TXDirectX::TXDirectX(TComponent_Owner* Owner) : Owner(Owner) {}

// DestroySurface skips slots that are already empty; the table itself goes with the object.
TXDirectX::~TXDirectX() {
    // The components outlive nothing of ours: whatever is still made goes now.
    if (Surfaces)
        for (int32_t i = 0; i < Surface_Count(); ++i) DestroySurface(i);
}

void TXDirectX::Log(const std::string& Text) {
    // The file is reopened in append mode for every line, so no stream is kept between calls.
    const std::string path = Program_Folder() + LogFileName;
    std::ofstream out(path, std::ios::app);
    out << Now_Text() << ' ' << Text << '\n';
    if (!out.flush()) throw EFile_Error("Cannot write the log file " + path);
}

void TXDirectX::Error(uint8_t Kind, const std::string& Text, TDevice_Result Code) {
    // The '\r' separates the caller's text from the device result text.
    const std::string message = Text + '\r' + Error_Text(Kind, Code);
    if (LogLevel != 0) Log(message);
    // StopAll runs before the throw, so a failing step of Start or CreateNewSurface leaves the
    // display taken down; with KeepRunning the devices stay as they are.
    if (!KeepRunning) StopAll();
    LastError = message;
    throw EStarhold_Error(message);
}

std::shared_ptr<TDevice_Surface> TXDirectX::Make_Screen_Surface(const TSurface_Desc& Desc, const char* What) {
    std::shared_ptr<TDevice_Surface> surface;
    // Device_Error never returns, so a surface is handed back only when Create_Surface succeeded.
    if (const TDevice_Result r = DirectDrawObject->Create_Surface(Desc, surface); r != Device_Ok)
        Device_Error(std::string("TXDirectX.Start ") + What, r);
    return surface;
}

void TXDirectX::Start(const TDisplay_Platform& Platform, const TDisplay_Mode& Mode) {
    // Stage is raised right after each step. If a later step fails, Error calls StopAll (unless
    // KeepRunning), and StopAll compares Stage with each step's number to undo only what was done.
    Trace("TXDirectX.Start");
    DirectDrawObject = Platform.Surface_Device;
    if (!DirectDrawObject) Device_Error("TXDirectX.Start DirectDraw", Device_Not_Found);
    Stage = Stage_Surface_Device;
    Form = Platform.Window;
    // Without a window the rectangle is the mode's size at the origin, so 640x480 gives {0, 0,
    // 640, 480}. WindowWidth and WindowHeight read it for sdFromWindow surfaces.
    WindowRect = Form ? Form->Bounds()
                      : TRect{0, 0, Range_Cast<int32_t>(Mode.Width), Range_Cast<int32_t>(Mode.Height)};
    Stage = Stage_Window;
    if (Mode.Full_Screen && Form) {
        // The window's bounds are saved before it goes full screen, so that StopAll can put them
        // back.
        Saved_Bounds = Form->Bounds();
        Form->Set_Full_Screen(true);
        FullScreen = true;
    }
    Stage = Stage_Full_Screen;
    // Full screen takes the display exclusively; a window shares it at the normal level.
    const uint32_t level = Mode.Full_Screen ? Coop_Exclusive | Coop_Full_Screen : Coop_Normal;
    if (const TDevice_Result r = DirectDrawObject->Set_Cooperative_Level(level); r != Device_Ok)
        Device_Error("TXDirectX.Start SetCooperativeLevel", r);
    Stage = Stage_Cooperative_Level;
    if (Mode.Full_Screen)
        if (const TDevice_Result r = DirectDrawObject->Set_Display_Mode(Mode.Width, Mode.Height, Mode.Bits);
            r != Device_Ok)
            Device_Error("TXDirectX.Start SetDisplayMode", r);
    Stage = Stage_Display_Mode;

    // In full screen the primary surface is a flip chain with one attached back buffer; in a
    // window it is the primary surface alone.
    TSurface_Desc primary;
    primary.Flags = Desc_Caps;
    primary.Caps.Caps = Caps_Primary_Surface;
    if (Mode.Full_Screen) {
        primary.Flags |= Desc_Back_Buffer_Count;
        primary.Caps.Caps |= Caps_Flip | Caps_Complex | Caps_3D_Device;
        primary.Back_Buffer_Count = 1;
    }
    const auto screen = Make_Screen_Surface(primary, "CreateSurface (primary)");
    ScreenSurfaces[0] = std::make_unique<TXDirectDrawBasicSurface>();
    ScreenSurfaces[0]->Start(this, screen);
    // The screen size is read back from the primary surface that was made, not taken from Mode.
    ScreenWidth = ScreenSurfaces[0]->Width();
    ScreenHeight = ScreenSurfaces[0]->Height();
    Stage = Stage_Screen_Surface_1;

    std::shared_ptr<TDevice_Surface> back;
    if (Mode.Full_Screen) {
        // The back buffer made with the flip chain is fetched, not made.
        if (const TDevice_Result r = screen->Get_Attached_Surface({Caps_Back_Buffer, 0}, back); r != Device_Ok)
            Device_Error("TXDirectX.Start GetAttachedSurface", r);
    } else {
        // A window cannot flip, so an offscreen surface with the screen's size and pixel format
        // serves as the back buffer, and Flip blits it to the screen.
        TSurface_Desc desc;
        desc.Flags = Desc_Caps | Desc_Width | Desc_Height | Desc_Pixel_Format;
        desc.Caps.Caps = Caps_Offscreen_Plain | Caps_3D_Device;
        desc.Width = Range_Cast<uint32_t>(ScreenWidth);
        desc.Height = Range_Cast<uint32_t>(ScreenHeight);
        desc.Pixel_Format = ScreenSurfaces[0]->Pixel_Format();
        back = Make_Screen_Surface(desc, "CreateSurface (back buffer)");
    }
    ScreenSurfaces[1] = std::make_unique<TXDirectDrawBasicSurface>();
    ScreenSurfaces[1]->Start(this, back);
    Stage = Stage_Screen_Surface_2;

    // The table starts empty, and AddContainer answers -1 until it exists.
    Surfaces.emplace();
    Stage = Stage_Surface_Table;
    // Drawing goes to the back buffer, and Flip shows it.
    Canvas = ScreenSurfaces[1].get();
    Stage = Stage_Canvas;
    Devices = Platform.Texture_Devices;
    Stage = Stage_3D_Devices;
    DeviceIndex = Mode.Device_Index;
    // An out-of-range Device_Index leaves no 3-D device. Stage then stops at Stage_3D_Devices,
    // StopAll skips the device reset, and texture requests in CreateNewSurface fail with "Looking
    // for texture".
    if (DeviceIndex >= 0 && static_cast<size_t>(DeviceIndex) < Devices.size()) {
        D3DDevice = Devices[static_cast<size_t>(DeviceIndex)];
        HardwareDevice = D3DDevice->Description().Hardware;
        Stage = Stage_3D_Device;
        EnumTextureFormats(*D3DDevice);
        Stage = Stage_Texture_Formats;
    }
    DirectInputObject = Platform.Input;
    Stage = Stage_Input;
    // Components are started only once Stage reaches Stage_Started, which is also the stage
    // StopAll needs before it stops them.
    Stage = Stage_Started;
    if (Owner != nullptr) {
        const size_t count = Owner->ComponentCount();
        // Components start in the owner's order, and only those that report Started_By_Manager.
        for (size_t i = 0; i < count; ++i)
            if (TXDX_Component* c = Owner->Component(i); c != nullptr && c->Started_By_Manager()) c->Start(*this);
    }
    Trace("TXDirectX.Start - Done");
}

void TXDirectX::Flip() {
    // Nothing is shown before both screen surfaces exist. After StopAll, Stage is 0, so the call
    // does nothing.
    if (Stage < Stage_Screen_Surface_2) return;
    TDevice_Surface& screen = *ScreenSurfaces[0]->Surface();
    // The flip or blit is passed to Retry_While_Still_Drawing, and only its final result is
    // checked.
    const TDevice_Result r = Retry_While_Still_Drawing([&] {
        // In a window the back buffer is blitted onto the screen surface with null rectangles and
        // Blt_Wait.
        return FullScreen ? screen.Flip() : screen.Blt(nullptr, ScreenSurfaces[1]->Surface().get(), nullptr, Blt_Wait);
    });
    if (r != Device_Ok) Device_Error("TXDirectX.Flip", r);
}

void TXDirectX::StopAll() {
    Trace("TXDirectX.StopAll");
    // Components exist only once Stage_Started was reached. Each family is spared by its own keep
    // flag, and a Direct_Draw component is stopped only if it also reports Stopped_By_Manager.
    if (Stage >= Stage_Started && Owner != nullptr) {
        const size_t count = Owner->ComponentCount();
        for (size_t i = 0; i < count; ++i) {
            TXDX_Component* c = Owner->Component(i);
            if (c == nullptr) continue;
            switch (c->Family()) {
            case TXDX_Family::Direct_Sound:
                if (!KeepDirectSound) c->Stop();
                break;
            case TXDX_Family::Direct_3D:
                if (!KeepDirect3D) c->Stop();
                break;
            case TXDX_Family::Direct_Draw:
                if (!KeepDirectDraw && c->Stopped_By_Manager()) c->Stop();
                break;
            case TXDX_Family::Direct_Input:
                if (!KeepDirectInput) c->Stop();
                break;
            case TXDX_Family::Light: break;
            }
        }
        // Lights are stopped in a second pass, after every other component, and only when Direct3D
        // is not kept.
        for (size_t i = 0; i < count; ++i) {
            TXDX_Component* c = Owner->Component(i);
            if (c != nullptr && c->Family() == TXDX_Family::Light && !KeepDirect3D) c->Stop();
        }
    }
    // The 3-D device is dropped, its list cleared and the canvas stopped, each only if Start got
    // that far.
    if (!KeepDirect3D) {
        if (Stage >= Stage_3D_Device) D3DDevice.reset();
        if (Stage >= Stage_3D_Devices) Devices.clear();
        if (Stage >= Stage_Canvas && Canvas != nullptr) Canvas->Stop();
    }
    if (!KeepDirectDraw) {
        // Screen surfaces are stopped from the last slot down. Slot i needs Stage to have reached
        // Stage_Screen_Surface_1 + i, and empty slots are skipped.
        for (int i = 3; i >= 0; --i)
            if (Stage >= Stage_Screen_Surface_1 + i && ScreenSurfaces[static_cast<size_t>(i)])
                ScreenSurfaces[static_cast<size_t>(i)]->Stop();
        // The display mode is restored here, before the window's bounds are restored and before
        // the cooperative level goes back to normal.
        if (Stage >= Stage_Display_Mode && DirectDrawObject) DirectDrawObject->Restore_Display_Mode();
    }
    // The window leaves full screen and gets back the bounds saved by Start, whatever the keep
    // flags.
    if (FullScreen) {
        FullScreen = false;
        if (Form) {
            Form->Set_Full_Screen(false);
            Form->Set_Bounds(Saved_Bounds);
        }
    }
    if (!KeepDirectDraw && Stage >= Stage_Cooperative_Level && DirectDrawObject) {
        Trace("TXDirectX.StopAll - Setting CoopLevel to normal");
        DirectDrawObject->Set_Cooperative_Level(Coop_Normal);
    }
    // Every surface in the table is destroyed and the table removed, so AddContainer answers -1
    // until the next Start.
    if (Surfaces) {
        for (int32_t i = 0; i < Surface_Count(); ++i) DestroySurface(i);
        Surfaces.reset();
    }
    // With Stage at 0, a repeated StopAll skips every Stage-guarded step, and Flip does nothing.
    State = 0;
    Stage = 0;
    if (Form) Form->Invalidate();
    Trace("TXDirectX.StopAll - Done");
    // OnStop runs last, after the window has been invalidated.
    if (OnStop) OnStop(*this);
}

void TXDirectX::EnumTextureFormats(TTexture_Device& Device) {
    // emplace replaces any earlier list, so after each call the list holds only the formats of the
    // device passed.
    TextureFormats.emplace();
    Device.Enum_Texture_Formats([this](const TPixel_Format& F) {
        TextureFormats->push_back(F);
        return true;
    });
}

int32_t TXDirectX::TextureFormatCount() const {
    // -1 means the formats were never enumerated, which is distinct from 0 for a device that
    // offered none.
    return TextureFormats ? static_cast<int32_t>(TextureFormats->size()) : -1;
}

void TXDirectX::GetTextureFormat(int32_t Index, TPixel_Format& Format) const {
    // Without a list, Format is left as it was. With one, an index past the end makes at() throw
    // std::out_of_range.
    if (!TextureFormats) return;
    Format = TextureFormats->at(Range_Cast<size_t>(Index));
}

int32_t TXDirectX::FindTextureFormat(bool Palettized, bool Alpha, int32_t Bits) {
    Trace("TXDirectX.FindTextureFormat - Start");
    int32_t result = -1;
    const int32_t count = std::max(TextureFormatCount(), 0);
    // The loop ends at the first match, so the earliest format in the device's order wins.
    for (int32_t i = 0; i < count && result == -1; ++i) {
        const TPixel_Format& f = (*TextureFormats)[static_cast<size_t>(i)];
        // Luminance and bump-map formats are never chosen.
        if ((f.Flags & (Pixel_Luminance | Pixel_Bump_Luminance | Pixel_Bump_DuDv)) != 0) continue;
        if (Palettized) {
            // For a palettized request only the 8-bit palette flag counts, and the checks below
            // are skipped.
            if ((f.Flags & Pixel_Palette_Indexed_8) != 0) result = i;
            continue;
        }
        // A direct-colour format must have at least 16 bits, no FourCC code, an alpha mask other
        // than 0xF000, an alpha flag that matches Alpha, and exactly Bits bits. For example, Alpha
        // false with Bits 16 accepts the first 16-bit format that has no alpha flag and passes the
        // checks above.
        if (f.Bit_Count < 16 || f.FourCC != 0 || f.Alpha_Mask == 0xF000 ||
            ((f.Flags & Pixel_Has_Alpha) != 0) != Alpha)
            continue;
        if (static_cast<int64_t>(f.Bit_Count) == Bits) result = i;
    }
    Trace("TXDirectX.FindTextureFormat - End");
    Trace("Result = " + std::to_string(result));
    return result;
}

int32_t TXDirectX::AddContainer(std::unique_ptr<TSurfaceContainer> Container) {
    // Without a table, the container is discarded when its unique_ptr goes out of scope, and -1 is
    // answered.
    if (!Surfaces) return -1;
    auto& table = *Surfaces;
    // The first empty slot is reused; otherwise the container is appended. For a table [A, empty,
    // C] it gets index 1, and for [A, B] it gets index 2.
    size_t index = 0;
    while (index < table.size() && table[index]) ++index;
    Container->Index = Range_Cast<int32_t>(index);
    // Generation keeps counting up for the life of the manager, so a reused slot gets a different
    // generation from the container it held before.
    Container->Generation = Next_Generation++;
    if (index == table.size())
        table.push_back(std::move(Container));
    else
        table[index] = std::move(Container);
    return static_cast<int32_t>(index);
}

TSurfaceContainer* TXDirectX::GetContainer(int32_t Index) const {
    // Freed slots hold null, so an index in range can still answer null.
    if (!Surfaces || Index < 0 || Index >= Surface_Count()) return nullptr;
    return (*Surfaces)[static_cast<size_t>(Index)].get();
}

int32_t TXDirectX::FindSurfaceIndex(const std::string& Name) const {
    // The search runs from the last slot down, so among duplicates made with IgnoreDuplicates the
    // highest index wins.
    for (int32_t i = Surface_Count() - 1; i >= 0; --i)
        if (const TSurfaceContainer* c = GetContainer(i); c != nullptr && Same_Text(c->FileName, Name)) return i;
    return -1;
}

TSurfaceContainer* TXDirectX::FindContainer(const std::string& Name) const {
    // A name that is not found gives -1, which GetContainer turns into null.
    return GetContainer(FindSurfaceIndex(Name));
}

void TXDirectX::DestroySurface(int32_t Index) {
    if (!Surfaces || Index < 0 || Index >= Surface_Count()) return;
    // The slot is emptied rather than erased, so the other indices stay valid and AddContainer can
    // reuse the slot; the container is destroyed when c leaves scope.
    std::unique_ptr<TSurfaceContainer> c = std::move((*Surfaces)[static_cast<size_t>(Index)]);
    if (!c) return;
    Trace("TXDirectX.DestroySurface: " + std::to_string(Index));
    // Only surfaces made without a parent are stopped; one taken from AttachTo is not stopped
    // here.
    if (c->OwnsSurface && c->BasicSurface) {
        c->BasicSurface->Stop();
        Trace("TXDirectX.DestroySurface STOPPED: " + std::to_string(Index));
    }
}

int32_t TXDirectX::CreateNewSurface(const std::string& FileName, Td3dTextr Flags, int32_t Width, int32_t Height,
                                    int32_t Bits, TColor ColorKey, int32_t Stage_Number, TdxMemoryType MemoryType,
                                    TddSurfaceDimension Dimension, TdxSurfaceType SurfaceType,
                                    std::shared_ptr<TDevice_Surface> AttachTo, int32_t MipMapCount,
                                    bool IgnoreDuplicates) {
    using enum TdxSurfaceType;
    int32_t w = 0, h = 0, b = 0;
    bool alpha = false;
    Trace("TXDirectX.CreateNewSurface - Start");
    Trace("Filename: " + FileName);
    // Unless IgnoreDuplicates is set, a name already in the table answers the existing index, and
    // nothing is loaded or made.
    if (!IgnoreDuplicates && FindContainer(FileName) != nullptr) return FindSurfaceIndex(FileName);
    // A surface fetched from AttachTo is not owned, so DestroySurface will not stop it.
    const bool owns = AttachTo == nullptr;
    Trace("Load File");

    // Each step below runs only while failure is clear. The first failure is reported once,
    // through Error, after the loaded picture is freed.
    TCreate_Failure failure;
    std::unique_ptr<TLoaded_Bitmap> bitmap;
    TTGA_Image tga;
    // The empty kinds load no file. For the others the picture is a bitmap or, when Load_Image
    // fills none, a TGA image, and the picture gives the starting size.
    if (SurfaceType != dxstEmptyImage && SurfaceType != dxstEmptyTexture) {
        std::string path;
        bool is_resource = false;
        if (!Locate_Image(Program_Folder(), FileName, ImageFolder, ImageOverrideFolder, path, is_resource, "IMAGE") ||
            !Load_Image(path, is_resource, bitmap, tga))
            failure.Set("File not found", 1);
        else if (bitmap) {
            w = bitmap->Picture.Width();
            h = bitmap->Picture.Height();
        } else {
            w = tga.Width;
            h = tga.Height;
        }
    }

    Trace("Dimensions");
    const int32_t screen_width = ScreenSurfaces[0] ? ScreenSurfaces[0]->Width() : 0;
    const int32_t screen_height = ScreenSurfaces[0] ? ScreenSurfaces[0]->Height() : 0;
    // sdFromFile keeps the picture's size, and sdExact overrides only the nonzero values
    // (including Bits). Any size still 0 falls back to the screen's, so an empty image made with
    // sdExact and 0x0 gets the screen size.
    if (!failure.Failed()) {
        switch (Dimension) {
        case TddSurfaceDimension::sdFromFile: break;
        case TddSurfaceDimension::sdFromScreen:
            w = screen_width;
            h = screen_height;
            break;
        case TddSurfaceDimension::sdExact:
            if (Width != 0) w = Width;
            if (Height != 0) h = Height;
            if (Bits != 0) b = Bits;
            break;
        case TddSurfaceDimension::sdFromWindow:
            w = WindowWidth();
            h = WindowHeight();
            break;
        }
        if (w == 0) w = screen_width;
        if (h == 0) h = screen_height;
        // A negative size or depth raises ERange_Error directly, not through Error.
        if (w < 0 || h < 0 || b < 0) throw ERange_Error();
    }

    std::shared_ptr<TDevice_Surface> surface;
    // Without a surface device nothing can be made.
    if (!failure.Failed() && !DirectDrawObject) failure.Set("DirectDraw", Device_Not_Found);
    // Images are offscreen plain surfaces. A pixel format is requested only when Bits set a depth;
    // otherwise the desc carries none.
    if (!failure.Failed() && (SurfaceType == dxstEmptyImage || SurfaceType == dxstImage)) {
        Trace("dxstEmptyImage, dxstImage");
        TSurface_Desc desc;
        desc.Flags = Desc_Caps | Desc_Height | Desc_Width;
        desc.Width = static_cast<uint32_t>(w);
        desc.Height = static_cast<uint32_t>(h);
        if (b != 0) {
            desc.Flags |= Desc_Pixel_Format;
            desc.Pixel_Format = Plain_Format(b);
        }
        desc.Caps.Caps = Caps_Offscreen_Plain;
        // dxmtSystemMemory and dxmtVideoMemory each add their caps bit; any other memory type adds
        // neither.
        if (MemoryType == TdxMemoryType::dxmtSystemMemory) desc.Caps.Caps |= Caps_System_Memory;
        if (MemoryType == TdxMemoryType::dxmtVideoMemory) desc.Caps.Caps |= Caps_Video_Memory;
        // Only dxstImage gets the loaded picture copied onto the new surface, from the bitmap if
        // there is one, else from the TGA pixels.
        if (const TDevice_Result r = DirectDrawObject->Create_Surface(desc, surface); r != Device_Ok)
            failure.Set(Device_Result_Description(r), r);
        else if (SurfaceType == dxstImage && bitmap)
            Bitmap_To_Surface(false, *DirectDrawObject, *surface, *bitmap, Flags);
        else if (SurfaceType == dxstImage && !tga.Pixels.empty())
            TGA_To_Surface(*DirectDrawObject, *surface, tga, Flags);
    }
    if (!failure.Failed() &&
        (SurfaceType == dxstEmptyTexture || SurfaceType == dxstTexture || SurfaceType == dxstMipMaps)) {
        Trace("dxstMipMaps, dxstTexture, dxstEmptyTexture");
        // Without a 3-D device the caps are 0, so no power-of-two or square rounding is done.
        const uint32_t caps = D3DDevice ? D3DDevice->Description().Triangle_Texture_Caps : 0;
        TSurface_Desc desc;
        desc.Flags = Desc_Caps | Desc_Height | Desc_Width | Desc_Pixel_Format | Desc_Texture_Stage;
        desc.Caps.Caps = Caps_Texture;
        desc.Texture_Stage = static_cast<uint32_t>(Stage_Number);
        // A hardware device gets managed textures; otherwise the texture is put in system memory.
        if (HardwareDevice)
            desc.Caps.Caps2 = Caps2_Texture_Manage;
        else
            desc.Caps.Caps |= Caps_System_Memory;
        if (MipMapCount != 0) {
            desc.Flags |= Desc_Mip_Map_Count;
            desc.Mip_Map_Count = Range_Cast<uint32_t>(MipMapCount);
            desc.Caps.Caps |= Caps_Mip_Map | Caps_Complex;
        }
        uint32_t tw = static_cast<uint32_t>(w), th = static_cast<uint32_t>(h);
        // Sizes are rounded to the device's limits: with power-of-two caps a 100x60 picture
        // becomes 128x64, and square-only then makes it 128x128.
        if ((caps & Texture_Caps_Pow2) != 0) {
            tw = Next_Power_Of_Two(tw);
            th = Next_Power_Of_Two(th);
        }
        if ((caps & Texture_Caps_Square_Only) != 0) tw = th = std::max(tw, th);
        desc.Width = tw;
        desc.Height = th;

        // Alpha comes from d3dCREATEWITHALPHA or from an alpha channel in the TGA.
        alpha = (Flags & d3dCREATEWITHALPHA) != 0 || tga.Has_Alpha;
        // Pictures without a bitmap: a TGA holds 32-bit pixels, an empty
        // texture asks for the common 16 bits.
        const int32_t source_bits = bitmap ? bitmap->Source.Bits_Per_Pixel : (!tga.Pixels.empty() ? 32 : 16);
        // The source is palettized when it has 8 bits or fewer. The flags can then force 16 or 32
        // bits, and 32 wins when both are set.
        bool palettized = source_bits <= 8;
        b = source_bits;
        if ((Flags & d3d16BITSPERPIXEL) != 0) b = 16;
        if ((Flags & d3d32BITSPERPIXEL) != 0) b = 32;
        // A transparent colour forces alpha, and a palettized source stays palettized only if the
        // device has alpha-palette caps.
        if ((Flags & (d3dTRANSPARENTWHITE | d3dTRANSPARENTBLACK)) != 0) {
            alpha = true;
            if (palettized) palettized = (caps & Texture_Caps_Alpha_Palette) != 0;
        }
        int32_t index = -1;
        if (D3DDevice) {
            // The formats are enumerated afresh from the current device. If there is no match, the
            // search falls back to a non-palettized 16-bit format with the same alpha need, so a
            // 24-bit request on a device without one ends at 16 bits.
            EnumTextureFormats(*D3DDevice);
            index = FindTextureFormat(palettized, alpha, b);
            if (index == -1) index = FindTextureFormat(false, alpha, 16);
        }
        // Having no 3-D device or no fitting format fails with "Looking for texture".
        if (index == -1) {
            failure.Set("Looking for texture", 1);
        } else {
            GetTextureFormat(index, desc.Pixel_Format);
            // With AttachTo, the surface is the attached mip-map texture level, fetched rather
            // than made, and desc is not used to create it.
            if (AttachTo) {
                if (const TDevice_Result r = AttachTo->Get_Attached_Surface({Caps_Texture | Caps_Mip_Map, 0}, surface);
                    r != Device_Ok)
                    failure.Set("GetAttachedSurface", r);
            } else if (const TDevice_Result r = DirectDrawObject->Create_Surface(desc, surface); r != Device_Ok) {
                failure.Set(Device_Result_Description(r), r);
            }
        }
        // Empty textures get no picture; for the others a failed copy is recorded as a failure.
        if (!failure.Failed() && SurfaceType != dxstEmptyTexture) {
            const bool copied = bitmap ? Bitmap_To_Surface(true, *DirectDrawObject, *surface, *bitmap, Flags)
                                       : TGA_To_Surface(*DirectDrawObject, *surface, tga, Flags);
            if (!copied) failure.Set("CopyBitmapToSurface", 1);
        }
    }
    Trace("Free Bitmap");
    // The loaded picture is released here, on the failing path as well as the successful one.
    bitmap.reset();
    tga.Pixels.clear();
    if (failure.Failed())
        Error(1,
              "TXDirectX.CreateNewSurface " + FileName + " (" + std::to_string(w) + "x" + std::to_string(h) + "x" +
                  std::to_string(b) + ") " + failure.Reason,
              failure.Code);
    if (!surface) return -1; // the list kinds make no surface: their callers expand them

    Trace("New Container");
    // The container wraps the surface in a basic surface started on this manager. An empty image
    // is first filled with ColorKey, which the next step also sets as its key.
    auto container = std::make_unique<TSurfaceContainer>();
    container->BasicSurface = std::make_unique<TXDirectDrawBasicSurface>();
    container->BasicSurface->Start(this, surface);
    if (SurfaceType == dxstEmptyImage) {
        // The colour key is a signed colour: a negative one is out of range.
        if (ColorKey > 0x7FFFFFFF) throw ERange_Error();
        container->BasicSurface->FillSurface(ColorKey);
    }
    // Every kind except mip maps gets ColorKey as its colour key.
    if (SurfaceType != dxstMipMaps) container->BasicSurface->SetColorKey(ColorKey);
    container->FileName = FileName;
    container->HasAlpha = alpha;
    container->OwnsSurface = owns;
    container->ParentSurface = std::move(AttachTo);
    // Returns the slot, or -1 when there is no table.
    const int32_t index = AddContainer(std::move(container));
    Trace("TXDirectX.CreateNewSurface - End");
    Trace("Result: " + std::to_string(index));
    return index;
}

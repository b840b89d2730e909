/*
 * Tests TXDirectX, the surface manager, on in-memory software devices. TManager_Fixture builds a
 * platform from three parts: a 320x240 memory surface device, a software texture device given the
 * same fault list, and a recording window. It also registers two pictures as resources. Each test
 * calls Start on the manager first; that starts components left at AutoStart, and the test starts
 * the rest itself afterwards. Faults are armed on the device's fault list by call. The tests then
 * read back the manager's error text, Stage, surface table and the XDX.log in the fixture's
 * temporary folder.
 */
#include "Image_Fixtures.h"
#include "Test_Support.h"
#include "core/errors/Errors.h"
#include "core/files/File_System.h"
#include "media/manager/Module_Resources.h"
#include "media/manager/XDX.h"
#include "media/manager/XDirect3DTexture.h"
#include "media/manager/XDirectDrawClipper.h"
#include "media/manager/XDirectDrawFlexibleSurface.h"
#include "media/manager/XDirectDrawPalette.h"
#include "media/manager/XDirectDrawSurface.h"
#include "media/platform/Memory_Surface_Device.h"

#include <gtest/gtest.h>

namespace {
// Stands in for the game window. It keeps the bounds, the full-screen flag and a count of repaint
// requests, so the StopAll test can check that leaving full screen puts them back.
class TRecording_Window : public TDisplay_Window {
public:
    TRect Bounds() const override { return Current; }
    void Set_Bounds(const TRect& B) override { Current = B; }
    void Set_Full_Screen(bool Full) override { Full_Screen = Full; }
    void Invalidate() override { ++Invalidated; }
    // The StopAll test expects exactly these bounds again after a full-screen start, so changing
    // them means changing that expectation too.
    TRect Current{10, 20, 330, 260};
    bool Full_Screen = false;
    // StopAll at the cooperative-level stage is expected to add exactly one to this count.
    int Invalidated = 0;
};

// A started manager on software devices, with pictures as resources.
struct TManager_Fixture {
    // With Texture_Caps left at 0 the texture device sets no size rule: the size test keeps a
    // 100x60 picture at 100x60. The program folder points at a fresh temporary folder, so the
    // XDX.log written during a test can be read back through Folder.
    explicit TManager_Fixture(uint32_t Texture_Caps = 0) {
        Set_Program_Folder(Folder.Path());
        TMemory_Device_Settings settings;
        settings.Display_Width = 320;
        settings.Display_Height = 240;
        Device = std::make_shared<TMemory_Surface_Device>(settings);
        // The texture device is handed the surface device's shared fault list rather than one of
        // its own.
        Texture = std::make_shared<TSoftware_Texture_Device>(Device->Shared_Faults());
        Texture->Desc.Triangle_Texture_Caps = Texture_Caps;
        Platform = {Device, {Texture}, Window, nullptr};
        // Hull is 100x60 pixels of one colour, (10, 200, 30). Any pixel of a stretched copy,
        // including the far corner the size test reads, must therefore convert to that colour.
        std::vector<uint32_t> pixels(100 * 60, Make_Color(10, 200, 30));
        Register_Resource("IMAGE", "Hull", BMP_Bytes(100, 60, {}, pixels));
        // Dot is a small 32-bit TGA; the size test expects a texture made from it to report alpha
        // with a mask of 0xFF000000. Tests name these resources in lower case with extensions,
        // such as dot.tga and hull.bmp, and still find them.
        Register_Resource("IMAGE", "Dot", TGA_Bytes(2, 1, 1, 32, true, TGA_Pixel(250, 0, 0, 100)));
    }
    // Resources and the program folder are set through free functions, not per fixture, so the
    // destructor empties them; otherwise the next test would find this test's pictures.
    ~TManager_Fixture() {
        Clear_Resources();
        Set_Program_Folder("");
    }
    TTemp_Folder Folder;
    std::shared_ptr<TMemory_Surface_Device> Device;
    std::shared_ptr<TSoftware_Texture_Device> Texture;
    std::shared_ptr<TRecording_Window> Window = std::make_shared<TRecording_Window>();
    TDisplay_Platform Platform;
    TComponent_Owner Form;
    // Declared last, so it is destroyed first, before the Form, the platform and the devices it
    // was started on.
    TXDirectX DX{&Form};
};

// Returns a copy with Extra ORed into the flags; used to build a palette format that also claims
// alpha.
TPixel_Format With_Flags(TPixel_Format F, uint32_t Extra) {
    F.Flags |= Extra;
    return F;
}
} // namespace

TEST(XDirectX, The_Texture_Format_Search_Skips_What_The_Game_Cannot_Use) {
    TManager_Fixture f;
    // Before EnumTextureFormats the count reads -1, not 0, and any search answers -1.
    EXPECT_EQ(f.DX.TextureFormatCount(), -1);
    EXPECT_EQ(f.DX.FindTextureFormat(false, false, 16), -1);
    TPixel_Format bump = Rgb_565_Format();
    bump.Flags = Pixel_Bump_DuDv;
    TPixel_Format fourcc = Argb_8888_Format();
    // A 32-bit ARGB layout that also carries a FourCC code, which the search must pass over.
    fourcc.FourCC = 0x31545844;
    f.Texture->Formats = {bump, Argb_4444_Format(), Rgb_565_Format(), fourcc, Argb_1555_Format(), Argb_8888_Format(),
                          Xrgb_8888_Format(), Palette_8_Format(), With_Flags(Palette_8_Format(), Pixel_Has_Alpha)};
    // Enumeration keeps all nine entries in list order, including those the search later skips.
    // Indices below are therefore positions in Formats: 0 bump, 1 4444, 2 565, 3 FourCC, 4 1555, 5
    // 8888, 6 X8888, 7 palette, 8 palette with alpha.
    f.DX.EnumTextureFormats(*f.Texture);
    EXPECT_EQ(f.DX.TextureFormatCount(), 9);
    const struct {
        bool Palettized, Alpha;
        int32_t Bits, Index;
    } cases[] = {
        {false, false, 16, 2}, // not the bump format
        {false, true, 16, 4},  // 1-5-5-5, never 4-4-4-4
        {false, true, 32, 5},  // not the FourCC one
        {false, false, 32, 6},
        {false, false, 24, -1},
        {true, false, 32, 7}, // palettized: the first 8-bit palette whatever the bits
        {true, true, 0, 7},
    };
    // Traced through the list: 16 bits without alpha skips the bump entry 0 and lands on 565 at 2.
    // 16 bits with alpha passes 4444 at 1 for 1555 at 4. 32 with alpha skips the FourCC entry 3
    // for 5. No 24-bit entry exists, so that search gives -1. Palettized searches ignore Bits and
    // Alpha, so even an alpha request returns 7, not 8.
    for (const auto& c : cases) EXPECT_EQ(f.DX.FindTextureFormat(c.Palettized, c.Alpha, c.Bits), c.Index) << c.Bits;
    TPixel_Format got;
    // Copies out entry 4 by position, the 1-5-5-5 format the alpha search picked.
    f.DX.GetTextureFormat(4, got);
    EXPECT_EQ(got, Argb_1555_Format());
}

TEST(XDirectX, Texture_Sizes_Follow_The_Device_Caps) {
    // Worked through: power-of-two rounds each side up, 100 to 128 and 60 to 64. Square-only takes
    // the longer side, giving 100x100. Both together give 128x128.
    const struct {
        uint32_t Caps;
        int32_t Width, Height;
    } cases[] = {{0, 100, 60}, {Texture_Caps_Pow2, 128, 64}, {Texture_Caps_Pow2 | Texture_Caps_Square_Only, 128, 128},
                 {Texture_Caps_Square_Only, 100, 100}};
    for (const auto& c : cases) {
        TManager_Fixture f(c.Caps);
        f.DX.Start(f.Platform, {});
        TXDirect3DTexture texture(&f.Form);
        texture.Image = "hull.bmp";
        // Asking for 16 bits per pixel is why Bits reads 16 and why the corner pixel is read as
        // two bytes.
        texture.Flags = d3d16BITSPERPIXEL;
        texture.Start(f.DX);
        ASSERT_NE(texture.DDBS(), nullptr);
        EXPECT_EQ(texture.Width, c.Width);
        EXPECT_EQ(texture.Height, c.Height);
        EXPECT_EQ(texture.Bits, 16);
        // The picture was stretched over the whole texture.
        uint8_t* at = nullptr;
        // The last pixel is read as a little-endian 16-bit value and compared with the hull colour
        // converted by the texture's own RGBToPixel, so the check holds whichever 16-bit layout
        // was picked.
        ASSERT_TRUE(texture.DDBS()->LockAt(c.Width - 1, c.Height - 1, at));
        EXPECT_EQ(at[0] | at[1] << 8, static_cast<int>(texture.DDBS()->RGBToPixel(10, 200, 30)));
        texture.DDBS()->Unlock();
    }
    // A TGA with alpha picks an alpha format; transparent flags ask for one too.
    TManager_Fixture f;
    f.DX.Start(f.Platform, {});
    // Zero sizes with sdFromFile take the size from the picture itself.
    const int32_t dot = f.DX.CreateNewSurface("dot.tga", 0, 0, 0, 0, 0, 0, TdxMemoryType::dxmtAuto,
                                              TddSurfaceDimension::sdFromFile, TdxSurfaceType::dxstTexture, nullptr,
                                              0, false);
    EXPECT_TRUE(f.DX.GetContainer(dot)->HasAlpha);
    EXPECT_EQ(f.DX.GetContainer(dot)->BasicSurface->AlphaMask(), 0xFF000000u);
}

TEST(XDirectX, Shared_Surfaces_Empty_Names_And_Reused_Slots) {
    TManager_Fixture f;
    f.DX.Start(f.Platform, {});
    TXDirectDrawSurface a(&f.Form), b(&f.Form), c(&f.Form), d(&f.Form);
    // a, b and c load from a file and take their size from it; d, left at its defaults, later
    // makes an empty surface.
    for (TXDirectDrawSurface* s : {&a, &b, &c}) {
        s->UseFile = true;
        s->SurfaceDimension = TddSurfaceDimension::sdFromFile;
    }
    a.Image = "Hull.bmp";
    b.Image = "HULL.BMP";
    c.Image = "hull.bmp";
    c.IgnoreDuplicateTextures = true;
    a.Start(f.DX);
    b.Start(f.DX);
    c.Start(f.DX);
    // a and b name the same file in different case and share one slot; c asked to ignore
    // duplicates and got its own.
    EXPECT_EQ(a.SurfaceIndex(), b.SurfaceIndex());
    EXPECT_NE(c.SurfaceIndex(), a.SurfaceIndex());
    // A lookup by name, also in mixed case, answers c's slot, not the shared one.
    EXPECT_EQ(f.DX.FindSurfaceIndex("hull.BMP"), c.SurfaceIndex());
    EXPECT_EQ(a.Width, 100);
    EXPECT_EQ(a.Height, 60);

    // a stops first: the shared surface goes; d takes its slot, and b, which
    // shared the old surface, neither sees nor destroys the new one.
    a.Stop();
    // Stopping a destroys the shared surface although b still refers to it, and b's pointer reads
    // null at once.
    EXPECT_EQ(b.DDBS(), nullptr);
    d.Start(f.DX);
    // d reuses the slot a freed, so d and b report the same index even though b no longer sees a
    // surface there.
    EXPECT_EQ(d.SurfaceIndex(), b.SurfaceIndex());
    EXPECT_EQ(b.DDBS(), nullptr);
    b.Stop();
    ASSERT_NE(d.DDBS(), nullptr);
    // d has no file, so its container is named Empty- with the lowest free number, here 0.
    EXPECT_EQ(f.DX.GetContainer(d.SurfaceIndex())->FileName, "Empty-0");
    EXPECT_EQ(d.Width, 320); // from the screen

    // Empty surfaces take the lowest free number.
    TXDirectDrawSurface e(&f.Form), g(&f.Form);
    e.Start(f.DX);
    // Empty-0 still belongs to d, so e gets 1; after d stops, g takes 0 again.
    EXPECT_EQ(f.DX.GetContainer(e.SurfaceIndex())->FileName, "Empty-1");
    d.Stop();
    g.SurfaceDimension = TddSurfaceDimension::sdExact;
    g.Width = 5;
    g.Height = 4;
    g.Bits = 16;
    // The key is set before Start, and Start fills the new surface with it.
    g.Set_ColorKey(0x1234);
    g.Start(f.DX);
    EXPECT_EQ(f.DX.GetContainer(g.SurfaceIndex())->FileName, "Empty-0");
    EXPECT_EQ(g.Bits, 16);
    // A red mask of 0x7C00 shows that 16 bits picked a 5-5-5 layout here, not 5-6-5.
    EXPECT_EQ(g.DDBS()->RedMask(), 0x7C00u);
    uint8_t* at = nullptr;
    // (4, 3) is the last pixel of the 5x4 surface, so the fill reached the far corner.
    ASSERT_TRUE(g.DDBS()->LockAt(4, 3, at));
    EXPECT_EQ(at[0] | at[1] << 8, 0x1234); // filled with the key as a raw pixel
    g.DDBS()->Unlock();
    TXDirectDrawSurface negative(&f.Form);
    negative.Width = -1;
    // A negative width is refused with a range error at Start.
    EXPECT_THROW(negative.Start(f.DX), ERange_Error);
}

TEST(XDirectX, Failures_Raise_With_The_Reason_Stop_Everything_And_Are_Logged) {
    TManager_Fixture f;
    f.DX.LogLevel = 1;
    f.DX.Start(f.Platform, {});
    // Arms Create_Surface to fail with out-of-memory.
    f.Device->Faults().Fail(TDevice_Call::Create_Surface, 1, Device_Out_Of_Memory);
    TXDirectDrawSurface empty(&f.Form);
    empty.SurfaceDimension = TddSurfaceDimension::sdExact;
    empty.Width = 7;
    empty.Height = 3;
    // The message is built from the method, the surface name, width x height x bits in parentheses
    // and the device's description. A carriage return and the description again follow. Bits is 0
    // because none were asked for.
    const std::string expected = "TXDirectX.CreateNewSurface Empty-0 (7x3x0) " +
                                 Device_Result_Description(Device_Out_Of_Memory) + "\r" +
                                 Device_Result_Description(Device_Out_Of_Memory);
    try {
        empty.Start(f.DX);
        FAIL() << "no error";
    } catch (const EStarhold_Error& e) {
        EXPECT_EQ(e.what(), expected);
    }
    // Without KeepRunning the failure stops the whole manager: LastError keeps the text, Stage
    // falls to 0 and the surface table is gone. LogLevel 1 was enough for the message to reach
    // XDX.log.
    EXPECT_EQ(f.DX.LastError, expected);
    EXPECT_EQ(f.DX.Stage, 0);
    EXPECT_FALSE(f.DX.Has_Surface_Table());
    EXPECT_NE(f.Folder.Read("XDX.log").find(expected), std::string::npos);

    // A name with format characters reaches the message as it stands.
    f.DX.KeepRunning = true;
    // With KeepRunning set, a failure still raises but leaves the manager started, so the later
    // calls in this test run on this same Start.
    f.DX.Start(f.Platform, {});
    EXPECT_THROW(f.DX.CreateNewSurface("%s%n%d.bmp", 0, 0, 0, 0, 0, 0, TdxMemoryType::dxmtAuto,
                                       TddSurfaceDimension::sdFromFile, TdxSurfaceType::dxstImage, nullptr, 0, false),
                 EStarhold_Error);
    // A missing file gives the text File not found followed by the description of result 1.
    EXPECT_EQ(f.DX.LastError, "TXDirectX.CreateNewSurface %s%n%d.bmp (0x0x0) File not found\r" +
                                  Device_Result_Description(1));
    EXPECT_EQ(f.DX.Stage, Stage_Started); // KeepRunning

    // A list holding only 4-4-4-4 offers nothing for the 24-bit hull picture without alpha. The
    // texture search fails, and the message shows the picture's 100x60x24.
    f.Texture->Formats = {Argb_4444_Format()};
    EXPECT_THROW(f.DX.CreateNewSurface("hull.bmp", 0, 0, 0, 0, 0, 0, TdxMemoryType::dxmtAuto,
                                       TddSurfaceDimension::sdFromFile, TdxSurfaceType::dxstTexture, nullptr, 0, false),
                 EStarhold_Error);
    EXPECT_NE(f.DX.LastError.find("(100x60x24) Looking for texture"), std::string::npos);
    f.Texture->Formats = Usual_Texture_Formats();
    // Restores the usual formats, then fails the next Blt with a lost surface, so copying the
    // picture into the new texture fails in CopyBitmapToSurface.
    f.Device->Faults().Fail(TDevice_Call::Blt, 1, Device_Surface_Lost);
    EXPECT_THROW(f.DX.CreateNewSurface("hull.bmp", 0, 0, 0, 0, 0, 0, TdxMemoryType::dxmtAuto,
                                       TddSurfaceDimension::sdFromFile, TdxSurfaceType::dxstTexture, nullptr, 0, false),
                 EStarhold_Error);
    EXPECT_NE(f.DX.LastError.find("CopyBitmapToSurface"), std::string::npos);
    EXPECT_EQ(f.DX.FindSurfaceIndex("hull.bmp"), -1); // nothing half-made was kept
}

TEST(XDirectX, StopAll_Undoes_What_The_Stage_Shows) {
    TManager_Fixture f;
    f.DX.LogLevel = 2;
    TXDirectDrawSurface automatic(&f.Form), manual(&f.Form);
    // A component with AutoStart off is neither started by Start nor stopped by StopAll.
    manual.AutoStart = false;
    TXDirectDrawPalette palette(&f.Form);
    TXDirectDrawClipper clipper(&f.Form);
    int stops = 0;
    // Counts OnStop calls and checks that the sender is the manager itself.
    f.DX.OnStop = [&](TXDirectX& Sender) {
        EXPECT_EQ(&Sender, &f.DX);
        ++stops;
    };
    // The mode asks for full screen at width 640 and height 480, which the window and the device
    // report straight after.
    f.DX.Start(f.Platform, {true, 640, 480, 16, 0});
    EXPECT_TRUE(f.Window->Full_Screen);
    EXPECT_EQ(f.Device->Display_Width(), 640u);
    EXPECT_TRUE(automatic.Active());
    EXPECT_FALSE(manual.Active());
    manual.Start(f.DX);
    palette.Start(f.DX);
    clipper.Start(f.DX);
    // Entry 200 of a freshly started palette reads as grey 200, with 0 as its fourth value.
    EXPECT_EQ(palette.Entries[200], (TPalette_Entry{200, 200, 200, 0}));
    // With KeepDirectDraw false, StopAll releases the whole DirectDraw side. Palette, clipper and
    // canvas stop, and the window leaves full screen and gets its old bounds back. The display
    // mode returns to 320 wide and the cooperative level to normal.
    f.DX.KeepDirectDraw = false;
    f.DX.StopAll();
    EXPECT_FALSE(automatic.Active());
    EXPECT_TRUE(manual.Active()); // not AutoStart: left alone
    EXPECT_FALSE(palette.Active());
    EXPECT_EQ(palette.Palette, nullptr);
    EXPECT_FALSE(clipper.Active());
    EXPECT_FALSE(f.DX.Canvas->Active());
    EXPECT_FALSE(f.Window->Full_Screen);
    EXPECT_EQ(f.Window->Current, (TRect{10, 20, 330, 260}));
    EXPECT_EQ(f.Device->Display_Width(), 320u); // mode restored
    EXPECT_EQ(f.Device->Cooperative_Level(), Coop_Normal);
    EXPECT_EQ(f.DX.Stage, 0);
    EXPECT_EQ(stops, 1);
    // LogLevel 2 logs each step, so both the manager's stop line and a basic surface's appear.
    const std::string log = f.Folder.Read("XDX.log");
    EXPECT_NE(log.find("TXDirectX.StopAll - Setting CoopLevel to normal"), std::string::npos);
    EXPECT_NE(log.find("TDirectDrawBasicSurface.Stopped"), std::string::npos);

    // At stage 4 nothing is stopped or released; full screen is left, the
    // level reset, the table emptied, the window repainted, OnStop called.
    f.DX.Start(f.Platform, {});
    automatic.Start(f.DX);
    f.DX.FullScreen = true;
    // Forcing Stage back to the cooperative-level stage makes StopAll undo only what that stage
    // implies, although Start had gone further.
    f.DX.Stage = Stage_Cooperative_Level;
    f.Device->Set_Cooperative_Level(Coop_Exclusive);
    const int repaints = f.Window->Invalidated;
    f.DX.StopAll();
    EXPECT_TRUE(automatic.Active());
    // The component stays active, but its pointer reads null because the table it pointed into was
    // emptied.
    EXPECT_EQ(automatic.DDBS(), nullptr); // the table went
    EXPECT_TRUE(f.DX.ScreenSurfaces[0]->Active());
    EXPECT_EQ(f.Device->Cooperative_Level(), Coop_Normal);
    EXPECT_FALSE(f.DX.FullScreen);
    EXPECT_EQ(f.Window->Invalidated, repaints + 1);
    EXPECT_EQ(stops, 2);

    // Keep flags spare their family.
    f.DX.Start(f.Platform, {});
    // Third round: with KeepDirectDraw set, the screen surface outlives StopAll.
    f.DX.KeepDirectDraw = true;
    f.DX.StopAll();
    EXPECT_TRUE(f.DX.ScreenSurfaces[0]->Active());
}

TEST(XDirectX, Flexible_Surfaces_Make_Lists_And_Mip_Map_Chains) {
    TManager_Fixture f;
    f.DX.Start(f.Platform, {});
    TXDirectDrawFlexibleSurface list(&f.Form);
    list.SurfaceType = TdxSurfaceType::dxstImageList;
    // One surface per image, in order: index 0 is the 100x60 hull, index 1 the 2x1 dot.
    list.Set_Images({"hull.bmp", "dot.tga"});
    list.Start(f.DX);
    ASSERT_EQ(list.Surface_Count(), 2);
    EXPECT_EQ(list.GetBasicSurface(1)->Width(), 1);
    // An index past the last image gives null rather than raising.
    EXPECT_EQ(list.GetContainer(2), nullptr);

    TXDirectDrawFlexibleSurface chain(&f.Form);
    chain.SurfaceType = TdxSurfaceType::dxstMipMaps;
    // Levels are made from their own pictures, stretched to the level's size.
    Register_Resource("IMAGE", "Level1", BMP_Bytes(4, 4, {}, std::vector<uint32_t>(16, Color_White)));
    Register_Resource("IMAGE", "Level2", TGA_Bytes(2, 1, 1, 24, true, TGA_Pixel(1, 2, 3)));
    // Top is the hull's bytes under another name, so the chain's top level is 100x60 and does not
    // share the list's hull.bmp slot.
    Register_Resource("IMAGE", "Top", *Find_Resource("IMAGE", "Hull"));
    chain.Set_Images({"top.bmp", "level1.bmp", "level2.tga"});
    chain.Start(f.DX);
    ASSERT_EQ(chain.Surface_Count(), 3);
    // Each level halves the one above: 100x60, then 50x30, then 25x15.
    EXPECT_EQ(chain.GetBasicSurface(1)->Width(), 50);
    EXPECT_EQ(chain.GetBasicSurface(2)->Height(), 15);
    EXPECT_FALSE(chain.GetContainer(1)->OwnsSurface);
    EXPECT_TRUE(chain.GetContainer(0)->OwnsSurface);
    chain.Stop();
    // Stopping the chain drops its level names from the table, while the list's hull.bmp keeps its
    // slot.
    EXPECT_EQ(f.DX.FindSurfaceIndex("level1.bmp"), -1);
    EXPECT_EQ(f.DX.FindSurfaceIndex("hull.bmp"), list.GetContainer(0)->Index);

    TXDirectDrawFlexibleSurface single(&f.Form);
    single.Set_Images({"hull.bmp"});
    single.Set_ImageIndex(1);
    // The list has one image, so index 1 is past its end and Start raises; index 0 then starts
    // normally.
    EXPECT_THROW(single.Start(f.DX), EStarhold_Error);
    single.Set_ImageIndex(0);
    single.Start(f.DX);
    EXPECT_EQ(single.Surface_Count(), 1);
}

TEST(XDirectX, The_Back_Surface_Reaches_The_Screen_On_Flip) {
    TManager_Fixture f;
    f.DX.Start(f.Platform, {});
    // Canvas is the back surface. Filling it leaves the screen surface untouched until Flip, and
    // pixel (5, 5) is checked through its first byte only.
    f.DX.Canvas->FillSurface(f.DX.Canvas->RGBToPixel(1, 2, 3));
    uint8_t* at = nullptr;
    ASSERT_TRUE(f.DX.ScreenSurfaces[0]->LockAt(5, 5, at));
    EXPECT_EQ(at[0], 0);
    f.DX.ScreenSurfaces[0]->Unlock();
    f.DX.Flip();
    ASSERT_TRUE(f.DX.ScreenSurfaces[0]->LockAt(5, 5, at));
    EXPECT_EQ(at[0], 3);
    f.DX.ScreenSurfaces[0]->Unlock();
}

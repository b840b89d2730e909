/*
 * Tests TXDirect3DLight: how a new light picks its index among the lights of its owning form, how
 * colours are stored and read back, and when switching it on or off reaches the texture device.
 * The last test uses a started manager from Started_Manager.h and reads the texture device's
 * Lights map, keyed by light index, to see what reached the device.
 */
#include "Started_Manager.h"
#include "core/errors/Errors.h"
#include "media/manager/XDirect3DLight.h"

#include <gtest/gtest.h>

#include <bit>

TEST(XDirect3DLight, A_New_Light_Takes_The_Lowest_Free_Slot_Of_Its_Form) {
    TComponent_Owner form;
    auto a = std::make_unique<TXDirect3DLight>(&form);
    auto b = std::make_unique<TXDirect3DLight>(&form);
    auto c = std::make_unique<TXDirect3DLight>(&form);
    EXPECT_EQ(a->LightIndex, 0);
    EXPECT_EQ(b->LightIndex, 1);
    EXPECT_EQ(c->LightIndex, 2);
    // Destroying b frees index 1, which the next light on the same form takes before 3; a light
    // with no owner starts at 0.
    b.reset();
    TXDirect3DLight d(&form);
    EXPECT_EQ(d.LightIndex, 1);
    TXDirect3DLight alone(nullptr);
    EXPECT_EQ(alone.LightIndex, 0);

    EXPECT_EQ(d.LightType(), D3DLIGHT_DIRECTIONAL);
    // Compared bit for bit, so the default range must keep exactly this encoding.
    EXPECT_EQ(std::bit_cast<uint32_t>(d.Light.Range), 0x5DCCB70Bu);
    EXPECT_FALSE(d.LightOn());
    EXPECT_FALSE(d.Active());
}

TEST(XDirect3DLight, Colours_Are_Kept_As_Parts_Of_256_And_Read_Back_Rounded) {
    TXDirect3DLight light(nullptr);
    // 0xFF reads back as 0xFE and 0x81 as 0x80, while 0x80 and 0x12 survive. Any alpha byte is
    // dropped, so 0xFF000000 reads 0.
    EXPECT_EQ(light.DiffuseColor(), 0xFEFEFEu); // white, as made
    EXPECT_EQ(light.SpecularColor(), 0u);
    EXPECT_EQ(light.AmbientColor(), 0u);
    const struct {
        uint32_t Set, Read;
    } cases[] = {{0x808080, 0x808080}, {0x818181, 0x808080}, {0xFFFFFF, 0xFEFEFE}, {0x000000, 0x000000},
                 {0x123456, 0x123456}, {0x0000FF, 0x0000FE}, {0xFF000000, 0}};
    for (const auto& c : cases) {
        light.SetDiffuseColor(c.Set);
        light.SetSpecularColor(c.Set);
        light.SetAmbientColor(c.Set);
        EXPECT_EQ(light.DiffuseColor(), c.Read) << std::hex << c.Set;
        EXPECT_EQ(light.SpecularColor(), c.Read);
        EXPECT_EQ(light.AmbientColor(), c.Read);
    }
    light.Light.Diffuse.A = 0.25f;
    light.SetDiffuseColor(0x000080);
    // The lowest byte is red: 0x80 is 128, stored as 128/256 = 0.5.
    EXPECT_EQ(light.Light.Diffuse.R, 0.5f);
    EXPECT_EQ(light.Light.Diffuse.A, 0.25f); // alpha is left as it is
}

TEST(XDirect3DLight, The_Switch_Reaches_The_Device_Only_While_Active) {
    TStarted_Manager m;
    TXDirect3DLight first(&m.Form), light(&m.Form);
    light.SetLightType(D3DLIGHT_POINT);
    light.SetLightOn(true);
    EXPECT_TRUE(m.Texture->Lights.empty());
    // Before Start the switch stayed on the light only; Start hands slot 1 to the device with its
    // type and switch.
    light.Start(m.DX);
    ASSERT_EQ(m.Texture->Lights.count(1), 1u);
    EXPECT_TRUE(m.Texture->Lights[1].Enabled);
    EXPECT_EQ(m.Texture->Lights[1].Light.Type, D3DLIGHT_POINT);
    light.SetLightOn(false);
    EXPECT_FALSE(m.Texture->Lights[1].Enabled);
    light.SetLightOn(true);

    light.Stop(); // the light stays on the device as it is
    EXPECT_FALSE(light.Active());
    EXPECT_TRUE(m.Texture->Lights[1].Enabled);
    light.SetLightOn(false);
    EXPECT_TRUE(m.Texture->Lights[1].Enabled);
    EXPECT_FALSE(light.LightOn());

    // A type the device cannot light raises; StopAll stops the lights unless 3-D is kept.
    first.SetLightType(D3DLIGHT_GLSPOT);
    m.DX.KeepRunning = true;
    // The device refuses GLSPOT; KeepRunning keeps the manager started, so the light can be
    // retried as SPOT.
    EXPECT_THROW(first.Start(m.DX), EStarhold_Error);
    EXPECT_FALSE(first.Active());
    first.SetLightType(D3DLIGHT_SPOT);
    first.Start(m.DX);
    light.Start(m.DX);
    m.DX.KeepDirect3D = true;
    m.DX.StopAll();
    EXPECT_TRUE(first.Active());
    // The first StopAll ran with KeepDirect3D set, so Stage is put back to started before running
    // it again without the flag.
    m.DX.Stage = Stage_Started;
    m.DX.KeepDirect3D = false;
    m.DX.StopAll();
    EXPECT_FALSE(first.Active());
    EXPECT_FALSE(light.Active());
}

/*
 * Tests the sound-device list, the DirectX result checks and the media start-up and shut-down. The
 * fixture installs a TRecording_Sound_Output that shares one TSound_Recording with the test. A
 * test therefore sets Devices or Enumerate_Result on that recording first. It then calls
 * Enumerate_Sound_Devices or builds a TMedia_Startup, and checks the globals Sound_Device_Names,
 * Sound_Device_GUIDs and DXSound, along with the COM count.
 */
#include "media/Media_Startup.h"
#include "media/display/HighRes_Clock.h"
#include "media/platform/Recording_Sound_Output.h"
#include "media/sound/DSMixer.h"
#include "media/sound/DX_Play.h"
#include "media/sound/Sound_Base.h"

#include <gtest/gtest.h>

namespace {

// Sound_Output as the recording stand-in for the test's lifetime.
class Sound_Devices_Test : public ::testing::Test {
protected:
    Sound_Devices_Test() : Recording(std::make_shared<TSound_Recording>()) {
        Sound_Output = std::make_unique<TRecording_Sound_Output>(Recording);
    }
    // Releases the output before DSMixer_Finalization, which empties the global device lists, so
    // no test sees lists left over from the one before.
    ~Sound_Devices_Test() override {
        Sound_Output.reset();
        DSMixer_Finalization();
    }

    std::shared_ptr<TSound_Recording> Recording;
};

} // namespace

TEST_F(Sound_Devices_Test, Each_Reported_Device_Adds_One_Entry_To_Both_Lists) {
    // The four GUID fields print as braced hex groups, with the eight trailing bytes split into
    // two and six. That gives the string checked below.
    TSound_Device_Guid card{0x01234567, 0x89AB, 0xCDEF, {0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10}};
    // An entry whose first field is false lists an empty GUID string next to its name.
    Recording->Devices = {{false, {}, "Primary Sound Driver", ""}, {true, card, "Card One", "card1"}};
    Enumerate_Sound_Devices();
    ASSERT_TRUE(Sound_Device_Names && Sound_Device_GUIDs);
    EXPECT_EQ(*Sound_Device_Names, (TString_List{"Primary Sound Driver", "Card One"}));
    EXPECT_EQ(*Sound_Device_GUIDs,
              (TString_List{"", "{01234567-89AB-CDEF-FEDC-BA9876543210}"}));
    // Finalization frees both lists, so the globals test as empty pointers afterwards.
    DSMixer_Finalization();
    EXPECT_FALSE(Sound_Device_Names);
    EXPECT_FALSE(Sound_Device_GUIDs);
}

TEST_F(Sound_Devices_Test, No_Device_Or_No_Sound_Output_Leaves_Empty_Lists) {
    Enumerate_Sound_Devices();
    ASSERT_TRUE(Sound_Device_Names);
    EXPECT_TRUE(Sound_Device_Names->empty());
    // Even with no sound output at all, enumeration still creates both lists; they are just empty.
    Sound_Output.reset();
    Enumerate_Sound_Devices();
    EXPECT_TRUE(Sound_Device_GUIDs && Sound_Device_GUIDs->empty());
}

TEST_F(Sound_Devices_Test, Failed_Enumeration_Raises_The_Result_With_Its_Description) {
    Recording->Enumerate_Result = Sound_Error_No_Driver;
    try {
        Enumerate_Sound_Devices();
        FAIL() << "no error raised";
    } catch (const EDirectXError& e) {
        EXPECT_EQ(e.Result_Code, Sound_Error_No_Driver);
        EXPECT_EQ(std::string(e.what()), Sound_Result_Text(Sound_Error_No_Driver));
    }
    // Only failure results raise: Sound_OK passes and -1 throws.
    EXPECT_NO_THROW(Check_DirectX_Result(Sound_OK));
    EXPECT_THROW(Check_DirectX_Result(-1), EDirectXError);
    // A code with no known description is shown as "Sound error" followed by eight hex digits.
    EXPECT_EQ(Sound_Result_Text(0x12345), "Sound error 0x00012345");
}

TEST_F(Sound_Devices_Test, Start_Up_Runs_Every_Unit_And_Shut_Down_Undoes_It) {
    Recording->Devices = {{false, {}, "Default", ""}};
    {
        const TMedia_Startup startup;
        // The count stands at 2 while the startup object lives and returns to 0 once it is
        // destroyed.
        EXPECT_EQ(Com_Initialized_Count(), 2);
        ASSERT_TRUE(Sound_Device_Names);
        EXPECT_EQ(Sound_Device_Names->size(), 1u);
        EXPECT_GT(HighRes_Frequency, 0);
        const double before = Get_HighRes_Time_MS();
        EXPECT_GE(Get_HighRes_Time_MS(), before);
        // Set inside the scope so the test can check that shut-down also releases DXSound.
        DXSound = std::make_unique<TRecording_Sound_Device>(Recording);
    }
    EXPECT_EQ(Com_Initialized_Count(), 0);
    EXPECT_FALSE(Sound_Device_Names);
    EXPECT_FALSE(DXSound);

    // A failed device list ends the start-up with everything undone.
    Recording->Enumerate_Result = Sound_Error_Generic;
    // Enumeration throws inside the constructor, yet COM ends uninitialised and no list remains.
    // Start-up therefore undoes the units it had already run before passing the error on.
    EXPECT_THROW(TMedia_Startup{}, EDirectXError);
    EXPECT_EQ(Com_Initialized_Count(), 0);
    EXPECT_FALSE(Sound_Device_Names);
}

// The OpenAL Soft sound output, run on OpenAL Soft's wave-file writer: the
// test's environment selects that backend and names the file it writes
// (OPENAL_WAVE_FILE), so every sound played here ends up in that file.

#include "Test_Support.h"
#include "Wave_Output.h"
#include "core/game/Game_Options.h"
#include "media/platform/openal/OpenAL_Sound_Device.h"
#include "media/platform/openal/OpenAL_Sound_Output.h"
#include "media/sound/Sound_Base.h"
#include "media/sound/Sound_DSWaveFiles.h"
#include "media/sound/Sound_List.h"
#include "media/sound/Sound_Main.h"
#include "rules/settings/Datafile_GameSettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

// One enumerated device. Has_Guid is false when the callback passed a null GUID, and Guid_Text is
// then empty.
struct TListed {
    bool Has_Guid;
    std::string Guid_Text;
    std::string Description;
};

// Collects the devices in the order the enumeration calls back. The callback answers true for each
// one and ignores its third string.
std::vector<TListed> List_Devices(TSound_Output& Output) {
    std::vector<TListed> out;
    Output.Enumerate_Devices([&out](const TSound_Device_Guid* Guid, const std::string& Description,
                                    const std::string&) {
        out.push_back({Guid != nullptr, Guid ? Sound_Device_Guid_Text(*Guid) : "", Description});
        return true;
    });
    return out;
}

// The first channel's samples. The result is empty when the file is unreadable or has no channels,
// and in the unreadable case Format is left untouched.
std::vector<float> First_Channel(const std::string& File_Name, TWave_Format& Format) {
    std::vector<std::vector<float>> channels = Wave_Channels(File_Name, Format);
    return channels.empty() ? std::vector<float>{} : std::move(channels[0]);
}

// Everything written to standard error while the object lives.
class TStandard_Error_Capture {
public:
    // Standard error is flushed first, so text buffered before capture still goes to the real
    // stream. Descriptor 2 is duplicated into Saved and then pointed at a temporary file.
    TStandard_Error_Capture() {
        std::fflush(stderr);
        Saved = dup(2);
        std::FILE* file = std::tmpfile();
        Captured = file;
        dup2(fileno(file), 2);
    }
    // Flushing before restoring descriptor 2 makes sure everything written through stderr is in
    // the file. The temporary file and Saved are released here and by no destructor, so each
    // capture needs exactly one call to Text.
    std::string Text() {
        std::fflush(stderr);
        dup2(Saved, 2);
        close(Saved);
        std::string out;
        std::rewind(Captured);
        for (int c; (c = std::fgetc(Captured)) != EOF;) out.push_back(static_cast<char>(c));
        std::fclose(Captured);
        return out;
    }

private:
    int Saved = -1;
    std::FILE* Captured = nullptr;
};

} // namespace

// The default device comes first, with no GUID. Each later device carries a 38-character GUID
// text, and that text must equal the one OpenAL_Device_Guid derives from the device's description.
TEST(OpenAL_Sound_Output, Lists_The_Default_Device_First_Then_Every_Device_By_Its_Guid) {
    TOpenAL_Sound_Output output;
    const std::vector<TListed> devices = List_Devices(output);
    ASSERT_GE(devices.size(), 2u);
    EXPECT_FALSE(devices[0].Has_Guid);
    EXPECT_EQ(devices[0].Description, "Wave File Writer");
    for (size_t i = 1; i < devices.size(); ++i) {
        EXPECT_TRUE(devices[i].Has_Guid);
        EXPECT_EQ(devices[i].Guid_Text.size(), 38u);
        EXPECT_EQ(devices[i].Guid_Text, Sound_Device_Guid_Text(OpenAL_Device_Guid(devices[i].Description)));
    }
    // The same name always gives the same GUID, other names other GUIDs.
    EXPECT_EQ(OpenAL_Device_Guid("Card"), OpenAL_Device_Guid("Card"));
    EXPECT_NE(OpenAL_Device_Guid("Card"), OpenAL_Device_Guid("Card 2"));

    std::unique_ptr<TSound_Device> device;
    // Devices[1] is the first device listed by GUID. Creating a device from its text must succeed.
    EXPECT_EQ(output.Create_Device(devices[1].Guid_Text, device), Sound_OK);
    EXPECT_TRUE(device);
    EXPECT_EQ(output.Create_Device("{00000000-0000-0000-0000-000000000000}", device), Sound_Error_No_Driver);
    EXPECT_FALSE(device);
}

TEST(OpenAL_Sound_Output, A_Device_That_Cannot_Open_Answers_No_Driver_Silently) {
    TStandard_Error_Capture capture;
    {
        // The device object is built on a name no backend offers. The inner scope makes its
        // destruction also happen while standard error is captured.
        TOpenAL_Sound_Device device("No Such Sound Card");
        TSound_Buffer_Description description;
        description.Flags = 0xC2;
        description.Buffer_Bytes = 4;
        // The format is 1 channel of 16 bits at 22050 Hz, giving 44100 bytes per second and a
        // 2-byte block. The 4-byte buffer is two frames.
        description.Format = {1, 1, 22050, 44100, 2, 16, 0, {}};
        std::shared_ptr<TSound_Buffer> buffer;
        // Opening is only attempted when a buffer is created. It must fail with
        // Sound_Error_No_Driver and leave buffer empty.
        EXPECT_EQ(device.Create_Sound_Buffer(description, buffer), Sound_Error_No_Driver);
        EXPECT_FALSE(buffer);
    }
    EXPECT_EQ(capture.Text(), "");
}

TEST(OpenAL_Sound_Output, An_Effect_Played_From_The_Sound_List_Is_Written_Sample_For_Sample) {
    std::remove(OPENAL_WAVE_FILE);
    const TSample_Game_Data game;
    TWave_Format effect_format;
    const std::vector<float> effect =
        First_Channel(Path_Settings->Get_Sound_File("Button_Click.wav"), effect_format);
    ASSERT_FALSE(effect.empty());

    {
        TOpenAL_Sound_Output output;
        std::unique_ptr<TSound_Device> device;
        ASSERT_EQ(output.Create_Device("", device), Sound_OK);
        // Play_Sound_Effect works through these globals, so the device, options, settings and
        // sound list are installed before it is called.
        DXSound = std::move(device);
        Game_Options = std::make_unique<TGame_Options>();
        Game_Settings = std::make_unique<TGame_Settings>();
        Main_Sound_List = std::make_unique<TSound_List>();
        Main_Sound_List->Slot_Count = 8;
        Main_Sound_List->Add_Effect({Main_Text(265, 18)}, "Button_Click.wav", 0);

        // This call only queues a request. The test checks that exactly one entry was queued and
        // reads it from Queue[1].
        Play_Sound_Effect(10, 0);
        ASSERT_EQ(Main_Sound_List->Queue_Count, 1);
        int32_t effect_index = 0;
        int32_t slot = 0;
        // The queued ID splits into an effect index and a slot. The slot selects which of
        // Slot_Buffers holds the effect.
        TSound_List::Split_Sound_ID(Main_Sound_List->Queue[1].Sound_ID, effect_index, slot);
        // What the game's display does with a queued request: play its slot.
        TSound_Buffer& buffer = *Main_Sound_List->Slot_Buffers.at(static_cast<size_t>(slot));
        ASSERT_EQ(buffer.Play(0), Sound_OK);
        uint32_t status = Sound_Status_Playing;
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while ((status & Sound_Status_Playing) != 0 && std::chrono::steady_clock::now() < give_up) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ASSERT_EQ(buffer.Get_Status(status), Sound_OK);
        }
        EXPECT_EQ(status & Sound_Status_Playing, 0u);
        // The sound list, which holds the slot buffers, is released before DXSound. This way the
        // device is closed last.
        Main_Sound_List.reset();
        Game_Settings.reset();
        Game_Options.reset();
        // Closing the device finishes the file.
        DXSound.reset();
    }

    TWave_Format written_format;
    const std::vector<float> written = First_Channel(OPENAL_WAVE_FILE, written_format);
    // Equal rates mean no resampling, so written samples can be compared index for index with the
    // effect.
    ASSERT_EQ(written_format.Samples_Per_Sec, effect_format.Samples_Per_Sec);
    // Leading silence is skipped in both lists. The effect's start is its first non-zero sample;
    // the output's start is the first sample whose magnitude reaches 1e-7.
    size_t first_effect = 0;
    while (first_effect < effect.size() && effect[first_effect] == 0.0f) ++first_effect;
    size_t first_written = 0;
    while (first_written < written.size() && std::fabs(written[first_written]) < 1e-7f) ++first_written;
    ASSERT_LT(first_effect, effect.size());
    ASSERT_LE(first_written + (effect.size() - first_effect), written.size());
    // The output is the effect at one steady gain, and silence around it.
    const size_t offset = first_written - first_effect;
    // One gain, taken from the first non-silent pair, must fit every sample. It has to lie in
    // (0.1, 1].
    const float gain = written[first_written] / effect[first_effect];
    EXPECT_GT(gain, 0.1f);
    EXPECT_LE(gain, 1.0f);
    for (size_t i = 0; i < written.size(); ++i) {
        // Outside the shifted effect, the expected value is 0. Every sample must match within
        // 1e-4.
        const float expected = i >= offset && i - offset < effect.size() ? gain * effect[i - offset] : 0.0f;
        ASSERT_NEAR(written[i], expected, 1e-4f) << "sample " << i;
    }
}

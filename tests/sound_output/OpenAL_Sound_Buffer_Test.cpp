// Volume and pan of OpenAL Soft sound buffers, measured side by side in what
// OpenAL Soft's wave-file writer wrote (the test's environment selects that
// backend and names its file, OPENAL_WAVE_FILE).

#include "Wave_Output.h"
#include "media/platform/openal/OpenAL_Sound_Buffer.h"
#include "media/platform/openal/OpenAL_Sound_Output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <numbers>
#include <thread>

namespace {

constexpr double Silent = -std::numeric_limits<double>::infinity();
constexpr uint32_t Rate = 22050;

// A 1 kHz tone of a tenth of a second: the first channel at half of full
// scale, the second at a quarter, so that a side given the wrong channel is
// 6 dB off.
struct TTone {
    TWave_Format Format;
    std::vector<uint8_t> Bytes;
    std::vector<std::vector<float>> Channels; // the samples as the device reads them
};

TTone Make_Tone(uint16_t Format_Tag, uint16_t Channels, uint16_t Bits) {
    TTone tone;
    const auto align = static_cast<uint16_t>(Channels * Bits / 8);
    tone.Format = {Format_Tag, Channels, Rate, Rate * align, align, Bits, 0, {}};
    tone.Channels.resize(Channels);
    for (uint32_t i = 0; i < Rate / 10; ++i) {
        const double phase = 2.0 * std::numbers::pi * 1000.0 * i / Rate;
        for (uint16_t c = 0; c < Channels; ++c) {
            const double value = (c == 0 ? 0.5 : 0.25) * std::sin(phase);
            if (Bits == 8) {
                const auto b = static_cast<uint8_t>(std::lround(128.0 + 127.0 * value));
                tone.Bytes.push_back(b);
                tone.Channels[c].push_back((static_cast<float>(b) - 128.0f) / 128.0f);
            } else if (Bits == 16) {
                const auto s = static_cast<int16_t>(std::lround(32767.0 * value));
                uint8_t raw[2];
                std::memcpy(raw, &s, 2);
                tone.Bytes.insert(tone.Bytes.end(), raw, raw + 2);
                tone.Channels[c].push_back(static_cast<float>(s) / 32768.0f);
            } else {
                const auto f = static_cast<float>(value);
                uint8_t raw[4];
                std::memcpy(raw, &f, 4);
                tone.Bytes.insert(tone.Bytes.end(), raw, raw + 4);
                tone.Channels[c].push_back(f);
            }
        }
    }
    return tone;
}

TSound_Buffer_Description Description_Of(const TTone& Tone, uint32_t Flags) {
    TSound_Buffer_Description description;
    description.Flags = Flags;
    description.Buffer_Bytes = static_cast<uint32_t>(Tone.Bytes.size());
    description.Format = Tone.Format;
    return description;
}

void Fill(TSound_Buffer& Buffer, const TTone& Tone) {
    TSound_Lock locked;
    ASSERT_EQ(Buffer.Lock(0, 0, locked, Sound_Lock_Entire_Buffer), Sound_OK);
    ASSERT_EQ(locked.Bytes_1, Tone.Bytes.size());
    std::memcpy(locked.Part_1, Tone.Bytes.data(), Tone.Bytes.size());
    ASSERT_EQ(Buffer.Unlock(locked), Sound_OK);
}

void Play_To_End(TSound_Buffer& Buffer) {
    ASSERT_EQ(Buffer.Play(0), Sound_OK);
    uint32_t status = Sound_Status_Playing;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((status & Sound_Status_Playing) != 0 && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_EQ(Buffer.Get_Status(status), Sound_OK);
    }
    ASSERT_EQ(status & Sound_Status_Playing, 0u);
}

// How much louder Out (written at Out_Rate) is than In (at the tone's rate),
// in decibels: the energy of all their samples, per second, so that the
// silence around the sound in Out adds nothing and a device that resamples
// to a rate of its own is measured alike.
double Level_dB(const std::vector<float>& Out, uint32_t Out_Rate, const std::vector<float>& In) {
    double out = 0.0;
    double in = 0.0;
    for (const float s : Out)
        out += static_cast<double>(s) * s;
    for (const float s : In)
        in += static_cast<double>(s) * s;
    if (out == 0.0) return Silent;
    return 10.0 * std::log10(out / Out_Rate / (in / Rate));
}

void Expect_Level(double Measured, double Expected, const char* Side) {
    if (Expected == Silent)
        EXPECT_LT(Measured, -100.0) << Side << " side should be silent";
    else
        EXPECT_NEAR(Measured, Expected, 0.5) << Side << " side";
}

struct TPan_Case {
    uint16_t Format_Tag;
    uint16_t Channels;
    uint16_t Bits;
    int32_t Volume;
    int32_t Pan;
    double Left_dB;
    double Right_dB;
};

} // namespace

TEST(OpenAL_Sound_Buffer, Volume_And_Pan_Set_Each_Sides_Level_For_Mono_And_Stereo_Alike) {
    // The level of each output side against the file's own: pan 0 plays both
    // sides at full level; a pan takes Pan/100 dB from the far side only,
    // +-10000 silences it; volume and pan add, and -100 dB is silence.
    const TPan_Case cases[] = {
        {Wave_Format_PCM, 1, 16, 0, -10000, 0.0, Silent},
        {Wave_Format_PCM, 1, 16, 0, -600, 0.0, -6.0},
        {Wave_Format_PCM, 1, 16, 0, 0, 0.0, 0.0},
        {Wave_Format_PCM, 1, 16, 0, 600, -6.0, 0.0},
        {Wave_Format_PCM, 1, 16, 0, 10000, Silent, 0.0},
        {Wave_Format_PCM, 2, 16, 0, -10000, 0.0, Silent},
        {Wave_Format_PCM, 2, 16, 0, -600, 0.0, -6.0},
        {Wave_Format_PCM, 2, 16, 0, 0, 0.0, 0.0},
        {Wave_Format_PCM, 2, 16, 0, 600, -6.0, 0.0},
        {Wave_Format_PCM, 2, 16, 0, 10000, Silent, 0.0},
        {Wave_Format_PCM, 1, 16, -600, 600, -12.0, -6.0},
        {Wave_Format_PCM, 2, 16, -3000, -7000, -30.0, Silent},
        {Wave_Format_PCM, 1, 16, -10000, 0, Silent, Silent},
        // The silent half of an 8-bit frame is its middle value, not zero.
        {Wave_Format_PCM, 1, 8, 0, 600, -6.0, 0.0},
        {Wave_Format_PCM, 2, 8, 0, -10000, 0.0, Silent},
        {Wave_Format_IEEE_Float, 1, 32, -1500, -2500, -15.0, -40.0},
    };
    for (const TPan_Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Channels << " channel(s) of " << c.Bits
                                        << " bits, volume " << c.Volume << ", pan " << c.Pan);
        std::remove(OPENAL_WAVE_FILE);
        const TTone tone = Make_Tone(c.Format_Tag, c.Channels, c.Bits);
        {
            TOpenAL_Sound_Output output;
            std::unique_ptr<TSound_Device> device;
            ASSERT_EQ(output.Create_Device("", device), Sound_OK);
            std::shared_ptr<TSound_Buffer> buffer;
            ASSERT_EQ(device->Create_Sound_Buffer(Description_Of(tone, 0xC2), buffer), Sound_OK);
            Fill(*buffer, tone);
            ASSERT_EQ(buffer->Set_Volume(c.Volume), Sound_OK);
            ASSERT_EQ(buffer->Set_Pan(c.Pan), Sound_OK);
            Play_To_End(*buffer);
            // Closing the device finishes the file.
        }
        TWave_Format written_format;
        const std::vector<std::vector<float>> written =
            Wave_Channels(OPENAL_WAVE_FILE, written_format);
        ASSERT_EQ(written.size(), 2u);
        const std::vector<float>& right_in = tone.Channels[c.Channels == 1 ? 0 : 1];
        Expect_Level(Level_dB(written[0], written_format.Samples_Per_Sec, tone.Channels[0]),
                     c.Left_dB, "left");
        Expect_Level(Level_dB(written[1], written_format.Samples_Per_Sec, right_in), c.Right_dB,
                     "right");
        if (c.Channels == 1 && c.Left_dB != Silent && c.Right_dB != Silent) {
            // Both sides play the one channel in step, sample for sample.
            const double left_gain = std::pow(10.0, c.Left_dB / 20.0);
            const double right_gain = std::pow(10.0, c.Right_dB / 20.0);
            for (size_t i = 0; i < written[0].size(); ++i)
                ASSERT_NEAR(written[0][i] / left_gain, written[1][i] / right_gain, 1e-3)
                    << "sample " << i;
        }
    }
}

TEST(OpenAL_Sound_Buffer, Pan_Is_Refused_Where_The_Buffer_Cannot_Be_Panned) {
    std::remove(OPENAL_WAVE_FILE);
    const TTone tone = Make_Tone(Wave_Format_PCM, 1, 16);
    {
        TOpenAL_Sound_Output output;
        std::unique_ptr<TSound_Device> device;
        ASSERT_EQ(output.Create_Device("", device), Sound_OK);
        std::shared_ptr<TSound_Buffer> buffer;
        ASSERT_EQ(device->Create_Sound_Buffer(Description_Of(tone, 0xC2), buffer), Sound_OK);
        EXPECT_EQ(buffer->Set_Pan(10001), Sound_Error_Invalid_Param);
        EXPECT_EQ(buffer->Set_Pan(-10001), Sound_Error_Invalid_Param);
        // Without pan control, and on a buffer placed in space.
        ASSERT_EQ(device->Create_Sound_Buffer(Description_Of(tone, 0x82), buffer), Sound_OK);
        EXPECT_EQ(buffer->Set_Pan(0), Sound_Error_Control_Unavailable);
        ASSERT_EQ(device->Create_Sound_Buffer(Description_Of(tone, 0x92), buffer), Sound_OK);
        EXPECT_EQ(buffer->Set_Pan(0), Sound_Error_Control_Unavailable);
    }
    {
        // A device without direct channels still plays a plain buffer, but
        // cannot pan it.
        auto context = std::make_shared<TOpenAL_Context>("");
        ASSERT_TRUE(context->Is_Open());
        TSound_Result result = Sound_Error_Generic;
        const auto buffer = TOpenAL_Sound_Buffer::Create(
            context, Description_Of(tone, 0xC2), context->Sample_Format(Wave_Format_PCM, 1, 16),
            TOpenAL_Sound_Buffer::TLayout::Ahead, result);
        ASSERT_EQ(result, Sound_OK);
        ASSERT_TRUE(buffer);
        Fill(*buffer, tone);
        EXPECT_EQ(buffer->Set_Pan(0), Sound_Error_Control_Unavailable);
        EXPECT_EQ(buffer->Set_Volume(-600), Sound_OK);
        Play_To_End(*buffer);
    }
    TWave_Format written_format;
    const std::vector<std::vector<float>> written = Wave_Channels(OPENAL_WAVE_FILE, written_format);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_GT(Level_dB(written[0], written_format.Samples_Per_Sec, tone.Channels[0]), -20.0);
    EXPECT_GT(Level_dB(written[1], written_format.Samples_Per_Sec, tone.Channels[0]), -20.0);
}

TEST(OpenAL_Sound_Buffer, A_Device_Holds_256_Plain_Buffers_Beside_256_Placed_In_Space) {
    // A plain buffer plays through two sources: the device makes room for as
    // many buffers as one source each would have had.
    std::remove(OPENAL_WAVE_FILE);
    const TTone tone = Make_Tone(Wave_Format_PCM, 1, 16);
    TOpenAL_Sound_Output output;
    std::unique_ptr<TSound_Device> device;
    ASSERT_EQ(output.Create_Device("", device), Sound_OK);
    std::vector<std::shared_ptr<TSound_Buffer>> buffers(512);
    for (size_t i = 0; i < buffers.size(); ++i) {
        const uint32_t flags = i % 2 == 0 ? 0xC2 : 0x92;
        ASSERT_EQ(device->Create_Sound_Buffer(Description_Of(tone, flags), buffers[i]), Sound_OK)
            << "buffer " << i;
    }
}

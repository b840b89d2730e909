/*
 * Tests how wave files are loaded into sound buffers by SoundBase_LoadSound and
 * SoundBase_Load3DSound, together with the buffer memory and description checks behind them. The
 * fixture puts a TRecording_Sound_Device in the global DXSound that shares its TSound_Recording.
 * Each test can then script Create_Results and read back the descriptions, call names and buffers
 * the loaders produced. Wave bytes come from helpers such as Pcm_Wave and are written into a
 * temporary folder.
 */
#include "Test_Support.h"
#include "Wave_Fixture.h"
#include "media/platform/Recording_Sound_Output.h"
#include "media/sound/Sound_Base.h"

#include <gtest/gtest.h>

namespace {

// DXSound as the recording stand-in for the test's lifetime.
class Sound_Base_Test : public ::testing::Test {
protected:
    Sound_Base_Test() : Recording(std::make_shared<TSound_Recording>()) {
        DXSound = std::make_unique<TRecording_Sound_Device>(Recording);
    }
    // Resets the global device so the next test cannot reach this test's recording.
    ~Sound_Base_Test() override { DXSound.reset(); }

    // Every call writes the same Effect.wav, so a later call replaces the earlier bytes. It
    // returns the file's path.
    std::string Effect_File(const std::string& Bytes) { return Folder.Write("Effect.wav", Bytes); }
    // Buffers holds weak references, so the buffer must still be held elsewhere when this is
    // called; at() throws for an index past the end.
    TRecording_Sound_Buffer& Made(size_t i) { return *Recording->Buffers.at(i).lock(); }

    std::shared_ptr<TSound_Recording> Recording;
    TTemp_Folder Folder;
};

} // namespace

TEST_F(Sound_Base_Test, Static_Buffer_Is_Described_Created_And_Filled) {
    const std::string file = Effect_File(Pcm_Wave({10, -10, 20}));
    std::shared_ptr<TSound_Buffer> buffer;
    ASSERT_TRUE(SoundBase_LoadSound(file, buffer));
    ASSERT_TRUE(buffer);
    ASSERT_EQ(Recording->Descriptions.size(), 1u);
    const TSound_Buffer_Description& d = Recording->Descriptions[0];
    // The description records its own size as 36; the check below refuses other values such as 20.
    EXPECT_EQ(d.Size, 36u);
    EXPECT_EQ(d.Flags, 0xC2u);
    // Three 16-bit samples make 6 bytes.
    EXPECT_EQ(d.Buffer_Bytes, 6u);
    // The 16-byte PCM format body plus a two-byte zero extra count gives an 18-byte block.
    EXPECT_EQ(d.Format.Block(), Bytes_Of(Fmt_Body(1, 1, 22050, 16) + Le(0, 2)));
    EXPECT_EQ(Recording->Calls, (std::vector<std::string>{"Create_Sound_Buffer", "Lock", "Unlock"}));
    // -10 appears as its 16-bit form 0xFFF6, showing that the samples are copied unchanged.
    EXPECT_EQ(Made(0).Memory.Bytes(), Bytes_Of(Le(10, 2) + Le(0xFFF6, 2) + Le(20, 2)));
    // The loader unlocks the memory once the copy is done.
    EXPECT_FALSE(Made(0).Memory.Is_Locked());
}

TEST_F(Sound_Base_Test, Nothing_Is_Created_Without_A_Device_A_File_Or_Its_Samples) {
    std::shared_ptr<TSound_Buffer> buffer;
    EXPECT_FALSE(SoundBase_LoadSound(Folder.Path() + "Missing.wav", buffer));
    const std::string fmt_only = Riff_Wave(Chunk("fmt ", Fmt_Body(1, 1, 22050, 16)));
    // A file with a format chunk but no data chunk fails before any buffer is described.
    EXPECT_FALSE(SoundBase_LoadSound(Effect_File(fmt_only), buffer));
    EXPECT_TRUE(Recording->Descriptions.empty());

    const std::string file = Effect_File(Pcm_Wave({1, 2}));
    // With no device, both loaders fail and buffer stays empty.
    DXSound.reset();
    std::shared_ptr<TSound_3D_Buffer> buffer_3d;
    EXPECT_FALSE(SoundBase_LoadSound(file, buffer));
    EXPECT_FALSE(SoundBase_Load3DSound(file, buffer, buffer_3d));
    EXPECT_FALSE(buffer);
}

TEST_F(Sound_Base_Test, Refused_Buffer_Answers_False) {
    // The device answers the first Create_Sound_Buffer call with out-of-memory.
    Recording->Create_Results.push_back(Sound_Error_Out_Of_Memory);
    std::shared_ptr<TSound_Buffer> buffer;
    EXPECT_FALSE(SoundBase_LoadSound(Effect_File(Pcm_Wave({1, 2})), buffer));
    EXPECT_FALSE(buffer);
}

TEST_F(Sound_Base_Test, Buffer_3D_Is_Asked_Muted_At_Max_Distance_Then_Without) {
    const std::string file = Effect_File(Pcm_Wave({7, 8}));
    std::shared_ptr<TSound_Buffer> buffer;
    std::shared_ptr<TSound_3D_Buffer> buffer_3d;
    ASSERT_TRUE(SoundBase_Load3DSound(file, buffer, buffer_3d));
    ASSERT_EQ(Recording->Descriptions.size(), 1u);
    // A 3-D load asks for different flags than the plain load above.
    EXPECT_EQ(Recording->Descriptions[0].Flags, 0x20012u);
    EXPECT_TRUE(buffer_3d);

    // A device that refuses the muting as an invalid parameter gets a second,
    // plain 3-D request; any other refusal is final.
    Recording->Descriptions.clear();
    // Only the first creation is refused, so the loader's second request succeeds.
    Recording->Create_Results = {Sound_Error_Invalid_Param};
    ASSERT_TRUE(SoundBase_Load3DSound(file, buffer, buffer_3d));
    ASSERT_EQ(Recording->Descriptions.size(), 2u);
    EXPECT_EQ(Recording->Descriptions[1].Flags, 0x10u);
    // The retry keeps the size of two 16-bit samples (4 bytes) and the same format; only the flags
    // change.
    EXPECT_EQ(Recording->Descriptions[1].Buffer_Bytes, 4u);
    EXPECT_EQ(Recording->Descriptions[1].Format, Recording->Descriptions[0].Format);
    EXPECT_TRUE(buffer_3d);

    Recording->Descriptions.clear();
    // Out-of-memory is not retried, so just one description is made.
    Recording->Create_Results = {Sound_Error_Out_Of_Memory};
    EXPECT_FALSE(SoundBase_Load3DSound(file, buffer, buffer_3d));
    EXPECT_EQ(Recording->Descriptions.size(), 1u);
    // The failure clears both outputs, even though they were filled by the earlier successful
    // load.
    EXPECT_FALSE(buffer);
    EXPECT_FALSE(buffer_3d);
}

TEST_F(Sound_Base_Test, Stereo_File_Makes_No_3D_Buffer) {
    const std::string stereo =
        Riff_Wave(Chunk("fmt ", Fmt_Body(1, 2, 22050, 16)) + Chunk("data", std::string(8, '\1')));
    std::shared_ptr<TSound_Buffer> buffer;
    std::shared_ptr<TSound_3D_Buffer> buffer_3d;
    // A two-channel file is refused for 3-D, yet the same bytes load as a plain buffer.
    EXPECT_FALSE(SoundBase_Load3DSound(Effect_File(stereo), buffer, buffer_3d));
    EXPECT_TRUE(SoundBase_LoadSound(Effect_File(stereo), buffer));
}

TEST(Sound_Buffer_Memory, New_Buffers_Are_Silent_And_Locks_Stay_Inside) {
    TSound_Buffer_Memory memory(8);
    // A new 8-byte memory holds zeros.
    EXPECT_EQ(memory.Bytes(), std::vector<uint8_t>(8, 0));
    TSound_Lock lock;
    // Offset 4 plus 5 bytes runs one byte past the end.
    EXPECT_EQ(memory.Lock(4, 5, lock, 0), Sound_Error_Invalid_Param);
    // Offset 8 is the end itself, so even one byte lies outside.
    EXPECT_EQ(memory.Lock(8, 1, lock, 0), Sound_Error_Invalid_Param);
    // Refused even though offset plus length would wrap round in 32 bits.
    EXPECT_EQ(memory.Lock(0xFFFFFFFF, 2, lock, 0), Sound_Error_Invalid_Param);
    ASSERT_EQ(memory.Lock(4, 4, lock, 0), Sound_OK);
    EXPECT_EQ(lock.Bytes_1, 4u);
    TSound_Lock second;
    // Only one lock is allowed at a time. A second lock while the first is held is an invalid
    // call, and unlocking a lock that was never granted is an invalid parameter.
    EXPECT_EQ(memory.Lock(0, 1, second, 0), Sound_Error_Invalid_Call);
    EXPECT_EQ(memory.Unlock(second), Sound_Error_Invalid_Param);
    EXPECT_EQ(memory.Unlock(lock), Sound_OK);
    // The entire-buffer flag overrides the offset and length and covers all 8 bytes from the
    // start.
    ASSERT_EQ(memory.Lock(4, 4, lock, Sound_Lock_Entire_Buffer), Sound_OK);
    EXPECT_EQ(lock.Part_1, memory.Bytes().data());
    EXPECT_EQ(lock.Bytes_1, 8u);
}

TEST(Sound_Buffer_Memory, Descriptions_A_Device_Cannot_Take_Are_Refused) {
    TSound_Buffer_Description good;
    good.Flags = Sound_Caps_Ctrl_3D;
    good.Buffer_Bytes = 4;
    good.Format = {1, 1, 22050, 44100, 2, 16, 0, {}};
    EXPECT_EQ(Check_Sound_Buffer_Description(good), Sound_OK);
    // Applies one change to a copy of the valid description and returns what the check says.
    auto with = [&](auto change) {
        TSound_Buffer_Description d = good;
        change(d);
        return Check_Sound_Buffer_Description(d);
    };
    EXPECT_EQ(with([](auto& d) { d.Size = 20; }), Sound_Error_Invalid_Param);
    EXPECT_EQ(with([](auto& d) { d.Buffer_Bytes = 0; }), Sound_Error_Invalid_Param);
    // 5 bytes is not a whole multiple of the format's 2-byte block.
    EXPECT_EQ(with([](auto& d) { d.Buffer_Bytes = 5; }), Sound_Error_Invalid_Param);
    // Two channels together with the 3-D flag is refused as a parameter error, not a format error.
    EXPECT_EQ(with([](auto& d) { d.Format.Channels = 2; }), Sound_Error_Invalid_Param);
    EXPECT_EQ(with([](auto& d) { d.Format.Samples_Per_Sec = 50; }), Sound_Error_Bad_Format);
    EXPECT_EQ(with([](auto& d) { d.Format.Extra_Size = 3; }), Sound_Error_Bad_Format);
}

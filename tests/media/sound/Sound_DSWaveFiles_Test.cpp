/*
 * Tests the wave reader: opening a RIFF WAVE image from memory or disk, finding the data chunk,
 * reading samples, and the failure codes for malformed files. The calls run in order.
 * WaveOpenBytes or WaveOpenFile fills a handle, a format and the RIFF chunk record.
 * WaveStartDataRead uses that record to find the data chunk, and WaveReadFile reads from the data
 * chunk record, shrinking its Size as it goes. WaveCloseReadFile releases the handle and the
 * format.
 */
#include "Test_Support.h"
#include "Wave_Fixture.h"
#include "media/sound/Sound_DSWaveFiles.h"

#include <gtest/gtest.h>

namespace {

// Collects everything one open call hands back, so a test can check it all together.
struct TOpened {
    TWave_Result Result = 0;
    TWave_Handle Handle;
    std::unique_ptr<TWave_Format> Format;
    TMM_Chunk_Info Riff;
};

TOpened Open(const std::string& Bytes) {
    TOpened o;
    o.Result = WaveOpenBytes(Bytes_Of(Bytes), o.Handle, o.Format, o.Riff);
    return o;
}

// Opens, finds the data and reads up to Count bytes: the result of the step
// that failed (or 0) and the bytes read.
std::pair<TWave_Result, std::string> Read_All(const std::string& Bytes, uint32_t Count = 1000) {
    TOpened o = Open(Bytes);
    // Each step stops at the first failure and returns that code with no bytes.
    if (o.Result != Wave_OK) return {o.Result, ""};
    TMM_Chunk_Info data;
    if (const TWave_Result r = WaveStartDataRead(o.Handle, data, o.Riff); r != Wave_OK)
        return {r, ""};
    std::string out(Count, '\0');
    uint32_t read = 0;
    const TWave_Result r =
        WaveReadFile(o.Handle, Count, reinterpret_cast<uint8_t*>(out.data()), data, read);
    // Trims the buffer to the count actually read.
    out.resize(read);
    return {r, out};
}

} // namespace

TEST(Wave_Reader, Pcm_File_Gives_An_18_Byte_Format_Block_And_Its_Samples) {
    TOpened o = Open(Pcm_Wave({1, -2, 300}));
    ASSERT_EQ(o.Result, Wave_OK);
    ASSERT_TRUE(o.Handle && o.Format);
    // For PCM, the 16-byte fmt body gains a zero extra count, giving 18 bytes.
    EXPECT_EQ(o.Format->Block(), Bytes_Of(Fmt_Body(1, 1, 22050, 16) + Le(0, 2)));
    EXPECT_EQ(o.Riff.Chunk_Id, Four_CC("RIFF"));
    EXPECT_EQ(o.Riff.Form_Type, Four_CC("WAVE"));

    TMM_Chunk_Info data;
    ASSERT_EQ(WaveStartDataRead(o.Handle, data, o.Riff), Wave_OK);
    // Three 16-bit samples make 6 data bytes.
    EXPECT_EQ(data.Size, 6u);
    // Asking for more than is left reads what is left and empties the chunk.
    uint8_t out[10] = {};
    // Starts at 99 to show that the call overwrites it.
    uint32_t read = 99;
    EXPECT_EQ(WaveReadFile(o.Handle, 10, out, data, read), Wave_OK);
    EXPECT_EQ(read, 6u);
    EXPECT_EQ(data.Size, 0u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 6), Le(1, 2) + Le(0xFFFE, 2) + Le(300, 2));

    EXPECT_EQ(WaveCloseReadFile(o.Handle, o.Format), Wave_OK);
    // Closing empties both the handle and the format.
    EXPECT_FALSE(o.Handle);
    EXPECT_FALSE(o.Format);
}

TEST(Wave_Reader, Non_Pcm_Format_Keeps_Its_Extra_Bytes_After_The_Count) {
    // Format tag 2 is not PCM, so the count 2 and its two bytes are kept: 16 + 2 + 2 = 20 bytes.
    const std::string fmt = Fmt_Body(2, 1, 22050, 8) + Le(2, 2) + "\x07\x09";
    TOpened o = Open(Riff_Wave(Chunk("fmt ", fmt) + Chunk("data", "abcd")));
    ASSERT_EQ(o.Result, Wave_OK);
    EXPECT_EQ(o.Format->Block(), Bytes_Of(fmt));
    EXPECT_EQ(o.Format->Block().size(), 20u);
    EXPECT_EQ(o.Format->Extra_Size, 2u);
}

TEST(Wave_Reader, Non_Pcm_Format_Without_Room_For_The_Count_Has_No_Extra_Bytes) {
    // This 16-byte fmt chunk has no room for a count, so Extra_Size reads as 0 and the block still
    // reports 18 bytes.
    TOpened o = Open(Riff_Wave(Chunk("fmt ", Fmt_Body(3, 1, 22050, 32)) + Chunk("data", "abcd")));
    ASSERT_EQ(o.Result, Wave_OK);
    EXPECT_EQ(o.Format->Extra_Size, 0u);
    EXPECT_EQ(o.Format->Block().size(), 18u);
}

TEST(Wave_Reader, Odd_Sized_Chunks_Are_Skipped_With_Their_Pad_Byte) {
    // The LIST body is 7 bytes and the junk body is 1, so each is followed by a pad byte that the
    // chunk search must step over to reach fmt and data.
    const std::string file = Riff_Wave(Chunk("LIST", "INFOabc") + Chunk("fmt ", Fmt_Body(1, 1, 8000, 8)) +
                                       Chunk("junk", "x") + Chunk("data", "12345"));
    const auto [result, bytes] = Read_All(file);
    EXPECT_EQ(result, Wave_OK);
    EXPECT_EQ(bytes, "12345");
}

TEST(Wave_Reader, Files_That_Lie_Answer_Failure_Codes) {
    const std::string fmt = Chunk("fmt ", Fmt_Body(1, 1, 22050, 16));
    const std::string data = Chunk("data", "abcd");
    struct TCase {
        const char* Name;
        std::string Bytes;
        TWave_Result Expected;
    };
    // Where a case overrides a size, the helper's last argument replaces the size it would have
    // written.
    const TCase cases[] = {
        {"empty file", "", Wave_Error_Chunk_Not_Found},
        {"RIFF of another form", Chunk("RIFF", "AVI " + fmt + data), Wave_Error_Not_Wave},
        {"not RIFF at all", Chunk("RIFX", "WAVE" + fmt + data), Wave_Error_Not_Wave},
        {"RIFF size past the file", Riff_Wave(fmt + data, 1000), Wave_Error_Cannot_Read},
        {"RIFF without room for its form", Chunk("RIFF", "WA"), Wave_Error_Cannot_Read},
        {"no format chunk", Riff_Wave(data), Wave_Error_Chunk_Not_Found},
        {"short format chunk", Riff_Wave(Chunk("fmt ", Fmt_Body(1, 1, 22050, 16).substr(0, 14)) + data),
         Wave_Error_Not_Wave},
        {"format chunk past the file", Riff_Wave(Chunk("fmt ", Fmt_Body(1, 1, 22050, 16), 5000)),
         Wave_Error_Cannot_Read},
        {"extra bytes past the chunk",
         Riff_Wave(Chunk("fmt ", Fmt_Body(2, 1, 22050, 8) + Le(40, 2) + "ab") + data), Wave_Error_Not_Wave},
        {"zero channels", Riff_Wave(Chunk("fmt ", Fmt_Body(1, 0, 22050, 16)) + data), Wave_Error_Not_Wave},
        {"zero rate", Riff_Wave(Chunk("fmt ", Fmt_Body(1, 1, 0, 16)) + data), Wave_Error_Not_Wave},
        {"absurd rate", Riff_Wave(Chunk("fmt ", Fmt_Body(1, 1, 4000000000u, 16)) + data),
         Wave_Error_Not_Wave},
        {"zero block align", Riff_Wave(Chunk("fmt ", Fmt_Body(1, 1, 22050, 0)) + data), Wave_Error_Not_Wave},
    };
    // Every failed open leaves both the handle and the format empty.
    for (const TCase& c : cases) {
        TOpened o = Open(c.Bytes);
        EXPECT_EQ(o.Result, c.Expected) << c.Name;
        EXPECT_FALSE(o.Handle) << c.Name;
        EXPECT_FALSE(o.Format) << c.Name;
    }
}

TEST(Wave_Reader, Data_Chunk_Search_Fails_Where_The_Samples_Are_Missing_Or_Cut) {
    const std::string fmt = Chunk("fmt ", Fmt_Body(1, 1, 22050, 16));
    // A file with fmt but no data chunk fails the data search.
    EXPECT_EQ(Read_All(Riff_Wave(fmt)).first, Wave_Error_Chunk_Not_Found);
    // A data chunk that claims more bytes than the file holds: a cut file.
    std::string cut = Riff_Wave(fmt + Chunk("data", std::string(100, 'x')));
    // Drops 40 of the 100 data bytes, then rewrites the RIFF size at offset 4 to match the shorter
    // file. That leaves only the data chunk's own size overstated.
    cut.resize(cut.size() - 40);
    cut.replace(4, 4, Le(static_cast<uint32_t>(cut.size() - 8), 4));
    EXPECT_EQ(Read_All(cut).first, Wave_Error_Cannot_Read);
    // A RIFF chunk that ends inside its data chunk bounds the search too.
    const std::string inner = fmt + Chunk("data", std::string(100, 'x'));
    // The RIFF size covers the form type (4), the fmt chunk, the data header (8) and only 50 of
    // the 100 data bytes.
    EXPECT_EQ(Read_All(Riff_Wave(inner, 4 + static_cast<int64_t>(fmt.size()) + 8 + 50)).first,
              Wave_Error_Cannot_Read);
}

TEST(Wave_Reader, Reading_Never_Passes_The_End_Of_The_File) {
    TOpened o = Open(Pcm_Wave({5, 6}));
    ASSERT_EQ(o.Result, Wave_OK);
    TMM_Chunk_Info data;
    ASSERT_EQ(WaveStartDataRead(o.Handle, data, o.Riff), Wave_OK);
    // A caller's chunk record that claims more than the file has left.
    data.Size = 1000;
    std::vector<uint8_t> out(1000, 0xAA);
    uint32_t read = 7;
    // The read is refused as a whole: read becomes 0 and out keeps its 0xAA fill.
    EXPECT_EQ(WaveReadFile(o.Handle, 1000, out.data(), data, read), Wave_Error_Past_End);
    EXPECT_EQ(read, 0u);
    EXPECT_EQ(out[4], 0xAA);
    // Without an open file nothing is read.
    TWave_Handle none;
    EXPECT_EQ(WaveStartDataRead(none, data, o.Riff), Wave_Error_Invalid_Handle);
    EXPECT_EQ(WaveReadFile(none, 4, out.data(), data, read), Wave_Error_Invalid_Handle);
}

TEST(Wave_Reader, File_Calls_Read_From_Disk_And_Miss_Missing_Files) {
    TTemp_Folder folder;
    const std::string path = folder.Write("Effect.wav", Pcm_Wave({1, 2, 3}));
    TWave_Handle handle;
    std::unique_ptr<TWave_Format> format;
    TMM_Chunk_Info riff;
    EXPECT_EQ(WaveOpenFile(path, handle, format, riff), Wave_OK);
    EXPECT_TRUE(handle);
    // Failing on a missing file also clears the handle and format left by the earlier successful
    // open.
    EXPECT_EQ(WaveOpenFile(folder.Path() + "Missing.wav", handle, format, riff), Wave_Error_Cannot_Open);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(format);
}

/*
 * Tests saving a value writer's bytes to disk, zlib-compressed or raw, both in one call through
 * Save_Stream_To_File and piece by piece through a TStream_File that a TValue_Writer hands its
 * pieces to. Each test checks the file's exact bytes against a single-call save or a direct
 * inflate, and counts folder entries to show that no temporary file is left behind. Failures are
 * forced with /dev/full or a lowered file size limit and must leave any earlier file unchanged.
 * With a TStream_File, the writer is flushed and then Finish is called before the new file takes
 * the old one's place.
 */
#include "Test_Support.h"
#include "core/errors/Errors.h"
#include "core/stream/Io.h"
#include "core/stream/Stream_File.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Seed 7 makes the random bytes the same on every run, and random data hardly compresses; the
// other pattern repeats every 23 bytes and compresses well.
TValue_Writer Stream_Of(size_t Size, bool Random) {
    std::mt19937 random(7);
    std::vector<uint8_t> bytes(Size);
    for (size_t i = 0; i < Size; ++i)
        bytes[i] = static_cast<uint8_t>(Random ? random() : (i * 7) % 23);
    TValue_Writer w;
    w.Write_Raw(bytes.data(), bytes.size());
    return w;
}

// The bytes of one zlib stream that must fill the whole of File.
std::vector<uint8_t> Inflate_Whole(const std::string& File) {
    // One inflate call with Z_FINISH must reach the stream end, so the buffer is sized far above
    // any output these tests make.
    std::vector<uint8_t> out(64 * 1024 * 1024);
    z_stream z{};
    EXPECT_EQ(inflateInit(&z), Z_OK);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(File.data()));
    z.avail_in = static_cast<uInt>(File.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
    EXPECT_EQ(z.avail_in, 0u) << "bytes after the zlib stream";
    out.resize(z.total_out);
    inflateEnd(&z);
    return out;
}

// Files a failed save must not leave behind.
size_t Entries_In(const std::string& Folder) {
    return static_cast<size_t>(
        std::distance(fs::directory_iterator(Folder), fs::directory_iterator()));
}

TEST(Save_Stream_To_File, The_File_Is_One_Zlib_Stream_Of_The_Exact_Bytes) {
    TTemp_Folder folder;
    // Past two input chunks, and nothing at all.
    for (const size_t size : {size_t{1'200'000}, size_t{0}}) {
        const TValue_Writer w = Stream_Of(size, false);
        ASSERT_TRUE(Save_Stream_To_File(folder.Path() + "map.dat", w));
        const std::string file = folder.Read("map.dat");
        ASSERT_GE(file.size(), 2u);
        // zlib header of the default level
        EXPECT_EQ(static_cast<uint8_t>(file[0]), 0x78);
        EXPECT_EQ(static_cast<uint8_t>(file[1]), 0x9C);
        EXPECT_EQ(Inflate_Whole(file), w.Bytes()) << size;
    }
    // Only map.dat remains; the second save replaced the first.
    EXPECT_EQ(Entries_In(folder.Path()), 1u);
}

TEST(Save_Stream_To_File, Uncompressed_Bytes_Replace_An_Earlier_File_Keeping_Its_Permissions) {
    TTemp_Folder folder;
    // Mode 0640 and a symbolic link check that the save writes through the link into its target
    // and keeps the target's mode.
    const std::string target = folder.Write("map.dat", std::string(5000, 'o'));
    ::chmod(target.c_str(), 0640);
    fs::create_symlink(target, folder.Path() + "link.dat");
    const TValue_Writer w = Stream_Of(100, true);
    ASSERT_TRUE(Save_Stream_To_File(folder.Path() + "link.dat", w, false));
    const std::string file = folder.Read("map.dat");
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.end()), w.Bytes());
    EXPECT_TRUE(fs::is_symlink(folder.Path() + "link.dat"));
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Just the target and the link: no temporary file remains.
    EXPECT_EQ(Entries_In(folder.Path()), 2u);
}

TEST(Save_Stream_To_File, A_File_That_Cannot_Be_Created_Raises) {
    TTemp_Folder folder;
    const TValue_Writer w = Stream_Of(10, false);
    // Paths that cannot be opened raise EFile_Error, while the write failures tested below return
    // false instead.
    EXPECT_THROW(Save_Stream_To_File(folder.Path() + "missing/map.dat", w), EFile_Error);
    fs::create_directory(folder.Path() + "folder");
    EXPECT_THROW(Save_Stream_To_File(folder.Path() + "folder", w), EFile_Error);
    EXPECT_THROW(Save_Stream_To_File(folder.Path() + "folder/", w), EFile_Error);
    // Only the created folder remains.
    EXPECT_EQ(Entries_In(folder.Path()), 1u);
}

TEST(Save_Stream_To_File, A_Full_Device_Is_A_Failure) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    // /dev/full opens, but each write to it fails for lack of space.
    EXPECT_FALSE(Save_Stream_To_File("/dev/full", Stream_Of(1000, true)));
    EXPECT_FALSE(Save_Stream_To_File("/dev/full", Stream_Of(1000, true), false));
}

// Lowers the largest file this process may write, so that writing the
// temporary file fails the way it does on a full disk.
class TFile_Size_Limit {
public:
    explicit TFile_Size_Limit(rlim_t Bytes) {
        // SIGXFSZ is ignored first, so a write past the limit fails with an error instead of
        // ending the process.
        Previous_Handler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &Previous);
        rlimit lowered = Previous;
        lowered.rlim_cur = Bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Restores the limit and then the handler, the reverse of the constructor's order.
    ~TFile_Size_Limit() {
        ::setrlimit(RLIMIT_FSIZE, &Previous);
        std::signal(SIGXFSZ, Previous_Handler);
    }
    // A copy would restore the saved limit a second time.
    TFile_Size_Limit(const TFile_Size_Limit&) = delete;
    TFile_Size_Limit& operator=(const TFile_Size_Limit&) = delete;

private:
    rlimit Previous{};
    void (*Previous_Handler)(int);
};

TEST(Save_Stream_To_File, A_Failed_Write_Leaves_The_Earlier_File_Untouched) {
    TTemp_Folder folder;
    const std::string earlier = std::string(3000, 'e');
    folder.Write("map.dat", earlier);
    for (const bool compress : {true, false}) {
        // 100000 random bytes stay far above 4096 even when compressed, so both modes fail part
        // way through.
        TFile_Size_Limit limit(4096);
        EXPECT_FALSE(
            Save_Stream_To_File(folder.Path() + "map.dat", Stream_Of(100000, true), compress));
    }
    EXPECT_EQ(folder.Read("map.dat"), earlier);
    EXPECT_EQ(Entries_In(folder.Path()), 1u);
}

// Writes the same values through W: raw runs around the piece size and
// single tags between them, so pieces are handed on at uneven places.
void Write_Values(TValue_Writer& W) {
    // The runs add up to 1 + (P - 2) + 5 + (P + 3) + P = 3P + 7 bytes, within the 3P + 17 made
    // here.
    const TValue_Writer bytes = Stream_Of(3 * TValue_Writer::Piece_Size + 17, true);
    size_t offset = 0;
    for (const size_t run : {size_t{1}, TValue_Writer::Piece_Size - 2, size_t{5},
                             TValue_Writer::Piece_Size + 3, TValue_Writer::Piece_Size}) {
        W.Write_Raw(bytes.Bytes().data() + offset, run);
        // The tag takes only the low byte of the run length.
        W.Write_Tag(static_cast<uint8_t>(run));
        offset += run;
    }
}

TEST(Stream_File, Values_Written_Into_The_File_As_Made_Equal_The_Whole_Stream_Saved) {
    TTemp_Folder folder;
    TValue_Writer whole;
    Write_Values(whole);
    for (const bool compress : {true, false}) {
        ASSERT_TRUE(Save_Stream_To_File(folder.Path() + "whole.dat", whole, compress));
        TStream_File file(folder.Path() + "pieces.dat", compress);
        TValue_Writer pieces(file);
        Write_Values(pieces);
        // Only the part not yet handed to the file stays in the writer, at most one piece.
        EXPECT_LE(pieces.Bytes().size(), TValue_Writer::Piece_Size);
        pieces.Flush();
        ASSERT_TRUE(file.Finish());
        EXPECT_EQ(folder.Read("pieces.dat"), folder.Read("whole.dat")) << compress;
    }
    // whole.dat and pieces.dat, each replaced on the second pass.
    EXPECT_EQ(Entries_In(folder.Path()), 2u);
}

TEST(Stream_File, Far_More_Pieces_Than_The_Compressing_Thread_Holds_Keep_Their_Bytes_And_Failures) {
    TTemp_Folder folder;
    folder.Write("map.dat", "earlier");
    TValue_Writer whole;
    for (int i = 0; i < 12; ++i) Write_Values(whole);
    ASSERT_TRUE(Save_Stream_To_File(folder.Path() + "whole.dat", whole, true));
    {
        TStream_File file(folder.Path() + "pieces.dat", true);
        TValue_Writer pieces(file);
        for (int i = 0; i < 12; ++i) Write_Values(pieces);
        pieces.Flush();
        ASSERT_TRUE(file.Finish());
        EXPECT_EQ(folder.Read("pieces.dat"), folder.Read("whole.dat"));
    }
    // A write failing early: the writer's later pieces are dropped, not waited for.
    {
        TFile_Size_Limit limit(4096);
        // The size limit applies to the whole process, so it also covers the compressing thread.
        TStream_File file(folder.Path() + "map.dat", true);
        TValue_Writer pieces(file);
        for (int i = 0; i < 12; ++i) Write_Values(pieces);
        pieces.Flush();
        // Finish reports the failed write as false rather than raising.
        EXPECT_FALSE(file.Finish());
    }
    EXPECT_EQ(folder.Read("map.dat"), "earlier");
    // map.dat, whole.dat and pieces.dat.
    EXPECT_EQ(Entries_In(folder.Path()), 3u);
}

TEST(Stream_File, A_Stream_Given_Up_Half_Way_Leaves_The_Earlier_File) {
    TTemp_Folder folder;
    folder.Write("map.dat", "earlier");
    {
        TStream_File file(folder.Path() + "map.dat", true);
        TValue_Writer writer(file);
        Write_Values(writer); // the saving code raised here: no Finish
    }
    // Destroying the file without Finish discards what it had written so far.
    EXPECT_EQ(folder.Read("map.dat"), "earlier");
    EXPECT_EQ(Entries_In(folder.Path()), 1u);
}

} // namespace

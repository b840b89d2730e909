// The value encoding with the scrambler off: exact bytes of every value kind,
// the read side's checks, and the list counts' limits.

#include "core/game/Global.h"
#include "core/lists/Lists_BitList.h"
#include "core/lists/Lists_LongIntList.h"
#include "core/lists/Lists_WordList.h"
#include "core/stream/Encrypt.h"
#include "core/stream/Io.h"

#include "Core_Test_Values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// A is taken by value so it can be extended and returned without touching the caller's vector.
TBytes Concat(TBytes A, const TBytes& B) {
    A.insert(A.end(), B.begin(), B.end());
    return A;
}

TBytes Text_Bytes(const std::string& S) {
    return TBytes(S.begin(), S.end());
}

// Runs one write call against a fresh writer and returns exactly the bytes it produced, so each
// case is checked on its own.
TBytes Written(const std::function<void(TValue_Writer&)>& Write) {
    TValue_Writer w;
    Write(w);
    return w.Bytes();
}

// SetUp calls Encrypt_Start_Write with false on a throwaway writer; Guard is a member, so it is
// constructed before SetUp runs and stays alive until the test ends.
class Io_Plain : public ::testing::Test {
protected:
    void SetUp() override {
        TValue_Writer unused;
        Encrypt_Start_Write(unused, false);
    }
    TEncrypt_State_Guard Guard;
};

TEST_F(Io_Plain, Values_Are_Written_As_Exact_Bytes) {
    struct TCase {
        const char* Name;
        std::function<void(TValue_Writer&)> Write;
        TBytes Expected;
    };
    const std::string s255(255, 'x');
    const std::string s256(256, 'y');
    // Each value starts with a tag byte that picks its form, and integers take the narrowest
    // signed width that holds them: 100 fits one byte after tag 2, 200 is past 127 and needs two
    // little-endian bytes after tag 3, and 40000 = 0x9C40 is past 32767 and needs four after tag
    // 4. Floats of every kind use tag 5 and ten extended-format bytes, eight mantissa bytes low
    // first, then exponent and sign.
    const std::vector<TCase> cases = {
        {"False", [](auto& w) { Write_Boolean(w, false); }, Bytes({8})},
        {"True", [](auto& w) { Write_Boolean(w, true); }, Bytes({9})},
        {"byte 100", [](auto& w) { Write_Byte(w, 100); }, Bytes({2, 100})},
        {"byte 200", [](auto& w) { Write_Byte(w, 200); }, Bytes({3, 200, 0})},
        {"word 32767", [](auto& w) { Write_Word(w, 32767); }, Bytes({3, 0xFF, 0x7F})},
        {"word 40000", [](auto& w) { Write_Word(w, 40000); }, Bytes({4, 0x40, 0x9C, 0, 0})},
        {"integer 127", [](auto& w) { Write_Integer(w, 127); }, Bytes({2, 0x7F})},
        {"integer 128", [](auto& w) { Write_Integer(w, 128); }, Bytes({3, 0x80, 0})},
        {"integer -128", [](auto& w) { Write_Integer(w, -128); }, Bytes({2, 0x80})},
        {"integer -129", [](auto& w) { Write_Integer(w, -129); }, Bytes({3, 0x7F, 0xFF})},
        {"integer 32768", [](auto& w) { Write_Integer(w, 32768); }, Bytes({4, 0, 0x80, 0, 0})},
        {"integer -32768", [](auto& w) { Write_Integer(w, -32768); }, Bytes({3, 0, 0x80})},
        {"integer -32769", [](auto& w) { Write_LongInt(w, -32769); },
         Bytes({4, 0xFF, 0x7F, 0xFF, 0xFF})},
        {"integer min", [](auto& w) { Write_LongInt(w, std::numeric_limits<int32_t>::min()); },
         Bytes({4, 0, 0, 0, 0x80})},
        {"cardinal 2^31-1", [](auto& w) { Write_Cardinal(w, 0x7FFFFFFFu); },
         Bytes({4, 0xFF, 0xFF, 0xFF, 0x7F})},
        {"empty string", [](auto& w) { Write_String(w, ""); }, Bytes({6, 0})},
        {"short string", [](auto& w) { Write_String(w, "1.57"); },
         Bytes({6, 4, '1', '.', '5', '7'})},
        {"255 characters", [&](auto& w) { Write_String(w, s255); },
         Concat(Bytes({6, 255}), Text_Bytes(s255))},
        {"256 characters", [&](auto& w) { Write_String(w, s256); },
         Concat(Bytes({12, 0, 1, 0, 0}), Text_Bytes(s256))},
        {"double 0", [](auto& w) { Write_Double(w, 0.0); }, Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"double -0", [](auto& w) { Write_Double(w, -0.0); },
         Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80})},
        {"double 1", [](auto& w) { Write_Double(w, 1.0); },
         Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})},
        {"double -2", [](auto& w) { Write_Double(w, -2.0); },
         Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0})},
        {"double 0.1", [](auto& w) { Write_Double(w, 0.1); },
         Bytes({5, 0x00, 0xD0, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F})},
        {"smallest double denormal",
         [](auto& w) { Write_Double(w, std::numeric_limits<double>::denorm_min()); },
         Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xCD, 0x3B})},
        {"double infinity", [](auto& w) { Write_Double(w, HUGE_VAL); },
         Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F})},
        {"double -infinity", [](auto& w) { Write_Double(w, -HUGE_VAL); },
         Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF})},
        {"single 0.5", [](auto& w) { Write_Single(w, 0.5f); },
         Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x3F})},
        {"single -3", [](auto& w) { Write_Single(w, -3.0f); },
         Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0x00, 0xC0})},
        {"smallest single denormal",
         [](auto& w) { Write_Single(w, std::numeric_limits<float>::denorm_min()); },
         Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x6A, 0x3F})},
        {"vector", [](auto& w) { Write_Vector(w, TVector3{1.0f, 0.0f, -2.0f}); },
         Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0})},
        {"bit list",
         [](auto& w) {
             // Bits 31 and 40 make a 41-bit list, written as its size and then one integer per
             // 32-bit word: 0x80000000 for bit 31, and 0x100 for bit 40, which is bit 8 of the
             // second word and fits the two-byte form.
             TBitList l;
             l.Set_Bit(31, true);
             l.Set_Bit(40, true);
             Write_BitList(w, l);
         },
         Bytes({2, 41, 4, 0, 0, 0, 0x80, 3, 0, 1})},
        {"empty bit list", [](auto& w) { Write_BitList(w, TBitList()); }, Bytes({2, 0})},
        {"string list", [](auto& w) { Write_Strings(w, TString_List{"a", ""}); },
         Bytes({2, 2, 6, 1, 'a', 6, 0})},
        {"word list",
         [](auto& w) {
             // The count and each entry are written as integers, so 1 takes the one-byte form and
             // 40000 the four-byte one.
             TWordList l;
             l.Add(1);
             l.Add(40000);
             Write_WordList(w, l);
         },
         Bytes({2, 2, 2, 1, 4, 0x40, 0x9C, 0, 0})},
        {"longint list",
         [](auto& w) {
             // -1 fits one signed byte, 0xFF, while 300 = 0x012C needs two bytes.
             TLongintList l;
             l.Add(-1);
             l.Add(300);
             Write_LongIntList(w, l);
         },
         Bytes({2, 2, 2, 0xFF, 3, 0x2C, 0x01})},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Written(c.Write), c.Expected) << c.Name;
}

TEST_F(Io_Plain, Counts_And_Cardinals_Beyond_Their_Range_Raise_Before_Writing) {
    const std::vector<std::pair<const char*, std::function<void(TValue_Writer&)>>> cases = {
        {"65536 strings", [](auto& w) { Write_Strings(w, TString_List(65536)); }},
        {"65536 bits",
         [](auto& w) {
             TBitList l;
             l.Set_Size(65536);
             Write_BitList(w, l);
         }},
        {"cardinal 2^31", [](auto& w) { Write_Cardinal(w, 0x80000000u); }},
    };
    for (const auto& [name, write] : cases) {
        TValue_Writer w;
        EXPECT_THROW(write(w), ERange_Error) << name;
        // Nothing may reach the writer before the throw, not even a tag or a count.
        EXPECT_TRUE(w.Bytes().empty()) << name;
    }
    // 65535 is the largest count allowed: being past 32767 it takes five bytes, tag 4 and four
    // bytes, and each empty string takes two, tag 6 and length 0.
    EXPECT_EQ(Written([](auto& w) { Write_Strings(w, TString_List(65535)); }).size(),
              5 + 65535 * 2u);
}

TEST_F(Io_Plain, Reads_Check_Tags_Lengths_And_Ranges) {
    struct TCase {
        const char* Name;
        TBytes Stream;
        std::function<void(TValue_Reader&)> Read;
        bool Range; // a range error rather than a read error
    };
    // The first cases ask for a kind the tag does not hold, the cut cases end inside the value,
    // and the string-length cases claim 0x7FFFFFFF bytes with one present, or a length of -1.
    // Range cases have a valid form but a value outside the target: 256 as a byte, -1 as an
    // unsigned type, 1e300 as a single.
    const std::vector<TCase> cases = {
        {"Boolean from an integer", Bytes({2, 1}), [](auto& r) { Read_Boolean(r); }, false},
        {"Boolean from a string", Bytes({6, 0}), [](auto& r) { Read_Boolean(r); }, false},
        {"integer from a string", Bytes({6, 0}), [](auto& r) { Read_Integer(r); }, false},
        {"integer from a float", Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         [](auto& r) { Read_Integer(r); }, false},
        {"string from an integer", Bytes({2, 1}), [](auto& r) { Read_String(r); }, false},
        {"float from a Boolean", Bytes({9}), [](auto& r) { Read_Double(r); }, false},
        {"empty stream", Bytes({}), [](auto& r) { Read_Integer(r); }, false},
        {"cut integer", Bytes({4, 1, 2}), [](auto& r) { Read_Integer(r); }, false},
        {"cut float", Bytes({5, 1, 2}), [](auto& r) { Read_Single(r); }, false},
        {"cut string", Bytes({6, 3, 'a', 'b'}), [](auto& r) { Read_String(r); }, false},
        {"long string longer than the stream", Bytes({12, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}),
         [](auto& r) { Read_String(r); }, false},
        {"negative long string length", Bytes({12, 0xFF, 0xFF, 0xFF, 0xFF}),
         [](auto& r) { Read_String(r); }, false},
        {"byte 256", Bytes({3, 0, 1}), [](auto& r) { Read_Byte(r); }, true},
        {"byte -1", Bytes({2, 0xFF}), [](auto& r) { Read_Byte(r); }, true},
        {"word 65536", Bytes({4, 0, 0, 1, 0}), [](auto& r) { Read_Word(r); }, true},
        {"word -1", Bytes({2, 0xFF}), [](auto& r) { Read_Word(r); }, true},
        {"cardinal -1", Bytes({2, 0xFF}), [](auto& r) { Read_Cardinal(r); }, true},
        {"single beyond its range", Written([](auto& w) { Write_Double(w, 1e300); }),
         [](auto& r) { Read_Single(r); }, true},
    };
    for (const TCase& c : cases) {
        // Each case gets its own reader, so one failure cannot leave a later case part way through
        // a stream.
        TValue_Reader r(c.Stream);
        if (c.Range)
            EXPECT_THROW(c.Read(r), ERange_Error) << c.Name;
        else
            EXPECT_THROW(c.Read(r), ERead_Error) << c.Name;
    }
    // A count of 0x7FF9 = 32761 passes the reader but is refused by the word list itself, which
    // raises its own error type.
    TValue_Reader r(Bytes({3, 0xF9, 0x7F}));
    TWordList l;
    EXPECT_THROW(Read_WordList(r, l), Lists_WordList::EListError);
}

TEST_F(Io_Plain, Floats_Read_Integers_And_Extended_Values) {
    // Float reads accept integer forms too: 0x03E8 = 1000, 0xFF = -1, and 0x01000001 = 16777217,
    // which a single cannot hold, so it rounds to 16777216.
    TValue_Reader r(Bytes({3, 0xE8, 0x03, 2, 0xFF, 4, 1, 0, 0, 1}));
    EXPECT_EQ(Read_Double(r), 1000.0);
    EXPECT_EQ(Read_Single(r), -1.0f);
    EXPECT_EQ(Read_Single(r), 16777216.0f);
    // At_End shows every byte was consumed, so no read took too few.
    EXPECT_TRUE(r.At_End());
}

TEST_F(Io_Plain, Every_Value_Kind_Reads_Back_As_Written) {
    // Bits 0, 63 and 64 set both ends of a 32-bit word and start a third word.
    TBitList bits;
    bits.Set_Bit(0, true);
    bits.Set_Bit(63, true);
    bits.Set_Bit(64, true);
    TWordList words;
    for (uint16_t v : {0, 1, 65535})
        words.Add(v);
    TLongintList longs;
    for (int32_t v : {std::numeric_limits<int32_t>::min(), -1, 0, 70000})
        longs.Add(v);
    const TString_List strings = {"", "a", std::string(300, 'z')};
    // -0.0 checks that the sign survives, -1e-310 is a denormal, and 1e308 and the infinities sit
    // at the extremes.
    const std::vector<double> doubles = {0.0, -0.0, 0.1, -1e-310, 1e308, -HUGE_VAL, HUGE_VAL};

    TValue_Writer w;
    Write_Boolean(w, true);
    Write_Boolean(w, false);
    Write_Byte(w, 255);
    Write_Word(w, 65535);
    // Written as an integer but read back with Read_LongInt; -70000 needs the four-byte form.
    Write_Integer(w, -70000);
    Write_Cardinal(w, 0x7FFFFFFFu);
    for (double d : doubles)
        Write_Double(w, d);
    // NaN is kept out of the list because EXPECT_EQ cannot compare it; isnan checks it on the way
    // back.
    Write_Double(w, std::nan(""));
    Write_Single(w, -std::numeric_limits<float>::denorm_min());
    Write_Vector(w, TVector3{0.25f, -1.5f, 3e38f});
    Write_BitList(w, bits);
    Write_Strings(w, strings);
    Write_WordList(w, words);
    Write_LongIntList(w, longs);

    TValue_Reader r(w.Bytes());
    EXPECT_TRUE(Read_Boolean(r));
    EXPECT_FALSE(Read_Boolean(r));
    EXPECT_EQ(Read_Byte(r), 255);
    EXPECT_EQ(Read_Word(r), 65535);
    EXPECT_EQ(Read_LongInt(r), -70000);
    EXPECT_EQ(Read_Cardinal(r), 0x7FFFFFFFu);
    for (double d : doubles) {
        const double back = Read_Double(r);
        EXPECT_EQ(back, d);
        // EXPECT_EQ treats 0.0 and -0.0 as equal, so the sign is checked apart.
        EXPECT_EQ(std::signbit(back), std::signbit(d));
    }
    EXPECT_TRUE(std::isnan(Read_Double(r)));
    EXPECT_EQ(Read_Single(r), -std::numeric_limits<float>::denorm_min());
    TVector3 v;
    Read_Vector(r, v);
    EXPECT_EQ(v, (TVector3{0.25f, -1.5f, 3e38f}));
    TBitList bits_back;
    Read_BitList(r, bits_back);
    EXPECT_EQ(bits_back, bits);
    // The targets already hold entries, so a successful read must replace their contents rather
    // than append.
    TString_List strings_back = {"old"};
    EXPECT_TRUE(Read_Strings(r, strings_back));
    EXPECT_EQ(strings_back, strings);
    TWordList words_back;
    words_back.Add(9);
    EXPECT_TRUE(Read_WordList(r, words_back));
    EXPECT_EQ(words_back, words);
    TLongintList longs_back;
    EXPECT_TRUE(Read_LongIntList(r, longs_back));
    EXPECT_EQ(longs_back, longs);
    EXPECT_TRUE(r.At_End());
}

TEST_F(Io_Plain, A_Failed_List_Read_Leaves_The_List_As_It_Was) {
    // Count 3 and a first entry 7, then a string tag where the second word is expected, so the
    // read fails part way through.
    TValue_Reader r(Bytes({2, 3, 2, 7, 6, 0}));
    TWordList words;
    words.Add(9);
    EXPECT_THROW(Read_WordList(r, words), ERead_Error);
    // The 7 read before the failure must not have reached the list.
    ASSERT_EQ(words.Count(), 1);
    EXPECT_EQ(words.Get(1), 9);
}

} // namespace

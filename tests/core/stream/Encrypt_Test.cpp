// The scrambler: start bytes, the keystream's effect on each value kind, the
// key text's position wrapping, and reading back what was written.

#include "core/files/Path_Settings.h"
#include "core/game/Global.h"
#include "core/game/Random_Generator.h"
#include "core/lists/Lists_BitList.h"
#include "core/lists/Lists_LongIntList.h"
#include "core/lists/Lists_WordList.h"
#include "core/stream/Encrypt.h"
#include "core/stream/Scramble_Tables.h"

#include "Core_Test_Values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

// The tests set the globals Key_Index, Key_Position, Key_Text and Encrypt_Enabled directly, while
// Guard stays alive for each whole test.
class Encrypt : public ::testing::Test {
protected:
    // Scrambling with a chosen key selector, as a reader of its stream would start.
    static void Start_With_Key(int32_t Index) {
        // The bytes 2 and Index are what Encrypt_Start_Write puts at the start of a stream, so
        // reading them with decryption on makes Index the current selector.
        TValue_Reader r(Bytes({2, Index}));
        Decrypt_Start_Read(r, true);
    }
    TEncrypt_State_Guard Guard;
};

TEST_F(Encrypt, Tables_Give_Every_Key_Text_All_Ten_Printable_Pieces) {
    // The entries after the first cover exactly the numbers 1 to 10.
    std::set<int32_t> stored(Key_Piece_Permutation.begin() + 1, Key_Piece_Permutation.end());
    EXPECT_EQ(stored, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    for (int i = 1; i <= 10; ++i) {
        // Each stored piece has 45 characters, none of them a space or control character.
        const std::string piece = TPath_Settings::Get_Key_Piece_Text(i);
        ASSERT_EQ(piece.size(), 45u) << i;
        EXPECT_TRUE(std::all_of(piece.begin(), piece.end(), [](char c) {
            return c > 32 && c < 127;
        })) << i;
    }
    EXPECT_EQ(TPath_Settings::Get_Key_Piece_Text(0), "");
    EXPECT_EQ(TPath_Settings::Get_Key_Piece_Text(11), "");
    for (const auto& row : Keystream_Table)
        for (int32_t n : row)
            EXPECT_TRUE(n >= 0 && n < 100000) << n;
    for (int32_t k = 1; k <= 10; ++k) {
        Key_Index = k;
        // Each selector's key text holds the ten 45-character pieces in some order, 450 characters
        // in all, with none repeated.
        const std::string text = Build_Key_String();
        ASSERT_EQ(text.size(), 450u) << k;
        std::set<std::string> pieces;
        for (size_t p = 0; p < 450; p += 45)
            pieces.insert(text.substr(p, 45));
        EXPECT_EQ(pieces.size(), 10u) << k;
    }
    // Selector 1 steps by 3: pieces 4, 7, 10, 3, ... of which 4 is stored piece 2.
    Key_Index = 1;
    EXPECT_EQ(Build_Key_String().substr(0, 45), TPath_Settings::Get_Key_Piece_Text(2));
}

TEST_F(Encrypt, Start_Writes_The_Plain_Selector_And_Leaves_The_First_Character_Alone) {
    // Selectors vary between runs, so the shared seed is saved here and put back after the loop.
    const uint32_t saved_seed = Random_Seed;
    std::set<int32_t> selectors;
    for (int i = 0; i < 200; ++i) {
        TValue_Writer w;
        Encrypt_Start_Write(w, true);
        Write_String(w, "1.57");
        // Eight bytes: 2 and the selector, then tag 6, length 4 and the four characters.
        ASSERT_EQ(w.Bytes().size(), 8u);
        EXPECT_EQ(w.Bytes()[0], 2);
        EXPECT_EQ(w.Bytes()[1], Key_Index);
        selectors.insert(Key_Index);
        EXPECT_EQ(Key_Text, Build_Key_String());
        // The first character stays plain, and the next three are XORed with key text characters
        // 0, 1 and 2, leaving the position at 4.
        const TBytes expected =
            Bytes({6, 4, '1', '.' ^ Key_Text[0], '5' ^ Key_Text[1], '7' ^ Key_Text[2]});
        EXPECT_EQ(TBytes(w.Bytes().begin() + 2, w.Bytes().end()), expected);
        EXPECT_EQ(Key_Position, 4);
    }
    Random_Seed = saved_seed;
    EXPECT_EQ(selectors.size(), 10u);
    EXPECT_TRUE(std::all_of(selectors.begin(), selectors.end(),
                            [](int32_t k) { return k >= 1 && k <= 10; }));
    TValue_Writer w;
    // With encryption off nothing is written, and Encrypt_Enabled ends false.
    Encrypt_Start_Write(w, false);
    EXPECT_FALSE(Encrypt_Enabled);
    EXPECT_TRUE(w.Bytes().empty());
}

// Selector 1's keystream starts 37701, 30984, 93200, 6994, 15205, 91066, ...
TEST_F(Encrypt, Numbers_Take_One_Keystream_Number_Each_And_Floats_None) {
    Start_With_Key(1);
    TValue_Writer w;
    Write_Integer(w, 0);  // ^ 37701: needs four bytes
    Write_Byte(w, 0);     // ^ low byte of 30984 = 0x08
    Write_Word(w, 0);     // ^ low word of 93200 = 0x6C10
    Write_Cardinal(w, 0); // ^ 6994, four bytes without a tag
    Write_Double(w, 1.0); // plain, no number taken
    Write_Vector(w, TVector3{});
    Write_LongInt(w, 0x3B65); // ^ 15205 = 0
    Write_Boolean(w, true);   // 91066 is even: flipped
    // Traced from the notes: 37701 is 0x9345, so tag 4 is followed by 0x45, 0x93, 0, 0, low byte
    // first. 0x6C10 becomes 0x10, 0x6C after tag 3. 6994 is 0x1B52, giving 0x52, 0x1B, 0, 0, and
    // tag 5 begins the double.
    const TBytes expected_start = Bytes({4, 0x45, 0x93, 0, 0, 2, 0x08, 3, 0x10, 0x6C, 0x52, 0x1B, 0,
                                         0, 5,    0,    0, 0, 0, 0,    0, 0,    0x80, 0xFF, 0x3F});
    // After the 25 bytes above come 33 for the vector, 2 for the long int and 1 for the boolean.
    ASSERT_EQ(w.Bytes().size(), expected_start.size() + 33 + 2 + 1);
    EXPECT_TRUE(std::equal(expected_start.begin(), expected_start.end(), w.Bytes().begin()));
    // The long int came out 0 and takes the two-byte form 2, 0; the true boolean, flipped by the
    // even 91066, is 8.
    EXPECT_EQ(TBytes(w.Bytes().end() - 3, w.Bytes().end()), Bytes({2, 0, 8}));
    // Only six values took a keystream number; the double and the vector took none.
    EXPECT_EQ(Key_Position, 6);
}

TEST_F(Encrypt, Booleans_Are_Flipped_At_Even_Keystream_Numbers) {
    Start_With_Key(1);
    TValue_Writer w;
    // Ten trues take one byte each: 9 where the keystream number is odd, as with 37701, and 8
    // where it is even, as with 30984.
    for (int i = 0; i < 10; ++i)
        Write_Boolean(w, true);
    // 37701 30984 93200 6994 15205 91066 99850 70740 78991 45575
    EXPECT_EQ(w.Bytes(), Bytes({9, 8, 8, 8, 9, 8, 8, 8, 9, 9}));
}

TEST_F(Encrypt, Strings_Wrap_At_The_End_Of_The_Key_Text) {
    Start_With_Key(3);
    // Positions count from 1, so position 448 uses key text character 447.
    Key_Position = 448;
    TValue_Writer w;
    Write_String(w, "abcd");
    EXPECT_EQ(w.Bytes(), Bytes({6, 4, 'a' ^ Key_Text[447], 'b' ^ Key_Text[448], 'c' ^ Key_Text[449],
                                'd' ^ Key_Text[0]}));
    // After character 449 the position wraps to 1, so the fourth character uses character 0 and
    // the position ends at 2.
    EXPECT_EQ(Key_Position, 2);

    // A position that numbers pushed beyond the key text restarts at 1,
    // also for an empty string.
    Key_Position = 455;
    Write_String(w, "");
    EXPECT_EQ(Key_Position, 1);
    // 451 is one past the end, so the only character uses character 0.
    Key_Position = 451;
    TValue_Writer x;
    Write_String(x, "z");
    EXPECT_EQ(x.Bytes(), Bytes({6, 1, 'z' ^ Key_Text[0]}));
}

TEST_F(Encrypt, The_Position_Never_Overflows_And_Keeps_Its_Place_In_The_Keystream) {
    Start_With_Key(2);
    Key_Position = 2'000'000'000;
    // Even this far past the key text, the numbers drawn are selector 2's first and second.
    // Drawing them does not bring the position back into 1 to 450.
    EXPECT_EQ(Next_Key_Number(), Keystream_Table[2][0]);
    EXPECT_EQ(Next_Key_Number(), Keystream_Table[2][1]);
    EXPECT_GT(Key_Position, 450);
}

TEST_F(Encrypt, A_Scrambled_Stream_Reads_Back_In_The_Same_Order) {
    TBitList bits;
    bits.Set_Bit(33, true);
    TWordList words;
    words.Add(65535);
    words.Add(7);
    TLongintList longs;
    longs.Add(-2);
    longs.Add(1 << 30);
    // An empty string, and one of 500 characters that is longer than the 450-character key text.
    const TString_List strings = {"first", "", std::string(500, 'q')};

    for (int run = 0; run < 12; ++run) {
        TValue_Writer w;
        Encrypt_Start_Write(w, true);
        Write_String(w, "1.57");
        Write_Boolean(w, false);
        Write_Boolean(w, true);
        Write_Byte(w, 200);
        Write_Word(w, 40000);
        Write_Integer(w, -5);
        Write_LongInt(w, 123456789);
        Write_Cardinal(w, 0xFFFFFFFFu);
        Write_Single(w, 1.5f);
        Write_Double(w, -0.1);
        Write_Vector(w, TVector3{1, 2, 3});
        Write_String(w, std::string(400, 'w')); // crosses the end of the key text
        Write_BitList(w, bits);
        Write_Strings(w, strings);
        Write_WordList(w, words);
        Write_LongIntList(w, longs);

        Encrypt_Enabled = false; // nothing of the writer's state may be needed
        Key_Position = 77;
        TValue_Reader r(w.Bytes());
        // The reader takes the selector from the stream's second byte and sets the key position
        // itself.
        Decrypt_Start_Read(r, true);
        EXPECT_EQ(Read_String(r), "1.57");
        EXPECT_FALSE(Read_Boolean(r));
        EXPECT_TRUE(Read_Boolean(r));
        EXPECT_EQ(Read_Byte(r), 200);
        EXPECT_EQ(Read_Word(r), 40000);
        EXPECT_EQ(Read_Integer(r), -5);
        EXPECT_EQ(Read_LongInt(r), 123456789);
        EXPECT_EQ(Read_Cardinal(r), 0xFFFFFFFFu);
        EXPECT_EQ(Read_Single(r), 1.5f);
        EXPECT_EQ(Read_Double(r), -0.1);
        TVector3 v;
        Read_Vector(r, v);
        EXPECT_EQ(v, (TVector3{1, 2, 3}));
        EXPECT_EQ(Read_String(r), std::string(400, 'w'));
        TBitList bits_back;
        Read_BitList(r, bits_back);
        EXPECT_EQ(bits_back, bits);
        TString_List strings_back;
        Read_Strings(r, strings_back);
        EXPECT_EQ(strings_back, strings);
        TWordList words_back;
        Read_WordList(r, words_back);
        EXPECT_EQ(words_back, words);
        TLongintList longs_back;
        Read_LongIntList(r, longs_back);
        EXPECT_EQ(longs_back, longs);
        EXPECT_TRUE(r.At_End());
    }
}

TEST_F(Encrypt, Reading_Checks_The_Selector_And_Can_Stay_Plain) {
    // Selectors 0 and 11 lie outside 1 to 10. Together with a stream that does not begin with 2
    // and an empty stream, they all fail to start.
    for (const TBytes& stream : {Bytes({2, 0}), Bytes({2, 11}), Bytes({6, 0}), Bytes({})}) {
        TValue_Reader r(stream);
        EXPECT_THROW(Decrypt_Start_Read(r, true), ERead_Error);
        EXPECT_FALSE(Encrypt_Enabled);
    }
    Start_With_Key(4);
    TValue_Reader r(Bytes({2, 5}));
    // Without decryption the start consumes nothing and leaves encryption off, so the bytes 2, 5
    // read back as the integer 5.
    Decrypt_Start_Read(r, false);
    EXPECT_FALSE(Encrypt_Enabled);
    EXPECT_EQ(Read_Integer(r), 5);
}

} // namespace

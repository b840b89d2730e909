/*
 * Scrambles stream values with a keystream chosen by a key selector, keeping the selector, the
 * shared position and the key text in program-wide variables. Writing starts with
 * Encrypt_Start_Write and reading with Decrypt_Start_Read; both go through Start_Key. Numbers are
 * XORed with keystream numbers (Booleans flipped on even ones) and strings with key-text
 * characters, each advancing Key_Position. Each Decrypt function is therefore its Encrypt twin
 * replayed at the same position.
 */
#include "core/stream/Encrypt.h"

#include "core/errors/Checked_Math.h"
#include "core/files/Path_Settings.h"
#include "core/game/Random_Generator.h"
#include "core/stream/Scramble_Tables.h"

bool Encrypt_Enabled = false;
int32_t Key_Index = 0;
int32_t Key_Position = 0;
std::string Key_Text;

namespace {

constexpr int32_t Key_Count = 10;

// Numbers use only the position modulo 10 and strings only whether it lies
// beyond the key text; taking whole thousand millions off keeps both while
// the position can never overflow.
constexpr int32_t Position_Wrap_At = 2'000'000'000;
constexpr int32_t Position_Wrap_Step = 1'000'000'000;

void Start_Key(int32_t Index) {
    // Key_Index must be set before Build_Key_String, which reads it to pick the step and the first
    // piece.
    Key_Index = Index;
    Key_Position = 0;
    Key_Text = Build_Key_String();
    Encrypt_Enabled = true;
}

} // namespace

void Encrypt_Start_Write(TValue_Writer& W, bool Enable) {
    Encrypt_Enabled = Enable;
    if (!Enable) return;
    Start_Key(Random_Below(Key_Count) + 1);
    Write_Plain_Integer(W, Key_Index);
}

void Decrypt_Start_Read(TValue_Reader& R, bool Enable) {
    // Switched off first, so a selector rejected below leaves descrambling off rather than still
    // on from an earlier stream.
    Encrypt_Enabled = false;
    if (!Enable) return;
    const int32_t index = Read_Plain_Integer(R);
    if (index < 1 || index > Key_Count) throw ERead_Error("Invalid property value");
    Start_Key(index);
}

std::string Get_Key_Piece(int32_t R) {
    if (R < 1 || R > Key_Count) return {};
    return TPath_Settings::Get_Key_Piece_Text(Key_Piece_Permutation[static_cast<size_t>(R)]);
}

std::string Build_Key_String() {
    // r steps ten times through 1..10, wrapping past 10; the while loop also covers a step above
    // 10. Were the step 3 with Key_Index 3, the pieces would be 6, 9, 2, 5, 8, 1, 4, 7, 10, 3.
    const int32_t step = Key_Step_Table[static_cast<size_t>(Range_Check(Key_Index, 0, Key_Count))];
    std::string text;
    int32_t r = Key_Index;
    for (int32_t i = 0; i < Key_Count; ++i) {
        r += step;
        while (r > Key_Count)
            r -= Key_Count;
        text += Get_Key_Piece(r);
    }
    return text;
}

int32_t Next_Key_Number() {
    const auto& row = Keystream_Table[static_cast<size_t>(Range_Check(Key_Index, 0, Key_Count))];
    const int32_t n = row[static_cast<size_t>(Key_Position % 10)];
    // A thousand million is a multiple of 10, so the wrap keeps Key_Position % 10: 2,000,000,005
    // becomes 1,000,000,005, then 1,000,000,006, picking the same row entry as 2,000,000,006
    // would.
    if (Key_Position >= Position_Wrap_At) Key_Position -= Position_Wrap_Step;
    ++Key_Position;
    return n;
}

void Crypt_String(std::string& S) {
    const int32_t length = Text_Length(Key_Text);
    // Numbers share the position and can leave it beyond the key text, so it is put back to 1
    // first. With 450 characters at position 449, "abc" uses key characters 449, 450 and 1.
    if (Key_Position > length) Key_Position = 1;
    if (length == 0) return;
    for (char& c : S) {
        if (Key_Position != 0)
            c = static_cast<char>(c ^ Key_Text[static_cast<size_t>(Key_Position - 1)]);
        ++Key_Position;
        if (Key_Position > length) Key_Position = 1;
    }
}

bool Encrypt_Boolean(bool B) {
    if (!Encrypt_Enabled) return B;
    // Flips B on an even keystream number; % 2 is 0 for negative even numbers too.
    return Next_Key_Number() % 2 == 0 ? !B : B;
}

std::string Encrypt_String(std::string S) {
    if (Encrypt_Enabled) Crypt_String(S);
    return S;
}

uint8_t Encrypt_Byte(uint8_t B) {
    if (!Encrypt_Enabled) return B;
    return static_cast<uint8_t>(B ^ (static_cast<uint32_t>(Next_Key_Number()) & 0xFFu));
}

uint16_t Encrypt_Word(uint16_t W) {
    if (!Encrypt_Enabled) return W;
    return static_cast<uint16_t>(W ^ (static_cast<uint32_t>(Next_Key_Number()) & 0xFFFFu));
}

uint32_t Encrypt_Cardinal(uint32_t C) {
    if (!Encrypt_Enabled) return C;
    return C ^ static_cast<uint32_t>(Next_Key_Number());
}

int32_t Encrypt_Integer(int32_t I) {
    return static_cast<int32_t>(Encrypt_Cardinal(static_cast<uint32_t>(I)));
}

int32_t Encrypt_LongInt(int32_t L) {
    return Encrypt_Integer(L);
}

bool Decrypt_Boolean(bool B) {
    return Encrypt_Boolean(B);
}
std::string Decrypt_String(std::string S) {
    return Encrypt_String(std::move(S));
}
uint8_t Decrypt_Byte(uint8_t B) {
    return Encrypt_Byte(B);
}
uint16_t Decrypt_Word(uint16_t W) {
    return Encrypt_Word(W);
}
int32_t Decrypt_Integer(int32_t I) {
    return Encrypt_Integer(I);
}
uint32_t Decrypt_Cardinal(uint32_t C) {
    return Encrypt_Cardinal(C);
}

TEncrypt_State_Guard::TEncrypt_State_Guard()
    : Saved_Enabled(Encrypt_Enabled), Saved_Index(Key_Index), Saved_Position(Key_Position),
      Saved_Text(Key_Text) {}

TEncrypt_State_Guard::~TEncrypt_State_Guard() {
    Encrypt_Enabled = Saved_Enabled;
    Key_Index = Saved_Index;
    Key_Position = Saved_Position;
    Key_Text = std::move(Saved_Text);
}

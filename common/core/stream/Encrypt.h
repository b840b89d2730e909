#pragma once
// The stream scrambler. It only keeps a compiled map's texts and numbers
// from being read at a glance; it protects nothing (see Scramble_Tables.h).
// While it is on, every Boolean, integer and string written or read through
// Io.h is combined with a keystream: numbers take one keystream number each,
// strings one key-text character per character, all advancing one shared
// position. Floats are never scrambled. Combining is its own inverse when
// replayed at the same position, so a stream must be read in exactly the
// order it was written.
//
// The state is one set for the whole program.

#include "core/stream/Io.h"

#include <cstdint>
#include <string>

extern bool Encrypt_Enabled;
// The key selector 1..10 of the current stream.
extern int32_t Key_Index;
// The shared position, advanced by every scrambled value.
extern int32_t Key_Position;
// 450 characters, built when scrambling starts.
extern std::string Key_Text;

// Enable False switches scrambling off and writes nothing. Enable True draws
// a key selector 1..10 from the program-wide generator, builds the key text,
// resets the position and writes the selector as a plain integer; every
// later value is scrambled until the next call.
void Encrypt_Start_Write(TValue_Writer& W, bool Enable);
// The reading side: Enable True reads the plain key selector (one outside
// 1..10 raises ERead_Error) and switches descrambling on from position 0;
// Enable False switches it off and reads nothing.
void Decrypt_Start_Read(TValue_Reader& R, bool Enable);

// Each answers its value scrambled while Encrypt_Enabled is on, unchanged
// (and without advancing the position) while it is off.
bool Encrypt_Boolean(bool B);
std::string Encrypt_String(std::string S);
uint8_t Encrypt_Byte(uint8_t B);
uint16_t Encrypt_Word(uint16_t W);
int32_t Encrypt_Integer(int32_t I);
int32_t Encrypt_LongInt(int32_t L);
uint32_t Encrypt_Cardinal(uint32_t C);
bool Decrypt_Boolean(bool B);
std::string Decrypt_String(std::string S);
uint8_t Decrypt_Byte(uint8_t B);
uint16_t Decrypt_Word(uint16_t W);
int32_t Decrypt_Integer(int32_t I);
uint32_t Decrypt_Cardinal(uint32_t C);

// Ten key pieces chosen by Key_Index and Key_Step_Table.
std::string Build_Key_String();
// Piece R (1..10) through Key_Piece_Permutation; empty for any other R.
std::string Get_Key_Piece(int32_t R);
// The keystream number at the position; advances the position by one.
int32_t Next_Key_Number();
// XORs S with the key text from the position on (position 0 leaves its
// character alone); a position beyond the key text first becomes 1, also
// for an empty S.
void Crypt_String(std::string& S);

// Keeps the scrambler's state for its lifetime and puts it back afterwards,
// so a test or a nested stream cannot leave scrambling switched on.
class TEncrypt_State_Guard {
public:
    TEncrypt_State_Guard();
    ~TEncrypt_State_Guard();
    TEncrypt_State_Guard(const TEncrypt_State_Guard&) = delete;
    TEncrypt_State_Guard& operator=(const TEncrypt_State_Guard&) = delete;

private:
    bool Saved_Enabled;
    int32_t Saved_Index;
    int32_t Saved_Position;
    std::string Saved_Text;
};

/*
 * Writes and reads the tagged value format: a tag byte, then little-endian data. Integers take the
 * narrowest of 8, 16 or 32 bits, strings a one-byte or 32-bit length, and floats
 * extended-precision bytes. TValue_Writer gathers bytes and hands them to its sink in pieces;
 * TValue_Reader reads a held buffer and raises ERead_Error when it runs short or meets an
 * unexpected tag. Booleans, integers and strings pass through the scrambler, so values must be
 * read in the order written and with the same scrambling state. List readers assign a new list
 * only after every item is read.
 */
#include "core/stream/Io.h"

#include "core/errors/Checked_Math.h"
#include "core/game/Global.h"
#include "core/lists/Lists_BitList.h"
#include "core/lists/Lists_LongIntList.h"
#include "core/lists/Lists_WordList.h"
#include "core/stream/Encrypt.h"
#include "core/text/Extended_Float.h"

#include <bit>
#include <cstring>
#include <limits>

namespace {

// The class library's own messages for a stream that does not hold what is read.
const char* const Stream_Read_Error = "Stream read error";
const char* const Invalid_Value_Error = "Invalid property value";

// Goes through the unsigned type so that shifting a negative value is defined, lowest byte first:
// int16 -2 becomes bytes FE FF.
template <typename T> void Write_Little_Endian(TValue_Writer& W, T Value) {
    using U = std::make_unsigned_t<T>;
    const U bits = static_cast<U>(Value);
    uint8_t bytes[sizeof(T)];
    for (size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
    W.Write_Raw(bytes, sizeof(T));
}

template <typename T> T Read_Little_Endian(TValue_Reader& R) {
    using U = std::make_unsigned_t<T>;
    uint8_t bytes[sizeof(T)];
    R.Read_Raw(bytes, sizeof(T));
    U bits = 0;
    // Rebuilds the bits from the highest byte down: bytes 34 12 of an int16 give 0x1234.
    // Converting back to the signed type keeps the sign, so FE FF reads as -2.
    for (size_t i = sizeof(T); i-- > 0;)
        bits = static_cast<U>((bits << 8) | bytes[i]);
    return static_cast<T>(bits);
}

// An integer after its tag; Tag must be one of the integer tags.
int32_t Read_Integer_Data(TValue_Reader& R, uint8_t Tag) {
    // Each width is sign-extended to 32 bits on return, so an Int8 FB reads as -5.
    switch (Tag) {
    case Value_Tag_Int8:
        return Read_Little_Endian<int8_t>(R);
    case Value_Tag_Int16:
        return Read_Little_Endian<int16_t>(R);
    case Value_Tag_Int32:
        return Read_Little_Endian<int32_t>(R);
    default:
        throw ERead_Error(Invalid_Value_Error);
    }
}

TExtended_Bytes Read_Extended_Data(TValue_Reader& R) {
    TExtended_Bytes bytes;
    R.Read_Raw(bytes.data(), bytes.size());
    return bytes;
}

// Count of a saved list, written as a word: more than 65535 is a range error.
void Write_Count(TValue_Writer& W, size_t Count) {
    // Range_Cast raises when Count passes 65535, before the count is written.
    Write_Word(W, Range_Cast<uint16_t>(Count));
}

// A word count, then that many items; the list is built apart so that a
// failed read leaves the caller's list as it was.
template <typename TList, typename TRead_Item>
TList Read_Value_List(TValue_Reader& R, TRead_Item Read_Item) {
    const uint16_t count = Read_Word(R);
    TList list;
    // Set_Capacity raises the list's own error when the count passes its limit (16380 or 32760),
    // before any item is read. With the capacity set, Add never needs to grow.
    list.Set_Capacity(count);
    for (uint16_t i = 0; i < count; ++i)
        list.Add(Read_Item(R));
    return list;
}

} // namespace

void TValue_Writer::Write_Raw(const void* Bytes, size_t Count) {
    const auto* p = static_cast<const uint8_t*>(Bytes);
    Data.insert(Data.end(), p, p + Count);
    // Data goes to the sink once it reaches Piece_Size; without a sink every byte stays in Data.
    if (Sink && Data.size() >= Piece_Size) Flush();
}

void TValue_Writer::Flush() {
    if (!Sink || Data.empty()) return;
    Sink->Put(Data.data(), Data.size());
    Data.clear();
}

void TValue_Reader::Read_Raw(void* Bytes, size_t Count) {
    // A short stream raises before anything is copied or Offset moves.
    if (Count > Remaining()) throw ERead_Error(Stream_Read_Error);
    if (Count > 0) std::memcpy(Bytes, Data.data() + Offset, Count);
    Offset += Count;
}

uint8_t TValue_Reader::Read_Tag() {
    uint8_t tag = 0;
    Read_Raw(&tag, 1);
    return tag;
}

uint8_t TValue_Reader::Peek_Tag() const {
    if (At_End()) throw ERead_Error(Stream_Read_Error);
    return Data[Offset];
}

void Write_Plain_Integer(TValue_Writer& W, int32_t I) {
    // The narrowest tag that holds I: 100 is Int8 with one byte, 200 is Int16 with bytes C8 00,
    // 40000 is Int32.
    if (std::in_range<int8_t>(I)) {
        W.Write_Tag(Value_Tag_Int8);
        Write_Little_Endian(W, static_cast<int8_t>(I));
    } else if (std::in_range<int16_t>(I)) {
        W.Write_Tag(Value_Tag_Int16);
        Write_Little_Endian(W, static_cast<int16_t>(I));
    } else {
        W.Write_Tag(Value_Tag_Int32);
        Write_Little_Endian(W, I);
    }
}

int32_t Read_Plain_Integer(TValue_Reader& R) {
    return Read_Integer_Data(R, R.Read_Tag());
}

void Write_Boolean(TValue_Writer& W, bool B) {
    W.Write_Tag(Encrypt_Boolean(B) ? Value_Tag_True : Value_Tag_False);
}

void Write_String(TValue_Writer& W, const std::string& S) {
    const std::string text = Encrypt_String(S);
    // Scrambling XORs character by character, so text keeps the length of S. Up to 255 bytes takes
    // a one-byte length, longer text a 32-bit one.
    if (text.size() <= 255) {
        W.Write_Tag(Value_Tag_String);
        Write_Little_Endian(W, static_cast<uint8_t>(text.size()));
    } else {
        W.Write_Tag(Value_Tag_Long_String);
        Write_Little_Endian(W, Range_Cast<int32_t>(text.size()));
    }
    W.Write_Raw(text.data(), text.size());
}

void Write_Byte(TValue_Writer& W, uint8_t B) {
    // The scrambled byte stays within 0..255 but may still be written as Int16, as 200 is.
    Write_Plain_Integer(W, Encrypt_Byte(B));
}
void Write_Word(TValue_Writer& W, uint16_t V) {
    Write_Plain_Integer(W, Encrypt_Word(V));
}
void Write_Integer(TValue_Writer& W, int32_t I) {
    Write_Plain_Integer(W, Encrypt_Integer(I));
}
void Write_LongInt(TValue_Writer& W, int32_t L) {
    Write_Plain_Integer(W, Encrypt_LongInt(L));
}

void Write_Cardinal(TValue_Writer& W, uint32_t C) {
    // While scrambling, the cardinal is four raw bytes with no tag, since the scrambled value can
    // use all 32 bits. Unscrambled, values above 2147483647 raise the range error. Read_Cardinal
    // branches on Encrypt_Enabled the same way, so both sides must agree on it.
    if (Encrypt_Enabled)
        Write_Little_Endian(W, Encrypt_Cardinal(C));
    else
        Write_Plain_Integer(W, Range_Cast<int32_t>(C));
}

void Write_Double(TValue_Writer& W, double D) {
    // Floats are never scrambled and always take the extended form, whole numbers too.
    W.Write_Tag(Value_Tag_Extended);
    const TExtended_Bytes bytes = Double_To_Extended(D);
    W.Write_Raw(bytes.data(), bytes.size());
}

void Write_Single(TValue_Writer& W, float S) {
    Write_Double(W, static_cast<double>(S));
}

void Write_Vector(TValue_Writer& W, const TVector3& V) {
    Write_Single(W, V.x);
    Write_Single(W, V.y);
    Write_Single(W, V.z);
}

void Write_BitList(TValue_Writer& W, const TBitList& L) {
    Write_Count(W, static_cast<size_t>(L.Size()));
    // Each word goes through Write_Integer with its bits reinterpreted as signed, so a set top bit
    // survives as a negative number.
    for (int32_t i = 0; i < L.Word_Count(); ++i)
        Write_Integer(W, std::bit_cast<int32_t>(L.Get_Word(i)));
}

bool Write_Strings(TValue_Writer& W, const TString_List& L) {
    Write_Count(W, L.size());
    for (const std::string& s : L)
        Write_String(W, s);
    return true;
}

bool Write_WordList(TValue_Writer& W, const TWordList& L) {
    Write_Count(W, static_cast<size_t>(L.Count()));
    for (int32_t i = 1; i <= L.Count(); ++i)
        Write_Word(W, L.Get(i));
    return true;
}

bool Write_LongIntList(TValue_Writer& W, const TLongintList& L) {
    Write_Count(W, static_cast<size_t>(L.Count()));
    for (int32_t i = 1; i <= L.Count(); ++i)
        Write_LongInt(W, L.Get(i));
    return true;
}

bool Read_Boolean(TValue_Reader& R) {
    const uint8_t tag = R.Read_Tag();
    if (tag != Value_Tag_False && tag != Value_Tag_True) throw ERead_Error(Invalid_Value_Error);
    return Decrypt_Boolean(tag == Value_Tag_True);
}

std::string Read_String(TValue_Reader& R) {
    size_t length = 0;
    switch (R.Read_Tag()) {
    case Value_Tag_String:
        length = Read_Little_Endian<uint8_t>(R);
        break;
    case Value_Tag_Long_String: {
        const int32_t n = Read_Little_Endian<int32_t>(R);
        // A negative 32-bit length is rejected rather than turned into a huge size_t.
        if (n < 0) throw ERead_Error(Invalid_Value_Error);
        length = static_cast<size_t>(n);
        break;
    }
    default:
        throw ERead_Error(Invalid_Value_Error);
    }
    // Checked before allocating: a damaged length must not ask for gigabytes.
    if (length > R.Remaining()) throw ERead_Error(Stream_Read_Error);
    std::string text(length, '\0');
    R.Read_Raw(text.data(), length);
    return Decrypt_String(std::move(text));
}

uint8_t Read_Byte(TValue_Reader& R) {
    // The stored number is the scrambled one; Range_Cast rejects it outside the type's range
    // before descrambling.
    return Decrypt_Byte(Range_Cast<uint8_t>(Read_Plain_Integer(R)));
}

uint16_t Read_Word(TValue_Reader& R) {
    return Decrypt_Word(Range_Cast<uint16_t>(Read_Plain_Integer(R)));
}

int32_t Read_Integer(TValue_Reader& R) {
    return Decrypt_Integer(Read_Plain_Integer(R));
}
int32_t Read_LongInt(TValue_Reader& R) {
    return Read_Integer(R);
}

uint32_t Read_Cardinal(TValue_Reader& R) {
    // Four raw bytes, matching the scrambled branch of Write_Cardinal.
    if (Encrypt_Enabled) return Decrypt_Cardinal(Read_Little_Endian<uint32_t>(R));
    return Range_Cast<uint32_t>(Read_Plain_Integer(R));
}

double Read_Double(TValue_Reader& R) {
    const uint8_t tag = R.Read_Tag();
    if (tag == Value_Tag_Extended) return Extended_To_Double(Read_Extended_Data(R));
    // An integer tag is also accepted as a number; any other tag raises ERead_Error.
    return static_cast<double>(Read_Integer_Data(R, tag));
}

float Read_Single(TValue_Reader& R) {
    const uint8_t tag = R.Read_Tag();
    if (tag == Value_Tag_Extended) return Extended_To_Single(Read_Extended_Data(R));
    return static_cast<float>(Read_Integer_Data(R, tag));
}

void Read_Vector(TValue_Reader& R, TVector3& V) {
    // Filled apart so that a failed read leaves V unchanged.
    TVector3 v;
    v.x = Read_Single(R);
    v.y = Read_Single(R);
    v.z = Read_Single(R);
    V = v;
}

void Read_BitList(TValue_Reader& R, TBitList& L) {
    TBitList list;
    // Set_Size from the stored size fixes how many words are then read, as L.Word_Count did on the
    // writing side.
    list.Set_Size(Read_Word(R));
    for (int32_t i = 0; i < list.Word_Count(); ++i)
        list.Set_Word(i, std::bit_cast<uint32_t>(Read_Integer(R)));
    L = std::move(list);
}

bool Read_Strings(TValue_Reader& R, TString_List& L) {
    const uint16_t count = Read_Word(R);
    TString_List list;
    list.reserve(count);
    for (uint16_t i = 0; i < count; ++i)
        list.push_back(Read_String(R));
    L = std::move(list);
    return true;
}

bool Read_WordList(TValue_Reader& R, TWordList& L) {
    L = Read_Value_List<TWordList>(R, Read_Word);
    return true;
}

bool Read_LongIntList(TValue_Reader& R, TLongintList& L) {
    L = Read_Value_List<TLongintList>(R, Read_LongInt);
    return true;
}

bool Assign_Strings(TString_List& Dest, const TString_List& Source) {
    Dest = Source;
    return true;
}

bool Assign_WordList(TWordList& Dest, const TWordList& Source) {
    Dest.Assign(Source);
    return true;
}

void Raise_Invalid_Stream_Value() { throw ERead_Error(Invalid_Value_Error); }

int32_t Read_Stored_Count(TValue_Reader& R) {
    // A stored count is a scrambled integer; a negative one raises ERead_Error.
    const int32_t Count = Read_Integer(R);
    if (Count < 0) Raise_Invalid_Stream_Value();
    return Count;
}

#pragma once
// The saved-value stream: every model object saves itself as a sequence of
// tagged values (a tag byte, then little-endian data, in the class library's
// component-stream encoding) and loads itself in the same order. While the
// scrambler (Encrypt.h) is on, strings, Booleans and integers are scrambled
// value by value; floating-point values never are.
//
// Tags: 2, 3, 4 signed integers of 1, 2, 4 bytes (a write takes the smallest
// that holds the value); 5 the 80-bit extended float; 6 a string of up to
// 255 characters (1 length byte); 12 a longer string (4-byte length);
// 8 False; 9 True. A scrambled Cardinal is its 4 bytes alone, without a tag.
//
// Reading raises ERead_Error where the stream does not hold the value asked
// for (a wrong tag, too few bytes left) and ERange_Error where a value does
// not fit the type read (a byte or word out of range, a float beyond single
// or double range).

#include "core/text/Text_Helpers.h"

#include <cstdint>
#include <string>
#include <vector>

class TBitList;
class TWordList;
class TLongintList;
struct TVector3;

enum : uint8_t {
    Value_Tag_Int8 = 2,
    Value_Tag_Int16 = 3,
    Value_Tag_Int32 = 4,
    Value_Tag_Extended = 5,
    Value_Tag_String = 6,
    Value_Tag_False = 8,
    Value_Tag_True = 9,
    Value_Tag_Long_String = 12,
};

// Takes the bytes of one stream in order, piece by piece.
class TValue_Sink {
public:
    virtual ~TValue_Sink() = default;
    virtual void Put(const uint8_t* Bytes, size_t Count) = 0;
};

// Collects the bytes of one stream in memory, or, given a sink, only the
// last piece of them: each piece goes to the sink once it holds Piece_Size
// bytes, so a stream of any length costs one piece.
class TValue_Writer {
public:
    TValue_Writer() = default;
    explicit TValue_Writer(TValue_Sink& Sink) : Sink(&Sink) { Data.reserve(Piece_Size * 2); }

    // The bytes not yet handed to the sink (without a sink, all of them).
    const std::vector<uint8_t>& Bytes() const { return Data; }
    void Write_Raw(const void* Bytes, size_t Count);
    void Write_Tag(uint8_t Tag) {
        Data.push_back(Tag);
        if (Sink && Data.size() >= Piece_Size) Flush();
    }
    void Reserve(size_t Count) { Data.reserve(Count); }
    // Hands what is held to the sink; without a sink it does nothing.
    void Flush();
    static constexpr size_t Piece_Size = size_t{1} << 16;

private:
    std::vector<uint8_t> Data;
    TValue_Sink* Sink = nullptr;
};

// Reads the values of one stream back; any mismatch raises ERead_Error.
class TValue_Reader {
public:
    explicit TValue_Reader(std::vector<uint8_t> Bytes) : Data(std::move(Bytes)) {}
    size_t Position() const { return Offset; }
    size_t Remaining() const { return Data.size() - Offset; }
    bool At_End() const { return Offset >= Data.size(); }
    void Read_Raw(void* Bytes, size_t Count);
    uint8_t Read_Tag();
    uint8_t Peek_Tag() const;

private:
    std::vector<uint8_t> Data;
    size_t Offset = 0;
};

// An integer value as it stands, never scrambled (the scrambler's own key
// selector is written and read this way).
void Write_Plain_Integer(TValue_Writer& W, int32_t I);
int32_t Read_Plain_Integer(TValue_Reader& R);

void Write_Boolean(TValue_Writer& W, bool B);
void Write_String(TValue_Writer& W, const std::string& S);
void Write_Byte(TValue_Writer& W, uint8_t B);
void Write_Word(TValue_Writer& W, uint16_t V);
void Write_Integer(TValue_Writer& W, int32_t I);
void Write_LongInt(TValue_Writer& W, int32_t L);
// Scrambler off: C of 2^31 or more raises ERange_Error.
void Write_Cardinal(TValue_Writer& W, uint32_t C);
void Write_Single(TValue_Writer& W, float S);
void Write_Double(TValue_Writer& W, double D);
void Write_Vector(TValue_Writer& W, const TVector3& V);
// Lists of more than 65535 bits or items raise ERange_Error before anything
// of them is written.
void Write_BitList(TValue_Writer& W, const TBitList& L);
bool Write_Strings(TValue_Writer& W, const TString_List& L);
bool Write_WordList(TValue_Writer& W, const TWordList& L);
bool Write_LongIntList(TValue_Writer& W, const TLongintList& L);

// A Boolean is tag 8 or 9; any other tag raises ERead_Error.
bool Read_Boolean(TValue_Reader& R);
// Raises ERead_Error for a value the stream holds but the reader cannot take
// (an unknown record type, a count below 0).
[[noreturn]] void Raise_Invalid_Stream_Value();
// An Integer count of the elements that follow; below 0 raises ERead_Error.
int32_t Read_Stored_Count(TValue_Reader& R);
// A string length beyond the bytes left raises ERead_Error.
std::string Read_String(TValue_Reader& R);
uint8_t Read_Byte(TValue_Reader& R);
uint16_t Read_Word(TValue_Reader& R);
int32_t Read_Integer(TValue_Reader& R);
int32_t Read_LongInt(TValue_Reader& R);
// Scrambler off: a negative value raises ERange_Error.
uint32_t Read_Cardinal(TValue_Reader& R);
// Floats accept tag 5 or an integer tag.
float Read_Single(TValue_Reader& R);
double Read_Double(TValue_Reader& R);
void Read_Vector(TValue_Reader& R, TVector3& V);
// The list reads replace L only when the whole list was read.
void Read_BitList(TValue_Reader& R, TBitList& L);
bool Read_Strings(TValue_Reader& R, TString_List& L);
bool Read_WordList(TValue_Reader& R, TWordList& L);
bool Read_LongIntList(TValue_Reader& R, TLongintList& L);

bool Assign_Strings(TString_List& Dest, const TString_List& Source);
bool Assign_WordList(TWordList& Dest, const TWordList& Source);

// Puts a finished stream into File_Name: one zlib stream (default level)
// when Compress is set, the bytes as they are otherwise. The file is written
// beside the target and renamed over it only when complete, so a failure
// never loses or truncates an earlier file. A file that cannot be created
// raises EFile_Error; a failed write, close or rename answers False.
// A target that exists but is no regular file (a device) is written in place.
bool Save_Stream_To_File(const std::string& File_Name, const TValue_Writer& Writer,
                         bool Compress = true);

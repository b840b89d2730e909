#pragma once
// A growable array of bits kept as 32-bit words: bit I lives in word I div 32
// at bit position I mod 32 (bit 0 the least significant). Misuse raises
// EBitListError with text (288, 1); an operation that raises changes nothing.

#include "core/errors/Errors.h"

#include <cstdint>
#include <memory>

class EBitListError : public EStarhold_Error {
public:
    using EStarhold_Error::EStarhold_Error;
};

class TBitList {
public:
    TBitList() = default;
    TBitList(const TBitList& Other);
    TBitList(TBitList&& Other) noexcept;
    TBitList& operator=(const TBitList& Other);
    TBitList& operator=(TBitList&& Other) noexcept;
    ~TBitList() = default;

    int32_t Size() const { return F_Size; }
    // N below 0 raises. Words that come into being start as zeros; bits that
    // a shrink cuts off are cleared, so they never come back on growing.
    void Set_Size(int32_t N);
    // I below 0 raises; I at or beyond Size first grows the list to I + 1 bits.
    void Set_Bit(int32_t I, bool Value);
    // I outside 0..Size - 1 raises.
    bool Get_Bit(int32_t I) const;
    int32_t Word_Count() const { return Words_For(F_Size); }
    // Word I: an index above 4096 is a range error; one outside
    // 0..Word_Count - 1 raises the list's error.
    uint32_t Get_Word(int32_t I) const;
    // Replaces word I (0..Word_Count - 1, else the list's error); bits of the
    // last word beyond Size are dropped.
    void Set_Word(int32_t I, uint32_t Value);

    friend bool operator==(const TBitList& A, const TBitList& B);

    [[noreturn]] static void Error();

private:
    static int32_t Words_For(int32_t Bits) {
        return static_cast<int32_t>((int64_t{Bits} + 31) / 32);
    }
    // Clears the bits of the last word at and above Size.
    void Clear_Tail();

    int32_t F_Size = 0;
    std::unique_ptr<uint32_t[]> F_Words;
};

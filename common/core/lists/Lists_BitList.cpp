/*
 * Owns a block of 32-bit words sized to the bit count, replaced whole when the word count changes.
 * Every mutator keeps the bits of the last word beyond Size at zero, which lets equality compare
 * whole words and lets growing expose only zeros.
 */
#include "core/lists/Lists_BitList.h"

#include "core/errors/Checked_Math.h"
#include "core/text_table/Datafile_Main_Strings.h"

#include <algorithm>
#include <utility>

TBitList::TBitList(const TBitList& Other) : F_Size(Other.F_Size) {
    const int32_t words = Other.Word_Count();
    if (words > 0) {
        F_Words = std::make_unique<uint32_t[]>(static_cast<size_t>(words));
        std::copy_n(Other.F_Words.get(), words, F_Words.get());
    }
}

TBitList::TBitList(TBitList&& Other) noexcept
    : F_Size(std::exchange(Other.F_Size, 0)), F_Words(std::move(Other.F_Words)) {}

TBitList& TBitList::operator=(const TBitList& Other) {
    // Copying into a temporary first means a failed allocation leaves this list unchanged.
    if (this != &Other) *this = TBitList(Other);
    return *this;
}

TBitList& TBitList::operator=(TBitList&& Other) noexcept {
    if (this != &Other) {
        F_Size = std::exchange(Other.F_Size, 0);
        F_Words = std::move(Other.F_Words);
    }
    return *this;
}

void TBitList::Error() {
    throw EBitListError(Main_Text(288, 1));
}

void TBitList::Set_Size(int32_t N) {
    if (N == F_Size) return;
    if (N < 0) Error();
    const int32_t old_words = Word_Count();
    const int32_t new_words = Words_For(N);
    // An unchanged word count, as from 40 to 35 bits, keeps the block; Clear_Tail then keeps bits
    // 32..34 of word 1 and drops the rest.
    if (new_words != old_words) {
        std::unique_ptr<uint32_t[]> block;
        if (new_words > 0) {
            // An array from make_unique is value-initialised, so new words are zero.
            block = std::make_unique<uint32_t[]>(static_cast<size_t>(new_words));
            std::copy_n(F_Words.get(), std::min(old_words, new_words), block.get());
        }
        F_Words = std::move(block);
    }
    F_Size = N;
    Clear_Tail();
}

void TBitList::Clear_Tail() {
    const int32_t used = F_Size % 32;
    if (used != 0) F_Words[F_Size / 32] &= (uint32_t{1} << used) - 1;
}

void TBitList::Set_Bit(int32_t I, bool Value) {
    if (I < 0) Error();
    // Checked_Add keeps I + 1 from wrapping at the int32 maximum.
    if (I >= F_Size) Set_Size(Checked_Add(I, int32_t{1}));
    const uint32_t mask = uint32_t{1} << (I % 32);
    if (Value)
        F_Words[I / 32] |= mask;
    else
        F_Words[I / 32] &= ~mask;
}

bool TBitList::Get_Bit(int32_t I) const {
    if (I < 0 || I >= F_Size) Error();
    return (F_Words[I / 32] >> (I % 32)) & 1u;
}

uint32_t TBitList::Get_Word(int32_t I) const {
    if (I > 4096) throw ERange_Error();
    if (I < 0 || I >= Word_Count()) Error();
    return F_Words[I];
}

void TBitList::Set_Word(int32_t I, uint32_t Value) {
    if (I < 0 || I >= Word_Count()) Error();
    F_Words[I] = Value;
    Clear_Tail();
}

bool operator==(const TBitList& A, const TBitList& B) {
    // Equal sizes mean equal word counts, so one range bounds both blocks; zero words compare as
    // an empty range.
    return A.F_Size == B.F_Size &&
           std::equal(A.F_Words.get(), A.F_Words.get() + A.Word_Count(), B.F_Words.get());
}

#pragma once
// TSector_Table: one value per sector of a system's grid, zero until written.
// A galaxy holds as many systems as its grid has sectors, and a system
// usually writes a handful of its sectors (the few objects in it and the
// boxes around them); whole per-system tables made memory grow with the
// square of the grid. This table keeps only the blocks of sectors that were
// written, so an untouched table costs a few words and a written one a few
// blocks, while reads and writes stay a direct index.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

template <typename T> class TSector_Table {
public:
    // Indexes 0..Count. Values of indexes still inside keep theirs; the ones
    // cut off are gone.
    void Resize(int32_t Count) {
        if (Count < 0) {
            Blocks.clear();
            Last = -1;
            return;
        }
        const size_t Needed = Block_Of(Count) + 1;
        if (Count < Last) Trim(Count);
        if (Blocks.size() > Needed) Blocks.resize(Needed);
        Last = Count;
    }
    // The last index (Count of Resize); -1 before the first Resize.
    int32_t Last_Index() const { return Last; }

    // The value at I; zero when never written or outside 0..Last_Index().
    const T& Get(int32_t I) const {
        if (I < 0 || I > Last) return Zero;
        const size_t B = Block_Of(I);
        if (B >= Blocks.size() || !Blocks[B]) return Zero;
        return (*Blocks[B])[Slot_Of(I)];
    }
    // The value at I for writing; I must be in 0..Last_Index().
    T& At(int32_t I) {
        const size_t B = Block_Of(I);
        if (B >= Blocks.size()) Blocks.resize(B + 1);
        if (!Blocks[B]) Blocks[B] = std::make_unique<TBlock>();
        return (*Blocks[B])[Slot_Of(I)];
    }

    // Every value zero again; the memory of written blocks is given back.
    void Clear() { Blocks.clear(); }
    // Calls Visit(value&) for every value that may be non-zero (those of
    // written blocks, zeros among them).
    template <typename Visitor> void For_Each_Written(Visitor Visit) {
        for (auto& Block : Blocks)
            if (Block)
                for (T& Value : *Block) Visit(Value);
    }

    // The same with each value's index (1..Last_Index()).
    template <typename Visitor> void For_Each_Written_Index(Visitor Visit) {
        for (size_t B = 0; B < Blocks.size(); ++B) {
            if (!Blocks[B]) continue;
            for (size_t S = 0; S < Block_Size; ++S) {
                const auto I = static_cast<int32_t>(B * Block_Size + S);
                if (I >= 1 && I <= Last) Visit(I, (*Blocks[B])[S]);
            }
        }
    }

private:
    static constexpr int32_t Block_Size = 64;
    using TBlock = std::array<T, Block_Size>;
    static size_t Block_Of(int32_t I) { return static_cast<size_t>(I) / Block_Size; }
    static size_t Slot_Of(int32_t I) { return static_cast<size_t>(I) % Block_Size; }
    // Zeroes the slots after Count in its block, so that growing again shows zeros.
    void Trim(int32_t Count) {
        const size_t B = Block_Of(Count);
        if (B < Blocks.size() && Blocks[B])
            for (size_t S = Slot_Of(Count) + 1; S < Block_Size; ++S) (*Blocks[B])[S] = T{};
    }

    inline static const T Zero{};
    int32_t Last = -1;
    std::vector<std::unique_ptr<TBlock>> Blocks;
};

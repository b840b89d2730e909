#pragma once
// The growable value list that TLongintList, TWordList and TbyteList share:
// 1-based items, a capacity that grows in fixed steps (4, 8, 16, 32, 48, ...)
// and a hard upper limit. Misuse raises the concrete list's own exception
// with its text-table message; an operation that raises changes nothing.

#include "core/errors/Checked_Math.h"
#include "core/text_table/Datafile_Main_Strings.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

// Item: the stored type. Count_Type: the type of count and capacity (its
// range is checked, so a byte list's count cannot pass 65535). Max_Items:
// the list's limit. Error_Class: the exception raised on misuse, built from
// text (Text_Group, 1).
template <typename Item, typename Count_Type, int32_t Max_Items, typename Error_Class,
          int Text_Group>
class TValue_List {
public:
    using Item_Type = Item;
    static constexpr int32_t Max_Count = Max_Items;

    TValue_List() = default;
    TValue_List(const TValue_List& Other) { Copy_From(Other); }
    TValue_List(TValue_List&& Other) noexcept { Take_From(Other); }
    TValue_List& operator=(const TValue_List& Other) {
        if (this != &Other) {
            TValue_List copy(Other);
            Take_From(copy);
        }
        return *this;
    }
    TValue_List& operator=(TValue_List&& Other) noexcept {
        if (this != &Other) Take_From(Other);
        return *this;
    }
    ~TValue_List() = default;

    int32_t Count() const { return F_Count; }
    int32_t Capacity() const { return F_Capacity; }

    // Appends V, growing first when full; answers the new item's 0-based index.
    int32_t Add(Item V) {
        if (F_Count == F_Capacity) Grow();
        F_Items[F_Count] = V;
        const int32_t previous = F_Count;
        F_Count = static_cast<Count_Type>(F_Count + 1);
        return previous;
    }

    void Clear() {
        F_Count = 0;
        F_Capacity = 0;
        F_Items.reset();
    }

    // Item I (1-based); I outside 1..Count raises the list's error.
    Item Get(int32_t I) const {
        Check_Index(I);
        return F_Items[I - 1];
    }

    // Replaces item I (1-based); I outside 1..Count raises the list's error.
    void Put(int32_t I, Item V) {
        Check_Index(I);
        F_Items[I - 1] = V;
    }

    // N below the count or above the limit raises the list's error.
    void Set_Capacity(int32_t N) {
        if (N < F_Count || N > Max_Items) Error();
        Count_Type capacity = Range_Cast<Count_Type>(N);
        std::unique_ptr<Item[]> block;
        if (capacity > 0) {
            block = std::make_unique<Item[]>(capacity);
            std::copy_n(F_Items.get(), F_Count, block.get());
        }
        F_Items = std::move(block);
        F_Capacity = capacity;
    }

    // New items between the old and the new count are 0. N above the limit
    // raises the list's error; below 0 the list's error, or the range error
    // where the count type has no negative values.
    void Set_Count(int32_t N) {
        Range_Cast<Count_Type>(N);
        if (N < 0 || N > Max_Items) Error();
        if (N > F_Capacity) Set_Capacity(N);
        if (N > F_Count) std::fill(F_Items.get() + F_Count, F_Items.get() + N, Item{});
        F_Count = static_cast<Count_Type>(N);
    }

    friend bool operator==(const TValue_List& A, const TValue_List& B) {
        return A.F_Count == B.F_Count &&
               std::equal(A.F_Items.get(), A.F_Items.get() + A.F_Count, B.F_Items.get());
    }

    [[noreturn]] static void Error() { throw Error_Class(Main_Text(Text_Group, 1)); }

protected:
    // One growth step; a capacity past the count type's range raises the
    // range error, one past the limit the list's error.
    void Grow() {
        const int32_t step = F_Capacity < 5 ? 4 : F_Capacity < 9 ? 8 : 16;
        Set_Capacity(Range_Cast<Count_Type>(int32_t{F_Capacity} + step));
    }

    void Check_Index(int32_t I) const {
        if (I < 1 || I > F_Count) Error();
    }
    Item* Items() { return F_Items.get(); }
    const Item* Items() const { return F_Items.get(); }
    void Set_Count_Unchecked(int32_t N) { F_Count = static_cast<Count_Type>(N); }

private:
    void Copy_From(const TValue_List& Other) {
        if (Other.F_Capacity > 0) {
            F_Items = std::make_unique<Item[]>(Other.F_Capacity);
            std::copy_n(Other.F_Items.get(), Other.F_Count, F_Items.get());
        }
        F_Count = Other.F_Count;
        F_Capacity = Other.F_Capacity;
    }
    void Take_From(TValue_List& Other) noexcept {
        F_Items = std::move(Other.F_Items);
        F_Count = std::exchange(Other.F_Count, Count_Type{0});
        F_Capacity = std::exchange(Other.F_Capacity, Count_Type{0});
    }

    std::unique_ptr<Item[]> F_Items;
    Count_Type F_Count = 0;
    Count_Type F_Capacity = 0;
};

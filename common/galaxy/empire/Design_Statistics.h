#pragma once
// How many units of each of an empire's designs exist, were built and were
// lost, indexed by design id 1..count.

#include <cstddef>
#include <cstdint>
#include <vector>

class TDesign_Statistics {
public:
    int32_t Count() const { return static_cast<int32_t>(Current.size()) - 1; }
    // Makes room for design ids 1..N (keeping the figures of the first ones).
    void Set_Count(int32_t N);
    int32_t Get_Current(int32_t Design) const { return At(Current, Design); }
    int32_t Get_Built(int32_t Design) const { return At(Built, Design); }
    int32_t Get_Lost(int32_t Design) const { return At(Lost, Design); }

    // Each does nothing for a design outside 1..Count; an overflow of a
    // figure raises the integer overflow.
    void Add_Built(int32_t Design, int32_t N);
    // A destroyed and a captured unit are both lost to the empire.
    void Add_Destroyed(int32_t Design, int32_t N) { Add_Lost(Design, N); }
    void Add_Captured(int32_t Design, int32_t N) { Add_Lost(Design, N); }

private:
    void Add_Lost(int32_t Design, int32_t N);
    bool Has(int32_t Design) const { return Design >= 1 && Design <= Count(); }
    int32_t At(const std::vector<int32_t>& V, int32_t Design) const {
        return Has(Design) ? V[static_cast<size_t>(Design)] : 0;
    }

    std::vector<int32_t> Current{0}; // 1..count
    std::vector<int32_t> Built{0};
    std::vector<int32_t> Lost{0};
};

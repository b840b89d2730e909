#pragma once
// The combat record of one vehicle design: units destroyed and captured and
// damage dealt. Losses are also counted in the design statistics of the
// design's empire.

#include <cstdint>

// What the statistics need to know of the design they belong to.
class TStatistics_Vehicle {
public:
    virtual ~TStatistics_Vehicle() = default;
    virtual uint16_t Get_Statistics_Empire() const = 0;
    virtual uint16_t Get_Statistics_Design_ID() const = 0;
};

// Kinds of Update_Design_Statistics.
constexpr uint8_t Statistics_Built = 1;
constexpr uint8_t Statistics_Destroyed = 2;
constexpr uint8_t Statistics_Captured = 3;

class TVehicle_Statistics {
public:
    // The design these statistics belong to; may be none.
    const TStatistics_Vehicle* Vehicle = nullptr;
    int32_t Destroyed = 0;
    int32_t Captured = 0;
    int32_t Damage = 0;

    // Each counter overflow raises the integer overflow.
    void Add_Destroyed(int32_t N);
    void Add_Captured(int32_t N);
    void Add_Damage(int32_t N);
    // Counts N units of kind Kind (built, destroyed, captured) in the design
    // statistics of the vehicle's empire; nothing without vehicle, empire
    // or design id, or for other kinds.
    void Update_Design_Statistics(uint8_t Kind, int32_t N) const;
};

#pragma once
// A list of vehicle designs, numbered 1..Count and kept in ascending id
// order where the game adds them in order: the game's global design list and
// each empire's own designs.

#include "rules/designs/VehicleDesigns.h"

#include <cstdint>
#include <memory>
#include <vector>

class TVehicle_Design_List {
public:
    int32_t Count() const { return static_cast<int32_t>(Designs.size()); }
    // Design K; nil outside 1..Count.
    TVehicle_Design* Get(int32_t K) const;
    // Appends Design; an empty one is not kept.
    void Add(std::unique_ptr<TVehicle_Design> Design) {
        if (Design) Designs.push_back(std::move(Design));
    }
    // The design of id ID (a binary search while the ids ascend); nil when none.
    TVehicle_Design* Find_By_ID(int32_t ID) const;

private:
    std::vector<std::unique_ptr<TVehicle_Design>> Designs;
};

// The game's list of vehicle designs; empty in the map compiler.
extern std::unique_ptr<TVehicle_Design_List> Vehicle_Design_List;

// The first design of List whose id is ID (ids of 16 bits, as an empire
// keeps them); nil when none.
TVehicle_Design* Find_Design_By_ID(const TVehicle_Design_List& List, uint16_t ID);

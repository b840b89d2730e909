#pragma once
// What the rules need to know of an empire of a running game: its number and
// race (for requirement and ability formulas, which see it in slot 21), its
// name (for ability descriptions), its treaties (for enemy scopes) and where
// its design statistics go. The galaxy model's empire records implement it;
// the rules find them through Rules_Galaxy (Rules_Galaxy.h).
//
// Formulas see an empire in slot 21 stored as a TRules_Empire: store it
// under this type, and read it back under this type.

#include <cstdint>
#include <string>

class TRace;

class TRules_Empire {
public:
    virtual ~TRules_Empire() = default;
    virtual uint16_t Get_Empire_Number() const = 0;
    // First and second name with a blank between, outer blanks removed.
    virtual std::string Get_Full_Name() const = 0;
    // The empire's race; nullptr without one.
    virtual TRace* Get_Race() const = 0;
    // The empire holds a treaty with Empire or shares an alliance with it.
    virtual bool Has_Treaty_Or_Same_Alliance_With(uint16_t Empire) = 0;
    // Counts N units of Design in the empire's design statistics as built,
    // destroyed or captured (Statistics_Built.. in Vehicle_Statistics.h).
    virtual void Count_Design_Statistics(uint16_t Design, uint8_t Kind, int32_t N) = 0;

protected:
    TRules_Empire() = default;
    TRules_Empire(const TRules_Empire&) = default;
    TRules_Empire& operator=(const TRules_Empire&) = default;
};

#pragma once
// THE SEAM through which the rules find the running game's empires and
// systems: ability descriptions name them, enemy scopes ask an empire's
// treaties, ability and requirement formulas see the empire in slot 21, and
// a design's statistics go to its empire. The rules know no galaxy class.
//
// The galaxy model installs its own answers (Galaxy_Rules_View.h) whenever it
// is part of a program, from the empire list and the system list of the
// moment. Without it (the rules alone, or their tests until they install a
// stand-in with Set_Rules_Galaxy) no empire and no system is found, as in the
// map compiler, which never creates empires.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class TRules_Empire;

class TRules_Galaxy {
public:
    virtual ~TRules_Galaxy() = default;
    // The empire of Number; nullptr where none has that number.
    virtual TRules_Empire* Find_Empire(int32_t) const { return nullptr; }
    // The name of system Number; nullopt where no system has that number.
    virtual std::optional<std::string> System_Name(int32_t) const { return std::nullopt; }
};

// The installed galaxy, or one that finds nothing.
const TRules_Galaxy& Rules_Galaxy();
// Installs Galaxy (nullptr: none) and hands back the one installed before.
std::unique_ptr<TRules_Galaxy> Set_Rules_Galaxy(std::unique_ptr<TRules_Galaxy> Galaxy);

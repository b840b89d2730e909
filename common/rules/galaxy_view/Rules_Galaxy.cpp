/*
 * Holds the installed galaxy and falls back to an empty one that finds nothing; installing swaps
 * the new galaxy in and returns the previous one.
 */
#include "rules/galaxy_view/Rules_Galaxy.h"

namespace {
const TRules_Galaxy Empty_Galaxy;
std::unique_ptr<TRules_Galaxy> Installed_Galaxy;
} // namespace

const TRules_Galaxy& Rules_Galaxy() { return Installed_Galaxy ? *Installed_Galaxy : Empty_Galaxy; }

std::unique_ptr<TRules_Galaxy> Set_Rules_Galaxy(std::unique_ptr<TRules_Galaxy> Galaxy) {
    std::swap(Galaxy, Installed_Galaxy);
    return Galaxy;
}

#pragma once
// The galaxy's answers to the rules (Rules_Galaxy.h): the empires of
// Main_Empire_List and the systems of System_List, whichever exist at the
// moment of the question.
//
// The two lists' own units install it while the program starts, so that any
// program holding either list has the rules find what it holds; nobody needs
// to remember a call. A test may still put a stand-in in its place.

#include "rules/galaxy_view/Rules_Galaxy.h"

class TGalaxy_Rules_View : public TRules_Galaxy {
public:
    TRules_Empire* Find_Empire(int32_t Number) const override;
    std::optional<std::string> System_Name(int32_t Number) const override;
};

// Installs a TGalaxy_Rules_View; answers True, to initialise a flag with.
bool Install_Galaxy_Rules_View();

/*
 * Answers the rules layer's lookups from whichever galaxy lists exist when asked: empires by
 * number and system names by 1-based number. Install_Galaxy_Rules_View sets an instance and
 * returns true.
 */
#include "galaxy/abilities/Galaxy_Rules_View.h"

#include "galaxy/empire/Empire_List.h"
#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"

TRules_Empire* TGalaxy_Rules_View::Find_Empire(int32_t Number) const {
    return Main_Empire_List ? Main_Empire_List->Get_Empire(Number) : nullptr;
}

std::optional<std::string> TGalaxy_Rules_View::System_Name(int32_t Number) const {
    // A missing list or an out-of-range number gives nullopt before Get_System is called.
    if (!System_List || Number < 1 || Number > System_List->Count()) return std::nullopt;
    const TSystem* system = System_List->Get_System(Number);
    if (!system) return std::nullopt;
    return system->Get_Name();
}

bool Install_Galaxy_Rules_View() {
    Set_Rules_Galaxy(std::make_unique<TGalaxy_Rules_View>());
    return true;
}

#include "Program_Startup.h"

#include "DSMixer.h"
#include "Error_Report.h"

bool Start_Program_Units(std::optional<TMedia_Startup>& Startup) {
    try {
        Startup.emplace();
        return true;
    } catch (const EDirectXError& e) {
        Show_Game_Message("Starhold - Map Compiler", e.what());
        return false;
    }
}

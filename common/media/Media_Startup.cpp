#include "Media_Startup.h"

#include "DSMixer.h"
#include "DX_Play.h"
#include "HighRes_Clock.h"
#include "Sound_Base.h"
#include "Sound_Main.h"

namespace {

void Shut_Down() {
    Sound_Main_Finalization();
    Sound_Base_Finalization();
    DSMixer_Finalization();
    DX_Play_Finalization();
    AudioFileRead_Finalization();
}

} // namespace

TMedia_Startup::TMedia_Startup() {
    try {
        AudioFileRead_Initialization();
        DX_Play_Initialization();
        Enumerate_Sound_Devices();
        HighRes_Clock_Initialization();
    } catch (...) {
        Shut_Down();
        throw;
    }
}

TMedia_Startup::~TMedia_Startup() { Shut_Down(); }

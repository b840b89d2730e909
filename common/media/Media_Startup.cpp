/*
 * Starts the audio-file reader, DirectX play, the sound-device list and the high-resolution clock,
 * in that order. If any step throws, every finalization runs and the exception is passed on. The
 * destructor runs the same finalizations.
 */
#include "media/Media_Startup.h"

#include "media/display/HighRes_Clock.h"
#include "media/sound/DSMixer.h"
#include "media/sound/DX_Play.h"
#include "media/sound/Sound_Base.h"
#include "media/sound/Sound_Main.h"

namespace {

// Every finalization runs here, including those of steps that never started when start-up fails
// partway. No finalization here is paired with the clock.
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

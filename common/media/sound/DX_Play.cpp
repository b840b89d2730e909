/*
 * Counts COM start-ups for the two audio units. Each unit's flag makes a repeated start-up or
 * shut-down do nothing, so the count stays between 0 and 2.
 */
#include "media/sound/DX_Play.h"

namespace {

int Com_Count = 0;
bool AudioFileRead_Started = false;
bool DX_Play_Started = false;

void Com_Initialize() { ++Com_Count; }
void Com_Uninitialize() {
    // The count never drops below zero.
    if (Com_Count > 0) --Com_Count;
}

void Start(bool& Started) {
    if (Started) return;
    Started = true;
    Com_Initialize();
}

void Finish(bool& Started) {
    if (!Started) return;
    Started = false;
    Com_Uninitialize();
}

} // namespace

void AudioFileRead_Initialization() { Start(AudioFileRead_Started); }
void AudioFileRead_Finalization() { Finish(AudioFileRead_Started); }
void DX_Play_Initialization() { Start(DX_Play_Started); }
void DX_Play_Finalization() { Finish(DX_Play_Started); }
int Com_Initialized_Count() { return Com_Count; }

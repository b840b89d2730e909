/*
 * Starts and stops sound-buffer components. The basic buffer loads one wave as a plain or 3-D
 * buffer. The set either drives its single owned basic buffer with SimpleWave or builds one basic
 * buffer per wave-list line. Start records the manager and returns early on an active component;
 * Stop releases what Start made and does nothing when inactive.
 */
#include "media/sound/XDirectSoundBuffer.h"

#include "media/sound/Sound_Base.h"


void TXDirectSoundBasicBuffer::Start(TXDirectX& Manager) {
    DX = &Manager;
    if (Is_Active) return;
    const bool loaded = Is_3D ? SoundBase_Load3DSound(Wave, Buffer, Buffer_3D) : SoundBase_LoadSound(Wave, Buffer);
    if (!loaded) Manager.Error(2, "TDirectSoundBasicBuffer.Start " + Wave, Device_Generic_Failure);
    Is_Active = true;
}

void TXDirectSoundBasicBuffer::Stop() {
    if (!Is_Active) return;
    Is_Active = false;
    Buffer_3D.reset();
    Buffer.reset();
}

TXDirectSoundBuffer::TXDirectSoundBuffer(TComponent_Owner* Owner)
    : TXDX_Component(Owner), Buffer(std::make_unique<TXDirectSoundBasicBuffer>(nullptr)) {}

TXDirectSoundBuffer::~TXDirectSoundBuffer() {
    // Stop runs only for an active set, so destroying a set that never started touches no buffers.
    if (Is_Active) Stop();
}

void TXDirectSoundBuffer::Start(TXDirectX& Manager) {
    DX = &Manager;
    if (Is_Active) return;
    // Active from here, so that a failure part-way (which stops everything)
    // releases the buffers already made.
    Is_Active = true;
    if (SimpleBuffer) {
        Buffer->Wave = SimpleWave;
        Buffer->Start(Manager);
        return;
    }
    // Buffers is rebuilt empty on each start, so a restart after Stop begins from no buffers.
    Buffers.emplace();
    for (const std::string& line : Wave_List) {
        Buffers->push_back(std::make_unique<TXDirectSoundBasicBuffer>(nullptr));
        Buffers->back()->Wave = line;
        Buffers->back()->Start(Manager);
    }
}

void TXDirectSoundBuffer::Stop() {
    if (!Is_Active) return;
    Is_Active = false;
    if (SimpleBuffer) {
        Buffer->Stop();
        return;
    }
    // The list may have changed since the start: only the buffers made go.
    if (Buffers)
        for (const auto& buffer : *Buffers) buffer->Stop();
    Buffers.reset();
}

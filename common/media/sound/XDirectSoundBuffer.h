#pragma once
// Sound-buffer components of the game's forms: one buffer holding a wave
// file's samples, and a set that holds one simple buffer or one buffer per
// line of its wave list. Buffers are made on the game's sound device
// (DXSound).

#include "core/text/Text_Helpers.h"
#include "media/manager/XDX.h"
#include "media/platform/Sound_Device.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TXDirectSoundBasicBuffer : public TXDX_Component {
public:
    explicit TXDirectSoundBasicBuffer(TComponent_Owner* Owner) : TXDX_Component(Owner) {}

    TXDX_Family Family() const override { return TXDX_Family::Direct_Sound; }
    // Loads Wave (a plain buffer, or a 3-D one with Is_3D) on the game's
    // sound device; a wave that cannot be loaded raises through Error.
    void Start(TXDirectX& Manager) override;
    // Releases the buffer; inactive.
    void Stop() override;

    // What Start loads: the wave file's path, and whether the buffer is
    // placed in space.
    std::string Wave;
    bool Is_3D = false;
    std::shared_ptr<TSound_Buffer> Buffer;
    std::shared_ptr<TSound_3D_Buffer> Buffer_3D;
};

class TXDirectSoundBuffer : public TXDX_Component {
public:
    explicit TXDirectSoundBuffer(TComponent_Owner* Owner);
    ~TXDirectSoundBuffer() override;

    TXDX_Family Family() const override { return TXDX_Family::Direct_Sound; }
    // SimpleBuffer: Buffer loads SimpleWave; otherwise one buffer per line
    // of Waves, in order. A wave that cannot be loaded raises through Error.
    void Start(TXDirectX& Manager) override;
    // Stops the simple buffer, or stops and frees the buffers of the lines;
    // a second Stop does nothing.
    void Stop() override;

    const TString_List& Waves() const { return Wave_List; }
    void SetWaves(const TString_List& Value) { Wave_List = Value; }

    bool SimpleBuffer = true;
    std::string SimpleWave;
    // One per line of Waves, between Start and Stop only.
    std::optional<std::vector<std::unique_ptr<TXDirectSoundBasicBuffer>>> Buffers;
    // Owned by the set, not by the form.
    std::unique_ptr<TXDirectSoundBasicBuffer> Buffer;

private:
    TString_List Wave_List;
};

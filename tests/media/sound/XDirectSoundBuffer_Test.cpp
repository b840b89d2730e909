/*
 * Checks that a TXDirectSoundBuffer makes one device buffer for each of its waves when started,
 * and drops them all when it or the sound manager stops it. It also checks that a wave that fails
 * to load raises an error and leaves no buffer alive. The fixture records every buffer the device
 * makes as a weak reference, so Live_Buffers counts only those not yet destroyed.
 */
#include "Started_Manager.h"
#include "Wave_Fixture.h"
#include "core/errors/Errors.h"
#include "media/platform/Recording_Sound_Output.h"
#include "media/sound/Sound_Base.h"
#include "media/sound/XDirectSoundBuffer.h"

#include <gtest/gtest.h>

namespace {
// A started manager, DXSound as the recording device, and three wave files.
struct TSound_Fixture : TStarted_Manager {
    // Recording is shared with the recording device, so the test can still read the buffers after
    // the device made them. All three waves hold the same samples; only their paths differ.
    TSound_Fixture() : Recording(std::make_shared<TSound_Recording>()) {
        DXSound = std::make_unique<TRecording_Sound_Device>(Recording);
        for (const char* name : {"a", "b", "c"}) Folder.Write(std::string(name) + ".wav", Pcm_Wave({1, 2, 3}));
    }
    // The device is released in the body, which runs before the base manager's destructor.
    ~TSound_Fixture() { DXSound.reset(); }
    std::string Wave(const char* Name) const { return Folder.Path() + Name + ".wav"; }
    size_t Live_Buffers() const {
        size_t n = 0;
        // An expired reference means its buffer was destroyed, so it does not count.
        for (const auto& b : Recording->Buffers) n += b.expired() ? 0 : 1;
        return n;
    }
    std::shared_ptr<TSound_Recording> Recording;
};
} // namespace

TEST(XDirectSoundBuffer, A_Set_Holds_One_Buffer_Per_Wave_Until_It_Stops) {
    TSound_Fixture f;
    TXDirectSoundBuffer set(&f.Form);
    EXPECT_TRUE(set.SimpleBuffer);
    // SimpleBuffer starts true; clearing it makes Start load the list of waves instead of
    // SimpleWave.
    set.SimpleBuffer = false;
    set.SetWaves({f.Wave("a"), f.Wave("b"), f.Wave("c")});
    // Giving the waves makes no buffers; only Start does.
    EXPECT_FALSE(set.Buffers);
    set.Start(f.DX);
    EXPECT_TRUE(set.Active());
    ASSERT_TRUE(set.Buffers);
    ASSERT_EQ(set.Buffers->size(), 3u);
    EXPECT_EQ(set.Buffers->at(2)->Wave, f.Wave("c"));
    EXPECT_EQ(f.Live_Buffers(), 3u);

    set.SetWaves({f.Wave("a")}); // a shorter list does not keep the others alive
    set.Stop();
    EXPECT_FALSE(set.Active());
    EXPECT_FALSE(set.Buffers);
    EXPECT_EQ(f.Live_Buffers(), 0u);
    set.Stop(); // twice: nothing the second time
    EXPECT_FALSE(set.Buffers);

    // The simple buffer, stopped by the manager with the other sound components.
    TXDirectSoundBuffer simple(&f.Form);
    simple.SimpleWave = f.Wave("b");
    simple.Start(f.DX);
    EXPECT_TRUE(simple.Buffer->Active());
    EXPECT_TRUE(simple.Buffer->Buffer);
    // StopAll on the manager also stops this buffer, with no call to its own Stop.
    f.DX.StopAll();
    EXPECT_FALSE(simple.Active());
    EXPECT_FALSE(simple.Buffer->Active());
    EXPECT_EQ(f.Live_Buffers(), 0u);
}

TEST(XDirectSoundBuffer, A_Wave_That_Cannot_Be_Loaded_Raises_And_Leaves_Nothing_Made) {
    TSound_Fixture f;
    TXDirectSoundBuffer set(&f.Form);
    set.SimpleBuffer = false;
    set.SetWaves({f.Wave("a"), f.Folder.Path() + "Missing.wav"});
    EXPECT_THROW(set.Start(f.DX), EStarhold_Error);
    // After the throw, the buffer for "a" is gone too.
    EXPECT_FALSE(set.Active()); // the manager stopped everything
    EXPECT_EQ(f.Live_Buffers(), 0u);

    TXDirectSoundBasicBuffer spatial(nullptr);
    // A 3D buffer gets a second interface, Buffer_3D, and Stop clears both.
    spatial.Is_3D = true;
    spatial.Wave = f.Wave("c");
    spatial.Start(f.DX);
    EXPECT_TRUE(spatial.Buffer_3D);
    spatial.Stop();
    EXPECT_FALSE(spatial.Buffer);
    EXPECT_FALSE(spatial.Buffer_3D);
}

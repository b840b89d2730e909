/*
 * Copies one channel of interleaved PCM into stereo frames. Each input frame's sample for Side, or
 * its only sample when the input is mono, goes into that side's slot of an output frame. The other
 * slot keeps the silence value the output was filled with.
 */
#include "media/platform/openal/OpenAL_Side_Samples.h"

#include "core/errors/Checked_Math.h"

#include <algorithm>

std::vector<uint8_t> OpenAL_Side_Samples(const std::vector<uint8_t>& Samples,
                                         const TWave_Format& Format, size_t Side) {
    const size_t sample_bytes = Format.Bits_Per_Sample / 8u;
    const size_t frame_bytes = sample_bytes * Format.Channels;
    // Trailing bytes short of a whole frame are dropped. For example, 10 bytes of 16-bit stereo,
    // with 4-byte frames, give 2 frames.
    const size_t frames = Samples.size() / frame_bytes;
    // 8-bit samples are unsigned: their silence is the middle value.
    const uint8_t silence = Format.Format_Tag == Wave_Format_PCM && sample_bytes == 1 ? 0x80 : 0x00;
    std::vector<uint8_t> out(Checked_Mul(frames, 2 * sample_bytes), silence);
    // A mono frame's one sample serves either side.
    const size_t from_channel = Format.Channels == 1 ? 0 : Side;
    for (size_t frame = 0; frame < frames; ++frame) {
        const auto from = Samples.begin() + static_cast<std::ptrdiff_t>(
                                                frame * frame_bytes + from_channel * sample_bytes);
        // Output frame f starts at byte 2*f*sample_bytes. With 16-bit samples, Side 1 of frame 3
        // is written at byte (2*3+1)*2 = 14.
        std::copy_n(from, sample_bytes,
                    out.begin() + static_cast<std::ptrdiff_t>((2 * frame + Side) * sample_bytes));
    }
    return out;
}

/*
 * Reads a wave file through the game's wave reader and splits its data chunk into one float list
 * per channel, frame by frame: 16-bit samples are divided by 32768, and any other width is read as
 * a 32-bit float. When the file cannot be opened or its data chunk cannot be started, the result
 * is empty and Format is left as the caller passed it.
 */
#include "Wave_Output.h"

#include "media/sound/Sound_DSWaveFiles.h"

#include <cstring>
#include <memory>

std::vector<std::vector<float>> Wave_Channels(const std::string& File_Name, TWave_Format& Format) {
    TWave_Handle handle;
    std::unique_ptr<TWave_Format> format;
    TMM_Chunk_Info riff;
    TMM_Chunk_Info data;
    if (WaveOpenFile(File_Name, handle, format, riff) != Wave_OK ||
        WaveStartDataRead(handle, data, riff) != Wave_OK)
        return {};
    Format = *format;
    std::vector<uint8_t> bytes(data.Size);
    uint32_t read = 0;
    WaveReadFile(handle, data.Size, bytes.data(), data, read);
    WaveCloseReadFile(handle, format);
    std::vector<std::vector<float>> out(Format.Channels);
    // This is the sample width in bytes. Channel c of the frame starting at byte at is read from
    // at + c * sample.
    const size_t sample = Format.Bits_Per_Sample / 8u;
    // The loop is bounded by the bytes actually read, not by data.Size, and takes whole frames
    // only. A trailing partial block is dropped, and a short read yields fewer frames.
    for (size_t at = 0; at + Format.Block_Align <= read; at += Format.Block_Align) {
        for (size_t channel = 0; channel < Format.Channels; ++channel) {
            const uint8_t* from = &bytes[at + channel * sample];
            if (Format.Bits_Per_Sample == 16) {
                int16_t s;
                std::memcpy(&s, from, 2);
                out[channel].push_back(static_cast<float>(s) / 32768.0f);
            } else {
                float f;
                std::memcpy(&f, from, 4);
                out[channel].push_back(f);
            }
        }
    }
    return out;
}

// Writes the sample game's sound effects: short 16-bit mono wave files, one
// per effect that the game's display controls and combat objects play, named
// after the effect's name in the text table.
//
//   make_sounds FOLDER

#include "media/platform/Wave_Format.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr uint32_t Rate = 22050;

struct TEffect {
    const char* File_Name;
    double Seconds;
    double Start_Hz; // the tone glides from Start_Hz to End_Hz
    double End_Hz;
    double Noise;    // share of noise in the mix, 0..1
};

// One deterministic noise source, so that every build writes the same bytes.
class TNoise {
public:
    double Next() {
        Seed = Seed * 1664525u + 1013904223u;
        return static_cast<double>(Seed >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    }

private:
    uint32_t Seed = 20201u;
};

std::vector<int16_t> Render(const TEffect& Effect) {
    const auto count = static_cast<size_t>(Effect.Seconds * Rate);
    std::vector<int16_t> samples(count);
    TNoise noise;
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(count);
        const double hz = Effect.Start_Hz + (Effect.End_Hz - Effect.Start_Hz) * t;
        phase += 2.0 * std::numbers::pi * hz / Rate;
        // A quick attack and an exponential decay keep the ends free of clicks.
        const double envelope = std::min(1.0, t * 40.0) * std::exp(-4.0 * t) * (1.0 - t);
        const double mix = (1.0 - Effect.Noise) * std::sin(phase) + Effect.Noise * noise.Next();
        samples[i] = static_cast<int16_t>(std::lround(mix * envelope * 12000.0));
    }
    return samples;
}

void Put(std::string& Out, uint32_t Value, int Bytes) {
    for (int i = 0; i < Bytes; ++i) Out.push_back(static_cast<char>(Value >> (8 * i)));
}

std::string Wave_File(const std::vector<int16_t>& Samples) {
    TWave_Format format;
    format.Format_Tag = Wave_Format_PCM;
    format.Channels = 1;
    format.Samples_Per_Sec = Rate;
    format.Block_Align = 2;
    format.Avg_Bytes_Per_Sec = Rate * 2;
    format.Bits_Per_Sample = 16;
    // A PCM "fmt " chunk holds the 16 bytes before the extra-byte count.
    const std::vector<uint8_t> block = format.Block();
    const auto data_bytes = static_cast<uint32_t>(Samples.size() * 2);
    std::string out = "RIFF";
    Put(out, 4 + (8 + 16) + (8 + data_bytes), 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    out.append(block.begin(), block.begin() + 16);
    out += "data";
    Put(out, data_bytes, 4);
    for (const int16_t s : Samples) Put(out, static_cast<uint16_t>(s), 2);
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds FOLDER\n");
        return 2;
    }
    const TEffect effects[] = {
        {"Button_Click.wav", 0.05, 1800, 1200, 0.2},
        {"List_Select.wav", 0.06, 900, 1400, 0.0},
        {"Dialog_Open.wav", 0.18, 400, 800, 0.0},
        {"Dialog_Close.wav", 0.18, 800, 400, 0.0},
        {"Combat_Effect_Start.wav", 0.35, 220, 90, 0.6},
        {"Combat_Effect_Burst.wav", 0.6, 120, 40, 0.9},
    };
    for (const TEffect& effect : effects) {
        const std::string path = std::string(argv[1]) + "/" + effect.File_Name;
        std::ofstream file(path, std::ios::binary);
        const std::string bytes = Wave_File(Render(effect));
        if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

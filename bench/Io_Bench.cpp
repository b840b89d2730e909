// Writing a compiled-map-sized stream of mixed values and saving it, against
// zlib's own deflate of the same bytes (the floor the save cannot beat).

#include "core/stream/Encrypt.h"
#include "core/stream/Io.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Mixed values in the proportions a map's records have: mostly small
// integers and words, some Booleans, names and floats.
void Write_Mixed_Values(TValue_Writer& W, int64_t Count) {
    const std::string names[] = {"Alpha", "Second planet of the far system", "", "X"};
    for (int64_t i = 0; i < Count; ++i) {
        // The writers take turns by i % 8. For example, i = 12 gives case 4, which writes
        // names[(12 / 8) % 4], the long name.
        switch (i % 8) {
        case 0:
            Write_Integer(W, static_cast<int32_t>(i));
            break;
        case 1:
            Write_Byte(W, static_cast<uint8_t>(i));
            break;
        case 2:
            Write_Word(W, static_cast<uint16_t>(i * 3));
            break;
        case 3:
            // Bit 16 flips every 16 values of i, so the Booleans come in runs, as case 3 sees i =
            // 3 and 11 (false) and then 19 and 27 (true).
            Write_Boolean(W, (i & 16) != 0);
            break;
        case 4:
            Write_String(W, names[(i / 8) % 4]);
            break;
        case 5:
            Write_Single(W, static_cast<float>(i) * 0.25f);
            break;
        case 6:
            Write_Double(W, static_cast<double>(i) / 7.0);
            break;
        default:
            Write_LongInt(W, static_cast<int32_t>(i * 100003));
            break;
        }
    }
}

// Three million values make 375,000 of each of the eight kinds.
constexpr int64_t Value_Count = 3'000'000;

// The function-local static builds the stream once, on the first call. The save and zlib
// benchmarks then share the same bytes, and building them is never timed.
const TValue_Writer& Sample_Stream() {
    static const TValue_Writer stream = [] {
        TEncrypt_State_Guard guard;
        TValue_Writer w;
        Encrypt_Start_Write(w, true);
        Write_Mixed_Values(w, Value_Count);
        return w;
    }();
    return stream;
}

// The process id in the name keeps benchmark runs going at the same time from writing to the same
// file.
std::string Temporary_File() {
    return (std::filesystem::temp_directory_path() /
            ("starhold_io_bench_" + std::to_string(::getpid()) + ".dat"))
        .string();
}

// Each pass starts a new writer, so the timing covers starting the stream as well as writing three
// million values.
void BM_Write_Values(benchmark::State& State) {
    TEncrypt_State_Guard guard;
    for (auto _ : State) {
        TValue_Writer w;
        Encrypt_Start_Write(w, true);
        Write_Mixed_Values(w, Value_Count);
        benchmark::DoNotOptimize(w.Bytes().data());
    }
    State.SetItemsProcessed(State.iterations() * Value_Count);
}
BENCHMARK(BM_Write_Values)->Unit(benchmark::kMillisecond);

void BM_Save_Stream_To_File(benchmark::State& State) {
    const TValue_Writer& w = Sample_Stream();
    const std::string file = Temporary_File();
    // Each pass overwrites the same file. It is removed only after the loop, so deleting it is not
    // timed.
    for (auto _ : State)
        benchmark::DoNotOptimize(Save_Stream_To_File(file, w));
    std::filesystem::remove(file);
    State.SetBytesProcessed(State.iterations() * static_cast<int64_t>(w.Bytes().size()));
}
BENCHMARK(BM_Save_Stream_To_File)->Unit(benchmark::kMillisecond);

// The floor: zlib's one-call deflate of the same bytes into memory.
void BM_Zlib_Compress_Floor(benchmark::State& State) {
    const TValue_Writer& w = Sample_Stream();
    // compressBound gives the worst-case output size, so compress2 always has room for its result.
    std::vector<Bytef> out(compressBound(static_cast<uLong>(w.Bytes().size())));
    for (auto _ : State) {
        // The size is reset on every pass because compress2 replaces it with the compressed
        // length.
        uLongf size = static_cast<uLongf>(out.size());
        compress2(out.data(), &size, w.Bytes().data(), static_cast<uLong>(w.Bytes().size()),
                  Z_DEFAULT_COMPRESSION);
        benchmark::DoNotOptimize(size);
    }
    State.SetBytesProcessed(State.iterations() * static_cast<int64_t>(w.Bytes().size()));
}
BENCHMARK(BM_Zlib_Compress_Floor)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

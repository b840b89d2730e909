// The floor of a compiled map's output stage: inflates a compiled map back
// to the value stream the compiler built, then deflates that stream again at
// zlib's default level, as the compiler does, and prints the median time.
//
//   map_deflate_floor COMPILED_MAP [REPETITIONS]
//
// Prints "<median seconds> <stream bytes> <compressed bytes>".

#include "core/stream/Inflate_Stream.h"

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <vector>

namespace {

// Deflates into a buffer of the bound's size in one call, the least work
// zlib can do for the stream.
size_t Deflate_Once(const std::vector<unsigned char>& In, std::vector<unsigned char>& Out) {
    uLongf size = compressBound(static_cast<uLong>(In.size()));
    Out.resize(size);
    if (compress2(Out.data(), &size, In.data(), static_cast<uLong>(In.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        return 0;
    return size;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: map_deflate_floor COMPILED_MAP [REPETITIONS]\n";
        return 2;
    }
    const int repetitions = argc == 3 ? std::max(1, std::atoi(argv[2])) : 5;
    std::ifstream file(argv[1], std::ios::binary);
    const std::vector<unsigned char> compiled{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!file.good() && !file.eof()) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 1;
    }
    const std::optional<std::vector<unsigned char>> stream = Inflate_Stream(compiled.data(), compiled.size());
    if (!stream) {
        std::cerr << argv[1] << " is no complete zlib stream\n";
        return 1;
    }
    std::vector<double> seconds;
    std::vector<unsigned char> out;
    size_t compressed = 0;
    for (int r = 0; r < repetitions; ++r) {
        const auto start = std::chrono::steady_clock::now();
        compressed = Deflate_Once(*stream, out);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (compressed == 0) {
            std::cerr << "deflate failed\n";
            return 1;
        }
    }
    std::sort(seconds.begin(), seconds.end());
    std::cout << seconds[seconds.size() / 2] << ' ' << stream->size() << ' ' << compressed << '\n';
    return 0;
}

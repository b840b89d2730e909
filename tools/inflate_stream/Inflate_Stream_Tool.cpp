// Inflates a compressed stream file (a compiled map) to standard output with
// the reader the game uses, for scripts that want the value stream itself.
//
//   inflate_stream FILE

#include "core/stream/Inflate_Stream.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: inflate_stream FILE\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const std::vector<unsigned char> packed{std::istreambuf_iterator<char>(file),
                                            std::istreambuf_iterator<char>()};
    if (!file.good() && !file.eof()) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 1;
    }
    const std::optional<std::vector<unsigned char>> stream =
        Inflate_Stream(packed.data(), packed.size());
    if (!stream) {
        std::cerr << argv[1] << " is no complete zlib stream\n";
        return 1;
    }
    if (!stream->empty() &&
        std::fwrite(stream->data(), 1, stream->size(), stdout) != stream->size()) {
        std::cerr << "cannot write the stream\n";
        return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

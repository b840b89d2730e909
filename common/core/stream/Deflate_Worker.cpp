#include "core/stream/Deflate_Worker.h"

#include "core/files/File_System.h"

#include <zlib.h>

namespace {
// Room for the compressed output at a time.
constexpr size_t Compress_Chunk = 1 << 16;
} // namespace

// One zlib stream (default level) fed piece by piece into a descriptor.
class TDeflate_Stream {
public:
    TDeflate_Stream() { Ready = deflateInit(&Z, Z_DEFAULT_COMPRESSION) == Z_OK; }
    ~TDeflate_Stream() {
        if (Ready) deflateEnd(&Z);
    }
    TDeflate_Stream(const TDeflate_Stream&) = delete;
    TDeflate_Stream& operator=(const TDeflate_Stream&) = delete;

    // Compresses Count bytes into Fd; Finish set ends the stream after them.
    bool Put(int Fd, const uint8_t* Bytes, size_t Count, bool Finish) {
        if (!Ready) return false;
        // zlib takes at most 4 GB at a time.
        while (Count > size_t{1} << 30) {
            if (!Put(Fd, Bytes, size_t{1} << 30, false)) return false;
            Bytes += size_t{1} << 30;
            Count -= size_t{1} << 30;
        }
        // zlib never writes through next_in; its type is not const only
        // where the library was built without const support.
        Z.next_in = const_cast<Bytef*>(Bytes);
        Z.avail_in = static_cast<uInt>(Count);
        const int flush = Finish ? Z_FINISH : Z_NO_FLUSH;
        do {
            Z.next_out = Out.data();
            Z.avail_out = static_cast<uInt>(Out.size());
            if (deflate(&Z, flush) == Z_STREAM_ERROR) return false;
            if (!Write_All_Bytes(Fd, Out.data(), Out.size() - Z.avail_out)) return false;
        } while (Z.avail_out == 0);
        return true;
    }

private:
    z_stream Z{};
    bool Ready = false;
    std::vector<uint8_t> Out = std::vector<uint8_t>(Compress_Chunk);
};

TDeflate_Worker::TDeflate_Worker(int Fd)
    : Fd(Fd), Deflate(std::make_unique<TDeflate_Stream>()) {}

TDeflate_Worker::~TDeflate_Worker() { Close(true); }

bool TDeflate_Worker::Put(const uint8_t* Bytes, size_t Count) {
    if (!Started) {
        if (!Held) {
            First.assign(Bytes, Bytes + Count);
            Held = true;
            return true;
        }
        // No thread runs yet: the queue is this thread's alone.
        Queue.push_back(std::move(First));
        Started = true;
        Thread = std::thread([this] { Run(); });
    }
    std::unique_lock lock(Mutex);
    Changed.wait(lock, [&] { return Queue.size() < Most_Queued || Failed; });
    if (Failed || Closing) return false;
    std::vector<uint8_t> piece;
    if (!Spare.empty()) {
        piece = std::move(Spare.back());
        Spare.pop_back();
    }
    lock.unlock();
    piece.assign(Bytes, Bytes + Count);
    lock.lock();
    Queue.push_back(std::move(piece));
    Changed.notify_all();
    return true;
}

bool TDeflate_Worker::Finish() {
    if (!Started) return Finish_Here();
    Close(false);
    const std::lock_guard lock(Mutex);
    return !Failed;
}

void TDeflate_Worker::Close(bool Abandon) {
    {
        const std::lock_guard lock(Mutex);
        if (!Thread.joinable()) return;
        Closing = true;
        Abandoned = Abandon;
    }
    Changed.notify_all();
    Thread.join();
}

bool TDeflate_Worker::Finish_Here() {
    // As Run would: the piece, then the stream's end; the stream is closed
    // to later pieces as Close closes it.
    Started = true;
    Closing = true;
    const bool ok = (!Held || Deflate->Put(Fd, First.data(), First.size(), false)) &&
                    Deflate->Put(Fd, nullptr, 0, true);
    First.clear();
    Failed = !ok;
    return ok;
}

void TDeflate_Worker::Run() {
    std::unique_lock lock(Mutex);
    for (;;) {
        Changed.wait(lock, [&] { return !Queue.empty() || Closing; });
        if (Queue.empty()) break;
        std::vector<uint8_t> piece = std::move(Queue.front());
        Queue.pop_front();
        const bool skip = Failed || Abandoned;
        lock.unlock();
        Changed.notify_all();
        const bool ok = skip || Deflate->Put(Fd, piece.data(), piece.size(), false);
        piece.clear();
        lock.lock();
        Failed = Failed || !ok;
        Spare.push_back(std::move(piece));
    }
    if (Failed || Abandoned) return;
    lock.unlock();
    const bool ok = Deflate->Put(Fd, nullptr, 0, true);
    lock.lock();
    Failed = !ok;
}

#pragma once
// One zlib stream (default level) made on a thread of its own from pieces
// handed over in order and written into a file descriptor as it comes, so
// the caller makes the next pieces meanwhile. The bytes are exactly those of
// the same pieces deflated in the caller's thread: the stream sees the same
// input in the same order, only elsewhere. The thread starts with the second
// piece: a stream of one piece (a small map, a whole saved stream) leaves the
// caller nothing to do meanwhile, and Finish compresses it in the caller's
// thread without the cost of starting and joining one.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class TDeflate_Stream;

class TDeflate_Worker {
public:
    // Fd must stay open until Finish has returned or the worker is gone.
    explicit TDeflate_Worker(int Fd);
    // An unfinished stream is abandoned: the thread stops without ending it.
    ~TDeflate_Worker();
    TDeflate_Worker(const TDeflate_Worker&) = delete;
    TDeflate_Worker& operator=(const TDeflate_Worker&) = delete;

    // Hands a copy of the bytes to the thread (the first piece is kept until
    // a second comes), waiting while it is several pieces behind (so memory
    // stays bounded). False once compressing or writing has failed; the
    // bytes are then dropped.
    bool Put(const uint8_t* Bytes, size_t Count);
    // Ends the stream after every piece handed over and waits for the thread;
    // True when all of it was compressed and written.
    bool Finish();

private:
    void Run();
    void Close(bool Abandon);
    // Finish of a stream of one piece or none, in the caller's thread.
    bool Finish_Here();

    // Pieces queued at most: enough to keep both sides busy.
    static constexpr size_t Most_Queued = 8;

    int Fd;
    std::unique_ptr<TDeflate_Stream> Deflate;
    std::mutex Mutex;
    std::condition_variable Changed;
    std::deque<std::vector<uint8_t>> Queue;
    // Emptied pieces kept for reuse instead of allocating one per piece.
    std::vector<std::vector<uint8_t>> Spare;
    bool Closing = false;
    bool Abandoned = false;
    bool Failed = false;
    // The first piece until a second starts the thread (Held once put).
    std::vector<uint8_t> First;
    bool Held = false;
    // Once the thread started, or the stream was finished without one.
    bool Started = false;
    // Last: the thread starts once everything above exists.
    std::thread Thread;
};

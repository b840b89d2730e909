#pragma once
// TStream_File: a saved-value stream written into its file as it is made,
// so that a long stream is never held whole. The earlier file is replaced
// only by a complete new one.

#include "core/stream/Io.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

class TDeflate_Worker;
class TFile_Descriptor;
class TTemporary_File;

class TStream_File : public TValue_Sink {
public:
    // Opens a temporary file beside File_Name (a target that exists but is
    // no regular file, a device, is opened in place); a file that cannot be
    // created raises EFile_Error. With Compress the bytes become one zlib
    // stream (default level), compressed and written on a thread of its own.
    TStream_File(const std::string& File_Name, bool Compress);
    // A file never finished is removed; the target stays as it was.
    ~TStream_File() override;
    TStream_File(const TStream_File&) = delete;
    TStream_File& operator=(const TStream_File&) = delete;

    // A failed write is kept for Finish to answer; later bytes are dropped.
    void Put(const uint8_t* Bytes, size_t Count) override;
    // Ends the stream, flushes and closes the file and renames it over the
    // target; False when any step, or any earlier write, failed.
    bool Finish();

private:
    std::filesystem::path Target;
    std::unique_ptr<TFile_Descriptor> File;
    std::unique_ptr<TTemporary_File> Temporary;
    // Declared after File: it stops using the descriptor before it closes.
    std::unique_ptr<TDeflate_Worker> Deflate;
    bool Ok = true;
};

// Writing a finished stream into its file. The earlier file is replaced only
// by a complete new one: the bytes go to a temporary file in the same folder
// (so the rename stays within one file system), which is flushed, closed and
// renamed over the target with every step checked.

#include "Errors.h"
#include "Io.h"

#include <zlib.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Input handed to zlib at a time.
constexpr size_t Compress_Chunk = 500000;

[[noreturn]] void Raise_Cannot_Create(const std::string& File_Name, int Error) {
    throw EFile_Error("Cannot create file \"" + File_Name + "\". " + std::strerror(Error));
}

bool Write_All(int Fd, const uint8_t* Bytes, size_t Count) {
    while (Count > 0) {
        const ssize_t written = ::write(Fd, Bytes, Count);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        Bytes += written;
        Count -= static_cast<size_t>(written);
    }
    return true;
}

class TDeflate_Stream {
public:
    TDeflate_Stream() { Ready = deflateInit(&Z, Z_DEFAULT_COMPRESSION) == Z_OK; }
    ~TDeflate_Stream() {
        if (Ready) deflateEnd(&Z);
    }
    TDeflate_Stream(const TDeflate_Stream&) = delete;
    TDeflate_Stream& operator=(const TDeflate_Stream&) = delete;

    // The whole of Bytes as one zlib stream into Fd.
    bool Compress_To(int Fd, const std::vector<uint8_t>& Bytes) {
        if (!Ready) return false;
        std::vector<uint8_t> out(Compress_Chunk);
        size_t offset = 0;
        int flush = Z_NO_FLUSH;
        while (flush != Z_FINISH) {
            const size_t n = std::min(Compress_Chunk, Bytes.size() - offset);
            // zlib never writes through next_in; its type is not const only
            // where the library was built without const support.
            Z.next_in = const_cast<Bytef*>(Bytes.data() + offset);
            Z.avail_in = static_cast<uInt>(n);
            offset += n;
            flush = offset == Bytes.size() ? Z_FINISH : Z_NO_FLUSH;
            do {
                Z.next_out = out.data();
                Z.avail_out = static_cast<uInt>(out.size());
                if (deflate(&Z, flush) == Z_STREAM_ERROR) return false;
                if (!Write_All(Fd, out.data(), out.size() - Z.avail_out)) return false;
            } while (Z.avail_out == 0);
        }
        return true;
    }

private:
    z_stream Z{};
    bool Ready = false;
};

bool Write_Contents(int Fd, const std::vector<uint8_t>& Bytes, bool Compress) {
    if (Compress) return TDeflate_Stream().Compress_To(Fd, Bytes);
    return Write_All(Fd, Bytes.data(), Bytes.size());
}

// Closes its descriptor once; Close answers whether closing succeeded.
class TFile_Descriptor {
public:
    explicit TFile_Descriptor(int Fd) : Fd(Fd) {}
    ~TFile_Descriptor() { Close(); }
    TFile_Descriptor(const TFile_Descriptor&) = delete;
    TFile_Descriptor& operator=(const TFile_Descriptor&) = delete;
    int Get() const { return Fd; }
    bool Close() {
        if (Fd < 0) return true;
        const int fd = Fd;
        Fd = -1;
        return ::close(fd) == 0;
    }

private:
    int Fd;
};

// Removes the temporary file unless it was renamed into place.
class TTemporary_File {
public:
    explicit TTemporary_File(std::string Path) : Path(std::move(Path)) {}
    ~TTemporary_File() {
        if (!Kept) ::unlink(Path.c_str());
    }
    TTemporary_File(const TTemporary_File&) = delete;
    TTemporary_File& operator=(const TTemporary_File&) = delete;
    bool Rename_To(const std::string& Target) {
        Kept = ::rename(Path.c_str(), Target.c_str()) == 0;
        return Kept;
    }

private:
    std::string Path;
    bool Kept = false;
};

std::string Temporary_Name(const std::filesystem::path& Target) {
    static std::atomic<unsigned> counter{0};
    return (Target.parent_path() / ("." + Target.filename().string() + ".tmp" +
                                    std::to_string(::getpid()) + "_" + std::to_string(counter++)))
        .string();
}

// A device or pipe cannot be replaced by a rename; it is written directly.
bool Save_In_Place(const std::string& File_Name, const TValue_Writer& Writer, bool Compress) {
    TFile_Descriptor file(::open(File_Name.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (file.Get() < 0) Raise_Cannot_Create(File_Name, errno);
    const bool written = Write_Contents(file.Get(), Writer.Bytes(), Compress);
    return file.Close() && written;
}

} // namespace

bool Save_Stream_To_File(const std::string& File_Name, const TValue_Writer& Writer, bool Compress) {
    std::filesystem::path target(File_Name);
    struct stat existing {};
    const bool exists = ::stat(File_Name.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) return Save_In_Place(File_Name, Writer, Compress);
    // Replacing a link's file, not the link.
    std::error_code ec;
    if (std::filesystem::is_symlink(target, ec)) {
        const std::filesystem::path resolved = std::filesystem::canonical(target, ec);
        if (!ec) target = resolved;
    }
    if (target.filename().empty()) Raise_Cannot_Create(File_Name, EISDIR);

    // An existing file keeps its permissions; a new one gets the usual ones.
    const mode_t mode = exists ? (existing.st_mode & 07777) : 0666;
    const std::string temporary_name = Temporary_Name(target);
    TFile_Descriptor file(
        ::open(temporary_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (file.Get() < 0) Raise_Cannot_Create(File_Name, errno);
    TTemporary_File temporary(temporary_name);
    // Best effort: a file that cannot take the old permissions still gets written.
    if (exists) (void)::fchmod(file.Get(), mode);

    bool ok = Write_Contents(file.Get(), Writer.Bytes(), Compress);
    // On disk before the rename, so a crash cannot leave an empty file in place.
    ok = ok && ::fsync(file.Get()) == 0;
    ok = file.Close() && ok;
    return ok && temporary.Rename_To(target.string());
}

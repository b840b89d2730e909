// The earlier file is replaced only by a complete new one: the bytes go to a
// temporary file in the same folder (so the rename stays within one file
// system), which is flushed, closed and renamed over the target with every
// step checked.

#include "core/stream/Stream_File.h"

#include "core/errors/Errors.h"
#include "core/files/File_System.h"
#include "core/stream/Deflate_Worker.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Raise_Cannot_Create(const std::string& File_Name, int Error) {
    throw EFile_Error("Cannot create file \"" + File_Name + "\". " + std::strerror(Error));
}

std::string Temporary_Name(const std::filesystem::path& Target) {
    static std::atomic<unsigned> counter{0};
    return (Target.parent_path() / ("." + Target.filename().string() + ".tmp" +
                                    std::to_string(::getpid()) + "_" + std::to_string(counter++)))
        .string();
}

} // namespace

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

TStream_File::TStream_File(const std::string& File_Name, bool Compress) : Target(File_Name) {
    struct stat existing {};
    const bool exists = ::stat(File_Name.c_str(), &existing) == 0;
    // A device or pipe cannot be replaced by a rename; it is written directly.
    if (exists && !S_ISREG(existing.st_mode)) {
        File = std::make_unique<TFile_Descriptor>(
            ::open(File_Name.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
        if (File->Get() < 0) Raise_Cannot_Create(File_Name, errno);
    } else {
        // Replacing a link's file, not the link.
        std::error_code ec;
        if (std::filesystem::is_symlink(Target, ec)) {
            const std::filesystem::path resolved = std::filesystem::canonical(Target, ec);
            if (!ec) Target = resolved;
        }
        if (Target.filename().empty()) Raise_Cannot_Create(File_Name, EISDIR);

        // An existing file keeps its permissions; a new one gets the usual ones.
        const mode_t mode = exists ? (existing.st_mode & 07777) : 0666;
        const std::string temporary_name = Temporary_Name(Target);
        File = std::make_unique<TFile_Descriptor>(
            ::open(temporary_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (File->Get() < 0) Raise_Cannot_Create(File_Name, errno);
        Temporary = std::make_unique<TTemporary_File>(temporary_name);
        // Best effort: a file that cannot take the old permissions still gets written.
        if (exists) (void)::fchmod(File->Get(), mode);
    }
    // Compressing is most of the time of writing a large stream: it runs
    // beside the making of the values.
    if (Compress) Deflate = std::make_unique<TDeflate_Worker>(File->Get());
}

TStream_File::~TStream_File() = default;

void TStream_File::Put(const uint8_t* Bytes, size_t Count) {
    if (!Ok) return;
    Ok = Deflate ? Deflate->Put(Bytes, Count) : Write_All_Bytes(File->Get(), Bytes, Count);
}

bool TStream_File::Finish() {
    // The thread has compressed and written every piece once this returns.
    if (Deflate) Ok = Deflate->Finish() && Ok;
    if (!Temporary) return File->Close() && Ok;
    // On disk before the rename, so a crash cannot leave an empty file in place.
    Ok = Ok && ::fsync(File->Get()) == 0;
    Ok = File->Close() && Ok;
    return Ok && Temporary->Rename_To(Target.string());
}

bool Save_Stream_To_File(const std::string& File_Name, const TValue_Writer& Writer, bool Compress) {
    TStream_File file(File_Name, Compress);
    file.Put(Writer.Bytes().data(), Writer.Bytes().size());
    return file.Finish();
}

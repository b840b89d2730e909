/*
 * Maps game paths written with either separator and in any letter case onto this file system, and
 * reads, locates and writes files. Resolve_Path does the case-blind lookup: File_Exists and
 * Read_Text_Lines go through it, while the folder and name splitters and Same_Existing_File only
 * swap separators with Native_Path. The program folder comes from the running executable's link
 * unless Set_Program_Folder stored an override.
 */
#include "core/files/File_System.h"

#include "core/errors/Errors.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
std::string Program_Folder_Override;
}

std::string Native_Path(std::string_view Path) {
    std::string r(Path);
    for (char& c : r)
        if (c == '\\') c = '/';
    return r;
}

// Components are matched one by one from the root: an existing exact name is kept, otherwise the
// first directory entry equal ignoring case is taken; a component with no match, or a folder that
// cannot be read, gives up and returns the native text. Example: Data\Settings.TXT with
// data/settings.txt on disk yields data/settings.txt.
std::string Resolve_Path(std::string_view Path) {
    const std::string native = Native_Path(Path);
    std::error_code ec;
    if (native.empty() || fs::exists(native, ec)) return native;

    const fs::path p(native);
    fs::path found = p.root_path();
    for (const fs::path& part : p.relative_path()) {
        const fs::path exact = found.empty() ? part : found / part;
        if (part == "." || part == ".." || fs::exists(exact, ec)) {
            found = exact;
            continue;
        }
        bool matched = false;
        const fs::path dir = found.empty() ? fs::path(".") : found;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            if (Same_Text(it->path().filename().string(), part.string())) {
                found = found.empty() ? it->path().filename() : found / it->path().filename();
                matched = true;
                break;
            }
        }
        if (!matched) return native;
    }
    std::string r = found.string();
    if (!native.empty() && native.back() == '/' && (r.empty() || r.back() != '/')) r += '/';
    return r;
}

bool File_Exists(std::string_view Name) {
    std::error_code ec;
    return fs::is_regular_file(Resolve_Path(Name), ec);
}

bool Same_Existing_File(const std::string& A, const std::string& B) {
    std::error_code error;
    const bool same = fs::equivalent(Native_Path(A), Native_Path(B), error);
    return !error && same;
}

TString_List Read_Text_Lines(std::string_view Path) {
    const std::string path = Resolve_Path(Path);
    std::error_code ec;
    // Opening a directory as a stream can succeed on this platform, so a folder is refused before
    // reading.
    if (fs::is_directory(path, ec)) throw EFile_Error("Cannot open file \"" + path + "\"");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw EFile_Error("Cannot open file \"" + path + "\"");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw EFile_Error("Cannot read file \"" + path + "\"");

    TString_List lines;
    size_t start = 0;
    // Each CR, LF or CR LF ends one line and a final unterminated piece is kept, so "a" CR LF "b"
    // gives two lines, "a" LF gives one, and an empty file gives none.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text, start, i - start);
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text, start, text.size() - start);
    return lines;
}

// x\y.txt gives x/ with the separator kept; a bare name gives empty text.
std::string Extract_File_Folder(std::string_view Path) {
    const std::string native = Native_Path(Path);
    const size_t p = native.rfind('/');
    return p == std::string::npos ? std::string() : native.substr(0, p + 1);
}

std::string Extract_File_Name(std::string_view Path) {
    const std::string native = Native_Path(Path);
    const size_t p = native.rfind('/');
    return p == std::string::npos ? native : native.substr(p + 1);
}

std::string Program_Folder() {
    if (!Program_Folder_Override.empty()) return Program_Folder_Override;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // When the executable's link cannot be read, the current folder is used.
    if (ec) return "./";
    return exe.parent_path().string() + "/";
}

void Set_Program_Folder(std::string_view Folder) {
    Program_Folder_Override = Native_Path(Folder);
    if (!Program_Folder_Override.empty() && Program_Folder_Override.back() != '/')
        Program_Folder_Override += '/';
}

bool Write_All_Bytes(int Fd, const uint8_t* Bytes, size_t Count) {
    // A Count of 0 returns true at once; a write cut short by a signal is retried.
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

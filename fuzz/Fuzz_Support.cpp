/*
 * Gives every fuzz target the same setup: a silent report presenter, global paths pointing at the
 * sample game, and one scratch file per process. The scratch folder is made on the first write and
 * removed at exit.
 */
#include "Fuzz_Support.h"

#include "core/errors/Error_Report.h"
#include "core/files/Path_Settings.h"
#include "core/text_table/Datafile_Main_Strings.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
class TQuiet_Report : public TUser_Report {
public:
    // Lists and messages are dropped, so an input's errors print nothing.
    void Show_List(const TString_List&, const std::string&) override {}
    void Show_Message(const std::string&, const std::string&) override {}
};

std::string Scratch_Path() {
    // Memory-backed when the system has it: every execution rewrites the file.
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    // The process id keeps parallel fuzz processes from sharing one file.
    const fs::path folder = base / ("starhold_fuzz_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return (folder / "input.txt").string();
}

void Remove_Scratch_Folder() {
    std::error_code ec;
    // The error_code form keeps a failed removal at exit from throwing; the folder is the same one
    // Scratch_Path made.
    fs::remove_all(fs::path(Scratch_Path()).parent_path(), ec);
}
} // namespace

void Fuzz_Setup_Game_Data(bool Load_Text_Table) {
    // Installed first, so errors while loading the text table are silent too.
    Set_User_Report(std::make_unique<TQuiet_Report>());
    Base_Folder = std::string(STARHOLD_GAME_DIR) + "/";
    Path_Settings = std::make_unique<TPath_Settings>();
    Main_Strings = std::make_unique<TDatafile_Main_Strings>();
    if (Load_Text_Table && !Load_Main_Strings()) {
        std::fprintf(stderr, "fuzz setup: the sample text table did not load from %s\n",
                     Base_Folder.c_str());
        std::abort();
    }
}

const std::string& Fuzz_Write_Input(const uint8_t* Data, size_t Size) {
    // Runs once: the path is made and its removal registered on the first call only.
    static const std::string path = [] {
        std::atexit(Remove_Scratch_Folder);
        return Scratch_Path();
    }();
    // "wb" truncates, so no bytes of a longer earlier input remain.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // Size 0 skips the write and leaves an empty file; any failure aborts, since the reader would
    // otherwise see the wrong bytes.
    if (!f || (Size > 0 && std::fwrite(Data, 1, Size, f) != Size) || std::fclose(f) != 0) {
        std::perror(path.c_str());
        std::abort();
    }
    return path;
}

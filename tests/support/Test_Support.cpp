/*
 * Gives tests throwaway folders, the sample game's text table and a way to capture user reports.
 * TSample_Game_Data loads the text table while a TReport_Capture is active, so a load failure
 * becomes a test failure that carries the last reported line. TReport_Capture installs a
 * TCapturing_Report that writes into its own Lists and Messages, and it puts the previous report
 * back when it goes out of scope.
 */
#include "Test_Support.h"

#include "core/files/Path_Settings.h"
#include "core/text_table/Datafile_Main_Strings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

std::string Sample_Game_Folder() { return std::string(STARHOLD_GAME_DIR) + "/"; }

TTemp_Folder::TTemp_Folder() {
    // The process id plus this per-process counter keep folders apart across concurrent test
    // processes and within one, as in starhold_test_4711_0, then starhold_test_4711_1.
    static std::atomic<int> counter{0};
    const fs::path p = fs::temp_directory_path() /
                       ("starhold_test_" + std::to_string(::getpid()) + "_" +
                        std::to_string(counter++));
    // Clears anything left by an earlier process that had the same id before the folder is created
    // again.
    fs::remove_all(p);
    fs::create_directories(p);
    Folder = p.string() + "/";
}

TTemp_Folder::~TTemp_Folder() {
    // The error_code overloads keep failures from throwing out of the destructor, and the
    // permission loop stops at the first iteration error.
    std::error_code ec;
    // Tests may leave read-only folders behind; make them removable first.
    for (auto it = fs::recursive_directory_iterator(Folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(Folder, ec);
}

std::string TTemp_Folder::Write(const std::string& Name, const std::string& Contents) const {
    const fs::path p = fs::path(Folder) / Name;
    // Creating the parent folder first lets Name contain subfolders, such as "data/a.txt".
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << Contents;
    return p.string();
}

std::string TTemp_Folder::Read(const std::string& Name) const {
    std::ifstream in(fs::path(Folder) / Name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TSample_Game_Data::TSample_Game_Data(bool Load_Text_Table) {
    Base_Folder = Sample_Game_Folder();
    Path_Settings = std::make_unique<TPath_Settings>();
    Main_Strings = std::make_unique<TDatafile_Main_Strings>();
    if (Load_Text_Table) {
        TReport_Capture capture;
        // The capture is active only while loading; on failure the message shows the last line of
        // the first captured list, or nothing if no list was shown.
        if (!Load_Main_Strings())
            ADD_FAILURE() << "the sample text table did not load: "
                          << (capture.Lists.empty() ? std::string() : capture.Lists[0].Lines.back());
    }
}

TSample_Game_Data::~TSample_Game_Data() {
    Main_Strings.reset();
    Path_Settings.reset();
    Base_Folder.clear();
}

namespace {
class TCapturing_Report : public TUser_Report {
public:
    explicit TCapturing_Report(TReport_Capture& Owner) : Owner(Owner) {}
    void Show_List(const TString_List& Lines, const std::string& Title) override {
        Owner.Lists.push_back({Title, Lines});
    }
    void Show_Message(const std::string& Title, const std::string& Text) override {
        Owner.Messages.emplace_back(Title, Text);
    }

private:
    TReport_Capture& Owner;
};
} // namespace

// Lists and Messages are declared before Previous, so they already exist when the capturing report
// is installed and can receive output.
TReport_Capture::TReport_Capture()
    : Previous(Set_User_Report(std::make_unique<TCapturing_Report>(*this))) {}

TReport_Capture::~TReport_Capture() { Set_User_Report(std::move(Previous)); }

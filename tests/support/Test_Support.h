#pragma once
// Fixtures shared by the tests of every subsystem.

#include "core/errors/Error_Report.h"
#include "core/text/Text_Helpers.h"

#include <string>
#include <utility>
#include <vector>

// The runnable game folder that the build lays out (ends in "/").
std::string Sample_Game_Folder();

// A fresh folder below the system's temporary folder, removed with the object.
class TTemp_Folder {
public:
    TTemp_Folder();
    ~TTemp_Folder();
    TTemp_Folder(const TTemp_Folder&) = delete;
    TTemp_Folder& operator=(const TTemp_Folder&) = delete;

    // Folder path, ending in "/".
    const std::string& Path() const { return Folder; }
    // Writes Contents (bytes as given) to Name below the folder; returns its path.
    std::string Write(const std::string& Name, const std::string& Contents) const;
    std::string Read(const std::string& Name) const;

private:
    std::string Folder;
};

// Sets Base_Folder, Path_Settings and Main_Strings to the sample game's for the
// fixture's lifetime, and restores them (empty) afterwards.
class TSample_Game_Data {
public:
    explicit TSample_Game_Data(bool Load_Text_Table = true);
    ~TSample_Game_Data();
    TSample_Game_Data(const TSample_Game_Data&) = delete;
    TSample_Game_Data& operator=(const TSample_Game_Data&) = delete;
};

// Records what would be shown to the user instead of showing it.
class TReport_Capture {
public:
    TReport_Capture();
    ~TReport_Capture();
    TReport_Capture(const TReport_Capture&) = delete;
    TReport_Capture& operator=(const TReport_Capture&) = delete;

    struct TList {
        std::string Title;
        TString_List Lines;
    };
    std::vector<TList> Lists;
    std::vector<std::pair<std::string, std::string>> Messages;

private:
    std::unique_ptr<TUser_Report> Previous;
};

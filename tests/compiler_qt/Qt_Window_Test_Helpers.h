#pragma once
// Driving modal windows in the tests of the compiler's windows.

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

// Runs Action on the first modal window of type T to come up, looking again
// while another one (one that is closing) is still the active modal window.
template <typename T> void When_Modal_Of(std::function<void(T&)> Action, int Tries = 500) {
    QTimer::singleShot(Tries == 500 ? 0 : 10, [Action, Tries] {
        if (auto* modal = dynamic_cast<T*>(QApplication::activeModalWidget())) {
            Action(*modal);
            return;
        }
        ASSERT_GT(Tries, 0) << "no such modal window came up";
        When_Modal_Of<T>(Action, Tries - 1);
    });
}

// Where the screenshots of the windows go: beside the game folder in the
// build tree, for a person to look at.
inline std::string Screenshot_File(const std::string& Name) {
    const std::filesystem::path folder = std::filesystem::path(STARHOLD_GAME_DIR).parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    return (folder / Name).string();
}

inline QRgb Rgb_Of(const QImage& Image, int X, int Y) { return Image.pixel(X, Y) & 0xFFFFFF; }

#include "Window_Program.h"

#include "core/files/File_System.h"

#include <cstdlib>
#include <unistd.h>

const char* const Window_Program_Name = "starhold-map-compiler-window";

namespace {
bool Set(const char* Name) {
    const char* value = std::getenv(Name);
    return value != nullptr && *value != '\0';
}
} // namespace

bool Display_Named() {
    return Set("QT_QPA_PLATFORM") || Set("DISPLAY") || Set("WAYLAND_DISPLAY");
}

void Hand_Over_To_Window_Program(char** Argv) {
    if (!Display_Named()) return;
    // Only the program's own folder, never a search of PATH, nor the working
    // folder when the program's own cannot be found.
    const std::string folder = Program_Folder();
    if (folder.empty() || folder.front() != '/') return;
    const std::string program = folder + Window_Program_Name;
    if (access(program.c_str(), X_OK) != 0) return;
    execv(program.c_str(), Argv);
}

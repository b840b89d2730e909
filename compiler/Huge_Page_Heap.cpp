#include "Huge_Page_Heap.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/auxv.h>
#include <unistd.h>

namespace {
constexpr std::string_view Tunables_Variable = "GLIBC_TUNABLES";
constexpr std::string_view Heap_Tunable = "glibc.malloc.hugetlb";
constexpr std::uintmax_t Huge_Page_Map_Size = 16u << 20;
} // namespace

THuge_Page_Mode Huge_Page_Mode_Of(std::string_view Setting) {
    // The kernel marks the mode in force with brackets: "always [madvise] never".
    if (Setting.find("[always]") != std::string_view::npos) return THuge_Page_Mode::Always;
    if (Setting.find("[madvise]") != std::string_view::npos) return THuge_Page_Mode::On_Request;
    if (Setting.find("[never]") != std::string_view::npos) return THuge_Page_Mode::Never;
    return THuge_Page_Mode::Unavailable;
}

std::string Huge_Page_Tunables(const char* Current) {
    const std::string current = Current ? Current : "";
    // Whoever set the heap's pages already (or turned them off) decides.
    if (current.find(Heap_Tunable) != std::string::npos) return {};
    std::string setting = std::string(Heap_Tunable) + "=1";
    return current.empty() ? setting : current + ":" + setting;
}

bool Run_Wants_Huge_Page_Heap(int Argc, char** Argv) {
    if (Argc < 2) return true;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(Argv[1], error);
    return !error && size >= Huge_Page_Map_Size;
}

void Restart_With_Huge_Page_Heap(char** Argv) {
    // A privileged start may have its tunables dropped, which would restart
    // it again and again.
    if (getauxval(AT_SECURE) != 0) return;
    std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string setting;
    if (!std::getline(file, setting) || Huge_Page_Mode_Of(setting) != THuge_Page_Mode::On_Request)
        return;
    const std::string variable(Tunables_Variable);
    const char* current = std::getenv(variable.c_str());
    const std::string tunables = Huge_Page_Tunables(current);
    if (tunables.empty()) return;
    const std::string previous = current ? current : "";
    const bool had_previous = current != nullptr;
    if (setenv(variable.c_str(), tunables.c_str(), 1) != 0) return;
    // The running executable itself, whatever name or path started it.
    execv("/proc/self/exe", Argv);
    // Still here: go on with the heap as it is and the environment as it was.
    if (had_previous)
        setenv(variable.c_str(), previous.c_str(), 1);
    else
        unsetenv(variable.c_str());
}

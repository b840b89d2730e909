/*
 * Chooses a Qt platform by trying a real display connection before Qt does. The X and Wayland
 * client libraries are loaded with dlopen and their functions looked up by name, so the program
 * does not link against them. A missing library or symbol counts as no display. Each probe
 * connects to the default server named by the environment and disconnects at once.
 */
#include "media/platform/qt/Display_Probe.h"

#include <QDir>
#include <QLibraryInfo>

#include <dlfcn.h>

#include <cstdlib>
#include <memory>

namespace {
struct TLibrary_Closer {
    void operator()(void* Handle) const { dlclose(Handle); }
};
using TLibrary = std::unique_ptr<void, TLibrary_Closer>;

// A failed dlopen gives an empty handle, whose deleter is never run.
TLibrary Open_Library(const char* Name) { return TLibrary(dlopen(Name, RTLD_LAZY | RTLD_LOCAL)); }

template <typename F> F Symbol(const TLibrary& Library, const char* Name) {
    return reinterpret_cast<F>(dlsym(Library.get(), Name));
}

bool Set(const char* Name) {
    const char* value = std::getenv(Name);
    // A variable set to an empty string counts as unset.
    return value != nullptr && *value != '\0';
}

bool X_Server_Accepts() {
    const TLibrary xcb = Open_Library("libxcb.so.1");
    if (!xcb) return false;
    using TConnect = void* (*)(const char*, int*);
    using THas_Error = int (*)(void*);
    using TDisconnect = void (*)(void*);
    const auto connect = Symbol<TConnect>(xcb, "xcb_connect");
    const auto has_error = Symbol<THas_Error>(xcb, "xcb_connection_has_error");
    const auto disconnect = Symbol<TDisconnect>(xcb, "xcb_disconnect");
    if (!connect || !has_error || !disconnect) return false;
    // A refused connection still comes back as an object that must be freed.
    void* connection = connect(nullptr, nullptr);
    if (connection == nullptr) return false;
    const bool ok = has_error(connection) == 0;
    disconnect(connection);
    return ok;
}

bool Wayland_Server_Accepts() {
    const TLibrary wayland = Open_Library("libwayland-client.so.0");
    if (!wayland) return false;
    using TConnect = void* (*)(const char*);
    using TDisconnect = void (*)(void*);
    const auto connect = Symbol<TConnect>(wayland, "wl_display_connect");
    const auto disconnect = Symbol<TDisconnect>(wayland, "wl_display_disconnect");
    if (!connect || !disconnect) return false;
    void* display = connect(nullptr);
    if (display == nullptr) return false;
    disconnect(display);
    return true;
}

bool Qt_Has_Wayland_Plugin() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("*wayland*")}, QDir::Files).isEmpty();
}
} // namespace

std::string Usable_Display_Platform() {
    // The user's choice is returned without any probing.
    if (Set("QT_QPA_PLATFORM")) return std::getenv("QT_QPA_PLATFORM");
    if (Set("DISPLAY") && X_Server_Accepts()) return "xcb";
    // X is tried first, so a session that offers both DISPLAY and WAYLAND_DISPLAY gets xcb. The
    // plugin check comes before connecting, so no connection is tried for a platform Qt cannot
    // use.
    if (Set("WAYLAND_DISPLAY") && Qt_Has_Wayland_Plugin() && Wayland_Server_Accepts()) return "wayland";
    return {};
}

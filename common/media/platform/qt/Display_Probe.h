#pragma once
// Whether windows can really be shown. DISPLAY or WAYLAND_DISPLAY being set
// is not enough: the server may be gone or refuse us, and Qt aborts the whole
// program when its platform plugin cannot connect. So the connection is tried
// first, through the client libraries loaded at run time (a machine without
// them has no display for us either).

#include <string>

// The Qt platform to start with, or empty when no display can be opened:
// QT_QPA_PLATFORM when the user set it; "xcb" when DISPLAY names an X server
// that accepts a connection; "wayland" when WAYLAND_DISPLAY names a server
// that accepts one and Qt has a Wayland plugin.
std::string Usable_Display_Platform();

#pragma once
// The start-up work of the display-and-media units, in the program's fixed
// order before any window exists: COM for the two audio units, the list of
// sound output devices, the high-resolution clock. The destructor runs the
// shut-down in reverse (which also releases a sound device left set up).

class TMedia_Startup {
public:
    // Raises EDirectXError when the sound devices cannot be listed; what had
    // started is shut down again first.
    TMedia_Startup();
    ~TMedia_Startup();
    TMedia_Startup(const TMedia_Startup&) = delete;
    TMedia_Startup& operator=(const TMedia_Startup&) = delete;
};

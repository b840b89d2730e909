#pragma once
// A record that an object of the game names as its snapshot record (units and
// ships); the movement log keeps only its id. No object kind of the galaxy map
// has one.

#include <cstdint>

class TObject_Snapshot {
public:
    uint16_t ID = 0;
};

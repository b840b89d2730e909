#pragma once
// The colony of a planet. Only what the planet needs to hold, copy, save and
// hand over a colony is here for now: its empire. The colony's queue, cargo,
// orders, moods and supplies come with the colony records; until then a
// colony answers like a colony without any of them.

#include <cstdint>

class TValue_Reader;
class TValue_Writer;

class TPlanet_Owner {
public:
    explicit TPlanet_Owner(uint16_t Empire = 0) : Empire(Empire) {}

    uint16_t Get_Empire() const { return Empire; }
    void Set_Empire(uint16_t New_Empire) { Empire = New_Empire; }
    void Assign(const TPlanet_Owner& Source) {
        Empire = Source.Empire;
        Status_Level = Source.Status_Level;
    }
    // 0 = none, 1..5 the status levels.
    uint8_t Get_Status_Level() const { return Status_Level; }
    // Stores Level only when above the current one; above 255 raises
    // ERange_Error.
    void Raise_Status_Level(int32_t Level);
    // Refreshes the colony's derived values; none are kept yet.
    void Update() {}
    bool Save(TValue_Writer& Writer, bool Player_Only) const;
    bool Load(TValue_Reader& Reader, bool Player_Only);

private:
    uint16_t Empire;
    uint8_t Status_Level = 0;
};

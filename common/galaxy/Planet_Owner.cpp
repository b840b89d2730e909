/*
 * Saves and loads a colony's empire as one word, leaving the status level out of the stream, and
 * lets the status level only rise.
 */
#include "Planet_Owner.h"

#include "Checked_Math.h"
#include "Io.h"

bool TPlanet_Owner::Save(TValue_Writer& Writer, bool /*Player_Only*/) const {
    Write_Word(Writer, Empire);
    return true;
}

bool TPlanet_Owner::Load(TValue_Reader& Reader, bool /*Player_Only*/) {
    Empire = Read_Word(Reader);
    return true;
}

void TPlanet_Owner::Raise_Status_Level(int32_t Level) {
    const auto level = Range_Cast<uint8_t>(Level);
    if (level > Status_Level) Status_Level = level;
}

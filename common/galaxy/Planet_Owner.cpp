#include "Planet_Owner.h"

#include "Io.h"

bool TPlanet_Owner::Save(TValue_Writer& Writer, bool /*Player_Only*/) const {
    Write_Word(Writer, Empire);
    return true;
}

bool TPlanet_Owner::Load(TValue_Reader& Reader, bool /*Player_Only*/) {
    Empire = Read_Word(Reader);
    return true;
}

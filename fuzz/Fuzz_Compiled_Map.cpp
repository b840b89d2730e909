#include "Fuzz_Compiled_Map.h"

#include "core/errors/Errors.h"
#include "core/game/Global.h"
#include "core/lists/Lists_LongIntList.h"
#include "core/stream/Encrypt.h"
#include "core/stream/Inflate_Stream.h"
#include "core/stream/Io.h"
#include "galaxy/objects/SpaceObject_Asteroids.h"
#include "galaxy/objects/SpaceObject_Planet.h"
#include "galaxy/objects/SpaceObject_Star.h"
#include "galaxy/objects/SpaceObject_Storm.h"
#include "galaxy/objects/SpaceObject_WarpPoint.h"
#include "rules/abilities/Abilities_Inherent.h"

#include <memory>
#include <optional>
#include <vector>

namespace {

// A system record of the map-only layout: the system list has no Load of
// its own, so its values are read here in the order the system writes them.
void Read_System(TValue_Reader& R) {
    Read_String(R); // name
    Read_LongInt(R); // number
    Read_LongInt(R); // grid x
    Read_LongInt(R); // grid y
    Read_String(R);
    Read_Byte(R);
    Read_Boolean(R);
    Read_String(R);
    Read_Word(R);
    Read_Double(R);
    Read_Double(R);
    Read_Boolean(R); // player flag
    TAbilities_Inherent abilities(nullptr, Owner_Kind_Star_System);
    abilities.Load(R);
    if (Read_Boolean(R)) {
        TString_List lines;
        Read_Strings(R, lines);
        Read_LongInt(R);
        Read_LongInt(R);
        for (int i = 0; i < 4; ++i) Read_Single(R);
        Read_String(R);
    }
    const uint16_t backgrounds = Read_Word(R);
    for (uint16_t b = 0; b < backgrounds; ++b) {
        Read_Byte(R);
        Read_Byte(R);
        Read_Byte(R);
        Read_String(R);
    }
}

std::unique_ptr<TSpace_Object> New_Object(uint8_t Type) {
    switch (Type) {
    case Object_Type_Star: return std::make_unique<TStar>();
    case Object_Type_Warp_Point: return std::make_unique<TWarp_Point>();
    case Object_Type_Storm: return std::make_unique<TStorm>();
    case Object_Type_Planet: return std::make_unique<TPlanet>();
    case Object_Type_Asteroids: return std::make_unique<TAsteroids>();
    default: return nullptr;
    }
}

bool Read_Map(TValue_Reader& R) {
    Decrypt_Start_Read(R, true);
    Load_Version = Read_String(R);
    // Counts come from the stream: each entry is read before the next, so
    // a huge count ends at the stream's end instead of allocating by it.
    const int32_t systems = Read_LongInt(R);
    if (systems < 0) return false;
    for (int32_t i = 0; i < systems; ++i) Read_System(R);
    TLongintList marked;
    Read_LongIntList(R, marked);
    Read_LongInt(R); // object count
    Read_LongInt(R); // last ID
    TLongintList ids;
    Read_LongIntList(R, ids);
    const int32_t stellar = Read_LongInt(R);
    if (stellar < 0) return false;
    for (int32_t i = 0; i < stellar; ++i) {
        const std::unique_ptr<TSpace_Object> object = New_Object(Read_Byte(R));
        if (!object || !object->Load(R, false)) return false;
        object->After_Load();
    }
    return R.At_End();
}

} // namespace

bool Fuzz_Read_Compiled_Map(const uint8_t* Data, size_t Size) {
    std::optional<std::vector<uint8_t>> stream = Inflate_Stream(Data, Size, Fuzz_Compiled_Map_Limit);
    return stream && Fuzz_Read_Compiled_Stream(std::move(*stream));
}

bool Fuzz_Read_Compiled_Stream(std::vector<uint8_t> Stream) {
    TEncrypt_State_Guard guard;
    const std::string saved_version = Load_Version;
    TValue_Reader reader(std::move(Stream));
    bool whole = false;
    try {
        whole = Read_Map(reader);
    } catch (const EStarhold_Error&) {
    }
    Load_Version = saved_version;
    return whole;
}

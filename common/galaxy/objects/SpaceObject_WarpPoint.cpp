/*
 * Implements the warp point kind. Besides its stellar type, a warp point keeps a destination
 * system and sector. These are set from the map or by Set_Destination, copied by Assign, and
 * streamed after the base fields. The destination's name shows only through Known_Destination,
 * which requires that the player's empire has explored that system, so the names built here depend
 * on the player. The size comes from the type's warp point details and picks a limit from the game
 * settings.
 */
#include "galaxy/objects/SpaceObject_WarpPoint.h"

#include "core/stream/Io.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/settings/Datafile_GameSettings.h"
#include "rules/settings/SectorTypeConstants.h"
#include "rules/tables/Datafile_StellarObjTypes.h"

namespace {

// The destination system when the player's empire has explored it.
TSystem* Known_Destination(int32_t Destination_System) {
    // A system number of 0 or below means no destination and is never looked up.
    if (Destination_System <= 0 || !System_List) return nullptr;
    TSystem* System = System_List->Get_System(Destination_System);
    return System && System->Is_Explored(Player_Empire_Number) ? System : nullptr;
}

} // namespace

std::string TWarp_Point::Get_Name() const {
    const TSystem* Destination = Known_Destination(Destination_System);
    // With an unknown destination only the first text is answered. A known one adds the second
    // text and the system's name, each joined by a space.
    if (!Destination) return Main_Text(275, 1);
    return Main_Text(275, 1) + " " + Main_Text(275, 2) + " " + Destination->Get_Name();
}

std::unique_ptr<TSpace_Object> TWarp_Point::New_Instance() const {
    return std::make_unique<TWarp_Point>();
}

void TWarp_Point::Assign(const TSpace_Object& Source, int32_t New_ID, int32_t Flag) {
    TSpace_Object::Assign(Source, New_ID, Flag);
    if (const auto* Warp = dynamic_cast<const TWarp_Point*>(&Source)) {
        Stellar_Type = Warp->Stellar_Type;
        Destination_System = Warp->Destination_System;
        Destination_Sector = Warp->Destination_Sector;
    }
}

bool TWarp_Point::Save(TValue_Writer& Writer, bool Map_Only, bool Player_Only) const {
    const bool Result = TSpace_Object::Save(Writer, Map_Only, Player_Only);
    Write_Word(Writer, Stellar_Type);
    // Load reads the two destination values back in this same order, after the stellar type.
    Write_LongInt(Writer, Destination_System);
    Write_LongInt(Writer, Destination_Sector);
    return Result;
}

bool TWarp_Point::Load(TValue_Reader& Reader, bool Player_Only) {
    const bool Result = TSpace_Object::Load(Reader, Player_Only);
    Stellar_Type = Read_Word(Reader);
    Destination_System = Read_Integer(Reader);
    Destination_Sector = Read_Integer(Reader);
    return Result;
}

// Unlike Set_Destination, this also sets the stellar type. Neither method checks that the system
// exists.
void TWarp_Point::Set_Up_Warp_Point_From_Map(uint16_t Type_Index, int32_t System,
                                             int32_t Location) {
    Stellar_Type = Type_Index;
    Destination_System = System;
    Destination_Sector = Location;
}

void TWarp_Point::Set_Destination(int32_t System, int32_t Location) {
    Destination_System = System;
    Destination_Sector = Location;
}

uint8_t TWarp_Point::Get_Warp_Point_Size() const {
    const TStellar_Object_Type* Type = Type_Record();
    return Type && Type->Warp_Point_Details ? Type->Warp_Point_Details->Size : 0;
}

std::string TWarp_Point::Get_Warp_Point_Size_Name() const {
    return ::Get_Stellar_Size_Name(Get_Warp_Point_Size());
}

std::string TWarp_Point::Get_Destination_Name() const {
    const TSystem* Destination = Known_Destination(Destination_System);
    return Destination ? Destination->Get_Name() : std::string();
}

std::string TWarp_Point::Get_Warp_Point_State_Text() const {
    // Picks the third text when Get_Warp_Point_Flag is true and the fourth otherwise;
    // TWarp_Point's own flag answers false.
    return Main_Text(275, Get_Warp_Point_Flag() ? 3 : 4);
}

int32_t TWarp_Point::Get_Limit() const {
    // Without game settings every size answers 100000, the same as a size with no setting (0 or
    // above 5).
    if (!Game_Settings) return 100000;
    switch (Get_Warp_Point_Size()) {
    case 1: return Game_Settings->Setting_203;
    case 2: return Game_Settings->Setting_204;
    case 3: return Game_Settings->Setting_205;
    case 4: return Game_Settings->Setting_206;
    case 5: return Game_Settings->Setting_207;
    default: return 100000;
    }
}

std::string TWarp_Point::Get_Warp_Point_Limit_Text() const {
    // Example: size 3 uses Setting_205, formatted by Format_Big_Number and followed by a space and
    // a fixed text.
    return Format_Big_Number(Get_Limit()) + " " + Main_Text(275, 5);
}

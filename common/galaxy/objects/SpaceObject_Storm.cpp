/*
 * Implements the storm kind. A storm streams only its stellar type after the base fields and reads
 * its size from the type's storm details. It takes its level from the owner's largest ability 150
 * value. It decides for each empire how much of it can be seen, using system exploration, sector
 * sight and two game settings.
 */
#include "galaxy/objects/SpaceObject_Storm.h"

#include "core/stream/Io.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/settings/Datafile_GameSettings.h"
#include "rules/settings/SectorTypeConstants.h"
#include "rules/tables/Datafile_StellarObjTypes.h"

// Every storm answers the same fixed text as its name.
std::string TStorm::Get_Name() const { return Main_Text(273, 1); }

std::unique_ptr<TSpace_Object> TStorm::New_Instance() const { return std::make_unique<TStorm>(); }

void TStorm::Assign(const TSpace_Object& Source, int32_t New_ID, int32_t Flag) {
    TSpace_Object::Assign(Source, New_ID, Flag);
    if (const auto* Storm = dynamic_cast<const TStorm*>(&Source))
        Stellar_Type = Storm->Stellar_Type;
}

bool TStorm::Save(TValue_Writer& Writer, bool Map_Only, bool Player_Only) const {
    const bool Result = TSpace_Object::Save(Writer, Map_Only, Player_Only);
    Write_Word(Writer, Stellar_Type);
    return Result;
}

bool TStorm::Load(TValue_Reader& Reader, bool Player_Only) {
    // Unlike a star, a storm answers the base Load's result.
    const bool Result = TSpace_Object::Load(Reader, Player_Only);
    Stellar_Type = Read_Word(Reader);
    return Result;
}

void TStorm::Set_Up_Storm_From_Map(uint16_t Type_Index, const std::string& /*Name*/) {
    Stellar_Type = Type_Index;
}

uint8_t TStorm::Get_Storm_Size() const {
    const TStellar_Object_Type* Type = Type_Record();
    // Gives 0 when the record or its storm details are missing.
    return Type && Type->Storm_Details ? Type->Storm_Details->Size : 0;
}

std::string TStorm::Get_Storm_Size_Name() const { return ::Get_Stellar_Size_Name(Get_Storm_Size()); }

std::string TStorm::Get_Storm_Level_Text() const {
    // Goes through the virtual Get_Ability_150_Level, so a missing system list gives level 0 and
    // therefore the first level text.
    return Get_Ability_Level_Text(Get_Ability_150_Level());
}

uint8_t TStorm::Get_Visibility_Level(uint16_t Empire) const {
    // Answers 1, 2 or 3, checked in order. No system number, no system list, an unknown system or
    // an unexplored system each give 1 before sight or settings are consulted.
    if (System_Number < 1 || !System_List) return 1;
    TSystem* System = System_List->Get_System(System_Number);
    if (!System || !System->Is_Explored(Empire)) return 1;
    // An empire sees its own colonised storm fully, even without sight of the sector.
    if (Empire == Get_Owner() && Is_Colonised()) return 3;
    bool Memory = false;
    uint8_t Marked = 0;
    // Any current sight of the sector (a value of 1 or more) shows the storm fully. The call also
    // fills Memory as an out value.
    if (System->Sector_Visibility(Sector, Empire, Memory, Marked) >= 1) return 3;
    // When setting 343 is on for storms, every storm in an explored system shows at level 2
    // without sight.
    if (Game_Settings && Game_Settings->Setting_343[Object_Type_Storm]) return 2;
    // Without sight, a remembered sector gives 2 only when setting 355 is on for storms; otherwise
    // it gives 1.
    if (!Memory) return 1;
    return Game_Settings && Game_Settings->Setting_355[Object_Type_Storm] ? 2 : 1;
}

/*
 * An asteroid field: it copies, saves and loads its stellar type, name and three resource values
 * on top of the base record. It answers its size, texts and value display from the asteroid
 * details of its stellar type.
 */
#include "galaxy/objects/SpaceObject_Asteroids.h"

#include "core/errors/Checked_Math.h"
#include "core/stream/Io.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/empire/Game_Setup.h"
#include "rules/settings/SectorTypeConstants.h"
#include "rules/tables/Datafile_StellarObjTypes.h"

namespace {

// Nil when there is no type record or the type carries no asteroid details.
const TStellar_Object_Type_Asteroids_Details* Asteroid_Details(const TStellar_Object_Type* Type) {
    return Type ? Type->Asteroids_Details.get() : nullptr;
}

} // namespace

std::unique_ptr<TSpace_Object> TAsteroids::New_Instance() const {
    return std::make_unique<TAsteroids>();
}

void TAsteroids::Assign(const TSpace_Object& Source, int32_t New_ID, int32_t Flag) {
    TSpace_Object::Assign(Source, New_ID, Flag);
    if (const auto* Field = dynamic_cast<const TAsteroids*>(&Source)) {
        Stellar_Type = Field->Stellar_Type;
        Name = Field->Name;
        Values = Field->Values;
    }
}

// The field order must match Load: base record, type word, name, then values 1 to 3. The answer is
// the base record's.
bool TAsteroids::Save(TValue_Writer& Writer, bool Map_Only, bool Player_Only) const {
    const bool Result = TSpace_Object::Save(Writer, Map_Only, Player_Only);
    Write_Word(Writer, Stellar_Type);
    Write_String(Writer, Name);
    for (int32_t Value : Values) Write_LongInt(Writer, Value);
    return Result;
}

bool TAsteroids::Load(TValue_Reader& Reader, bool Player_Only) {
    const bool Result = TSpace_Object::Load(Reader, Player_Only);
    Stellar_Type = Read_Word(Reader);
    Name = Read_String(Reader);
    for (int32_t& Value : Values) Value = Read_Integer(Reader);
    return Result;
}

void TAsteroids::Set_Up_Asteroids_From_Map(uint16_t Type_Index, const std::string& New_Name,
                                           const TThree_Values& New_Values) {
    Stellar_Type = Type_Index;
    Name = New_Name;
    Values = New_Values;
}

int32_t TAsteroids::Get_Value(int32_t K) const {
    // K 1 reads element 0 and K 3 reads element 2.
    return Values[static_cast<size_t>(Range_Check(K, 1, 3) - 1)];
}

int32_t TAsteroids::Get_Size() const {
    const auto* Details = Asteroid_Details(Type_Record());
    // 0 when the type has no asteroid details, which then also gives the size name of size 0.
    return Details ? Details->Size : 0;
}

std::string TAsteroids::Get_Asteroid_Size_Name() const {
    return ::Get_Stellar_Size_Name(Range_Cast<uint8_t>(Get_Size()));
}

std::string TAsteroids::Get_Asteroid_Details_Text() const {
    const auto* Details = Asteroid_Details(Type_Record());
    return Details ? Details->Details_Text : std::string();
}

std::string TAsteroids::Get_Asteroid_Level_Text() const {
    // The level is Owner_Ability_150_Max(), as Get_Ability_150_Level answers for this kind.
    return Get_Ability_Level_Text(Get_Ability_150_Level());
}

std::string TAsteroids::Get_Asteroid_Value_Text(int32_t K) const {
    // Without a game setup the raw-values switch is passed as false.
    return Format_Resource_Value(Get_Value(K), Game_Setup && Game_Setup->Raw_Values,
                                 Main_Text(268, 2), Main_Text(268, 3));
}

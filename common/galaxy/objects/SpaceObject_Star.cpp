/*
 * Gives a star its saved state and the values it reads from its type. Assign copies the stellar
 * type and name from another star. Save and Load stream those two fields after the base object's
 * fields. The size and attribute getters read the star details of the record that Type_Record
 * finds. Each getter answers 0 when the record or its star details are missing, and each name
 * getter passes that number to the matching global name function.
 */
#include "galaxy/objects/SpaceObject_Star.h"

#include "core/stream/Io.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "rules/settings/SectorTypeConstants.h"
#include "rules/tables/Datafile_StellarObjTypes.h"

namespace {

// Turns both gaps, no type record or a record without star details, into one nullptr, so each
// getter needs a single check.
const TStellar_Object_Type_Star_Details* Star_Details(const TStellar_Object_Type* Type) {
    return Type ? Type->Star_Details.get() : nullptr;
}

} // namespace

std::unique_ptr<TSpace_Object> TStar::New_Instance() const { return std::make_unique<TStar>(); }

void TStar::Assign(const TSpace_Object& Source, int32_t New_ID, int32_t Flag) {
    TSpace_Object::Assign(Source, New_ID, Flag);
    // Only a star source has a stellar type and a name to copy. For any other kind, only the base
    // fields are copied and these two keep their values.
    if (const auto* Star = dynamic_cast<const TStar*>(&Source)) {
        Stellar_Type = Star->Stellar_Type;
        Name = Star->Name;
    }
}

bool TStar::Save(TValue_Writer& Writer, bool Map_Only, bool Player_Only) const {
    const bool Result = TSpace_Object::Save(Writer, Map_Only, Player_Only);
    // These two values follow the base fields, so Load must read a word and then a text in the
    // same order. The base Save's result is what gets answered.
    Write_Word(Writer, Stellar_Type);
    Write_String(Writer, Name);
    return Result;
}

bool TStar::Load(TValue_Reader& Reader, bool Player_Only) {
    TSpace_Object::Load(Reader, Player_Only);
    Stellar_Type = Read_Word(Reader);
    Name = Read_String(Reader);
    // Answers true whatever the base Load returned.
    return true;
}

void TStar::Set_Up_Star_From_Map(uint16_t Type_Index, const std::string& New_Name) {
    Stellar_Type = Type_Index;
    Name = New_Name;
}

uint8_t TStar::Get_Star_Size() const {
    const auto* Details = Star_Details(Type_Record());
    return Details ? Details->Size : 0;
}

uint8_t TStar::Get_Star_Attribute_1() const {
    const auto* Details = Star_Details(Type_Record());
    return Details ? Details->Attribute_1 : 0;
}

uint8_t TStar::Get_Star_Attribute_2() const {
    const auto* Details = Star_Details(Type_Record());
    return Details ? Details->Attribute_2 : 0;
}

uint8_t TStar::Get_Star_Attribute_3() const {
    const auto* Details = Star_Details(Type_Record());
    return Details ? Details->Attribute_3 : 0;
}

// A missing record gives size 0, which goes to Get_Stellar_Size_Name like any other size.
std::string TStar::Get_Star_Size_Name() const { return ::Get_Stellar_Size_Name(Get_Star_Size()); }

std::string TStar::Get_Star_Attribute_1_Name() const {
    return ::Get_Star_Attribute_1_Name(Get_Star_Attribute_1());
}

std::string TStar::Get_Star_Attribute_2_Name() const {
    return ::Get_Star_Attribute_2_Name(Get_Star_Attribute_2());
}

std::string TStar::Get_Star_Attribute_3_Name() const {
    return ::Get_Star_Attribute_3_Name(Get_Star_Attribute_3());
}

// The same fixed text for every star; it is not read from the star's type.
std::string TStar::Get_Star_Kind_Text() const { return Main_Text(272, 1); }

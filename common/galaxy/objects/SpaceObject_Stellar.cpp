/*
 * Implements the readings shared by every stellar kind. Each call looks up the stellar type record
 * again instead of keeping it, so a change to Stellar_Type shows at once. It also runs the owner's
 * ability 150 query and holds two free text helpers for ability levels and resource values.
 */
#include "galaxy/objects/SpaceObject_Stellar.h"

#include "core/errors/Checked_Math.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/abilities/Abilities_Galactic.h"
#include "galaxy/objects/Stellar_Type_Lookup.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/abilities/Abilities_Inherent.h"
#include "rules/tables/Datafile_StellarObjTypes.h"

// Every reading goes through this lookup. An index of 0 or one past the table gives nullptr, and
// the caller then falls back to its neutral value.
const TStellar_Object_Type* TStellar_Space_Object::Type_Record() const {
    return Find_Stellar_Type(Stellar_Type);
}

TAbilities_Base* TStellar_Space_Object::Get_Active_Abilities() const { return Abilities.get(); }

float TStellar_Space_Object::Get_Display_Size() const {
    const TStellar_Object_Type* Type = Type_Record();
    // Example: a display value of 3 gives 12.0.
    return Type ? Type->Display_Value * 4.0f : 0.0f;
}

uint16_t TStellar_Space_Object::Get_Type_Word() const {
    const TStellar_Object_Type* Type = Type_Record();
    return Type ? Type->Type_Word : 0;
}

std::string TStellar_Space_Object::Get_Type_Text() const {
    const TStellar_Object_Type* Type = Type_Record();
    return Type ? Type->Type_Text : std::string();
}

float TStellar_Space_Object::Get_Sort_Key() const {
    const TStellar_Object_Type* Type = Type_Record();
    if (!Type) return 0.0f;
    // Example: kind 2 with sort size 4 gives 2004.0. The shown kinds return byte sizes (0..255),
    // which stay below 1000 and so never reach the next kind's range.
    return static_cast<float>(Type->Kind * 1000 + Get_Sort_Size());
}

std::string TStellar_Space_Object::Get_Picture_Name(uint8_t Mode) const {
    const TStellar_Object_Type* Type = Type_Record();
    return Type ? Type->Get_Picture_Name_1(Mode) : std::string();
}

std::string TStellar_Space_Object::Get_Picture_Name_2(uint8_t Mode) const {
    const TStellar_Object_Type* Type = Type_Record();
    return Type ? Type->Get_Picture_Name_2(Mode) : std::string();
}

int32_t TStellar_Space_Object::Owner_Ability_150_Max() const {
    if (!System_List) return 0;
    TGalaxy_Abilities& Query = System_List->Get_Galaxy_Abilities();
    const uint16_t Owner = Get_Owner();
    // Set_Source must come before the query, so that it asks for this owner, system, sector and
    // object. The query object belongs to System_List, so its source stays set after this call.
    Query.Set_Source(Owner, System_Number, Sector, Owner_Kind_Space_Object, this);
    return Query.Get_Ability_150_Max(Owner, 0);
}

std::string Get_Ability_Level_Text(int32_t Level) {
    // Levels of 0 or below, 1..5, 6..10 and above 10 each pick their own text.
    if (Level <= 0) return Main_Text(273, 2);
    if (Level <= 5) return Main_Text(273, 3);
    if (Level <= 10) return Main_Text(273, 4);
    return Main_Text(273, 5);
}

std::string Format_Resource_Value(int32_t Value, bool Raw_Mode, const std::string& Unit_1,
                                  const std::string& Unit_2) {
    if (!Raw_Mode) return Integer_To_Text(Value) + "%";
    // Adding 0.999 before truncating rounds up. For example, 1500 gives 2.499 and so 2, 1000 gives
    // 1.999 and so 1, and 0 stays 0.
    int32_t N = Checked_Trunc<int32_t>(Value / 1000.0 + 0.999);
    const std::string* Unit = &Unit_1;
    // A count of a thousand or more switches to the second unit and rounds up again. For example,
    // 2500000 becomes 2500 and then 3.
    if (N >= 1000) {
        N = Checked_Trunc<int32_t>(N / 1000.0 + 0.999);
        Unit = &Unit_2;
    }
    return Integer_To_Text(N) + *Unit;
}

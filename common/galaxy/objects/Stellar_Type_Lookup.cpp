/*
 * Gives bounds-checked access to the stellar type and planet size tables, both indexed from 1, so
 * callers can treat nullptr as no record.
 */
#include "galaxy/objects/Stellar_Type_Lookup.h"

#include "rules/tables/Datafile_PlanetSize.h"
#include "rules/tables/Datafile_StellarObjTypes.h"

const TStellar_Object_Type* Find_Stellar_Type(uint16_t Index) {
    // Checks both the declared count and the vector's size, so a count larger than the table
    // cannot read past its end.
    if (Index == 0 || Index > Stellar_Object_Type_Count) return nullptr;
    if (Index >= Stellar_Object_Types.size()) return nullptr;
    return Stellar_Object_Types[Index].get();
}

const TPlanet_Size* Find_Planet_Size_Record(int32_t Index) {
    if (Index < 1 || Index > Planet_Size_Count) return nullptr;
    if (static_cast<size_t>(Index) >= Planet_Sizes.size()) return nullptr;
    return Planet_Sizes[static_cast<size_t>(Index)].get();
}

/*
 * Gathers a colony's abilities into a copy of the query set to its planet object's owner, system
 * and sector. It reads the object's holder, then the colony cargo with the unit mount check forced
 * on, then, for a planet, the planet's own holder.
 */
#include "galaxy/colony/Planet_Owner_Abilities.h"

#include "galaxy/cargo/Cargo_Item_List.h"
#include "galaxy/colony/Planet_Owner.h"
#include "galaxy/objects/SpaceLst.h"
#include "galaxy/objects/SpaceObject_Planet.h"
#include "rules/abilities/Abilities_Inherent.h"

void TPlanet_Owner_Abilities::Gather_Abilities(TAbility_Query_Record& Query) {
    if (!Colony || !Space_Object_List) return;
    const TSpace_Object* Object = Space_Object_List->Find_By_ID(Colony->Get_Planet_ID());
    if (!Object) return;
    TAbility_Query_Record Q = Query;
    Q.Empire = Object->Get_Owner();
    Q.System = Object->System_Number;
    Q.Location = Object->Sector;
    Object->Get_Abilities().Gather_Abilities(Q);
    if (const TCargo_Item_List* Cargo = Colony->Get_Cargo_List()) {
        const bool Mount_Check = Q.Unit_Mount_Check;
        Q.Unit_Mount_Check = true;
        Cargo->Get_Abilities().Gather_Abilities(Q);
        // Restored so the planet's own holder is read with the caller's mount check.
        Q.Unit_Mount_Check = Mount_Check;
    }
    if (const auto* Planet = dynamic_cast<const TPlanet*>(Object))
        Planet->Get_Own_Abilities().Gather_Abilities(Q);
}

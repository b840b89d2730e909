#pragma once
// The ability holder of a colony (owner kind 20): what the colony's planet
// holds, what its cargo brings (races of other empires, working facilities,
// units) and the planet's own second holder, for the planet's owner at the
// planet's place.

#include "rules/abilities/Abilities_Base.h"

class TPlanet_Owner;

class TPlanet_Owner_Abilities : public TAbilities_Base {
public:
    explicit TPlanet_Owner_Abilities(const TPlanet_Owner* Colony)
        : TAbilities_Base(Colony, Owner_Kind_Colony), Colony(Colony) {}

    // Nothing when the colony's planet is not in the space-object list.
    void Gather_Abilities(TAbility_Query_Record& Query) override;

private:
    const TPlanet_Owner* Colony;
};

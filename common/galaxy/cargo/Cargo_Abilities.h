#pragma once
// Ability holders that gather for cargo: a unit's components, a unit (its
// vehicle size, its design's second holder and its components) and a whole
// cargo list (its races, facilities and units), so that an object or colony
// carrying cargo adds what the cargo brings.

#include "rules/abilities/Abilities_Base.h"

class TCargo_Item_Unit;
class TSpace_Object;

// The components of a unit whose damage leaves them working.
class TCargo_Item_Unit_Component_Abilities : public TAbilities_Base {
public:
    explicit TCargo_Item_Unit_Component_Abilities(TCargo_Item_Unit& Unit)
        : TAbilities_Base(&Unit, Owner_Kind_Cargo_Unit), Unit(Unit) {}
    void Gather_Abilities(TAbility_Query_Record& Query) override;

private:
    TCargo_Item_Unit& Unit;
};

// One unit, for the unit's empire; with the mount check set, only a unit
// whose design allows location 29.
class TCargo_Item_Unit_Abilities : public TAbilities_Base {
public:
    explicit TCargo_Item_Unit_Abilities(TCargo_Item_Unit& Unit)
        : TAbilities_Base(&Unit, Owner_Kind_Cargo_Unit), Unit(Unit) {}
    void Gather_Abilities(TAbility_Query_Record& Query) override;

private:
    TCargo_Item_Unit& Unit;
};

// The cargo list of Owner: other empires' races (as scope 2), working
// facilities and the units. Without an owner or a list nothing.
class TCargo_Item_List_Abilities : public TAbilities_Base {
public:
    explicit TCargo_Item_List_Abilities(TSpace_Object* Owner)
        : TAbilities_Base(Owner, Owner_Kind_Space_Object), Object(Owner) {}
    void Gather_Abilities(TAbility_Query_Record& Query) override;

private:
    TSpace_Object* Object;
};

/*
 * Gives each component type its own ability holder with the cargo-unit owner kind, and matches
 * wanted names against its further names.
 */
#include "rules/designs/Datafile_ShipComponent.h"

#include <algorithm>

TRule_Table<TShip_Component> Ship_Components;

TShip_Component::TShip_Component()
    : Abilities(std::make_unique<TAbilities_Inherent>(this, Owner_Kind_Cargo_Unit)) {}

bool TShip_Component::Has_Listed_Name(const std::string& Wanted) const {
    return std::any_of(Names.begin(), Names.end(),
                       [&Wanted](const std::string& N) { return Same_Text(N, Wanted); });
}

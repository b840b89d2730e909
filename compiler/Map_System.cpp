/*
 * Each record and each object gives its own ability set a back-pointer to itself and an owner
 * kind, system or object. Free_Map_Systems drops every record along with its objects and
 * abilities, and resets the count.
 */
#include "Map_System.h"

#include "rules/abilities/Abilities_Inherent.h"

std::vector<std::unique_ptr<TMap_System>> Map_Systems;
int32_t Map_System_Count = 0;

TMap_Space_Object::TMap_Space_Object()
    : Abilities(std::make_unique<TAbilities_Inherent>(this, Owner_Kind_Map_Object)) {}

TMap_Space_Object::~TMap_Space_Object() = default;

TMap_System::TMap_System()
    : Abilities(std::make_unique<TAbilities_Inherent>(this, Owner_Kind_Map_System)) {}

TMap_System::~TMap_System() = default;

void Free_Map_Systems() {
    Map_Systems.clear();
    Map_System_Count = 0;
}

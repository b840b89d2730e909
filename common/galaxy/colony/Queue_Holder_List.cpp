/*
 * Clears the empire's queue holder ids and refills them from the system list, leaving them empty
 * without one.
 */
#include "galaxy/colony/Queue_Holder_List.h"

#include "galaxy/systems/SolarSystemList.h"

void TQueue_Holder_List::Rebuild_Queue_Holder_List() {
    IDs.Clear();
    if (System_List) System_List->Collect_Queue_IDs(Empire, IDs);
}

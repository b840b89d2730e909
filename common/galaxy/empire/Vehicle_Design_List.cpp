/*
 * Holds designs as owned pointers at index K−1 for design number K. Find_By_ID depends on
 * ascending ids, while Find_Design_By_ID scans every design and works in any order.
 */
#include "galaxy/empire/Vehicle_Design_List.h"

#include "galaxy/objects/Find_Object_By_ID.h"

std::unique_ptr<TVehicle_Design_List> Vehicle_Design_List;

TVehicle_Design* TVehicle_Design_List::Get(int32_t K) const {
    if (K < 1 || K > Count()) return nullptr;
    return Designs[static_cast<size_t>(K - 1)].get();
}

TVehicle_Design* TVehicle_Design_List::Find_By_ID(int32_t ID) const {
    return Find_Object_By_ID(*this, ID);
}

TVehicle_Design* Find_Design_By_ID(const TVehicle_Design_List& List, uint16_t ID) {
    for (int32_t K = 1; K <= List.Count(); ++K)
        if (TVehicle_Design* Design = List.Get(K); Design && Design->ID == ID) return Design;
    return nullptr;
}

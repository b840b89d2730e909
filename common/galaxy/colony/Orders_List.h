#pragma once
// The queue of orders of one object (a colony's), with the position of the
// order being carried out and a switch that repeats the queue. The list owns
// its orders.

#include "core/text/Text_Helpers.h"
#include "galaxy/colony/Order.h"

#include <cstdint>
#include <memory>
#include <vector>

class TOrders_List {
public:
    TOrders_List() = default;
    TOrders_List(const TOrders_List&) = delete;
    TOrders_List& operator=(const TOrders_List&) = delete;

    bool Repeat = false;
    uint16_t Current_Position = 1;

    uint16_t Count() const { return static_cast<uint16_t>(Orders.size()); }
    // Order K for 1 <= K <= Count; nil outside, and for a slot that a count
    // change left empty.
    TOrder* Get_Order(int32_t K) const;
    // The count becomes N: new slots stay empty, dropped orders are freed.
    void Set_Count(uint16_t N);
    // Appends a copy of Order (which stays the caller's); a list of 65535
    // orders cannot grow (EInt_Overflow).
    void Add(const TOrder& Order);
    // Frees every order; repeat off, current position 1.
    void Clear();
    void Free_Orders() { Clear(); }
    void Assign(const TOrders_List& Source);
    // One line per order (empty slots give empty lines), the current one in
    // brackets while the list repeats; then, while it repeats, one more line.
    void Describe(TString_List& Lines) const;
    // An empty slot is saved as an empty order.
    bool Save(TValue_Writer& W) const;
    // Reads the stored list; a damaged or short record raises ERead_Error or
    // ERange_Error and leaves the list as it was.
    bool Load(TValue_Reader& R);

private:
    std::vector<std::unique_ptr<TOrder>> Orders;
};

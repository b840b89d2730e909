/*
 * Holds an object's orders as owned pointers addressed from 1, together with Repeat and
 * Current_Position. Set_Count can leave empty slots, so Describe, Save and Assign each handle a
 * null entry. Save and Load share one layout: the count, the repeat switch, the position, then
 * each order.
 */
#include "galaxy/colony/Orders_List.h"

#include "core/errors/Checked_Math.h"
#include "core/stream/Io.h"
#include "core/text_table/Datafile_Main_Strings.h"

TOrder* TOrders_List::Get_Order(int32_t K) const {
    if (K < 1 || K > Count()) return nullptr;
    return Orders[static_cast<size_t>(K - 1)].get();
}

// resize fills new slots with nullptr and destroys the orders dropped from the end.
void TOrders_List::Set_Count(uint16_t N) { Orders.resize(N); }

void TOrders_List::Add(const TOrder& Order) {
    Checked_Add(Count(), uint16_t{1});
    Orders.push_back(std::make_unique<TOrder>(Order));
}

void TOrders_List::Clear() {
    Orders.clear();
    Repeat = false;
    // The position restarts at 1, matching the 1-based numbering of Get_Order.
    Current_Position = 1;
}

void TOrders_List::Assign(const TOrders_List& Source) {
    if (&Source == this) return;
    Clear();
    Repeat = Source.Repeat;
    Current_Position = Source.Current_Position;
    for (const auto& order : Source.Orders)
        Orders.push_back(order ? std::make_unique<TOrder>(*order) : nullptr);
}

void TOrders_List::Describe(TString_List& Lines) const {
    for (int32_t K = 1; K <= Count(); ++K) {
        const TOrder* Order = Get_Order(K);
        std::string Line = Order ? Order->Get_Description() : std::string();
        // With Repeat set and Current_Position 2, the second line is wrapped in brackets. A
        // position outside 1..Count brackets nothing.
        if (Repeat && K == Current_Position) Line = "[" + Line + "]";
        Lines.push_back(std::move(Line));
    }
    if (Repeat) Lines.push_back(Main_Text(257, 52));
}

bool TOrders_List::Save(TValue_Writer& W) const {
    Write_Word(W, Count());
    Write_Boolean(W, Repeat);
    Write_Word(W, Current_Position);
    const TOrder Empty;
    for (const auto& order : Orders)
        if (!(order ? *order : Empty).Save(W)) return false;
    return true;
}

bool TOrders_List::Load(TValue_Reader& R) {
    const uint16_t count = Read_Word(R);
    const bool repeat = Read_Boolean(R);
    const uint16_t position = Read_Word(R);
    // The orders grow with each one read: a damaged count claims no memory
    // ahead of the stream, and a short record leaves this list as it was.
    std::vector<std::unique_ptr<TOrder>> loaded;
    for (uint16_t K = 0; K < count; ++K) {
        auto order = std::make_unique<TOrder>();
        order->Load(R);
        loaded.push_back(std::move(order));
    }
    Orders = std::move(loaded);
    Repeat = repeat;
    Current_Position = position;
    return true;
}

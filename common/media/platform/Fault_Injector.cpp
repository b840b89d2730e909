/*
 * Keeps per-kind call counts, pending still-drawing answers and failure plans. Check counts each
 * call, spends still-drawing answers first, then gives the first matching plan's code.
 */
#include "media/platform/Fault_Injector.h"

void TFault_Injector::Fail(TDevice_Call Kind, uint32_t Nth, TDevice_Result Code) {
    // Stores an absolute call number: after 5 calls, Nth = 2 fails call 7.
    Plans.push_back({Kind, Nth == 0 ? 0 : Counts[Slot(Kind)] + Nth, Code});
}

void TFault_Injector::Still_Drawing(TDevice_Call Kind, uint32_t Times) { Busy[Slot(Kind)] += Times; }

void TFault_Injector::Clear() {
    Plans.clear();
    Busy.fill(0);
}

TDevice_Result TFault_Injector::Check(TDevice_Call Kind) {
    const uint64_t call = ++Counts[Slot(Kind)];
    if (Busy[Slot(Kind)] > 0) {
        --Busy[Slot(Kind)];
        return Device_Still_Drawing;
    }
    for (const TPlan& p : Plans)
        if (p.Kind == Kind && (p.At_Call == 0 || p.At_Call == call)) return p.Code;
    return Device_Ok;
}

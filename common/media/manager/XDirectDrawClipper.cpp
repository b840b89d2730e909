/*
 * Wraps a device clipper made by the manager's drawing object; Start makes it once per activation
 * and raises through Error without that object or on failure, and Stop drops it in any state.
 */
#include "media/manager/XDirectDrawClipper.h"

void TXDirectDrawClipper::Start(TXDirectX& Manager) {
    DX = &Manager;
    if (Is_Active) return;
    if (!Manager.DirectDrawObject) Manager.Error(1, "TDirectDrawClipper.Start", Device_Not_Found);
    if (const TDevice_Result r = Manager.DirectDrawObject->Create_Clipper(Clipper); r != Device_Ok)
        Manager.Error(1, "TDirectDrawClipper.Start", r);
    Is_Active = true;
}

void TXDirectDrawClipper::Stop() {
    Is_Active = false;
    Clipper.reset();
    if (DX != nullptr && DX->LogLevel == 2) DX->Log("TDirectDrawClipper.Stopped");
}

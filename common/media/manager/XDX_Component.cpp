/*
 * Components join their owner's list when made and leave it when destroyed; with a null owner they
 * join no list.
 */
#include "media/manager/XDX_Component.h"

#include <algorithm>

TXDX_Component::TXDX_Component(TComponent_Owner* Owner) : Owner(Owner) {
    if (Owner != nullptr) Owner->Components.push_back(this);
}

TXDX_Component::~TXDX_Component() {
    if (Owner != nullptr) std::erase(Owner->Components, this);
}

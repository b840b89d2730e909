/*
 * Keeps the installed formula world behind one pointer, with a world that answers zero as the
 * fallback, so Formula_World never yields null.
 */
#include "rules/formula/Formula_World.h"

namespace {
const TFormula_World Zero_World;
std::unique_ptr<TFormula_World> Installed_World;
} // namespace

const TFormula_World& Formula_World() { return Installed_World ? *Installed_World : Zero_World; }

std::unique_ptr<TFormula_World> Set_Formula_World(std::unique_ptr<TFormula_World> World) {
    std::swap(World, Installed_World);
    return World;
}

#pragma once
// The numbered object slots one evaluation of a formula sees. A slot's number
// is the owner-kind code of the object it holds (1 level object, 3 facility,
// 11 vehicle size, 12 vehicle design, 14 star system, 19 space object,
// 21 empire, 22 race), plus the requirement pair. Slots refer to objects they
// do not own.
//
// A slot remembers the static type it was stored under and answers that
// object only when asked for the same type: store an object under the type
// the slot's readers ask for (a planet in slot 19 as its space-object base),
// and a reader that asks for another type sees an empty slot, never a
// mistyped object.

#include "core/errors/Checked_Math.h"

#include <array>
#include <cstdint>
#include <typeinfo>

class TFormula_Object_Ref {
public:
    TFormula_Object_Ref() = default;
    template <typename T>
    explicit TFormula_Object_Ref(const T* Object)
        : Object(Object), Type(Object ? &typeid(T) : nullptr) {}

    bool Empty() const { return Object == nullptr; }
    // The object when it was stored as a T; nullptr otherwise.
    template <typename T> const T* Get() const {
        return Type && *Type == typeid(T) ? static_cast<const T*>(Object) : nullptr;
    }

private:
    const void* Object = nullptr;
    const std::type_info* Type = nullptr;
};

constexpr int Formula_Slot_Count = 41;

class TFormula_Object_Pointers {
public:
    // Slot outside 1..41 raises ERange_Error.
    template <typename T> void Set(int Slot, const T* Object, int32_t Param) {
        Check(Slot);
        Slot_Objects[Slot] = TFormula_Object_Ref(Object);
        Slot_Params[Slot] = Param;
    }
    // An object already wrapped with its type (kept by callers that hand
    // objects of several kinds through one list).
    void Set(int Slot, const TFormula_Object_Ref& Object, int32_t Param) {
        Check(Slot);
        Slot_Objects[Slot] = Object;
        Slot_Params[Slot] = Param;
    }
    template <typename T> void Set_Requirement(const T* Object, int32_t Param) {
        Requirement_Object = TFormula_Object_Ref(Object);
        Requirement_Param = Param;
    }
    void Clear() { *this = TFormula_Object_Pointers(); }

    // Slot outside 1..41 raises ERange_Error.
    const TFormula_Object_Ref& Object(int Slot) const { return Slot_Objects[Check(Slot)]; }
    int32_t Param(int Slot) const { return Slot_Params[Check(Slot)]; }
    template <typename T> const T* Get(int Slot) const { return Object(Slot).template Get<T>(); }

    TFormula_Object_Ref Requirement_Object;
    int32_t Requirement_Param = 0;

private:
    static int Check(int Slot) { return Range_Check(Slot, 1, Formula_Slot_Count); }

    std::array<TFormula_Object_Ref, Formula_Slot_Count + 1> Slot_Objects{}; // 1..41
    std::array<int32_t, Formula_Slot_Count + 1> Slot_Params{};
};

// Slots holding nothing: what an evaluation sees when none was set.
inline const TFormula_Object_Pointers No_Formula_Objects{};

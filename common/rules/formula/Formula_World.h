#pragma once
// THE ONE SEAM through which formula built-in functions ask the rest of the
// game: ability types and holders, vehicle designs and sizes, races and
// empires, the galaxy's systems, colonies, cargo and construction queues.
// The formula language knows none of those classes; the code that owns them
// derives from TFormula_World and installs one instance with
// Set_Formula_World. With none installed, or for a question a world does
// not override, every answer is the zero value (0, 0.0, False, '').
//
// The program installs the galaxy's world (Galaxy_Formula_World.h) while its
// game data is loaded: it answers the ability questions of slots 1, 3 and 12,
// the rules-table questions (vehicle sizes, races, requirements, design
// components and shares, tech areas; Rules_Formula_World.h) and the
// empire-record, system, colony and population questions from the loaded
// galaxy. In the map compiler no empire record exists and the rules tables
// stay empty, so those questions answer the zero value there. The questions
// it does not override yet (levels, research, empire values and treaties,
// facilities in cargo, systems and queues) answer the zero value too.
//
// Each operation receives the evaluation's object slots (see
// Formula_Object_Pointers.h for the slot numbers and how objects are stored)
// and answers for the objects it finds there; a missing object gives the
// zero value. Exceptions raised here are caught by the built-in function,
// which then answers the long 0.

#include "rules/formula/Formula_Object_Pointers.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// Where facilities are counted (built-ins counting facilities).
enum class TFormula_Facility_Place {
    Cargo_Of_Object,        // the slot-19 object's cargo list
    System,                 // the slot-14 system, for the slot-21 empire
    Queue_Of_Object,        // the slot-19 object's construction queue
    Queue_In_System,        // the slot-14 system's queues, for the slot-21 empire
};

class TFormula_World {
public:
    virtual ~TFormula_World() = default;

    // Level number 0..5 of the slot-1 object; nullopt without one.
    virtual std::optional<int32_t> Level_Object_Level(const TFormula_Object_Pointers&) const {
        return std::nullopt;
    }
    // The slot-11 vehicle size's formula value for Slot_Params[11].
    virtual int32_t Vehicle_Size_Value(const TFormula_Object_Pointers&) const { return 0; }
    // Level of the tech area named Name in the slot-21 empire's research.
    virtual int32_t Tech_Area_Level(const TFormula_Object_Pointers&, const std::string&) const {
        return 0;
    }
    // The slot-22 race's level of the racial trait named Name is not 0.
    virtual bool Race_Has_Trait(const TFormula_Object_Pointers&, const std::string&) const {
        return false;
    }
    // The slot-21 empire's research holds Id.
    virtual bool Research_Has_Id(const TFormula_Object_Pointers&, int32_t) const { return false; }
    // The specific requirement Number holds for the requirement pair.
    virtual bool Requirement_Met(const TFormula_Object_Pointers&, int32_t) const { return false; }
    // The slot-12 design has a component named Name (lower case, not empty).
    virtual bool Design_Has_Component(const TFormula_Object_Pointers&, const std::string&) const {
        return false;
    }
    // Total value Which (1 or 2) of the ability type named Name over the
    // slot-12 design's abilities, for the design's empire.
    virtual double Design_Ability_Total(const TFormula_Object_Pointers&, const std::string&,
                                        int32_t) const {
        return 0.0;
    }
    // Number of abilities of the type named Name on the slot-12 design.
    virtual int32_t Design_Ability_Count(const TFormula_Object_Pointers&,
                                         const std::string&) const {
        return 0;
    }
    // For the slot-12 design and the ability type named Type_Name: the summed
    // quantity of its components with that ability (restricted by Object_Text,
    // a name that may resolve to an object of that ability type) and the
    // design's total; nullopt without design or type. The built-in turns the
    // pair into a percentage.
    struct TQuantity_Share {
        double Quantity = 0.0;
        double Total = 0.0;
    };
    virtual std::optional<TQuantity_Share> Design_Ability_Share(const TFormula_Object_Pointers&,
                                                                const std::string&,
                                                                const std::string&) const {
        return std::nullopt;
    }
    // Number of the slot-12 design's components named Name.
    virtual int32_t Design_Components_Named(const TFormula_Object_Pointers&,
                                            const std::string&) const {
        return 0;
    }

    // Empire records 1..Empire_Record_Count; a number without a record answers
    // nullopt or False.
    virtual int32_t Empire_Record_Count() const { return 0; }
    // Records that exist and have both state flags clear.
    virtual int32_t Active_Empire_Count() const { return 0; }
    virtual std::optional<double> Empire_Real_Value(int32_t) const { return std::nullopt; }
    virtual bool Empire_Is_Human(int32_t) const { return false; }
    // Total research levels of empire Number; nullopt without the record.
    virtual std::optional<int32_t> Empire_Research_Levels(int32_t) const { return std::nullopt; }
    // Sum of the levels of every tech area.
    virtual int32_t Total_Tech_Area_Levels() const { return 0; }
    // Over every ordered pair of different existing empires with their second
    // flag clear: the smallest status counter when every pair has a treaty
    // or shares an alliance; nullopt when a pair has not.
    virtual std::optional<int32_t> Lowest_Peace_Counter() const { return std::nullopt; }

    virtual int32_t System_Count() const { return 0; }
    virtual int32_t Systems_With_Colony_Of(int32_t) const { return 0; }
    // Colonised planets of empire Number (Others False) or of any other
    // empire (Others True).
    virtual int32_t Count_Colonies(int32_t, bool) const { return 0; }

    // The ability holder of slot Slot (1 or 3) has the ability type named
    // Name for the slot-21 empire's number.
    virtual bool Holder_Has_Ability(const TFormula_Object_Pointers&, int, const std::string&) const {
        return false;
    }
    // Native physical type name of the slot-21 empire's race; nullopt without one.
    virtual std::optional<std::string> Native_Physical_Type_Name(
        const TFormula_Object_Pointers&) const {
        return std::nullopt;
    }
    // Facilities at Place with the ability type named Text (By_Ability) or
    // named Text.
    virtual int32_t Count_Facilities(const TFormula_Object_Pointers&, TFormula_Facility_Place,
                                     bool, const std::string&) const {
        return 0;
    }
    // The slot-19 object has population of a race not native to it.
    virtual bool Has_Non_Native_Population(const TFormula_Object_Pointers&) const {
        return false;
    }
};

// The installed world; a world that answers the zero value to every question
// while none is installed. Never null.
const TFormula_World& Formula_World();
// Installs World (null returns to the zero world); returns the previous one.
std::unique_ptr<TFormula_World> Set_Formula_World(std::unique_ptr<TFormula_World> World);

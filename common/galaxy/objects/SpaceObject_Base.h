#pragma once
// TSpace_Object: the base of every object that lives in a star system (star,
// planet, asteroid field, storm, warp point). It holds identity, place, 3-D
// position, a few kept values and the object's stored abilities, and declares
// the whole vocabulary of questions any object may be asked: most answer a
// fixed value here (Space_Object_Operations.inc) and only the kinds for which
// a question means something override it.
//
// Not done yet: the steps of Transfer_To_Empire that work on cargo and unit
// designs.

#include "core/game/Global.h"
#include "core/text/Text_Helpers.h"
#include "rules/abilities/Abilities_Base.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TAbilities_Inherent;
class TCargo_Item_List;
struct TCargo_Damage_Context;
class TConstruction_Queue;
class TEmpire;
class TObject_Snapshot;
class TOrders_List;
class TPlanet_Owner;
class TValue_Reader;
class TValue_Writer;
class TVehicle_Design;
class TVehicle_Design_Component;

// Three 32-bit values numbered 1..3 (element 0 is value 1).
using TThree_Values = std::array<int32_t, 3>;
// A colour as red | green << 8 | blue << 16.
using TColor = uint32_t;
constexpr TColor RGB_Color(uint8_t Red, uint8_t Green, uint8_t Blue) {
    return static_cast<TColor>(Red) | static_cast<TColor>(Green) << 8 |
           static_cast<TColor>(Blue) << 16;
}

// Object type codes (Get_Object_Type).
enum : uint8_t {
    Object_Type_Star = 1,
    Object_Type_Warp_Point = 2,
    Object_Type_Storm = 3,
    Object_Type_Planet = 4,
    Object_Type_Asteroids = 8
};
// The four owner ability totals of Get_Owner_Ability_Totals.
struct TOwner_Ability_Totals {
    float Type_65 = 0, Type_213 = 0, Type_64 = 0, Type_214 = 0;
};

class TSpace_Object {
public:
    TSpace_Object();
    virtual ~TSpace_Object();
    TSpace_Object(const TSpace_Object&) = delete;
    TSpace_Object& operator=(const TSpace_Object&) = delete;

    int32_t ID = 0;
    // Changed through Set_Location, Assign or Load only: the space-object
    // list's index of the systems' objects learns of moves from them.
    int32_t System_Number = 0;
    // Location code of the sector ((y + 100) * 1000 + (x + 100)); 0 = none.
    int32_t Sector = 0;
    int32_t Mark_Value = 0;
    float Extra_Single = 0;
    TVector3 Position;
    bool Motion_Flag = false;
    TVector3 Motion_Vector;
    float Motion_Value = 0;
    uint8_t Mark = 0;
    // A player-only save writes exactly the player's objects that have it set.
    bool Player_Flag = false;
    uint8_t Extra_Byte = 0;
    int32_t Extra_Value_1 = 0;
    int32_t Extra_Value_2 = 0;
    uint8_t Extra_Flag = 0;
    int32_t Extra_Value_3 = 0;
    int32_t Extra_Value_4 = 0;
    TVector3 Last_Vector{-9999.0f, -9999.0f, -9999.0f};

    // --- non-virtual operations ---

    // True for the type codes 1, 2, 3, 4, 6 and 8: only these go into a compiled map.
    bool Is_Stellar_Object() const;
    // Sectors covered by the stellar type: 1 without a type or for an index
    // outside the loaded table.
    int32_t Get_Sector_Extent() const;
    // Radius of the stellar type; 0 without a type or outside the table.
    int32_t Get_Type_Radius() const;
    // Position of a sector; (0, 0, 0) unless both numbers are at least 1 and
    // the game settings are loaded.
    static void Get_Sector_Position(int32_t System, int32_t Location, TVector3& Result);
    void Set_Position(const TVector3& New_Position) { Position = New_Position; }
    void Set_Mark(uint8_t New_Mark, int32_t New_Mark_Value);
    // Nil without an owner; asks the space-object list's lookup when set, else
    // the empire list; nil when neither has the record.
    TEmpire* Get_Owner_Empire() const;
    // Cargo space used minus cargo damage; raises EInt_Overflow past 32 bits.
    int32_t Get_Cargo_Space_Balance() const;
    // Owner totals of ability types 65, 213, 64, 214; zero without a system list.
    void Get_Owner_Ability_Totals(TOwner_Ability_Totals& Totals);

    // --- virtual operations with a body or an answer supplied by each kind ---

    virtual uint8_t Get_Object_Type() const = 0;
    virtual std::string Get_Name() const { return std::string(); }
    virtual std::string Get_Type_Text() const = 0;
    TAbilities_Inherent& Get_Abilities() const { return *Abilities; }
    // True in its own sector of its own system, and, for a stellar type that
    // covers more than one sector, within extent - 1 hex steps in the same system.
    virtual bool Is_At_Location(int32_t System, int32_t Location) const;
    // A new empty object of the same kind.
    virtual std::unique_ptr<TSpace_Object> New_Instance() const = 0;
    // Writes the base record: with Player_Only only the motion values.
    virtual bool Save(TValue_Writer& Writer, bool Map_Only, bool Player_Only) const;
    // Reads what Save wrote; streams older than "1.11" always hold the full record.
    virtual bool Load(TValue_Reader& Reader, bool Player_Only);
    virtual void After_Load() {}
    // Makes this object a copy of Source under New_ID. Player_Flag stays this
    // object's own. A kind copies its own fields only from a source of the
    // same kind; from another kind only the base fields are copied.
    virtual void Assign(const TSpace_Object& Source, int32_t New_ID, int32_t Flag);
    // 1 not seen, 2 known but not seen, 3 seen.
    virtual uint8_t Get_Visibility_Level(uint16_t Empire) const;
    virtual uint8_t Get_Visibility_Level_For_Team(uint16_t Alliance) const;
    virtual void Get_Resource_Rates(uint8_t Mode, TFive_Doubles& Rates);
    virtual void Clear_Five_Outputs(uint8_t& First, int32_t& Second, int32_t& Third,
                                    int32_t& Fourth, int32_t& Fifth);
    // Places the object: position from the sector, motion and mark cleared.
    // With a movement log and Quiet clear the move is recorded.
    virtual void Set_Location(int32_t System, int32_t Location, bool Quiet);
    virtual void Get_Location(int32_t& System, int32_t& Location) const;
    virtual void Get_Production(TResource_Amounts& Amounts);
    virtual void Get_Zero_Amounts_A(TResource_Amounts& Amounts);
    virtual void Get_Zero_Amounts_B(TResource_Amounts& Amounts);
    virtual void Transfer_To_Empire(uint16_t New_Empire);
    virtual void Update_Abilities(uint8_t Kind, int32_t Amount);
    virtual void Fill_Reserve();
    virtual void Get_Cargo_Costs(TResource_Amounts& Costs);
    virtual void Get_Zero_Amounts_C(TResource_Amounts& Costs);
    virtual void Clear_Amounts(TFive_Doubles& Amounts);
    virtual TColor Get_Display_Colour() const;
    // Empties the three arrays; answers the number of unit types filled (0 here).
    virtual int32_t Get_Unit_Type_Limits(std::vector<bool>& Can_Launch,
                                         std::vector<int32_t>& Time_Per_Launch,
                                         std::vector<int32_t>& Units_Per_Group, int32_t Value);

    // --- virtual operations that answer a fixed value in the base ---
#define SO_VALUE(Type, Name, Params, Answer)                                                       \
    virtual Type Name Params const { return Answer; }
#define SO_CHANGE(Type, Name, Params, Answer)                                                      \
    virtual Type Name Params { return Answer; }
#define SO_NONE(Name, Params)                                                                      \
    virtual void Name Params {}
#include "galaxy/objects/Space_Object_Operations.inc"
#undef SO_VALUE
#undef SO_CHANGE
#undef SO_NONE

private:
    friend class TSpace_Object_List;
    void Set_System_Number(int32_t Number);
    // Set while the space-object list's index of systems counts the object in
    // its system; a move then makes the list build the index again.
    bool In_System_Index = false;
    static inline uint64_t Indexed_Moves = 0;

protected:
    // The steps of a change of owner to New_Empire, for a kind that has
    // already changed its owner record itself.
    void Apply_Transfer(uint16_t New_Empire);

    // The stored abilities, owner kind 19; owned.
    std::unique_ptr<TAbilities_Inherent> Abilities;
};

// Remembered galaxy objects live in the space-object list, which owns them;
// everything else holds plain references that stay valid while it lives.
using TSpace_Object_Ptr = std::unique_ptr<TSpace_Object>;

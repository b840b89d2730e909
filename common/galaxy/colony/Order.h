#pragma once
// One instruction queued for an object: move to a sector, attack a target,
// build, transfer cargo and so on. The order type (1..80) decides which of
// the other fields mean something. Executing orders is the game's business;
// here is the record, its saved form and its text for lists.

#include <cstdint>
#include <string>

class TValue_Reader;
class TValue_Writer;

class TOrder {
public:
    uint8_t Order_Type = 0;
    int32_t System = 0;
    // Location code of the sector.
    int32_t Sector = 0;
    // A target object's id, a design id or a plain number, by type.
    int32_t Target_ID = 0;
    // A value kind 1..5 or a resource kind, by type.
    uint8_t First_Byte = 0;
    // A vehicle type or a resource kind; 0 = none.
    uint8_t Second_Byte = 0;
    int32_t First_Number = 0;
    int32_t Second_Number = 0;
    std::string Text;

    void Assign(const TOrder& Source) { *this = Source; }
    // Both answer True; Load raises ERead_Error or ERange_Error where the
    // stream does not hold an order.
    bool Save(TValue_Writer& W) const;
    bool Load(TValue_Reader& R);
    // The order's line in a list; empty for the types that have none, and
    // for a type whose target object or design no longer exists. A missing
    // system or target leaves that piece out.
    std::string Get_Description() const;
};

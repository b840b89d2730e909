#pragma once
// The state of one space object as a movement-log entry remembers it when the
// object appears. Which fields mean something depends on Kind, the object's
// type code: 2 warp point, 4 planet, 5 and 7 (ships and units of the game),
// 8 asteroid field; any other kind keeps only Kind.

#include "galaxy/objects/SpaceObject_Base.h"

#include <cstdint>

class TValue_Reader;
class TValue_Writer;

struct TMovement_Log_Snapshot {
    uint8_t Kind = 0;
    int32_t Destination_System = 0;     // kind 2
    uint16_t Cargo_Count = 0;           // kinds 4, 5, 7
    TThree_Values Values{};             // kinds 4, 8
    float Condition = 0;                // kind 4
    uint8_t Colony_Level = 0;           // kind 4
    int32_t Population = 0;             // kind 4
    uint16_t Word_E = 0;                // kind 7
    int32_t Cargo_Space = 0;            // kinds 5, 7
    int32_t Cargo_Balance = 0;
    uint16_t Word_A = 0;
    uint16_t Word_B = 0;
    float Supplies = 0;
    float Supply_Capacity = 0;
    float Ordnance = 0;
    float Ordnance_Capacity = 0;
    uint16_t Ability_63 = 0;
    uint8_t Has_138 = 0;
    uint16_t Vehicle_Size_ID = 0;       // kind 7

    bool operator==(const TMovement_Log_Snapshot&) const = default;
};

// Fills Record from Object by its type code; fields of other kinds stay 0.
// A cargo count above 65535 is stored as 65535; a value that does not fit its
// 16-bit field raises ERange_Error.
void Fill_Movement_Log_Snapshot(const TSpace_Object& Object, TMovement_Log_Snapshot& Record);
// Kind as a Byte, then the fields of that kind.
void Save_Movement_Log_Snapshot(TValue_Writer& Writer, const TMovement_Log_Snapshot& Record);
// Reads what Save wrote into a cleared record; raises ERead_Error on a stream
// that does not hold it.
void Load_Movement_Log_Snapshot(TValue_Reader& Reader, TMovement_Log_Snapshot& Record);

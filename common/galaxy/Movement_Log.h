#pragma once
// The movement log of a running game records where objects went and what
// empires saw, for replay. The map compiler never creates one:
// Main_Movement_Log stays empty and every hook is skipped. The hooks are
// virtual so that the game's log (and a test) can record them.

#include <cstdint>
#include <memory>

class TSpace_Object;

class TMovement_Log {
public:
    virtual ~TMovement_Log() = default;
    virtual void Record_Sector_Move(int32_t /*ID*/, int32_t /*Old_System*/,
                                    int32_t /*Old_Sector*/, int32_t /*New_System*/,
                                    int32_t /*New_Sector*/, const TSpace_Object& /*Object*/) {}
    virtual void Add_New_Object(const TSpace_Object& /*Object*/) {}
    virtual void Take_System_Snapshot(int32_t /*System_Number*/) {}
    virtual void Record_System_Changes(int32_t /*System_Number*/) {}
    virtual void Add_Memory_Sight(int32_t /*ID*/, uint16_t /*Empire*/, uint16_t /*Owner*/) {}
};

extern std::unique_ptr<TMovement_Log> Main_Movement_Log;

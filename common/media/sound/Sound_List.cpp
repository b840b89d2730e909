/*
 * Keeps the sound effects, found by name, and queues play requests for them. Play_3D_Sound and
 * Play_Sound look an effect up with Find_Effect and have Get_Buffer_For_Sound_Effect load its file
 * into a slot chosen round robin from Current_Sound_Buffer_To_Be_Used. They then pack effect and
 * slot into one id with Make_Sound_ID, and Add_Queued_Sound appends the request. Effects and Queue
 * keep an unused entry at index 0 so that their indices start at 1.
 */
#include "media/sound/Sound_List.h"

#include "core/errors/Checked_Math.h"
#include "core/errors/Debug_Log.h"
#include "core/files/Path_Settings.h"
#include "core/game/Game_Options.h"
#include "core/game/Global.h"
#include "media/sound/Sound_Base.h"
#include "media/sound/Sound_Main.h"

#include <cmath>

std::unique_ptr<TSound_List> Main_Sound_List;

namespace {

void Log(const std::string& Text) {
    if (Debug_Flags[2]) Write_Debug_Log(3, Text);
}

// With no game options loaded, effects count as switched off.
bool Sound_Effects_On() { return Game_Options && Game_Options->Sound_Effects != 0; }

TSound_Vector Single_Vector(double X, double Y, double Z) {
    return {static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z)};
}

} // namespace

int32_t TSound_List::Add_Effect(const TString_List& Names, const std::string& File_Name,
                                uint8_t Is_3D) {
    TSound_Effect effect;
    for (const std::string& name : Names) effect.Names.push_back(Lower_Case_Text(name));
    effect.File_Name = File_Name;
    effect.Is_3D = Is_3D;
    Effects.push_back(std::move(effect));
    // Effects[0] is a placeholder, so after the push the new effect's index equals the raised
    // count.
    Effect_Count = Checked_Add(Effect_Count, 1);
    return Effect_Count;
}

int32_t TSound_List::Play_3D_Sound(const std::string& Name, int32_t Value, double X, double Y,
                                   double Z, double VX, double VY, double VZ, double Distance) {
    Log("*** TSound_List.Play_3D_Sound - Start ***");
    int32_t id = 0;
    // With effects switched off or no sound device, this gives 0, and nothing is loaded or queued.
    const int32_t effect = Sound_Effects_On() && DXSound ? Find_Effect(Name) : 0;
    if (effect > 0) {
        Log("  Should Play 3D Sound?");
        int32_t slot = 0;
        const TSound_Effect& found = Effects[static_cast<size_t>(effect)];
        // Beyond Max_Distance no slot is loaded and the answer stays 0.
        if (Is_Within_Max_Distance(Distance)) {
            slot = Get_Buffer_For_Sound_Effect(found.File_Name, found.Is_3D);
            Log("  buffer index = " + std::to_string(slot));
        }
        if (slot > 0) {
            id = Make_Sound_ID(effect, slot);
            Log("  Add Queued Sound Effect");
            Add_Queued_Sound(0, 0, 0, id, Value, Single_Vector(X, Y, Z),
                             Single_Vector(VX, VY, VZ), Play_Time, found.Is_3D);
        }
    }
    Log("*** TSound_List.Play_3D_Sound - End ***");
    return id;
}

void TSound_List::Play_Sound(const std::string& Name, int32_t Start, int32_t Mode) {
    Log("*** TSound_List.Play_Sound - Start ***");
    const int32_t effect = Sound_Effects_On() ? Find_Effect(Name) : 0;
    bool waiting = false;
    // A negative Mode skips this check, so the same effect can be queued again while one request
    // waits.
    if (effect > 0 && Mode >= 0) {
        for (int32_t i = 1; i <= Queue_Count && !waiting; ++i) {
            const TQueued_Play_Sound& queued = Queue[static_cast<size_t>(i)];
            int32_t queued_effect = 0;
            int32_t queued_slot = 0;
            Split_Sound_ID(queued.Sound_ID, queued_effect, queued_slot);
            // A request counts as waiting only when all three flags are still 0 and its id decodes
            // to the same effect.
            waiting = queued.Sound_ID > 0 && queued.Flag_1 == 0 && queued.Flag_2 == 0 &&
                      queued.Flag_3 == 0 && queued_effect == effect;
        }
    }
    if (effect > 0 && !waiting) {
        const TSound_Effect& found = Effects[static_cast<size_t>(effect)];
        const int32_t slot = Get_Buffer_For_Sound_Effect(found.File_Name, found.Is_3D);
        // The request sits at the listener with a zero second vector, and Start comes from the
        // caller.
        if (slot >= 1)
            Add_Queued_Sound(0, 0, 0, Make_Sound_ID(effect, slot), 0,
                             Single_Vector(Listener_Position.x, Listener_Position.y,
                                           Listener_Position.z),
                             TSound_Vector{}, Start, found.Is_3D);
    }
    Log("*** TSound_List.Play_Sound - End ***");
}

bool TSound_List::Slot_Is_Playing(int32_t Slot) const {
    // at() throws for a slot past 128; an empty buffer or a failed status query counts as free.
    const auto& buffer = Slot_Buffers.at(static_cast<size_t>(Slot));
    if (!buffer) return false;
    uint32_t status = 0;
    if (buffer->Get_Status(status) != Sound_OK) return false;
    return (status & Sound_Status_Playing) != 0;
}

int32_t TSound_List::Get_Buffer_For_Sound_Effect(const std::string& File_Name, uint8_t Is_3D) {
    Log("*** TSound_List.Get_Buffer_For_Sound_Effect - Start ***");
    Log("  Load Sound Effect: " + File_Name);
    // Slot_Count is checked against 0..Sound_Slot_Limit before it bounds the search and indexes
    // the slot arrays.
    Range_Check<int32_t>(Slot_Count, 0, Sound_Slot_Limit);
    int32_t slot = 0;
    // Every slot gets looked at twice before the search gives up.
    const int32_t probes = 2 * Slot_Count + 1;
    // Example: with 3 slots and the counter at 3, the probes visit 1, 2, 3, 1, 2, 3, 1 and stop at
    // the first free one. With no slots nothing is probed and the answer is 0.
    for (int32_t looked = 0; Slot_Count > 0 && looked < probes && slot == 0; ++looked) {
        Current_Sound_Buffer_To_Be_Used =
            Current_Sound_Buffer_To_Be_Used >= Slot_Count ? 1 : Current_Sound_Buffer_To_Be_Used + 1;
        if (!Slot_Is_Playing(Current_Sound_Buffer_To_Be_Used)) slot = Current_Sound_Buffer_To_Be_Used;
    }
    if (slot > 0) {
        Log("  Current_Sound_Buffer_To_Be_Used: " + std::to_string(slot));
        const auto s = static_cast<size_t>(slot);
        Slot_Names[s] = File_Name;
        // Both buffers are dropped before the load, so a failed load leaves the slot empty, which
        // later searches treat as free.
        Slot_Buffers[s].reset();
        Slot_3D_Buffers[s].reset();
        // Without path settings, a default TPath_Settings builds the path.
        const std::string path = Path_Settings ? Path_Settings->Get_Sound_File(File_Name)
                                               : TPath_Settings().Get_Sound_File(File_Name);
        if (Is_3D != 0) {
            Log("  SoundBase_Load3DSound");
            SoundBase_Load3DSound(path, Slot_Buffers[s], Slot_3D_Buffers[s]);
        } else {
            Log("  SoundBase_LoadSound");
            SoundBase_LoadSound(path, Slot_Buffers[s]);
        }
    } else {
        Log("ERROR: No Sound Buffer slot found!");
    }
    Log("*** TSound_List.Get_Buffer_For_Sound_Effect - End ***");
    return slot;
}

int32_t TSound_List::Find_Effect(const std::string& Name) const {
    // Effects are checked in index order, so a name shared by two effects finds the earlier one.
    for (int32_t i = 1; i <= Effect_Count; ++i)
        for (const std::string& name : Effects[static_cast<size_t>(i)].Names)
            if (Compare_Text(name, Name) == 0) return i;
    return 0;
}

void TSound_List::Add_Queued_Sound(uint8_t Flag_1, uint8_t Flag_2, uint8_t Flag_3,
                                   int32_t Sound_ID, int32_t Value, const TSound_Vector& Position,
                                   const TSound_Vector& Second_Vector, int32_t Start,
                                   uint8_t Is_3D) {
    // Computed before the queue changes, so an overflow past 65535 leaves Queue and Queue_Count as
    // they were.
    const uint16_t count = Checked_Add<uint16_t>(Queue_Count, 1);
    TQueued_Play_Sound queued;
    queued.Flag_1 = Flag_1;
    queued.Flag_2 = Flag_2;
    queued.Flag_3 = Flag_3;
    queued.Sound_ID = Sound_ID;
    queued.Value = Value;
    queued.Position = Position;
    queued.Second_Vector = Second_Vector;
    queued.Start = Start;
    queued.Is_3D = Is_3D;
    // Trims or pads Queue to Queue_Count + 1 entries so that the push lands at index Queue_Count +
    // 1.
    Queue.resize(size_t{Queue_Count} + 1);
    Queue.push_back(queued);
    Queue_Count = count;
}

int32_t TSound_List::Make_Sound_ID(int32_t Effect, int32_t Slot) {
    // Example: effect 7 in slot 12 gives 7012.
    return Checked_Add(Checked_Mul(Effect, 1000), Slot);
}

void TSound_List::Split_Sound_ID(int32_t ID, int32_t& Effect, int32_t& Slot) {
    // The slots the search finds never exceed 128, so 7012 splits back into effect 7 and slot 12.
    Effect = ID / 1000;
    Slot = ID - Effect * 1000;
}

double Vector_Distance(const TSound_Vector& A, const TSound_Vector& B) {
    // The differences are taken in double after widening the float components.
    const double dx = static_cast<double>(A.x) - B.x;
    const double dy = static_cast<double>(A.y) - B.y;
    const double dz = static_cast<double>(A.z) - B.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

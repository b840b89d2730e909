#pragma once
// The game's sound effects and their play queue. A play request finds its
// effect by name, loads the effect's wave file into the next free one of the
// buffer slots (round robin, skipping slots that still sound) and queues the
// request; the game's display plays and removes queued requests. This
// program never creates the list.

#include "core/text/Text_Helpers.h"
#include "media/platform/Sound_Device.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

constexpr int Sound_Slot_Limit = 128;

struct TSound_Effect {
    TString_List Names;     // held in lower case
    std::string File_Name;  // below the game's "sounds/" folder
    uint8_t Is_3D = 0;      // load with a positional side
};

struct TQueued_Play_Sound {
    uint8_t Flag_1 = 0;
    uint8_t Flag_2 = 0;
    uint8_t Flag_3 = 0;
    int32_t Sound_ID = 0; // effect x 1000 + slot
    int32_t Value = 0;
    TSound_Vector Position;
    TSound_Vector Second_Vector;
    int32_t Start = 0;
    uint8_t Is_3D = 0;
};

class TSound_List {
public:
    int32_t Effect_Count = 0;
    std::vector<TSound_Effect> Effects = std::vector<TSound_Effect>(1); // 1..Effect_Count
    uint16_t Queue_Count = 0;
    std::vector<TQueued_Play_Sound> Queue = std::vector<TQueued_Play_Sound>(1); // 1..Queue_Count
    double Max_Distance = 0.0;
    int32_t Play_Time = 0;
    int32_t Current_Sound_Buffer_To_Be_Used = 1;
    std::array<std::string, Sound_Slot_Limit + 1> Slot_Names;                             // 1..128
    std::array<std::shared_ptr<TSound_Buffer>, Sound_Slot_Limit + 1> Slot_Buffers;        // 1..128
    std::array<std::shared_ptr<TSound_3D_Buffer>, Sound_Slot_Limit + 1> Slot_3D_Buffers;  // 1..128
    int32_t Slot_Count = 0; // slots in use, at most 128

    // Appends an effect (its names put in lower case); answers its index.
    int32_t Add_Effect(const TString_List& Names, const std::string& File_Name, uint8_t Is_3D);

    // Queues Name's effect at the position when it lies within Max_Distance;
    // answers the sound id, 0 when nothing was queued.
    int32_t Play_3D_Sound(const std::string& Name, int32_t Value, double X, double Y, double Z,
                          double VX, double VY, double VZ, double Distance);
    // Queues Name's effect at the listener. With Mode >= 0 nothing is queued
    // while an untouched request for the same effect waits.
    void Play_Sound(const std::string& Name, int32_t Start, int32_t Mode);
    // Loads the file into the next free slot and answers the slot (also when
    // the load made no buffer); 0 when every slot still sounds.
    int32_t Get_Buffer_For_Sound_Effect(const std::string& File_Name, uint8_t Is_3D);
    // The first effect that has Name among its names (case ignored); 0 for none.
    int32_t Find_Effect(const std::string& Name) const;
    // Raises EInt_Overflow past 65535 requests.
    void Add_Queued_Sound(uint8_t Flag_1, uint8_t Flag_2, uint8_t Flag_3, int32_t Sound_ID,
                          int32_t Value, const TSound_Vector& Position,
                          const TSound_Vector& Second_Vector, int32_t Start, uint8_t Is_3D);
    // Effect x 1000 + Slot; EInt_Overflow when that does not fit.
    static int32_t Make_Sound_ID(int32_t Effect, int32_t Slot);
    static void Split_Sound_ID(int32_t ID, int32_t& Effect, int32_t& Slot);
    bool Is_Within_Max_Distance(double Distance) const { return Distance <= Max_Distance; }

private:
    bool Slot_Is_Playing(int32_t Slot) const;
};

extern std::unique_ptr<TSound_List> Main_Sound_List;

// The length of A - B.
double Vector_Distance(const TSound_Vector& A, const TSound_Vector& B);

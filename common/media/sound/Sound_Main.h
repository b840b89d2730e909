#pragma once
// Playing the game's sound effects by sound id 1..39: the id names a text of
// the text table, and that name is played through Main_Sound_List. Every
// routine does nothing (answers 0) while the sound list or the game settings
// are absent, or the settings switch sound off.

#include <cstdint>
#include <string>

struct TListener_Position {
    double x = 0, y = 0, z = 0;
};
// Where the listener stands; plain effects are queued there.
extern TListener_Position Listener_Position;
// Added to the offset of every plain effect; the game's display advances it.
extern int32_t Sound_Clock;

// The effect's name of Id: text (265, i) by the table of sound ids; empty for
// ids without an effect (6, 7, 8, 0 and above 39) and while no text table exists.
void Get_Sound_Effect_Name(int32_t Id, std::string& Name);
void Play_Sound_Effect(int32_t Id, int32_t Offset);
void Play_Sound_Effect_Named(const std::string& Name, int32_t Offset, int32_t Mode);
// Answers the queued sound id, 0 when nothing was queued.
int32_t Play_Sound_Effect_3D(int32_t Id, int32_t Value, double X, double Y, double Z, double VX,
                             double VY, double VZ);
int32_t Play_Sound_Effect_3D_Named(const std::string& Name, int32_t Value, double X, double Y,
                                   double Z, double VX, double VY, double VZ);

// Shut-down of the unit: frees the sound list, so that its buffers are gone
// before the sound device is released.
void Sound_Main_Finalization();

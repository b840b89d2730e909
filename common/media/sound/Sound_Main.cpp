/*
 * Looks up effect names for sound ids in text group 265 and plays them through Main_Sound_List.
 * Plain effects are timed against Sound_Clock, and 3-D effects also get their distance from
 * Listener_Position. Every play path first checks that the sound list and game settings exist and
 * that Setting_266 is on; otherwise it does nothing or answers 0. Sound_Main_Finalization releases
 * the list.
 */
#include "media/sound/Sound_Main.h"

#include "core/errors/Checked_Math.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "media/sound/Sound_List.h"
#include "rules/settings/Datafile_GameSettings.h"

TListener_Position Listener_Position;
int32_t Sound_Clock = 0;

namespace {

// The text index of group 265 that names sound Id; 0 for none.
int Effect_Text_Index(int32_t Id) {
    // Four ranges map ids to text indexes: 1..5 and 31..39 keep their number, 9..22 move up by 8
    // (id 10 gives 18), and 23..30 move down by 17 (id 25 gives 8); 0, 6..8 and anything above 39
    // fall through to 0.
    if (Id >= 1 && Id <= 5) return Id;
    if (Id >= 9 && Id <= 22) return Id + 8;
    if (Id >= 23 && Id <= 30) return Id - 17;
    if (Id >= 31 && Id <= 39) return Id;
    return 0;
}

bool Sound_Is_On() { return Main_Sound_List && Game_Settings && Game_Settings->Setting_266; }

std::string Effect_Name(int32_t Id) {
    std::string name;
    Get_Sound_Effect_Name(Id, name);
    return name;
}

} // namespace

void Get_Sound_Effect_Name(int32_t Id, std::string& Name) {
    const int index = Effect_Text_Index(Id);
    // Index 0 means no text, so Name is set empty and text 0 of group 265 is never read.
    Name = index > 0 ? Main_Text(265, index) : std::string();
}

void Play_Sound_Effect(int32_t Id, int32_t Offset) {
    Play_Sound_Effect_Named(Effect_Name(Id), Offset, -1);
}

void Play_Sound_Effect_Named(const std::string& Name, int32_t Offset, int32_t Mode) {
    if (!Sound_Is_On()) return;
    // The offset is counted from the current Sound_Clock, and Checked_Add guards that sum against
    // int32 overflow.
    Main_Sound_List->Play_Sound(Name, Checked_Add(Sound_Clock, Offset), Mode);
}

int32_t Play_Sound_Effect_3D(int32_t Id, int32_t Value, double X, double Y, double Z, double VX,
                             double VY, double VZ) {
    return Play_Sound_Effect_3D_Named(Effect_Name(Id), Value, X, Y, Z, VX, VY, VZ);
}

int32_t Play_Sound_Effect_3D_Named(const std::string& Name, int32_t Value, double X, double Y,
                                   double Z, double VX, double VY, double VZ) {
    if (!Sound_Is_On()) return 0;
    // Source and listener are narrowed to float only to measure their distance; Play_3D_Sound
    // still gets the unnarrowed doubles.
    const TSound_Vector at{static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z)};
    const TSound_Vector listener{static_cast<float>(Listener_Position.x),
                                 static_cast<float>(Listener_Position.y),
                                 static_cast<float>(Listener_Position.z)};
    return Main_Sound_List->Play_3D_Sound(Name, Value, X, Y, Z, VX, VY, VZ,
                                          Vector_Distance(at, listener));
}

void Sound_Main_Finalization() { Main_Sound_List.reset(); }

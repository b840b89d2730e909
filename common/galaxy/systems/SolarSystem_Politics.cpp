// The star system's dealings with the politics records: contacts between
// empires that see each other, sight shared through treaties, and enemies
// at a location.

#include "core/game/Global.h"
#include "core/text/Text_Helpers.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/empire/Empire_List.h"
#include "galaxy/objects/SpaceObject_Base.h"
#include "galaxy/politics/Alliance_List.h"
#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Log messages of a contact: with an empire, with an alliance.
constexpr int Log_Contact_Empire = 1;
constexpr int Log_Contact_Alliance = 263;

// An empire that still takes part; nil otherwise.
TEmpire* Active_Empire(int32_t Number) {
    TEmpire* Empire = Main_Empire_List->Get_Empire(Number);
    return Empire && !Empire->Status_Flag ? Empire : nullptr;
}

// Contact of Status's owner with (Kind, Index), named Name, when still
// initial and a contact path joins E1 and E2; the event goes into Log.
// Paths is nil without a system list.
void Contact(TPolitical_Status& Status, TEvent_Log& Log, uint8_t Kind, int32_t Index,
             const std::string& Name, uint16_t E1, uint16_t E2, int32_t System_Number,
             TContact_Paths* Paths) {
    if (!Status.Is_Initial_Status(Kind, Index)) return;
    if (!Paths || !Paths->Has_Contact_Path(E1, E2)) return;
    Status.Make_Contact(Kind, Index, false);
    const int Message = Kind == Party_Alliance ? Log_Contact_Alliance : Log_Contact_Empire;
    TEvent_Values Event;
    Event.Empire = E1;
    Event.System = System_Number;
    Event.Category = 5;
    Event.Kind = 2;
    Event.Code = 7;
    Event.Number = Index;
    // The icon tells an empire (1) from an alliance (2).
    Event.Icon = Kind;
    if (Main_Strings) {
        Event.Title = Main_Strings->Get_Log_Message_Title(Message);
        Event.Text = Main_Strings->Get_Log_Message_Text(Message);
    }
    const std::string& Placeholder = Main_Text(259, 1);
    if (!Placeholder.empty()) Event.Text = Replace_Text(Event.Text, Placeholder, Name);
    Log.Add_Event(Event);
}

} // namespace

void TSystem::Check_Contacts() {
    if (!Main_Empire_List) return;
    // Making contact changes no colony, object or link: the paths found for
    // one pair of empires hold for the rest of the check.
    std::optional<TContact_Paths> Paths;
    if (System_List) Paths.emplace(*System_List);
    TContact_Paths* Path_Finder = Paths ? &*Paths : nullptr;
    const int32_t Empires = Empire_Count;
    for (int32_t E1 = 1; E1 <= Empires; ++E1) {
        TEmpire* First = Active_Empire(E1);
        if (!First) continue;
        const uint16_t A1 = First->Alliance_Number;
        for (int32_t E2 = 1; E2 <= Empires; ++E2) {
            if (E2 == E1 || (!Get_Pair_Byte(E1, E2) && !Get_Pair_Byte(E2, E1))) continue;
            const TEmpire* Second = Active_Empire(E2);
            if (!Second) continue;
            const uint16_t A2 = Second->Alliance_Number;
            const auto N1 = static_cast<uint16_t>(E1);
            const auto N2 = static_cast<uint16_t>(E2);
            TAlliance* Other_Alliance = A2 != 0 && Alliance_List ? Alliance_List->Get_Alliance(A2)
                                                                 : nullptr;
            if (A2 != 0) {
                if (Other_Alliance)
                    Contact(First->Political_Status, First->Event_Log, Party_Alliance, A2,
                            Other_Alliance->Get_Name(), N1, N2, System_Number, Path_Finder);
            } else {
                Contact(First->Political_Status, First->Event_Log, Party_Empire, E2,
                        Second->Get_Full_Name(), N1, N2, System_Number, Path_Finder);
            }
            if (A1 == 0 || !Alliance_List) continue;
            TAlliance* Own_Alliance = Alliance_List->Get_Alliance(A1);
            if (!Own_Alliance) continue;
            if (A2 != 0 && Other_Alliance)
                Contact(Own_Alliance->Political_Status, Own_Alliance->Event_Log, Party_Alliance,
                        A2, Other_Alliance->Get_Name(), N1, N2, System_Number, Path_Finder);
            else
                Contact(Own_Alliance->Political_Status, Own_Alliance->Event_Log, Party_Empire, E2,
                        Second->Get_Full_Name(), N1, N2, System_Number, Path_Finder);
        }
    }
}

void TSystem::Share_Sight() {
    if (!Main_Empire_List) return;
    const int32_t Empires = std::min<int32_t>(Empire_Count, Covered_Empire_Count);
    // The treaties do not change while sight is shared: ask each pair once.
    std::array<std::array<bool, Max_Empires + 1>, Max_Empires + 1> Shares{};
    bool Any = false;
    for (int32_t E1 = 1; E1 <= Empires; ++E1) {
        TEmpire* Receiver = Active_Empire(E1);
        if (!Receiver) continue;
        for (int32_t E2 = 1; E2 <= Empires; ++E2) {
            if (E2 == E1 || !Active_Empire(E2)) continue;
            uint8_t Changed = 0;
            const bool Share = Receiver->Political_Status.Check_Treaty_3(
                static_cast<uint16_t>(E2), false, Changed);
            Shares[static_cast<size_t>(E1)][static_cast<size_t>(E2)] = Share;
            Any = Any || Share;
        }
    }
    if (!Any) return;
    // Five passes carry sight along chains of treaties, in the order a
    // sector-by-sector pass over every pair would.
    for (int Pass = 1; Pass <= 5; ++Pass)
        for (int32_t E1 = 1; E1 <= Empires; ++E1)
            for (int32_t E2 = 1; E2 <= Empires; ++E2) {
                if (!Shares[static_cast<size_t>(E1)][static_cast<size_t>(E2)]) continue;
                Sector_Levels.For_Each_Written_Index(
                    [&](int32_t I, std::array<uint8_t, Max_Empires + 1>& Levels) {
                        uint8_t& Own = Levels[static_cast<size_t>(E1)];
                        const uint8_t Theirs = Levels[static_cast<size_t>(E2)];
                        if (Theirs > Own) {
                            Own = Theirs;
                            Sector_Empire_Bits.At(I) |= 1u << E1;
                        }
                    });
            }
}

bool TSystem::Has_Enemy_At_Location(int32_t Location, uint16_t Empire, bool Planets_Only) const {
    if (!Main_Empire_List) return false;
    TEmpire* Viewer = Main_Empire_List->Get_Empire(Empire);
    if (!Viewer) return false;
    const bool Own_Colony = Has_Colony_Of_Empire(Empire);
    for (int32_t I = 1; I <= Object_Count; ++I) {
        const TSpace_Object& Object = *Objects[static_cast<size_t>(I)];
        const uint16_t Owner = Object.Get_Owner();
        if (Owner == Empire || Owner == 0) continue;
        if (!Object.Is_At_Location(System_Number, Location)) continue;
        if (Object.Get_Visibility_Level(Empire) < 3) continue;
        if (Planets_Only && (!Object.Is_Planet_Flag_B() || Object.Is_Harmless())) continue;
        const bool Flag = Own_Colony ? true : Has_Colony_Of_Empire(Owner);
        uint8_t Changed = 0;
        if (!Viewer->Political_Status.Check_Treaty_5(Owner, Flag, Changed)) return true;
    }
    return false;
}

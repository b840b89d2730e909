/*
 * Writes and reads an order's fields in a fixed order and turns an order into its display line.
 * Get_Description picks a text from table 257 by order type. It then joins that text with the
 * pieces the type uses: a system name, a location text, a target or design name, cargo kinds, or
 * the free text. Helpers in the unnamed namespace read the global system, settings, object and
 * design lists. They give an empty piece when a list or entry is missing, and Join then drops that
 * piece.
 */
#include "galaxy/colony/Order.h"

#include "core/game/Global.h"
#include "core/stream/Io.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/empire/Vehicle_Design_List.h"
#include "galaxy/objects/SpaceLst.h"
#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/designs/Vehicle_Types.h"
#include "rules/settings/Datafile_GameSettings.h"

#include <initializer_list>

namespace {

// Every order text comes from table 257 of the main strings; Index picks the entry.
std::string Order_Text(int Index) { return Main_Text(257, Index); }

// The pieces that exist, each after a blank: a missing system, location or
// target leaves its piece out.
std::string Join(std::initializer_list<std::string> Pieces) {
    std::string Result;
    for (const std::string& Piece : Pieces) {
        // Empty pieces are skipped, so no doubled or trailing blanks appear. Join({"A", "", "B"})
        // gives "A B", and all-empty input gives an empty text.
        if (Piece.empty()) continue;
        if (!Result.empty()) Result += ' ';
        Result += Piece;
    }
    return Result;
}

std::string System_Name(int32_t Number) {
    // System numbers are 1-based. Zero, negatives and numbers past the count give an empty piece.
    if (!System_List || Number < 1 || Number > System_List->Count()) return std::string();
    TSystem* System = System_List->Get_System(Number);
    if (!System) return std::string();
    // Whether a system is explored is judged for the player's empire. An unexplored one shows
    // entry 1 of the order texts instead of its name.
    return System->Is_Explored(Player_Empire_Number) ? System->Get_Name() : Order_Text(1);
}

std::string Location_Text(int32_t Sector) {
    return Game_Settings ? Game_Settings->Get_Location_Text(Sector) : std::string();
}

const TSpace_Object* Target(int32_t ID) {
    // Ids of 0 or below mean no target and are not looked up.
    if (ID <= 0 || !Space_Object_List) return nullptr;
    return Space_Object_List->Find_By_ID(ID);
}

} // namespace

// The field order here must match Load exactly.
bool TOrder::Save(TValue_Writer& W) const {
    Write_Byte(W, Order_Type);
    Write_LongInt(W, System);
    Write_LongInt(W, Sector);
    Write_Byte(W, First_Byte);
    Write_Byte(W, Second_Byte);
    Write_LongInt(W, Target_ID);
    Write_LongInt(W, First_Number);
    Write_LongInt(W, Second_Number);
    Write_String(W, Text);
    return true;
}

bool TOrder::Load(TValue_Reader& R) {
    Order_Type = Read_Byte(R);
    System = Read_LongInt(R);
    Sector = Read_LongInt(R);
    First_Byte = Read_Byte(R);
    Second_Byte = Read_Byte(R);
    Target_ID = Read_LongInt(R);
    First_Number = Read_LongInt(R);
    Second_Number = Read_LongInt(R);
    Text = Read_String(R);
    return true;
}

std::string TOrder::Get_Description() const {
    // Types 8, 9, 34 and 35: what is loaded or unloaded, by value kind or
    // by vehicle type.
    const auto Cargo_Text = [this](int Index, bool With_Note) {
        std::string Result = Order_Text(Index) + ' ';
        // A vehicle type in Second_Byte takes precedence over the value kind in First_Byte. Either
        // way, entry 54 follows.
        if (Second_Byte != 0)
            Result += Get_Vehicle_Type_Name(Second_Byte) + Order_Text(54);
        else
            Result += Get_Text_1_To_5(First_Byte) + Order_Text(54);
        // The free text is appended only for types 8 and 9, and only when First_Number is positive
        // and Text is not empty.
        if (With_Note && First_Number > 0 && !Text.empty()) Result += " - " + Text;
        return Result;
    };
    const auto Target_Text = [this](int Index) {
        const TSpace_Object* Object = Target(Target_ID);
        // When the target object is gone, the whole line is empty, not just the name piece.
        return Object ? Join({Order_Text(Index), Object->Get_Name()}) : std::string();
    };
    switch (Order_Type) {
    case 1: return Join({Order_Text(2), System_Name(System), Location_Text(Sector)});
    // Here Target_ID is shown as a plain number and not looked up.
    case 2: return Join({Order_Text(3), Integer_To_Text(Target_ID)});
    case 3: return Join({Order_Text(11), System_Name(System), Location_Text(Sector)});
    case 4: return Order_Text(11);
    case 5: return Order_Text(4);
    case 6: return Target_Text(5);
    case 7: return Order_Text(6);
    case 8: return Cargo_Text(7, true);
    case 9: return Cargo_Text(8, true);
    case 10: return Order_Text(12);
    case 11: return Target_Text(14);
    case 34: return Cargo_Text(27, false);
    case 35: return Cargo_Text(28, false);
    case 47: return Join({Order_Text(36), Integer_To_Text(Target_ID)});
    case 48: return Order_Text(37);
    case 49: return Order_Text(38);
    case 50: return Order_Text(41);
    case 51: return Order_Text(42);
    case 52: {
        const TVehicle_Design* Design =
            Vehicle_Design_List ? Vehicle_Design_List->Find_By_ID(Target_ID) : nullptr;
        // A design id that the list does not hold gives an empty line.
        return Design ? Join({Order_Text(39), Design->Name, Order_Text(40)}) : std::string();
    }
    case 65:
        // Type 65 builds its line without Join. For example, First_Number 5 and Second_Number 3
        // give entry 50, ": ", the first resource name, "(5) -> ", the second resource name, then
        // "(3)".
        return Order_Text(50) + ": " + Get_Resource_Name(First_Byte) + "(" +
               Integer_To_Text(First_Number) + ") -> " + Get_Resource_Name(Second_Byte) + "(" +
               Integer_To_Text(Second_Number) + ")";
    case 66: return Order_Text(51);
    // Types 72 to 75 append Text; an empty Text leaves just the entry.
    case 72: return Join({Order_Text(9), Text});
    case 73: return Join({Order_Text(10), Text});
    case 74: return Join({Order_Text(29), Text});
    case 75: return Join({Order_Text(30), Text});
    case 78: return Join({Order_Text(53), System_Name(System)});
    // Type 80 takes its leading text from table 215 instead of 257.
    case 80: return Join({Main_Text(215, 441), System_Name(System), Location_Text(Sector)});
    default: break;
    }
    // Types without a case fall into three ranges that map onto consecutive entries: 15..25 onto
    // 16..26, 42..46 onto 31..35, and 58..64 onto 43..49. Any other type gives an empty line.
    if (Order_Type >= 15 && Order_Type <= 25) return Order_Text(Order_Type + 1);
    if (Order_Type >= 42 && Order_Type <= 46) return Order_Text(Order_Type - 11);
    if (Order_Type >= 58 && Order_Type <= 64) return Order_Text(Order_Type - 15);
    return std::string();
}

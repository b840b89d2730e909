#pragma once
// Designs that test units are built from: the rules tables are emptied, a
// unit vehicle size (a unit type allowed at mount location 19) is added, and
// the game's design list holds the fixture's designs (add them in ascending
// id order, as the game does). Everything is put back when the fixture ends.

#include "Rules_Table_Builders.h"
#include "Test_Empires.h"
#include "core/game/Global.h"
#include "core/stream/Encrypt.h"
#include "galaxy/cargo/Cargo_Item_Details.h"
#include "galaxy/empire/Vehicle_Design_List.h"
#include "rules/designs/VehicleDesigns.h"
#include "rules/designs/Vehicle_Types.h"
#include "rules/settings/Datafile_GameSettings.h"

#include <memory>
#include <vector>

class TCargo_Test_Designs {
public:
    TCargo_Test_Designs() {
        Game_Settings = std::make_unique<TGame_Settings>();
        Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
        std::vector<uint8_t> allowed(20, 0);
        allowed[19] = 1;
        Vehicle_Unit_Types->Add("Fighter", allowed);
        Add_Vehicle_Size(static_cast<uint8_t>(Last_Built_In_Vehicle_Type + 1));
        Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
        Load_Version = "1.57";
    }
    ~TCargo_Test_Designs() {
        Vehicle_Design_List.reset();
        Game_Settings.reset();
        Load_Version.clear();
    }
    TCargo_Test_Designs(const TCargo_Test_Designs&) = delete;
    TCargo_Test_Designs& operator=(const TCargo_Test_Designs&) = delete;

    // A unit design of size Size with Components components of kind 2, and
    // supply and ordnance capacities.
    static TVehicle_Design& Add_Design(int32_t ID, int32_t Size, int32_t Components,
                                       float Supply_Capacity = 0, float Ordnance_Capacity = 0) {
        auto design = std::make_unique<TVehicle_Design>();
        design->ID = ID;
        design->Name = "Design " + std::to_string(ID);
        design->Vehicle_Size_ID = 1;
        design->Size = Size;
        design->Value = Size * 10;
        design->Value_A = Supply_Capacity;
        design->Value_B = Ordnance_Capacity;
        for (int32_t k = 0; k < Components; ++k) Add_Design_Component(*design, 1).Kind = 2;
        TVehicle_Design& added = *design;
        Vehicle_Design_List->Add(std::move(design));
        return added;
    }

private:
    TRules_Tables_Guard Tables;
    TEmpire_List_Guard Empires;
    TEncrypt_State_Guard Scrambler;
};

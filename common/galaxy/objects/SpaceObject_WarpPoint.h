#pragma once
// A warp point: its stellar type and where it leads (a system and a sector).

#include "galaxy/objects/SpaceObject_Stellar.h"

class TWarp_Point : public TStellar_Space_Object {
public:
    uint8_t Get_Object_Type() const override { return Object_Type_Warp_Point; }
    // The warp point's name, with the destination's name once the player's
    // empire has explored that system.
    std::string Get_Name() const override;
    std::unique_ptr<TSpace_Object> New_Instance() const override;
    void Assign(const TSpace_Object& Source, int32_t New_ID, int32_t Flag) override;
    bool Save(TValue_Writer& Writer, bool Map_Only, bool Player_Only) const override;
    bool Load(TValue_Reader& Reader, bool Player_Only) override;
    void Set_Up_Warp_Point_From_Map(uint16_t Type_Index, int32_t System,
                                    int32_t Location) override;
    void Set_Destination(int32_t System, int32_t Location) override;

    bool Is_Warp_Point() const override { return true; }
    bool Get_Warp_Point_Flag() const override { return false; }
    uint8_t Get_Warp_Point_Size() const override;
    std::string Get_Warp_Point_Size_Name() const override;
    int32_t Get_Destination_System() const override { return Destination_System; }
    int32_t Get_Destination_Sector() const override { return Destination_Sector; }
    // Empty until the player's empire has explored the destination.
    std::string Get_Destination_Name() const override;
    std::string Get_Warp_Point_State_Text() const override;
    std::string Get_Warp_Point_Limit_Text() const override;
    // The limit of the warp point's size class (settings 203..207 for sizes
    // 1..5); 100000 for any other size.
    int32_t Get_Limit() const;

protected:
    int32_t Get_Sort_Size() const override { return Get_Warp_Point_Size(); }

private:
    int32_t Destination_System = 0;
    int32_t Destination_Sector = 0;
};

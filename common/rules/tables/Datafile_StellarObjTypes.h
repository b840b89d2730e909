#pragma once
// The stellar object types of StellarObjectTypes.txt (text group 75): the
// catalogue entry every space object of a map names, with its kind, pictures,
// display size and the details of its kind. The table is 1-based and holds
// at most 65535 types; a type holds at most one details object, that of its
// kind (none when its kind name matched nothing).

#include "core/text_data/Data_File_Loader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

constexpr int32_t Max_Stellar_Object_Types = 65535;

struct TStellar_Object_Type_Planet_Details {
    uint8_t Planet_Size = 0;   // index into Planet_Sizes
    uint8_t Physical_Type = 0; // index into Planet_Physical_Types
    uint8_t Atmosphere = 0;    // index into Atmosphere_Types
    std::string Text_13;
    std::string Text_14;
    int32_t Formula_27 = 0; // formula indices; 0 = none
    int32_t Formula_28 = 0;
    int32_t Formula_29 = 0;
};

struct TStellar_Object_Type_Asteroids_Details {
    uint8_t Size = 0; // size class 1..5
    std::string Details_Text;
};

struct TStellar_Object_Type_Star_Details {
    uint8_t Size = 0;
    uint8_t Attribute_1 = 0; // 1..4
    uint8_t Attribute_2 = 0; // 1..7
    uint8_t Attribute_3 = 0; // 1..3
};

struct TStellar_Object_Type_Warp_Point_Details {
    uint8_t Size = 0;
    bool Flag_23 = false;
    bool Flag_24 = false;
};

struct TStellar_Object_Type_Storm_Details {
    uint8_t Size = 0;
};

struct TStellar_Object_Type_Comet_Details {
    uint8_t Size = 0;
};

class TStellar_Object_Type {
public:
    // Picture_1 (Picture_2) by mode: 1 as stored, 2 the full path below the
    // planet pictures folder, 4 that path relative to the game root, any
    // other mode the empty text.
    std::string Get_Picture_Name_1(int Mode) const;
    std::string Get_Picture_Name_2(int Mode) const;

    std::string Name;
    uint8_t Kind = 0; // stellar-object kind 1..7 (SectorTypeConstants.h)
    std::string Text_3;
    float Display_Value = 0;
    uint16_t Type_Word = 0;
    std::string Picture_1;
    std::string Picture_2;
    std::string Type_Text;
    int32_t Value_35 = 1;
    int32_t Value_34 = 0;
    std::unique_ptr<TStellar_Object_Type_Planet_Details> Planet_Details;
    std::unique_ptr<TStellar_Object_Type_Asteroids_Details> Asteroids_Details;
    std::unique_ptr<TStellar_Object_Type_Star_Details> Star_Details; // kinds 4 and 6
    std::unique_ptr<TStellar_Object_Type_Warp_Point_Details> Warp_Point_Details;
    std::unique_ptr<TStellar_Object_Type_Storm_Details> Storm_Details;
    std::unique_ptr<TStellar_Object_Type_Comet_Details> Comet_Details;
};

// 0..Stellar_Object_Type_Count; element 0 is empty.
extern std::vector<std::unique_ptr<TStellar_Object_Type>> Stellar_Object_Types;
extern int32_t Stellar_Object_Type_Count;

class TStellar_Object_Type_Data_File_Loader : public TData_File_Loader {
public:
    using TData_File_Loader::TData_File_Loader;

protected:
    // Appends type n. Needs the planet sizes, physical types, atmospheres and
    // formula list loaded. A record number above 65535, or a physical type or
    // atmosphere found at index 256 or later, raises the range error (ending
    // the load) and adds nothing.
    void Process_Record(int32_t Record_Number) override;

private:
    void Read_Planet_Details(TStellar_Object_Type& Type);
    void Read_Star_Details(TStellar_Object_Type& Type);
    uint8_t Read_Size(int Key);
    // The last value whose name equals the field's value ignoring case; a
    // value matching nothing is reported as a bad value of that field.
    template <typename TName_Of> uint8_t Read_Named(int Key, int32_t Last, TName_Of Name_Of);
};

// Clears the table and loads the game's file; errors are shown under the
// title text (75, 1) and answer False.
bool Load_Stellar_Object_Types();
void Clear_Stellar_Object_Types();

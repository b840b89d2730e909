/*
 * Loads StellarObjTypes.txt into the global 1-based Stellar_Object_Types array and resolves each
 * type's text fields to values from the other rule tables. Process_Record reads the common keys,
 * then the kind chooses which detail block is made and filled; keys that belong to other kinds are
 * not read. Planet details look up planet sizes, physical types and atmosphere types, so those
 * tables must be loaded first, or their names are reported as bad.
 */
#include "rules/tables/Datafile_StellarObjTypes.h"

#include "core/errors/Checked_Math.h"
#include "core/files/Path_Settings.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "rules/settings/SectorTypeConstants.h"
#include "rules/tables/Datafile_AtmosphereTypes.h"
#include "rules/tables/Datafile_PlanetPhysicalTypes.h"
#include "rules/tables/Datafile_PlanetSize.h"
#include "rules/tables/Rules_File_Load.h"

std::vector<std::unique_ptr<TStellar_Object_Type>> Stellar_Object_Types;
int32_t Stellar_Object_Type_Count = 0;

namespace {
std::string Picture_Name(const std::string& Picture, int Mode) {
    // Mode 1 gives the stored name, 2 the full picture path and 4 that path made relative. Any
    // other mode gives the empty text.
    switch (Mode) {
    case 1: return Picture;
    case 2: return Path_Settings->Get_Planet_Picture_File(Picture);
    case 4: return TPath_Settings::Make_Relative(Path_Settings->Get_Planet_Picture_File(Picture));
    default: return {};
    }
}
} // namespace

std::string TStellar_Object_Type::Get_Picture_Name_1(int Mode) const {
    return Picture_Name(Picture_1, Mode);
}

std::string TStellar_Object_Type::Get_Picture_Name_2(int Mode) const {
    return Picture_Name(Picture_2, Mode);
}

template <typename TName_Of>
uint8_t TStellar_Object_Type_Data_File_Loader::Read_Named(int Key, int32_t Last, TName_Of Name_Of) {
    std::string value;
    if (!Find_Field(Main_Text(75, Key), value)) return 0;
    int32_t found = 0;
    for (int32_t k = 1; k <= Last; ++k)
        if (Same_Text(Name_Of(k), value)) found = k;
    if (found == 0) Report_Bad_Value(value, Main_Text(75, Key));
    return Range_Cast<uint8_t>(found);
}

uint8_t TStellar_Object_Type_Data_File_Loader::Read_Size(int Key) {
    std::string value;
    // Unlike Read_Named, an unknown size name gives 0 with no report.
    return Find_Field(Main_Text(75, Key), value) ? Get_Stellar_Size_By_Name(value) : 0;
}

void TStellar_Object_Type_Data_File_Loader::Read_Planet_Details(TStellar_Object_Type& Type) {
    Type.Planet_Details = std::make_unique<TStellar_Object_Type_Planet_Details>();
    TStellar_Object_Type_Planet_Details& d = *Type.Planet_Details;
    std::string value;
    if (Find_Field(Main_Text(75, 10), value)) {
        // Type.Kind is the planet kind here, so only sizes loaded with that kind can match.
        d.Planet_Size = Find_Planet_Size(value, Type.Kind);
        if (d.Planet_Size == 0) Report_Bad_Value(value, Main_Text(75, 10));
    }
    const TPlanet_Physical_Types* physical = Planet_Physical_Types.get();
    // With no table loaded, Last is 0, the lambda is never called and any name given is reported
    // as bad.
    d.Physical_Type = Read_Named(11, physical ? physical->Count : 0,
                                 [&](int32_t j) { return physical->Get_Name(j); });
    const TAtmosphere_Types* atmospheres = Atmosphere_Types.get();
    d.Atmosphere = Read_Named(12, atmospheres ? atmospheres->Count : 0,
                              [&](int32_t j) { return atmospheres->Get_Name(j); });
    if (Find_Field(Main_Text(75, 13), value)) d.Text_13 = value;
    if (Find_Field(Main_Text(75, 14), value)) d.Text_14 = value;
    d.Formula_27 = Read_Formula_Index(*this, Main_Text(75, 27));
    d.Formula_28 = Read_Formula_Index(*this, Main_Text(75, 28));
    d.Formula_29 = Read_Formula_Index(*this, Main_Text(75, 29));
}

void TStellar_Object_Type_Data_File_Loader::Read_Star_Details(TStellar_Object_Type& Type) {
    Type.Star_Details = std::make_unique<TStellar_Object_Type_Star_Details>();
    TStellar_Object_Type_Star_Details& d = *Type.Star_Details;
    // Adapts the uint8_t name functions to the int32_t values that Read_Named passes. The casts
    // are exact because every Last below is at most 7.
    const auto name_in = [](std::string (*Name_Of)(uint8_t)) {
        return [Name_Of](int32_t k) { return Name_Of(static_cast<uint8_t>(k)); };
    };
    d.Size = Read_Size(18);
    // The limits 4, 7 and 3 are the last named values of each attribute function.
    d.Attribute_1 = Read_Named(19, 4, name_in(Get_Star_Attribute_1_Name));
    d.Attribute_2 = Read_Named(20, 7, name_in(Get_Star_Attribute_2_Name));
    d.Attribute_3 = Read_Named(21, 3, name_in(Get_Star_Attribute_3_Name));
}

void TStellar_Object_Type_Data_File_Loader::Process_Record(int32_t Record_Number) {
    // Out-of-range numbers raise before anything is stored.
    Range_Check<int32_t>(Record_Number, 1, Max_Stellar_Object_Types);
    auto type = std::make_unique<TStellar_Object_Type>();
    // t stays valid after the move below, because moving the unique_ptr leaves the object itself
    // in place.
    TStellar_Object_Type& t = *type;
    std::string value;
    // The type is stored first so that it stays counted even when a later
    // field ends the load.
    Stellar_Object_Types.resize(static_cast<size_t>(Record_Number) + 1);
    Stellar_Object_Types[static_cast<size_t>(Record_Number)] = std::move(type);
    Stellar_Object_Type_Count = Record_Number;

    if (Find_Field(Main_Text(75, 2), value)) {
        t.Name = value;
        Set_Record_Name(value);
    }
    if (Find_Field(Main_Text(75, 3), value)) t.Text_3 = value;
    if (Find_Field(Main_Text(75, 4), value)) t.Display_Value = Parse_Single(value);
    // Keys 35 and 34 are passed false, the flag that the Read methods pass as true for required
    // keys. When 34 is absent, Value_34 is 0.
    if (Find_Field(Main_Text(75, 35), value, false)) t.Value_35 = Parse_Longint(value);
    t.Value_34 = 0;
    if (Find_Field(Main_Text(75, 34), value, false)) t.Value_34 = Parse_Longint(value);
    if (Find_Field(Main_Text(75, 5), value)) t.Type_Word = Parse_Word(value);
    if (Find_Field(Main_Text(75, 6), value)) t.Picture_1 = value;
    if (Find_Field(Main_Text(75, 7), value)) t.Picture_2 = value;
    if (Find_Field(Main_Text(75, 8), value)) t.Type_Text = value;
    if (Find_Field(Main_Text(75, 9), value)) {
        // An unknown kind is reported and leaves Kind 0, which selects no detail block below.
        t.Kind = Find_Value_By_Name(Get_Stellar_Kind_Name, 7, value);
        if (t.Kind == 0) Report_Bad_Value(value, Main_Text(75, 9));
    }

    // At most one detail pointer is set, chosen by Kind; the others stay null.
    switch (t.Kind) {
    case Stellar_Kind_Planet:
        Read_Planet_Details(t);
        break;
    case Stellar_Kind_Asteroids:
        t.Asteroids_Details = std::make_unique<TStellar_Object_Type_Asteroids_Details>();
        t.Asteroids_Details->Size = Read_Size(16);
        if (Find_Field(Main_Text(75, 17), value)) t.Asteroids_Details->Details_Text = value;
        break;
    case Stellar_Kind_Star:
    // Both star kinds share the star block and its keys (75, 18..21).
    case Stellar_Kind_Second_Star:
        Read_Star_Details(t);
        break;
    case Stellar_Kind_Warp_Point:
        t.Warp_Point_Details = std::make_unique<TStellar_Object_Type_Warp_Point_Details>();
        t.Warp_Point_Details->Size = Read_Size(22);
        if (Find_Field(Main_Text(75, 23), value))
            t.Warp_Point_Details->Flag_23 = Parse_Boolean(value);
        if (Find_Field(Main_Text(75, 24), value))
            t.Warp_Point_Details->Flag_24 = Parse_Boolean(value);
        break;
    case Stellar_Kind_Storm:
        t.Storm_Details = std::make_unique<TStellar_Object_Type_Storm_Details>();
        t.Storm_Details->Size = Read_Size(25);
        break;
    case Stellar_Kind_Comet:
        t.Comet_Details = std::make_unique<TStellar_Object_Type_Comet_Details>();
        t.Comet_Details->Size = Read_Size(26);
        break;
    default:
        break;
    }
}

bool Load_Stellar_Object_Types() {
    // Because clearing comes first and each type is stored before its fields are read, a failed
    // load leaves only the types up to and including the failing record.
    Clear_Stellar_Object_Types();
    const std::string path = Path_Settings->Get_Stellar_Object_Types_File();
    TStellar_Object_Type_Data_File_Loader loader(path);
    return Run_Rules_File_Load(loader, Main_Text(75, 1), path);
}

void Clear_Stellar_Object_Types() {
    Stellar_Object_Types.clear();
    Stellar_Object_Type_Count = 0;
}

// The stellar object types' loader over any file, with the sample game's
// formulas, planet tables and sizes loaded as the compiler loads them.
#include "Fuzz_Game_Data.h"
#include "Fuzz_Support.h"
#include "rules/tables/Datafile_StellarObjTypes.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz_Load_Rules_Data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    Clear_Stellar_Object_Types();
    TStellar_Object_Type_Data_File_Loader loader(Fuzz_Write_Input(Data, Size));
    loader.Load();
    for (int32_t t = 1; t <= Stellar_Object_Type_Count; ++t)
        for (int mode = 0; mode <= 5; ++mode) {
            Stellar_Object_Types[static_cast<size_t>(t)]->Get_Picture_Name_1(mode);
            Stellar_Object_Types[static_cast<size_t>(t)]->Get_Picture_Name_2(mode);
        }
    Clear_Stellar_Object_Types();
    Fuzz_Forget_Run_Formulas();
    return 0;
}

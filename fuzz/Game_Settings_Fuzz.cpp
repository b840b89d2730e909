// The settings file's loader over any file: every key, the counted lists
// and tables, the formula keys and the sector grid that the file's sizes
// ask for.
#include "Fuzz_Game_Data.h"
#include "Fuzz_Support.h"
#include "rules/settings/Datafile_GameSettings.h"
#include "rules/settings/Game_Settings_Data_File_Loader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz_Load_Rules_Data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    {
        TGame_Settings settings;
        TGame_Settings_Data_File_Loader loader(Fuzz_Write_Input(Data, Size), settings);
        loader.Load();
    }
    Fuzz_Forget_Run_Formulas();
    return 0;
}

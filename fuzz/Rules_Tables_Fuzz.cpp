// The loaders of the small rules tables over any file; the first byte picks
// the file: the formulas, the planet physical types, the atmospheres (over
// the sample physical types) or the planet sizes.
#include "Fuzz_Support.h"
#include "rules/formula/Datafile_Formula_List.h"
#include "rules/tables/Datafile_AtmosphereTypes.h"
#include "rules/tables/Datafile_PlanetPhysicalTypes.h"
#include "rules/tables/Datafile_PlanetSize.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz_Setup_Game_Data();
    if (!Load_Planet_Physical_Types()) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size == 0) return 0;
    const std::string& path = Fuzz_Write_Input(Data + 1, Size - 1);
    switch (Data[0] % 4) {
    case 0: {
        Formula_List = std::make_unique<TFormula_List>();
        TFormula_List_Data_File_Loader loader(path);
        loader.Load();
        for (int32_t i = 0; i <= Formula_List->Count() + 1; ++i) Formula_List->Get_Formula(i);
        Formula_List.reset();
        break;
    }
    case 1: {
        TPlanet_Physical_Types types;
        TPlanet_Physical_Types_Data_File_Loader loader(path, types);
        loader.Load();
        break;
    }
    case 2: {
        TAtmosphere_Types types;
        TAtmosphere_Types_Data_File_Loader loader(path, types);
        loader.Load();
        break;
    }
    case 3: {
        Clear_Planet_Sizes();
        TPlanet_Size_Data_File_Loader loader(path);
        loader.Load();
        Find_Planet_Size("Small", 1);
        Clear_Planet_Sizes();
        break;
    }
    }
    return 0;
}

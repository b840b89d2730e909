// The text table's loader over any file: it must fill the table or report,
// and every lookup afterwards answers a text.
#include "Fuzz_Support.h"
#include "core/text_table/Datafile_Main_Strings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    // A table of its own per run, gone at the end: a run that frees all it
    // takes spares libFuzzer its second, leak-checking run of the input.
    Main_Strings = std::make_unique<TDatafile_Main_Strings>();
    TDatafile_Main_Strings_Data_File_Loader loader(Fuzz_Write_Input(Data, Size));
    loader.Load();
    for (int g = 0; g <= Main_Strings_Group_Count; ++g)
        for (int i = 0; i <= 3; ++i)
            Main_Strings->Get_Text(g, i);
    for (int n = 0; n <= 3; ++n)
        Main_Strings->Get_Log_Message_Title(n);
    Main_Strings.reset();
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz_Setup_Game_Data(false);
    // The loader builds its field names once, at its first load.
    LLVMFuzzerTestOneInput(nullptr, 0);
    return 0;
}

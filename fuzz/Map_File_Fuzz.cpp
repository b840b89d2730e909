// The whole compile of one map text over the sample rules data, as the
// command line runs it: the map reader, the galaxy build and, when the map
// has no errors, the compiled map saved into this process's scratch folder
// and read back as the game would; a map that was saved must read whole.
#include "File_System.h"
#include "Frm_Map.h"
#include "Fuzz_Compiled_Map.h"
#include "Fuzz_Game_Data.h"
#include "Fuzz_Support.h"
#include "Global.h"
#include "Map_Compiler_Face.h"
#include "Map_Output_Path.h"
#include "Map_System.h"
#include "SolarSystemList.h"
#include "SpaceLst.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace {
// Statuses would cost a terminal line per saved map.
class TQuiet_Face : public TReport_Face {
public:
    void Set_Status(const std::string&) override {}
};

std::vector<uint8_t> Read_File(const std::string& Path) {
    std::ifstream in(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz_Load_Rules_Data();
    Set_Map_Compiler_Face(std::make_unique<TQuiet_Face>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    Fuzz_Trim_Formula_List();
    const std::string& map = Fuzz_Write_Input(Data, Size);
    const std::string folder = map.substr(0, map.rfind('/') + 1);
    // The compiled map goes beside the program: here, the scratch folder.
    // The form takes the game root from the program's folder; the rules data
    // stay where they were loaded from.
    const std::string game_root = Base_Folder;
    Set_Program_Folder(folder);
    TFrm_Map form;
    Base_Folder = game_root;

    System_List = std::make_unique<TSystem_List>();
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    TString_List messages;
    form.Compile_Map(map, messages);
    if (form.Map_Saved()) {
        const std::vector<uint8_t> bytes = Read_File(Compiled_Map_Path(map, folder));
        if (!Fuzz_Read_Compiled_Map(bytes.data(), bytes.size())) {
            std::fprintf(stderr, "a compiled map that was saved does not read back whole\n");
            std::abort();
        }
    }
    Free_Map_Systems();
    System_List.reset();
    Space_Object_List.reset();
    return 0;
}

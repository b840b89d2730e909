// A compiled map as the game reads it: inflated, descrambled and read value
// by value with the model's Load operations. Any bytes either read as a whole
// map or end in one of the system's own errors.
//
// Input: byte 0 even, the rest is the file; odd, the rest is the stream as
// inflated, so that mutations reach the values past zlib's checksums.
#include "Fuzz_Compiled_Map.h"
#include "Fuzz_Game_Data.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz_Load_Rules_Data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 1) return 0;
    if (Data[0] & 1)
        Fuzz_Read_Compiled_Stream(std::vector<uint8_t>(Data + 1, Data + Size));
    else
        Fuzz_Read_Compiled_Map(Data + 1, Size - 1);
    // Inline formulas of abilities joined the formula list as they were read.
    Fuzz_Forget_Run_Formulas();
    return 0;
}

#pragma once
// The sample game's rules data loaded the way the compiler loads them, for
// targets that read maps or saved streams, and kept from growing by the
// inline formulas of fuzzed inputs.

// Loads the text table, formulas, settings, planet tables and stellar types
// of the sample game; aborts when any of them does not load.
void Fuzz_Load_Rules_Data();
// Forgets the formulas a run added (the inline formulas of its input), at
// the end of the run: a run then frees what it took, and libFuzzer's leak
// check runs only for a run that truly keeps memory.
void Fuzz_Forget_Run_Formulas();

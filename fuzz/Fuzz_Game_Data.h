#pragma once
// The sample game's rules data loaded the way the compiler loads them, for
// targets that read maps or saved streams, and kept from growing without
// end by the inline formulas of fuzzed inputs.

// Loads the text table, formulas, settings, planet tables and stellar types
// of the sample game; aborts when any of them does not load.
void Fuzz_Load_Rules_Data();
// Reloads the formula list when fuzzed inputs have added many formulas.
void Fuzz_Trim_Formula_List();

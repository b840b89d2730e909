#pragma once
// The compiled map: the whole galaxy of System_List and Space_Object_List as
// one scrambled value stream, compressed into one zlib stream. The stream
// holds the key selector, the layout version, the system list and the
// space-object list, each in its map-only form.

#include <functional>
#include <string>

// Version text of the layout written; readers take it as the stream's
// version (Load_Version).
inline constexpr const char* Compiled_Map_Version = "1.57";

// Writes the compiled map into File_Name as its values are made (a
// TStream_File: a temporary file renamed over the target when whole), so a
// failure never leaves a truncated file or loses an earlier one. False for an
// empty name (silently), a File_Name that is the same existing file as
// Keep_File (the map compiled, which is never written over), a missing
// system or space-object list, and any failure while building or writing;
// unless Silent, a failure is then shown as text (211, 23) + file + '".'
// under the title text (211, 20).
//
// Whatever happens to the file, a name that is not empty draws the key
// selector from the program's one generator, as a good save does, so that a
// failed save does not change the draws of later compiles in the same run.
//
// Written_Whole, when given, is called once every value is written and only
// the compression (on its own thread) is left to finish: a caller done with
// the galaxy frees it there, while the compressor still works. Something it
// raises is a failed save.
bool Save_Compiled_Map(const std::string& File_Name, bool Silent,
                       const std::string& Keep_File = {},
                       const std::function<void()>& Written_Whole = {});

#pragma once
// Resources of the program's own module: named byte blocks of a type
// ("IMAGE", "XFILE"). The program carries none, so the table starts empty;
// tests and tools register blocks to reach the resource paths of the image
// and mesh loaders. Names are matched without regard to case.

#include <cstddef>
#include <string>
#include <string_view>

void Register_Resource(std::string_view Type, std::string_view Name, std::string Bytes);
// The block of that type and name, or null; valid until the table changes.
const std::string* Find_Resource(std::string_view Type, std::string_view Name);
void Clear_Resources();

// Name without its last extension (the resource name of a file name).
std::string Without_Extension(const std::string& Name);
// The bytes of the file Name or, with From_Resource, of the resource of Type
// named Name without its extension. False when it cannot be read or holds
// more than Max_Bytes.
bool Read_Resource_Or_File(std::string_view Type, const std::string& Name, bool From_Resource, size_t Max_Bytes,
                           std::string& Bytes);

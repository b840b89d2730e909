#pragma once
// Resources of the program's own module: named byte blocks of a type
// ("IMAGE", "XFILE"). The program carries none, so the table starts empty;
// tests and tools register blocks to reach the resource paths of the image
// and mesh loaders. Names are matched without regard to case.

#include <string>
#include <string_view>

void Register_Resource(std::string_view Type, std::string_view Name, std::string Bytes);
// The block of that type and name, or null; valid until the table changes.
const std::string* Find_Resource(std::string_view Type, std::string_view Name);
void Clear_Resources();

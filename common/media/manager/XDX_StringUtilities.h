#pragma once
// The small string routines of the DirectX layer's log and image helpers.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

// Writes S and a line end; a failed write raises EFile_Error.
void WriteTextLine(std::ostream& F, std::string_view S);
// Count characters of S from Index (1-based), as far as S reaches.
std::string SubText(std::string_view S, int32_t Index, int32_t Count);
int32_t TextLength(std::string_view S);
std::string LowerText(std::string_view S);

// The scrambler's key pieces are kept with its other tables; the file
// locations object only hands them out.

#include "core/files/Path_Settings.h"
#include "core/stream/Scramble_Tables.h"

std::string TPath_Settings::Get_Key_Piece_Text(int i) {
    if (i < 1 || i > static_cast<int>(Key_Piece_Texts.size())) return {};
    return std::string(Key_Piece_Texts[static_cast<size_t>(i - 1)]);
}

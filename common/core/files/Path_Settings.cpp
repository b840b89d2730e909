/*
 * Keeps the game root and builds file paths from it, trying a game type's folder first when one is
 * set and holds the file.
 */
#include "core/files/Path_Settings.h"

#include "core/files/File_System.h"
#include "core/text/Text_Helpers.h"

std::string Base_Folder;
std::unique_ptr<TPath_Settings> Path_Settings;

std::string TPath_Settings::Get_Path(const std::string& Folder, const std::string& File) const {
    const std::string file = Native_Path(File);
    if (Game_Type_Override && !Game_Type_Name.empty()) {
        const std::string alternative = Get_Game_Type_Folder() + Folder + file;
        if (File_Exists(alternative)) return alternative;
    }
    return Base_Folder + Folder + file;
}

std::string TPath_Settings::Get_Game_Type_Folder() const {
    return Base_Folder + "gametypes/" + Game_Type_Name + "/";
}

std::string TPath_Settings::Make_Relative(const std::string& Path) {
    const std::string base = Lower_Case_Text(Base_Folder);
    // The match ignores case and may lie anywhere in Path; p is 1-based, so with Base_Folder /G/
    // the path /g/data/a.txt gives data/a.txt.
    const int32_t p = Find_Text(base, Lower_Case_Text(Path));
    if (p == 0) return Path;
    return Path.substr(static_cast<size_t>(p - 1) + base.size());
}

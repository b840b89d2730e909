#pragma once
// Where every data, picture and sound file of the game lies: below the game
// root Base_Folder, in a fixed sub-folder, or in a game type's folder when one
// is set and holds the file.

#include <memory>
#include <string>

// The game's root folder, ending in "/". Set once at start-up to the program's
// folder followed by "../../".
extern std::string Base_Folder;

class TPath_Settings {
public:
    bool Game_Type_Override = false;
    std::string Game_Type_Name;

    std::string Get_System_Names_File() const { return Get_Path("data/", "SystemNames.txt"); }
    std::string Get_Settings_File() const { return Get_Path("data/", "settings.txt"); }
    std::string Get_Planet_Size_File() const { return Get_Path("data/", "PlanetSize.txt"); }
    std::string Get_Main_Strings_File() const { return Get_Path("data/", "MainStrings.txt"); }
    std::string Get_Planet_Physical_Types_File() const {
        return Get_Path("data/", "PlanetPhysicalTypes.txt");
    }
    std::string Get_Atmosphere_Types_File() const {
        return Get_Path("data/", "AtmosphereTypes.txt");
    }
    std::string Get_Formulas_File() const { return Get_Path("data/", "Formulas.txt"); }
    std::string Get_Stellar_Object_Types_File() const {
        return Get_Path("data/", "StellarObjectTypes.txt");
    }
    std::string Get_Buttons_Close_Bitmap() const {
        return Get_Path("pictures/ui/", "Buttons_Close.bmp");
    }
    std::string Get_Buttons_Arrows_Bitmap() const {
        return Get_Path("pictures/ui/", "Buttons_Arrows.bmp");
    }
    std::string Get_Dlg_List_Bitmap() const { return Get_Path("pictures/ui/", "Dlg_List.bmp"); }
    std::string Get_Dlg_Message_Box_Bitmap() const {
        return Get_Path("pictures/ui/", "Dlg_MessageBox.bmp");
    }
    std::string Get_Dlg_Message_Edit_Box_Bitmap() const {
        return Get_Path("pictures/ui/", "Dlg_MessageEditBox.bmp");
    }
    std::string Get_Sound_File(const std::string& Name) const { return Get_Path("sounds/", Name); }
    std::string Get_Planet_Picture_File(const std::string& Name) const {
        return Get_Path("pictures/planets/", Name);
    }

    // Base_Folder + Folder + File, or the game type's copy when it exists.
    // A "\" in File (as data files written on Windows hold) becomes "/".
    std::string Get_Path(const std::string& Folder, const std::string& File) const;
    std::string Get_Game_Type_Folder() const;
    static std::string Get_Folder_Separator() { return "/"; }
    // The part of Path after Base_Folder (compared ignoring case); Path when outside it.
    static std::string Make_Relative(const std::string& Path);
    // Piece i (1..10) of the stream scrambler's key; empty for any other i.
    static std::string Get_Key_Piece_Text(int i);
};

extern std::unique_ptr<TPath_Settings> Path_Settings;

#pragma once
// The game's text table. Almost every user-visible text and every data-file
// field name is an entry of MainStrings.txt, found by group (1..310, one per
// program module) and index (from 1).

#include "core/text/Text_Helpers.h"
#include "core/text_data/Data_File_Loader.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

constexpr int Main_Strings_Group_Count = 310;
constexpr int Main_Strings_Key_Groups = 8;
constexpr int Main_Strings_Key_Names = 271;
constexpr int Main_Strings_Log_Words = 73;
constexpr int Main_Strings_Log_Messages = 276;

// The fixed layout of MainStrings.txt: each group's module name (the prefix
// of its field names) and entry count. Groups without a module name have no
// fields. Optional entries follow the required ones and are read when the
// table has them: the formula functions name one more function than the
// table's layout has always required, and tables made before it must still load.
struct TMain_Strings_Group {
    int Group;
    std::string_view Module_Name;
    int Count;
    int Optional = 0;
};
// Element g describes group g; element 0 is unused.
const std::array<TMain_Strings_Group, Main_Strings_Group_Count + 1>& Main_Strings_Groups();

class TDatafile_Main_Strings {
public:
    TDatafile_Main_Strings();

    void Clear();
    void Clear_Log_Messages();
    void Clear_Log_Words();
    // n outside 1..276 (messages) or 1..73 (words) raises the range error.
    void Set_Log_Message(int n, const std::string& Title, const std::string& Text);
    void Set_Log_Word(int n, const std::string& Text);
    void Add_Text(int Group, std::string Text);

    // Entry Index of Group; empty for group 0, an index below 1 or past the
    // group's entries. A group above 310 raises the range error.
    const std::string& Get_Text(int Group, int Index) const;
    std::string Get_Log_Message_Title(int n) const;
    std::string Get_Log_Message_Text(int n) const;
    // Differs after every change of the entries and between any two tables:
    // what a reader derives from entries holds while the version stays.
    uint64_t Get_Version() const { return Version; }

    TString_List Key_Groups;
    TString_List Key_Names;

private:
    std::array<std::string, Main_Strings_Log_Messages + 1> Log_Message_Titles;
    std::array<std::string, Main_Strings_Log_Messages + 1> Log_Message_Texts;
    std::array<std::string, Main_Strings_Log_Words + 1> Log_Words;
    std::array<TString_List, Main_Strings_Group_Count + 1> Text_Groups;
    uint64_t Version = 0;
    void Changed();
};

extern std::unique_ptr<TDatafile_Main_Strings> Main_Strings;

// text (g, i) of the loaded table; the empty text while no table exists.
// The text lives as long as the table: copy it to keep it past a reload.
const std::string& Main_Text(int Group, int Index);
// The loaded table's version; 0 while no table exists.
uint64_t Main_Text_Version();

class TDatafile_Main_Strings_Data_File_Loader : public TData_File_Loader {
public:
    using TData_File_Loader::TData_File_Loader;

protected:
    void Process_Record(int32_t Record_Number) override;
};

// Fills Main_Strings (which must exist) from the game's MainStrings.txt; its
// errors are shown under the title "Main Strings Data File".
bool Load_Main_Strings();

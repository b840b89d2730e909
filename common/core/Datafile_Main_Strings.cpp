#include "Datafile_Main_Strings.h"

#include "Checked_Math.h"
#include "Error_Report.h"
#include "Path_Settings.h"

#include <atomic>

std::unique_ptr<TDatafile_Main_Strings> Main_Strings;

namespace {
std::atomic<uint64_t> Last_Version{0};
} // namespace

TDatafile_Main_Strings::TDatafile_Main_Strings() { Changed(); }

void TDatafile_Main_Strings::Changed() { Version = ++Last_Version; }

void TDatafile_Main_Strings::Clear() {
    Changed();
    Key_Groups.clear();
    Key_Names.clear();
    for (TString_List& group : Text_Groups) group.clear();
    Clear_Log_Messages();
    Clear_Log_Words();
}

void TDatafile_Main_Strings::Clear_Log_Messages() {
    for (std::string& s : Log_Message_Titles) s.clear();
    for (std::string& s : Log_Message_Texts) s.clear();
}

void TDatafile_Main_Strings::Clear_Log_Words() {
    for (std::string& s : Log_Words) s.clear();
}

void TDatafile_Main_Strings::Set_Log_Message(int n, const std::string& Title,
                                             const std::string& Text) {
    Range_Check(n, 1, Main_Strings_Log_Messages);
    Log_Message_Titles[static_cast<size_t>(n)] = Title;
    Log_Message_Texts[static_cast<size_t>(n)] = Text;
}

void TDatafile_Main_Strings::Set_Log_Word(int n, const std::string& Text) {
    Range_Check(n, 1, Main_Strings_Log_Words);
    Log_Words[static_cast<size_t>(n)] = Text;
}

void TDatafile_Main_Strings::Add_Text(int Group, const std::string& Text) {
    Range_Check(Group, 1, Main_Strings_Group_Count);
    Text_Groups[static_cast<size_t>(Group)].push_back(Text);
    Changed();
}

const std::string& TDatafile_Main_Strings::Get_Text(int Group, int Index) const {
    static const std::string empty;
    Range_Check(Group, 0, Main_Strings_Group_Count);
    const TString_List& list = Text_Groups[static_cast<size_t>(Group)];
    if (Group == 0 || Index < 1 || static_cast<size_t>(Index) > list.size()) return empty;
    return list[static_cast<size_t>(Index - 1)];
}

std::string TDatafile_Main_Strings::Get_Log_Message_Title(int n) const {
    return (n >= 1 && n <= Main_Strings_Log_Messages) ? Log_Message_Titles[static_cast<size_t>(n)]
                                                      : std::string();
}

std::string TDatafile_Main_Strings::Get_Log_Message_Text(int n) const {
    return (n >= 1 && n <= Main_Strings_Log_Messages) ? Log_Message_Texts[static_cast<size_t>(n)]
                                                      : std::string();
}

const std::string& Main_Text(int Group, int Index) {
    static const std::string none;
    return Main_Strings ? Main_Strings->Get_Text(Group, Index) : none;
}

uint64_t Main_Text_Version() { return Main_Strings ? Main_Strings->Get_Version() : 0; }

void TDatafile_Main_Strings_Data_File_Loader::Process_Record(int32_t) {
    TDatafile_Main_Strings& table = *Main_Strings;
    Set_Record_Name("Main Record");
    std::string value;

    table.Key_Groups.clear();
    for (int n = 1; n <= Main_Strings_Key_Groups; ++n)
        if (Find_Field("Key Group " + Integer_To_Text(n), value)) table.Key_Groups.push_back(value);

    table.Key_Names.clear();
    for (int n = 1; n <= Main_Strings_Key_Names; ++n)
        if (Find_Field("Key Name " + Integer_To_Text(n), value)) table.Key_Names.push_back(value);

    table.Clear_Log_Words();
    for (int n = 1; n <= Main_Strings_Log_Words; ++n)
        if (Find_Field("Log Words " + Integer_To_Text(n), value)) table.Set_Log_Word(n, value);

    table.Clear_Log_Messages();
    for (int n = 1; n <= Main_Strings_Log_Messages; ++n) {
        std::string title, text;
        Find_Field("Log Message Title " + Integer_To_Text(n), title);
        Find_Field("Log Message Text " + Integer_To_Text(n), text);
        if (!title.empty() || !text.empty()) table.Set_Log_Message(n, title, text);
    }

    for (const TMain_Strings_Group& group : Main_Strings_Groups()) {
        if (group.Module_Name.empty()) continue;
        const std::string prefix = std::string(group.Module_Name) + " ";
        for (int i = 1; i <= group.Count + group.Optional; ++i)
            if (Find_Field(prefix + Integer_To_Text(i), value, i <= group.Count))
                table.Add_Text(group.Group, value);
    }
}

bool Load_Main_Strings() {
    const std::string path = Path_Settings->Get_Main_Strings_File();
    Main_Strings->Clear();
    TDatafile_Main_Strings_Data_File_Loader loader(path);
    loader.Load();
    if (!loader.Get_Errors().empty()) {
        Show_Data_File_Errors(loader.Get_Errors(), "Main Strings Data File", path);
        return false;
    }
    return true;
}

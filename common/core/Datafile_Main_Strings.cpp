/*
 * Holds the main text table and loads it from its data file. Main_Strings is the one shared table.
 * Load_Main_Strings clears it and runs a loader whose Process_Record fills key names, log words,
 * log messages and numbered text groups, using field names built once in Table_Field_Names.
 * Changes take a fresh number from Last_Version, which Main_Text_Version hands out so readers can
 * tell when the texts moved on.
 */
#include "Datafile_Main_Strings.h"

#include "Checked_Math.h"
#include "Error_Report.h"
#include "Path_Settings.h"

#include <atomic>

std::unique_ptr<TDatafile_Main_Strings> Main_Strings;

namespace {
// Shared by every table, so no two changes get the same version; a constructed table already holds
// 1 or more, leaving 0 to mean no table.
std::atomic<uint64_t> Last_Version{0};
} // namespace

TDatafile_Main_Strings::TDatafile_Main_Strings() {
    Changed();
}

void TDatafile_Main_Strings::Changed() {
    Version = ++Last_Version;
}

void TDatafile_Main_Strings::Clear() {
    Changed();
    Key_Groups.clear();
    Key_Names.clear();
    for (TString_List& group : Text_Groups)
        group.clear();
    Clear_Log_Messages();
    Clear_Log_Words();
}

void TDatafile_Main_Strings::Clear_Log_Messages() {
    for (std::string& s : Log_Message_Titles)
        s.clear();
    for (std::string& s : Log_Message_Texts)
        s.clear();
}

void TDatafile_Main_Strings::Clear_Log_Words() {
    for (std::string& s : Log_Words)
        s.clear();
}

void TDatafile_Main_Strings::Set_Log_Message(int n, const std::string& Title,
                                             const std::string& Text) {
    Range_Check(n, 1, Main_Strings_Log_Messages);
    // Slots are indexed from 1, so slot 0 is never written here.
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
    // Group 0 passes the check but holds no texts, and an index past the list gives the empty text
    // instead of raising: Get_Text(2, 5) on a group of 4 texts returns empty.
    if (Group == 0 || Index < 1 || static_cast<size_t>(Index) > list.size()) return empty;
    return list[static_cast<size_t>(Index - 1)];
}

std::string TDatafile_Main_Strings::Get_Log_Message_Title(int n) const {
    // Unlike the setters, a number out of range gives an empty text rather than a range error.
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

uint64_t Main_Text_Version() {
    return Main_Strings ? Main_Strings->Get_Version() : 0;
}

namespace {
// The table's own field names in reading order. The layout fixes them, not
// the table being read, so they are built once and every load (and every
// record of a load) looks them up without making a name.
struct TTable_Field_Names {
    using TNames = std::vector<TField_Name>;
    TNames Key_Groups, Key_Names, Log_Words, Log_Titles, Log_Texts;
    std::array<TNames, Main_Strings_Group_Count + 1> Entries; // entry i at i - 1
};

std::vector<TField_Name> Numbered_Names(std::string_view Prefix, int Count) {
    std::vector<TField_Name> names;
    names.reserve(static_cast<size_t>(Count));
    for (int n = 1; n <= Count; ++n)
        names.emplace_back(std::string(Prefix) + Integer_To_Text(n));
    return names;
}

const TTable_Field_Names& Table_Field_Names() {
    // Built on first use and kept for the program's life; a group without a module name gets no
    // names, so none of its fields are read.
    static const TTable_Field_Names names = [] {
        TTable_Field_Names n;
        n.Key_Groups = Numbered_Names("Key Group ", Main_Strings_Key_Groups);
        n.Key_Names = Numbered_Names("Key Name ", Main_Strings_Key_Names);
        n.Log_Words = Numbered_Names("Log Words ", Main_Strings_Log_Words);
        n.Log_Titles = Numbered_Names("Log Message Title ", Main_Strings_Log_Messages);
        n.Log_Texts = Numbered_Names("Log Message Text ", Main_Strings_Log_Messages);
        for (const TMain_Strings_Group& group : Main_Strings_Groups())
            if (!group.Module_Name.empty())
                n.Entries[static_cast<size_t>(group.Group)] = Numbered_Names(
                    std::string(group.Module_Name) + " ", group.Count + group.Optional);
        return n;
    }();
    return names;
}
} // namespace

void TDatafile_Main_Strings_Data_File_Loader::Process_Record(int32_t) {
    // Needs Main_Strings to exist. Key lists and log entries are cleared per record, but Add_Text
    // appends, so a second record adds its texts after the first record's texts.
    TDatafile_Main_Strings& table = *Main_Strings;
    const TTable_Field_Names& names = Table_Field_Names();
    Set_Record_Name("Main Record");
    std::string value;

    table.Key_Groups.clear();
    for (const TField_Name& name : names.Key_Groups)
        if (Find_Field(name, value)) table.Key_Groups.push_back(value);

    table.Key_Names.clear();
    for (const TField_Name& name : names.Key_Names)
        if (Find_Field(name, value)) table.Key_Names.push_back(value);

    table.Clear_Log_Words();
    for (int n = 1; n <= Main_Strings_Log_Words; ++n)
        if (Find_Field(names.Log_Words[static_cast<size_t>(n - 1)], value))
            table.Set_Log_Word(n, value);

    table.Clear_Log_Messages();
    std::string title;
    for (int n = 1; n <= Main_Strings_Log_Messages; ++n) {
        // A missing field leaves its text empty, so a message is kept when either half was found;
        // each missing half still adds an error line.
        Find_Field(names.Log_Titles[static_cast<size_t>(n - 1)], title);
        Find_Field(names.Log_Texts[static_cast<size_t>(n - 1)], value);
        if (!title.empty() || !value.empty()) table.Set_Log_Message(n, title, value);
    }

    for (const TMain_Strings_Group& group : Main_Strings_Groups()) {
        const std::vector<TField_Name>& entries = names.Entries[static_cast<size_t>(group.Group)];
        for (int i = 1; i <= static_cast<int>(entries.size()); ++i)
            if (Find_Field(entries[static_cast<size_t>(i - 1)], value, i <= group.Count))
                table.Add_Text(group.Group, value);
    }
}

bool Load_Main_Strings() {
    const std::string path = Path_Settings->Get_Main_Strings_File();
    // Cleared before loading, so a failed load leaves only what was read before it stopped.
    Main_Strings->Clear();
    TDatafile_Main_Strings_Data_File_Loader loader(path);
    loader.Load();
    // Any error line, even one the load went on past, makes the load count as failed once the
    // lines are shown.
    if (!loader.Get_Errors().empty()) {
        Show_Data_File_Errors(loader.Get_Errors(), "Main Strings Data File", path);
        return false;
    }
    return true;
}

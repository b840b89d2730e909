/*
 * Holds the loaded text table and reloads it. Load_Main_Strings clears Main_Strings and runs the
 * loader, whose Process_Record matches each record's fields against a list built once from the
 * fixed layout. It routes every value to a key list, log word, log message or text group. Add_Text
 * and Clear take a fresh number from a process-wide counter, so readers can tell from Get_Version
 * when what they derived is stale.
 */
#include "core/text_table/Datafile_Main_Strings.h"

#include "core/errors/Checked_Math.h"
#include "core/errors/Error_Report.h"
#include "core/files/Path_Settings.h"

#include <atomic>

std::unique_ptr<TDatafile_Main_Strings> Main_Strings;

namespace {
// Shared by every table, so no two tables hold the same version, and since the first number handed
// out is 1, 0 never appears.
std::atomic<uint64_t> Last_Version{0};
} // namespace

TDatafile_Main_Strings::TDatafile_Main_Strings() {
    // A new table takes its version at once, so it differs from every table before it.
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
    // Slot 0 of the arrays stays unused; n indexes them directly.
    Log_Message_Titles[static_cast<size_t>(n)] = Title;
    Log_Message_Texts[static_cast<size_t>(n)] = Text;
}

void TDatafile_Main_Strings::Set_Log_Word(int n, const std::string& Text) {
    Range_Check(n, 1, Main_Strings_Log_Words);
    Log_Words[static_cast<size_t>(n)] = Text;
}

void TDatafile_Main_Strings::Add_Text(int Group, std::string Text) {
    Range_Check(Group, 1, Main_Strings_Group_Count);
    // Entries are appended, so their order in the file gives their index: the first one added is
    // Index 1.
    Text_Groups[static_cast<size_t>(Group)].push_back(std::move(Text));
    Changed();
}

const std::string& TDatafile_Main_Strings::Get_Text(int Group, int Index) const {
    static const std::string empty;
    Range_Check(Group, 0, Main_Strings_Group_Count);
    const TString_List& list = Text_Groups[static_cast<size_t>(Group)];
    // Index counts from 1, so Index 3 reads list[2].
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
    // A static empty string lets callers take a reference even while no table exists.
    return Main_Strings ? Main_Strings->Get_Text(Group, Index) : none;
}

uint64_t Main_Text_Version() {
    return Main_Strings ? Main_Strings->Get_Version() : 0;
}

namespace {
// The table's own fields in reading order, and what each one's value fills.
// The layout fixes them, not the table being read, so they are built once;
// a record is then matched against them by its own few fields.
struct TTable_Fields {
    enum class TKind : uint8_t { Key_Group, Key_Name, Log_Word, Log_Title, Log_Text, Entry };
    struct TTarget {
        TKind Kind;
        int Number; // log word or message number; the group of an entry
    };
    TField_Name_List List;
    std::vector<TTarget> Targets; // per place of List

    void Add(std::string Name, bool Required, TKind Kind, int Number) {
        List.Add(std::move(Name), Required);
        Targets.push_back({Kind, Number});
    }
    void Add_Numbered(std::string_view Prefix, int Count, int Required, TKind Kind, int Number) {
        // Log words take their own number as target; the other kinds keep Number, the group for
        // entries. Only the first Required names are required: with Count 5 and Required 4, the
        // fifth is optional.
        for (int n = 1; n <= Count; ++n)
            Add(std::string(Prefix) + Integer_To_Text(n), n <= Required, Kind,
                Kind == TKind::Log_Word ? n : Number);
    }
};

const TTable_Fields& Table_Fields() {
    using K = TTable_Fields::TKind;
    // The local static is built once, on the first call, and C++ makes that initialization
    // thread-safe.
    static const TTable_Fields fields = [] {
        TTable_Fields f;
        f.Add_Numbered("Key Group ", Main_Strings_Key_Groups, Main_Strings_Key_Groups, K::Key_Group, 0);
        f.Add_Numbered("Key Name ", Main_Strings_Key_Names, Main_Strings_Key_Names, K::Key_Name, 0);
        f.Add_Numbered("Log Words ", Main_Strings_Log_Words, Main_Strings_Log_Words, K::Log_Word, 0);
        // Titles and texts alternate per number, so each title's place comes just before its
        // text's.
        for (int n = 1; n <= Main_Strings_Log_Messages; ++n) {
            f.Add("Log Message Title " + Integer_To_Text(n), true, K::Log_Title, n);
            f.Add("Log Message Text " + Integer_To_Text(n), true, K::Log_Text, n);
        }
        for (const TMain_Strings_Group& group : Main_Strings_Groups())
            if (!group.Module_Name.empty())
                f.Add_Numbered(std::string(group.Module_Name) + " ", group.Count + group.Optional,
                               group.Count, K::Entry, group.Group);
        return f;
    }();
    return fields;
}
} // namespace

void TDatafile_Main_Strings_Data_File_Loader::Process_Record(int32_t) {
    using K = TTable_Fields::TKind;
    TDatafile_Main_Strings& table = *Main_Strings;
    const TTable_Fields& fields = Table_Fields();
    Set_Record_Name("Main Record");
    // Key lists and log entries are cleared per record, so the last record's values stand. Text
    // entries are only appended, which leaves emptying the groups to the Clear in
    // Load_Main_Strings.
    table.Key_Groups.clear();
    table.Key_Names.clear();
    table.Clear_Log_Words();
    table.Clear_Log_Messages();
    Find_Fields(fields.List, [&](size_t Place, std::string_view Value) {
        const TTable_Fields::TTarget& target = fields.Targets[Place];
        switch (target.Kind) {
        case K::Key_Group:
            table.Key_Groups.emplace_back(Value);
            break;
        case K::Key_Name:
            table.Key_Names.emplace_back(Value);
            break;
        case K::Log_Word:
            table.Set_Log_Word(target.Number, std::string(Value));
            break;
        // A message's title comes before its text.
        case K::Log_Title:
            table.Set_Log_Message(target.Number, std::string(Value), std::string());
            break;
        case K::Log_Text:
            // Set_Log_Message writes both at once, so the title stored just before is passed back
            // to keep it.
            table.Set_Log_Message(target.Number, table.Get_Log_Message_Title(target.Number),
                                  std::string(Value));
            break;
        case K::Entry:
            table.Add_Text(target.Number, std::string(Value));
            break;
        }
    });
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

// Hostile and broken data files: whatever a file holds, the reader answers
// with error lines, never a crash, and its error list stays bounded however
// many records ask for missing fields.
#include "Test_Support.h"
#include "core/text_data/Data_File_Loader.h"
#include "core/text_table/Datafile_Main_Strings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <random>

namespace {

// Requires Required_Fields fields in every record; counts what it is handed.
class TDemanding_Loader : public TData_File_Loader {
public:
    using TData_File_Loader::TData_File_Loader;

    int Required_Fields = 0;
    int Records = 0;
    bool After_Load_Ran = false;

protected:
    void Process_Record(int32_t) override {
        ++Records;
        std::string value;
        if (Find_Field("Name", value, false)) Set_Record_Name(value);
        for (int i = 1; i <= Required_Fields; ++i)
            Find_Field("Required " + Integer_To_Text(i), value, true);
    }
    void After_Load() override { After_Load_Ran = true; }
};

size_t Total_Size(const TString_List& Lines) {
    return std::accumulate(Lines.begin(), Lines.end(), size_t{0},
                           [](size_t n, const std::string& s) { return n + s.size(); });
}

class Data_File_Hostile_Test : public ::testing::Test {
protected:
    TTemp_Folder Folder;
    TSample_Game_Data Game;
};

} // namespace

TEST_F(Data_File_Hostile_Test, Junk_Files_Give_Error_Lines_Not_Crashes) {
    std::mt19937 random(11);
    std::string noise(200000, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    struct Case {
        const char* name;
        std::string body;
    };
    const Case cases[] = {
        {"random bytes", noise},
        {"binary zeros", std::string(100000, '\0')},
        {"one enormous line", "*BEGIN*\n\n\nName := " + std::string(20'000'000, 'x')},
        {"only line ends", std::string(500000, '\n')},
        {"begin at the very end", "*BEGIN*"},
        {"zeros inside a record", "*BEGIN*\n\n\nName := a\0b\n" + std::string(10, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDemanding_Loader loader(Folder.Write("junk.txt", c.body));
        loader.Required_Fields = 2;
        loader.Load();
        const TString_List& errors = loader.Get_Errors();
        // Junk is read to its end, unless its lines pass the error limit (the
        // enormous line is the name that each missing-field line repeats).
        if (!loader.After_Load_Ran) {
            ASSERT_FALSE(errors.empty());
            EXPECT_EQ(errors.back(), Main_Text(2, 1) + Folder.Path() + "junk.txt\".");
        }
        EXPECT_LE(errors.size(), 2u * static_cast<size_t>(loader.Records) + 2);
        EXPECT_LE(Total_Size(errors), TData_File_Loader::Max_Error_Text + 1000);
    }
}

TEST_F(Data_File_Hostile_Test, Many_Failing_Records_Stop_At_The_Error_Limit) {
    // 6 bytes a record, 50 missing fields each: unbounded, a 600 kB file would
    // make five million lines.
    std::string body = "*BEGIN*\n\n\n";
    for (int i = 0; i < 100000; ++i) body += "a:=b\n\n";
    const std::string path = Folder.Write("many.txt", body);
    TDemanding_Loader loader(path);
    loader.Required_Fields = 50;
    loader.Load();

    const TString_List& errors = loader.Get_Errors();
    ASSERT_EQ(errors.size(), TData_File_Loader::Max_Error_Lines + 1);
    EXPECT_EQ(errors.back(), Main_Text(2, 1) + path + "\".");
    EXPECT_EQ(errors.front(), Main_Text(2, 2) + "Required 1" + Main_Text(2, 4) + " 1.");
    EXPECT_EQ(loader.Records, 201) << "reading ends with the record that passed the limit";
    EXPECT_FALSE(loader.After_Load_Ran);

    // The same file read again starts from an empty list.
    loader.Load();
    EXPECT_EQ(loader.Get_Errors().size(), TData_File_Loader::Max_Error_Lines + 1);
}

TEST_F(Data_File_Hostile_Test, Long_Record_Names_Do_Not_Multiply_Into_Gigabytes) {
    // Every missing-field line repeats the record's name.
    const std::string name(100000, 'n');
    std::string body = "*BEGIN*\n\n\n";
    for (int i = 0; i < 100; ++i) body += "Name := " + name + "\n\n";
    TDemanding_Loader loader(Folder.Write("names.txt", body));
    loader.Required_Fields = 1000;
    loader.Load();
    const TString_List& errors = loader.Get_Errors();
    ASSERT_FALSE(errors.empty());
    EXPECT_LE(Total_Size(errors), TData_File_Loader::Max_Error_Text + errors.back().size());
    EXPECT_EQ(errors.back(), Main_Text(2, 1) + Folder.Path() + "names.txt\".");
    EXPECT_EQ(loader.Records, 1);
}

TEST_F(Data_File_Hostile_Test, A_File_That_Cannot_Be_Read) {
    // A folder in place of the file: it opens on some systems but never reads.
    std::filesystem::create_directories(Folder.Path() + "folder.txt");
    // A file with no read permission (root reads it all the same, so only the
    // folder case is certain everywhere).
    const std::string locked = Folder.Write("locked.txt", "*BEGIN*\n\n\nName := x\n");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    for (const std::string& path : {Folder.Path() + "folder.txt", locked}) {
        SCOPED_TRACE(path);
        TDemanding_Loader loader(path);
        loader.Required_Fields = 1;
        loader.Load();
        if (path == locked && loader.Records == 1) continue; // running as root
        EXPECT_EQ(loader.Get_Errors(), TString_List{Main_Text(2, 1) + path + "\"."});
        EXPECT_EQ(loader.Records, 0);
        EXPECT_FALSE(loader.After_Load_Ran);
    }
}

TEST_F(Data_File_Hostile_Test, Text_Table_Of_Many_Empty_Records_Fails_Within_The_Limit) {
    // Each record of the text table asks for every one of its entries.
    std::string body = "*BEGIN*\n\n\n";
    for (int i = 0; i < 2000; ++i) body += "a:=b\n\n";
    TDatafile_Main_Strings table;
    TDatafile_Main_Strings_Data_File_Loader loader(Folder.Write("MainStrings.txt", body));
    auto saved = std::move(Main_Strings);
    Main_Strings = std::make_unique<TDatafile_Main_Strings>();
    loader.Load();
    Main_Strings = std::move(saved);
    EXPECT_EQ(loader.Get_Errors().size(), TData_File_Loader::Max_Error_Lines + 1);
}

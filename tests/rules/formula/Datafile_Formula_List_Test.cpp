/*
 * Tests the formula list: it numbers formulas from 1, reuses the entry for a text equal apart from
 * case, and finds entries by exact name. It also truncates entries and reads formula fields from
 * rules files. Load_Formula_List fills the global Formula_List and reports errors, and formula
 * references can be written and read back through value streams, plain or scrambled. Failed parses
 * still take an entry, but Add_Formula then reports index 0.
 */
#include "rules/formula/Datafile_Formula_List.h"

#include "Test_Support.h"
#include "core/errors/Errors.h"
#include "core/files/Path_Settings.h"
#include "core/stream/Encrypt.h"
#include "core/stream/Io.h"

#include <gtest/gtest.h>

namespace {

class Formula_List_Test : public ::testing::Test {
protected:
    TSample_Game_Data Data;
    TFormula_List List;

    // Returns the index Add_Formula reported, and fails the test if its success does not match
    // Expect_Ok.
    int32_t Add(const std::string& Name, const std::string& Text, bool Expect_Ok = true) {
        std::string error;
        int32_t index = -1;
        EXPECT_EQ(List.Add_Formula(Name, Text, error, index), Expect_Ok) << Text << ": " << error;
        return index;
    }
};

// Index 0 means no formula: unknown names give 0, and Get_Formula returns null for 0 and for
// anything past Count. A reused text does not take on the new name, so "Other" stays unknown.
TEST_F(Formula_List_Test, Numbers_By_Append_And_Reuses_Equal_Texts) {
    EXPECT_EQ(Add("One", "1 + [level]"), 1);
    EXPECT_EQ(Add("Two", "2"), 2);
    EXPECT_EQ(Add("Other", "1 + [LEVEL]"), 1); // equal ignoring case: not added
    EXPECT_EQ(List.Count(), 2);
    EXPECT_EQ(List.Find_By_Name("One"), 1);
    EXPECT_EQ(List.Find_By_Name("Other"), 0);
    EXPECT_EQ(List.Find_By_Name("one"), 0); // names compare exactly
    EXPECT_EQ(List.Get_Text(1), "1 + [level]");
    EXPECT_EQ(List.Get_Name(2), "Two");
    EXPECT_NE(List.Get_Formula(2), nullptr);
    EXPECT_EQ(List.Get_Formula(0), nullptr);
    EXPECT_EQ(List.Get_Formula(3), nullptr);
    EXPECT_EQ(Add("Empty", ""), 3); // an empty text is a formula too
}

// The failed "Three" holds entry 3, so the second "One" gets 4 while the name "One" keeps pointing
// at entry 1. After Truncate(2), "5 + 0" is new and becomes entry 3. Truncating past Count raises
// ERange_Error.
TEST_F(Formula_List_Test, Truncated_Entries_Are_Forgotten_Whole) {
    // What the kept entries answer stays; a forgotten text or name is as
    // new, also a name first given to a forgotten entry.
    EXPECT_EQ(Add("One", "1"), 1);
    EXPECT_EQ(Add("Two", "2"), 2);
    EXPECT_EQ(Add("Three", "3 + abc", false), 0);
    EXPECT_EQ(Add("One", "4"), 4);
    EXPECT_EQ(Add("Five", "5"), 5);
    List.Truncate(2);
    EXPECT_EQ(List.Count(), 2);
    EXPECT_EQ(List.Find_By_Name("Five"), 0);
    EXPECT_EQ(List.Find_By_Name("One"), 1);
    EXPECT_EQ(List.Get_Formula(3), nullptr);
    EXPECT_EQ(Add("Two again", "2"), 2);
    EXPECT_EQ(Add("Five", "5 + 0"), 3);
    EXPECT_EQ(List.Find_By_Name("Five"), 3);
    EXPECT_EQ(Add("Three", "3 + abc", false), 0);
    EXPECT_EQ(List.Count(), 4);
    EXPECT_EQ(Add("Four", "4"), 5);
    List.Truncate(0);
    EXPECT_EQ(List.Count(), 0);
    EXPECT_EQ(Add("One", "1"), 1);
    EXPECT_THROW(List.Truncate(2), ERange_Error);
}

// The text equal apart from case finds the failed entry again and repeats its message, lowercase
// "abc" included.
TEST_F(Formula_List_Test, A_Failed_Parse_Keeps_Its_Index_And_Fails_Again) {
    std::string error;
    int32_t index = -1;
    EXPECT_FALSE(List.Add_Formula("Bad", "1 + abc", error, index));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(error, "Unknown word \"abc\"");
    EXPECT_EQ(List.Count(), 1);
    error.clear();
    EXPECT_FALSE(List.Add_Formula("Bad again", "1 + ABC", error, index));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(error, "Unknown word \"abc\""); // the message of the entry that failed
    EXPECT_EQ(List.Count(), 1);
    EXPECT_EQ(Add("Next", "3"), 2); // the failed entry still holds index 1
}

// A loader whose records each carry a formula field, read the way every
// rules file reads one.
class TField_Loader : public TData_File_Loader {
public:
    TField_Loader(std::string File, TFormula_List& List)
        : TData_File_Loader(std::move(File)), List(List) {}
    std::vector<int32_t> Indices;

protected:
    // Records one formula index for each record, in file order.
    void Process_Record(int32_t) override {
        Indices.push_back(List.Read_Formula_Field("Value", Make_Callbacks(), true));
    }

private:
    TFormula_List& List;
};

// The expected indices are: "Cost" by name gives 1. "cost" is inline text that fails, returns 0
// and holds entry 2. "5 + 5" becomes entry 3 twice. The record without the field gives 0. "1 +"
// becomes 4, "(2" fails and holds entry 5, and the empty field becomes entry 6.
TEST_F(Formula_List_Test, Formula_Fields_Name_A_Formula_Or_Hold_One) {
    Add("Cost", "10 * [level]");
    TTemp_Folder folder;
    const std::string file = folder.Write("rules.txt",
                                          "*BEGIN*\n\n\n"
                                          "Value := Cost\n\n"
                                          "Value := cost\n\n"
                                          "Value := 5 + 5\n\n"
                                          "Value := 5 + 5\n\n"
                                          "Other := 1\n\n"
                                          "Value := 1 +\n\n"
                                          "Value := (2\n\n"
                                          "Value :=\n");
    TField_Loader loader(file, List);
    loader.Load();
    // "cost" differs from the name in case, so it is inline text, which
    // does not parse but still takes index 2.
    EXPECT_EQ(loader.Indices, (std::vector<int32_t>{1, 0, 3, 3, 0, 4, 0, 6}));
    EXPECT_EQ(List.Get_Name(2), "Inline Formula 2");
    EXPECT_EQ(List.Get_Name(6), "Inline Formula 6");
    const TString_List expected = {
        "Value not accepted: \"cost\" in the field Value of record \"2\".",
        "Unknown word \"cost\"",
        "Could not find the field \"Value\" in record 5.",
        "Value not accepted: \"(2\" in the field Value of record \"7\".",
        "Unbalanced parentheses in the formula \"(2\"",
    };
    EXPECT_EQ(loader.Get_Errors(), expected);
}

// [level] = 4 must give 2000 and [level] = 3 must give "Medium". Free_Formula_List must leave the
// global null.
TEST_F(Formula_List_Test, Loads_The_Sample_Formulas) {
    TReport_Capture capture;
    ASSERT_TRUE(Load_Formula_List());
    EXPECT_TRUE(capture.Lists.empty());
    ASSERT_NE(Formula_List, nullptr);
    const int32_t cost = Formula_List->Find_By_Name("Level Cost");
    ASSERT_GT(cost, 0);
    TFormula_Line& line = *Formula_List->Get_Formula(cost);
    line.Set_Variable("[level]", 4);
    EXPECT_EQ(line.Evaluate_As_Real(), 2000.0);
    const int32_t size = Formula_List->Find_By_Name("Size Class");
    Formula_List->Get_Formula(size)->Set_Variable("[level]", 3);
    EXPECT_EQ(Formula_List->Get_Formula(size)->Evaluate_As_String(), "Medium");
    Free_Formula_List();
    EXPECT_EQ(Formula_List, nullptr);
}

// Base_Folder is swapped so the loader reads the temporary file, and it is restored before any
// assertion can return. Count is 2 because "Same text" reuses entry 1 and the last record has no
// name.
TEST_F(Formula_List_Test, A_Bad_Formulas_File_Is_Reported_And_Fails) {
    TTemp_Folder folder;
    folder.Write("data/Formulas.txt",
                 "*BEGIN*\n\n\n"
                 "Name := Good\nFormula := 1\n\n"
                 "Name := Broken\nFormula := Max(1)\n\n"
                 "Name := Same text\nFormula := 1\n\n"
                 "Formula := 2\n");
    const std::string saved = Base_Folder;
    Base_Folder = folder.Path();
    TReport_Capture capture;
    EXPECT_FALSE(Load_Formula_List());
    Base_Folder = saved;
    ASSERT_EQ(capture.Lists.size(), 1u);
    const TString_List& lines = capture.Lists[0].Lines;
    ASSERT_GE(lines.size(), 3u);
    const TString_List errors(lines.end() - 3, lines.end());
    const TString_List expected = {
        "Value not accepted: \"Max(1)\" in the field Formula of record \"Broken\".",
        "Wrong number of parameters in \"Max(1)\"",
        "Could not find the field \"Name\" in record 4.",
    };
    EXPECT_EQ(errors, expected);
    EXPECT_EQ(Formula_List->Count(), 2);
    EXPECT_EQ(Formula_List->Find_By_Name("Same text"), 0);
    Free_Formula_List();
}

// The reading list already holds "1 + 2" as its second entry, so the reference reads back as 2.
// The references written for indices 0 and 2 read back false with index 0. Reading past the end
// raises ERead_Error.
TEST_F(Formula_List_Test, References_Are_Written_As_Text_And_Name) {
    TEncrypt_State_Guard guard;
    TValue_Writer unused;
    Encrypt_Start_Write(unused, false);
    Add("Ab", "1 + 2");
    TValue_Writer writer;
    List.Write_Formula_Ref(writer, 1);
    List.Write_Formula_Ref(writer, 0);
    List.Write_Formula_Ref(writer, 2);
    const std::vector<uint8_t> expected = {9, 6, 5, '1', ' ', '+', ' ', '2', 6, 2, 'A', 'b', 8, 8};
    EXPECT_EQ(writer.Bytes(), expected);

    // Read into a list that already holds the text elsewhere: its own index.
    TFormula_List other;
    std::string error;
    int32_t index = 0;
    other.Add_Formula("First", "7", error, index);
    other.Add_Formula("Same", "1 + 2", error, index);
    TValue_Reader reader(writer.Bytes());
    EXPECT_TRUE(other.Read_Formula_Ref(reader, index));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(other.Read_Formula_Ref(reader, index));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(other.Read_Formula_Ref(reader, index));
    EXPECT_TRUE(reader.At_End());
    EXPECT_THROW(other.Read_Formula_Ref(reader, index), ERead_Error);
}

// With the scrambler on, the formula text must not appear in the bytes. A fresh list rebuilds
// entry 1 with its name. The failed formula's text returns at index 2, and the reference for index
// 5 reads back false.
TEST_F(Formula_List_Test, References_Survive_The_Scrambler) {
    TEncrypt_State_Guard guard;
    Add("Cost", "10 * [level]");
    Add("Bad", "Max(1)", false);
    TValue_Writer writer;
    Encrypt_Start_Write(writer, true);
    List.Write_Formula_Ref(writer, 1);
    List.Write_Formula_Ref(writer, 2);
    List.Write_Formula_Ref(writer, 5);
    const std::string bytes(writer.Bytes().begin(), writer.Bytes().end());
    EXPECT_EQ(bytes.find("level"), std::string::npos);

    TFormula_List fresh;
    TValue_Reader reader(writer.Bytes());
    Decrypt_Start_Read(reader, true);
    int32_t index = -1;
    EXPECT_TRUE(fresh.Read_Formula_Ref(reader, index));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(fresh.Get_Name(1), "Cost");
    EXPECT_FALSE(fresh.Read_Formula_Ref(reader, index)); // written whole, fails to parse again
    EXPECT_EQ(fresh.Get_Text(2), "Max(1)");
    EXPECT_FALSE(fresh.Read_Formula_Ref(reader, index));
    EXPECT_TRUE(reader.At_End());
}

} // namespace

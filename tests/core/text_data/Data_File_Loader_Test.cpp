/*
 * Tests the data file reader through a recording subclass that stores each record's looked-up
 * fields in a map, can require one field, and can throw at a chosen record number. Each test
 * writes a body into the same temporary file, calls Load, and then checks the stored records, the
 * lines from Get_Errors, and whether After_Load ran. The wording of error lines comes from the
 * global Main_Strings table. With a TSample_Game_Data in scope, lines are built from group 2
 * entries; with an empty table, some lines fall back to built-in wording and others lose their
 * text. Several tests compare two routes to the same result: reading ahead against one thread,
 * kept names against plain texts, and a whole list against name-by-name lookups. The last tests
 * cover the free Parse_* converters.
 */
#include "Test_Support.h"
#include "core/text_data/Data_File_Loader.h"
#include "core/text_table/Datafile_Main_Strings.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <stdexcept>
#include <utility>

namespace {

// Records every record it is handed, with the fields the test asks for.
class TRecording_Loader : public TData_File_Loader {
public:
    explicit TRecording_Loader(std::string File_Name, bool Ahead = false)
        : TData_File_Loader(std::move(File_Name)) {
        // Read_Ahead is set on the base after construction, before any Load call.
        Read_Ahead = Ahead;
    }

    // One map per processed record, keyed by asked name, plus "#" holding the record number.
    std::vector<std::map<std::string, std::string>> Records;
    // Looked up as optional, so a missing name adds no error line; "// Size" shows that a
    // commented line with ":=" still counts as a field.
    std::vector<std::string> Asked = {"Name", "Size", "// Size", "A", "B", "C"};
    bool After_Load_Ran = false;
    // Record numbers start at 1, so the default 0 never throws.
    int Throw_At_Record = 0;
    std::string Require;

protected:
    void Process_Record(int32_t Number) override {
        std::map<std::string, std::string> fields;
        std::string value;
        for (const std::string& name : Asked)
            if (Find_Field(name, value, false)) fields[name] = value;
        fields["#"] = std::to_string(Number);
        Records.push_back(fields);
        // Runs after the record is stored and before the throw, so a thrown record still leaves
        // its missing-field line.
        if (!Require.empty()) Find_Field(Require, value, true);
        if (Number == Throw_At_Record) throw std::runtime_error("broken record");
    }
    void After_Load() override { After_Load_Ran = true; }
};

class Data_File_Loader_Test : public ::testing::Test {
protected:
    TTemp_Folder Folder;

    // Every call writes to data.txt and replaces the previous body.
    std::string File(const std::string& Body) { return Folder.Write("data.txt", Body); }
};

} // namespace

TEST_F(Data_File_Loader_Test, Reads_Records_Between_Begin_And_End) {
    // The two lines after *BEGIN* are skipped whatever they hold; a blank or blanks-only line ends
    // a record; lines without ":=" are ignored; and nothing after *END* is read.
    TRecording_Loader loader(File("title\n*BEGIN*\nA := skipped\nB := skipped\n"
                                  "Name := Sol\n// a comment inside the record\nsize := 5\n"
                                  "\n\n"
                                  "Name := a := b\nSize := 5 // big\n// Size := 7\n"
                                  "   \n"
                                  "Name := first\nName := second\n"
                                  "*END*\nName := after the end\n"));
    loader.Load();
    EXPECT_TRUE(loader.Get_Errors().empty());
    EXPECT_TRUE(loader.After_Load_Ran);
    ASSERT_EQ(loader.Records.size(), 3u);
    using M = std::map<std::string, std::string>;
    EXPECT_EQ(loader.Records[0], (M{{"#", "1"}, {"Name", "Sol"}, {"Size", "5"}}));
    // The value is split at the first ":=", and a trailing "//" stays part of the value.
    EXPECT_EQ(loader.Records[1],
              (M{{"#", "2"}, {"Name", "a := b"}, {"Size", "5 // big"}, {"// Size", "7"}}));
    EXPECT_EQ(loader.Records[2], (M{{"#", "3"}, {"Name", "second"}}))
        << "the later of two equal names is found";
    // The integer converter needs the whole text to be a number, so "5 // big" gives 0.
    EXPECT_EQ(Parse_Longint(loader.Records[1]["Size"]), 0);
}

TEST_F(Data_File_Loader_Test, Any_Line_End_And_No_End_Marker) {
    // CR LF, lone CR and LF all end lines, so "\r\n\r" is a line end followed by an empty line
    // that separates the records.
    TRecording_Loader loader(File("*BEGIN*\r\n\r\n\r\nName := x\r\n\rName := y\rA := 1\nB := 2"));
    loader.Load();
    EXPECT_TRUE(loader.Get_Errors().empty());
    ASSERT_EQ(loader.Records.size(), 2u);
    EXPECT_EQ(loader.Records[0]["Name"], "x");
    EXPECT_EQ(loader.Records[1]["Name"], "y");
    EXPECT_EQ(loader.Records[1]["A"], "1");
    EXPECT_EQ(loader.Records[1]["B"], "2") << "the last line of a file without *END* is read";
}

TEST_F(Data_File_Loader_Test, Lines_Across_The_Blocks_The_File_Is_Read_In) {
    // The file is read a block at a time: a CR LF pair split between two
    // reads is one line end, and a line longer than a block stays whole.
    const std::string head = "*BEGIN*\n\n\nName := ";
    // Head is 18 bytes, so head plus name ends between 65532 and 65538; at length 65517 the CR is
    // byte 65535 and the LF is byte 65536.
    for (size_t length = 65536 - 4 - head.size(); length <= 65536 + 2 - head.size(); ++length) {
        // The extra 200000 bytes make the name span several blocks.
        for (const size_t extra : {size_t{0}, size_t{200000}}) {
            const std::string name(length + extra, 'x');
            TRecording_Loader loader(File(head + name + "\r\nSize := 5\r\n\r\nName := y\r"));
            loader.Load();
            EXPECT_TRUE(loader.Get_Errors().empty());
            ASSERT_EQ(loader.Records.size(), 2u) << length + extra;
            EXPECT_EQ(loader.Records[0]["Name"], name);
            EXPECT_EQ(loader.Records[0]["Size"], "5") << length + extra;
            EXPECT_EQ(loader.Records[1]["Name"], "y");
        }
    }
}

TEST_F(Data_File_Loader_Test, Missing_Begin_And_Missing_File) {
    TRecording_Loader no_begin(File("Name := x\n*END*\n"));
    no_begin.Load();
    // This text is fixed; After_Load still runs on a file that opened but had no *BEGIN*.
    EXPECT_EQ(no_begin.Get_Errors(), TString_List{"Cannot find *BEGIN*"});
    EXPECT_TRUE(no_begin.Records.empty());
    EXPECT_TRUE(no_begin.After_Load_Ran);

    const std::string missing = Folder.Path() + "nothing.txt";
    TRecording_Loader no_file(missing);
    no_file.Load();
    // The line is entry 1 of group 2 plus the path and a closing quote; with no table the entry is
    // empty.
    EXPECT_EQ(no_file.Get_Errors(), TString_List{missing + "\"."})
        << "without a text table the reader's own text is empty";
    EXPECT_FALSE(no_file.After_Load_Ran);

    TSample_Game_Data game;
    // Load starts a fresh list, so only one line is expected here.
    no_file.Load();
    EXPECT_EQ(no_file.Get_Errors(), TString_List{Main_Text(2, 1) + missing + "\"."});
}

TEST_F(Data_File_Loader_Test, A_Failing_Record_Ends_The_Load_Keeping_Earlier_Lines) {
    const std::string path = File("*BEGIN*\n\n\nName := a\n\nName := b\n\nName := c\n");
    TRecording_Loader loader(path);
    loader.Require = "Missing";
    loader.Throw_At_Record = 2;
    loader.Load();
    EXPECT_EQ(loader.Records.size(), 2u);
    EXPECT_FALSE(loader.After_Load_Ran);
    // A missing-field line for record 1 and one for record 2, then the file line added when the
    // throw ends the load; record "c" is never processed.
    ASSERT_EQ(loader.Get_Errors().size(), 3u);
    EXPECT_EQ(loader.Get_Errors()[2], path + "\".");
}

TEST_F(Data_File_Loader_Test, Reading_Ahead_Gives_The_Records_Lines_And_End_Of_One_Thread) {
    // A file is read ahead only when more than the parser's first block is
    // left after its start: blank lines there put each case past it.
    const std::string blank(70'000, '\n');
    // Many records with error lines, more than the reader keeps waiting.
    std::string many = "*BEGIN*\n\n\n" + blank;
    // Every third record lacks A, so with Require set to "A" it adds a missing-field line; that
    // makes 333 lines over the file.
    for (int i = 1; i <= 1000; ++i)
        many += "Name := n" + std::to_string(i) + (i % 3 ? "\nA := 1\n\n" : "\n\n");
    // The cases are many error lines, skipped lines before *BEGIN* with an *END*, lone CRs, no
    // *BEGIN*, and blank lines only.
    const std::string files[] = {
        many,
        "title\n*BEGIN*\nA := skipped\nB := skipped\n" + blank +
            "Name := Sol\nsize := 5\n\nName := x\n*END*\n",
        "*BEGIN*\r\n\r\n\r\n" + std::string(70'000, '\r') +
            "Name := x\r\n\rName := y\rA := 1\nB := 2",
        "Name := x\n*END*\n",
        "*BEGIN*\n\n\n" + blank,
    };
    for (const std::string& body : files) {
        // 0 never throws, 2 throws early, and 999 throws near the end of the long file.
        for (const int throw_at : {0, 2, 999}) {
            const std::string path = File(body);
            // Both loaders read the same file, so any difference comes only from Read_Ahead.
            TRecording_Loader one(path), ahead(path, true);
            for (TRecording_Loader* loader : {&one, &ahead}) {
                loader->Require = "A";
                loader->Throw_At_Record = throw_at;
                loader->Load();
            }
            EXPECT_EQ(ahead.Records, one.Records) << throw_at;
            EXPECT_EQ(ahead.Get_Errors(), one.Get_Errors()) << throw_at;
            EXPECT_EQ(ahead.After_Load_Ran, one.After_Load_Ran) << throw_at;
        }
    }
    TRecording_Loader missing(Folder.Path() + "nothing.txt", true);
    missing.Load();
    EXPECT_EQ(missing.Get_Errors().size(), 1u);
    EXPECT_FALSE(missing.After_Load_Ran);
}

TEST_F(Data_File_Loader_Test, Error_Lines) {
    const std::string path = File("*BEGIN*\n\n\nName := Sol\n");
    struct TNamed_Loader : TRecording_Loader {
        using TRecording_Loader::TRecording_Loader;
        void Process_Record(int32_t) override {
            std::string v;
            // The two-argument call is treated as required: before a name is set the line cites
            // the record number, and after it the quoted name.
            Find_Field("Grid X", v);
            Set_Record_Name("Sol");
            Find_Field("Grid Y", v);
            Report_Bad_Value("abc", "Type");
            // The extra text becomes a line of its own after the bad-value line.
            Report_Bad_Value_Extra("1 +", "Formula", "Unbalanced");
            Add_Error("plain line");
        }
    };
    {
        // While the text table itself is read, its own entries are not there yet.
        TNamed_Loader loader(path);
        loader.Load();
        // Without a table, the missing-field line keeps a built-in wording, while the bad-value
        // frame loses its texts and keeps only the blanks and the closing quote.
        EXPECT_EQ(
            loader.Get_Errors(),
            (TString_List{"Could not find field \"Grid X\" in record  1.",
                          "Could not find field \"Grid Y\" in record \"Sol\".", "abc Type Sol\".",
                          "1 + Formula Sol\".", "Unbalanced", "plain line"}));
    }
    TSample_Game_Data game;
    TNamed_Loader loader(path);
    loader.Load();
    // t(i) is entry i of group 2 in the sample table; group 2 holds the reader's own texts.
    const auto t = [](int i) { return Main_Text(2, i); };
    EXPECT_EQ(loader.Get_Errors(),
              (TString_List{t(2) + "Grid X" + t(4) + " 1.", t(2) + "Grid Y" + t(3) + "Sol\".",
                            t(5) + "abc" + t(6) + " Type " + t(7) + "Sol\".",
                            t(8) + "1 +" + t(6) + " Formula " + t(7) + "Sol\".", "Unbalanced",
                            "plain line"}));
    EXPECT_EQ(loader.Get_Errors()[0], "Could not find the field \"Grid X\" in record 1.");
    EXPECT_EQ(loader.Get_Errors()[2], "Bad value \"abc\" in the field Type of record \"Sol\".");
}

TEST_F(Data_File_Loader_Test, Names_Kept_By_The_Loader_Give_The_Same_Lines_As_Texts) {
    // Missing-field lines share their frame while the record and the table
    // stay, and names of one fixed list are kept as runs: the lines read out
    // must be those of names given as plain texts, in the same order, also
    // when other lines, a record name or a new table come between them.
    static const std::vector<TField_Name> names = [] {
        // Static, so the same TField_Name objects serve every loader in the test.
        std::vector<TField_Name> list;
        for (const char* n : {"A", "Grid X", "B", "Grid Y", "C", "Grid Z"})
            list.emplace_back(n);
        return list;
    }();
    struct TList_Loader : TRecording_Loader {
        using TRecording_Loader::TRecording_Loader;
        bool Kept = false;
        void Process_Record(int32_t Number) override {
            std::string v;
            const auto find = [&](size_t i) {
                // Kept picks the TField_Name overload; otherwise the plain text overload is used
                // with the same name.
                return Kept ? Find_Field(names[i], v) : Find_Field(names[i].Name, v);
            };
            for (size_t i = 0; i < names.size(); ++i)
                find(i);
            Report_Bad_Value("abc", "Type");
            for (size_t i = 0; i < names.size(); ++i)
                find(i);
            Set_Record_Name("Sol " + std::to_string(Number));
            for (size_t i = 0; i < 3; ++i)
                find(i);
            // The table a line is worded from may change under the loader,
            // as when the text table itself is read.
            if (Number == 1) {
                // In the empty table these become entries 1 and 2 of group 2, so later
                // missing-field lines start with "Missing: " and have nothing between the field
                // name and the record name.
                Main_Strings->Add_Text(2, "x");
                Main_Strings->Add_Text(2, "Missing: ");
            }
            for (size_t i = 3; i < names.size(); ++i)
                find(i);
            find(5);
            find(0);
            // An optional lookup between required ones adds no line.
            Find_Field(names[1], v, false);
            find(1);
        }
    };
    const std::string path = File("*BEGIN*\n\n\nA := 1\nB := 2\n\nC := 3\n");
    // The global table is moved aside so each pass can install its own, and it is put back at the
    // end.
    auto saved = std::move(Main_Strings);
    for (const bool with_table : {false, true}) {
        TString_List lines[2];
        for (const bool kept : {false, true}) {
            std::unique_ptr<TSample_Game_Data> game;
            if (with_table)
                game = std::make_unique<TSample_Game_Data>();
            else
                Main_Strings = std::make_unique<TDatafile_Main_Strings>();
            TList_Loader loader(path);
            loader.Kept = kept;
            loader.Load();
            lines[kept] = loader.Get_Errors();
            // Read twice, with nothing added between: the same list.
            EXPECT_EQ(loader.Get_Errors(), lines[kept]);
        }
        // Record 1 lacks four of the six names and gives 4+1+4+1+3+1+0+1 = 15 lines; record 2 has
        // only C and gives 5+1+5+3+2+1+1+1 = 19; together they make 34.
        EXPECT_EQ(lines[0].size(), 34u);
        EXPECT_EQ(lines[1], lines[0]) << "with the sample table: " << with_table;
        if (!with_table) {
            // The first error, before any record name is set, is worded by number.
            EXPECT_EQ(lines[1][0], "Could not find field \"Grid X\" in record  1.");
            // The tenth error is the first one after "Sol 1" is set.
            EXPECT_EQ(lines[1][9], "Could not find field \"Grid X\" in record \"Sol 1\".");
            // The fifteenth error is the last lookup in record 1, made after the two entries were
            // added.
            EXPECT_EQ(lines[1][14], "Missing: Grid XSol 1\".");
        }
    }
    Main_Strings = std::move(saved);
}

TEST_F(Data_File_Loader_Test, A_List_Looked_Up_At_Once_Gives_What_Name_By_Name_Gives) {
    // The list's fields, found through the record's own fields, must give
    // the values, the missing-field lines and the error limit of looking
    // each name up in turn: names given twice, in another case, optional
    // ones, repeated fields, and a list long enough to pass the line limit.
    struct TCase {
        std::vector<std::pair<std::string, bool>> Names; // name, required
        std::string Body;
    };
    std::vector<std::pair<std::string, bool>> many;
    // Every seventh key is optional; the rest are required and mostly missing, enough to pass the
    // error-line limit.
    for (int i = 1; i <= 10100; ++i) many.emplace_back("Key " + std::to_string(i), i % 7 != 0);
    const std::vector<TCase> cases = {
        {{{"A", true}, {"Grid X", true}, {"b", false}, {"C", true}, {"a", true}, {"D", false}},
         "*BEGIN*\n\n\nB := 2\nGRID x := 5\nZ := 0\nGrid X := 6\n\nc := 3\n\nQ := 1\n"},
        {{{"A", true}, {"B", true}}, "*BEGIN*\n\n\nB := 1\nB := 2\nb := 3\n\nA := 9\n"},
        {many, "*BEGIN*\n\n\nKey 5 := five\nKey 10000 := last\n\nKey 9 := nine\n"},
        {many, "*BEGIN*\n\n\nkey 9 := nine\nKEY 7 := seven\n"},
    };
    struct TList_Loader : TRecording_Loader {
        using TRecording_Loader::TRecording_Loader;
        const TField_Name_List* List = nullptr;
        bool At_Once = false;
        std::vector<std::pair<size_t, std::string>> Found;
        void Process_Record(int32_t Number) override {
            // Only record 2 gets a name, so its lines are worded with the name while the others
            // are not.
            Set_Record_Name(Number == 2 ? "Second" : "");
            if (At_Once) {
                // Find_Fields reports each found entry by its list index; whether an entry is
                // required comes from list.Add.
                Find_Fields(*List, [&](size_t I, std::string_view V) { Found.emplace_back(I, V); });
                return;
            }
            for (size_t i = 0; i < List->Size(); ++i) {
                std::string value;
                // Required runs parallel to the list, so both routes use the same flags.
                if (Find_Field((*List)[i], value, Required[i])) Found.emplace_back(i, value);
            }
        }
        std::vector<bool> Required;
    };
    for (const TCase& c : cases) {
        TField_Name_List list;
        std::vector<bool> required;
        for (const auto& [name, is_required] : c.Names) {
            list.Add(name, is_required);
            required.push_back(is_required);
        }
        const std::string path = File(c.Body);
        TString_List lines[2];
        std::vector<std::pair<size_t, std::string>> found[2];
        for (const bool at_once : {false, true}) {
            TList_Loader loader(path);
            loader.List = &list;
            loader.Required = required;
            loader.At_Once = at_once;
            loader.Load();
            lines[at_once] = loader.Get_Errors();
            found[at_once] = loader.Found;
        }
        SCOPED_TRACE(c.Body.substr(0, 40));
        // Each case has at least one missing required name, so the error lines are compared too.
        EXPECT_FALSE(lines[0].empty());
        EXPECT_EQ(lines[1], lines[0]);
        EXPECT_EQ(found[1], found[0]);
    }
}

TEST_F(Data_File_Loader_Test, Callbacks_Reach_The_Loader) {
    struct TCallback_Loader : TRecording_Loader {
        using TRecording_Loader::TRecording_Loader;
        std::string Found;
        void Process_Record(int32_t) override {
            const TData_File_Callbacks cb = Make_Callbacks();
            // "NAME" finds "Name", since lookups ignore case.
            cb.Find_Field("NAME", Found, true);
            std::string none;
            cb.Find_Field("Other", none, false);
            cb.Report_Bad_Value("v", "f");
            cb.Add_Error("x");
            cb.Report_Bad_Value_Extra("v", "f", "why");
        }
    };
    TCallback_Loader loader(File("*BEGIN*\n\n\nName := Sol\n"));
    loader.Load();
    EXPECT_EQ(loader.Found, "Sol");
    // The optional miss adds nothing: one bad-value line, one plain line, and two from the extra
    // call make 4.
    EXPECT_EQ(loader.Get_Errors().size(), 4u);
}

TEST(Data_File_Converters, A_Single_Is_Rounded_Once_From_The_Decimal_Text) {
    const float largest = std::numeric_limits<float>::max();
    struct Case {
        const char* text;
        float single;
    };
    // Texts at and beside the points halfway between two singles: a text
    // rounded to a double first lands on the halfway point and then goes to
    // the even neighbour, which is wrong for the texts just beside it.
    const Case cases[] = {
        {"1.000000059604644775390625", 1.0f},                // 1 + 2^-24, halfway: even
        {"1.0000000596046447753906251", 0x1.000002p+0f},     // just above
        {"1.0000000596046447753906249", 1.0f},               // just below
        {"1.000000178813934326171875", 0x1.000004p+0f},      // 1 + 3 * 2^-24: even
        {"1.0000001788139343261718749", 0x1.000002p+0f},     // just below
        {"16,777,217", 0x1p+24f},                            // 2^24 + 1: even
        {"16,777,217.0000000001", 0x1.000002p+24f},
        // The largest single as it is written, exactly, and anything that
        // rounds to it; halfway to 2^128 rounds up, beyond the largest.
        {"3.4028235e38", largest},
        {"-3.4028235e38", -largest},
        {"340282346638528859811704183484516925440", largest},
        {"340282356779733661637539395458142568447", largest},
        {"340282356779733661637539395458142568448", 0.0f},
        {"3.4028236e38", 0.0f},
        // Below half the smallest single is zero; from half of it on, the smallest.
        {"7e-46", 0.0f},
        {"7.1e-46", 0x1p-149f},
    };
    // Values too large for a single give 0 rather than infinity, and commas are read as digit
    // group separators.
    for (const Case& c : cases)
        EXPECT_EQ(Parse_Single(c.text), c.single) << c.text << std::hexfloat << " gave "
                                                  << Parse_Single(c.text);
}

TEST(Data_File_Converters, Never_Fail) {
    TSample_Game_Data game;
    struct Case {
        const char* text;
        int32_t longint;
        uint8_t byte;
        uint16_t word;
        double dbl;
    };
    const Case cases[] = {
        {"12", 12, 12, 12, 12},
        {"256", 256, 0, 256, 256},
        {"-1", -1, 0, 0, -1},
        {"65536", 65536, 0, 0, 65536},
        {"1,000", 1000, 0, 1000, 1000},
        {"2.5", 0, 0, 0, 2.5},
        {"abc", 0, 0, 0, 0},
        {"", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Parse_Longint(c.text), c.longint);
        EXPECT_EQ(Parse_Byte(c.text), c.byte);
        EXPECT_EQ(Parse_Word(c.text), c.word);
        EXPECT_DOUBLE_EQ(Parse_Double(c.text), c.dbl);
    }
    EXPECT_EQ(Parse_Single("1e39"), 0.0f) << "too large for a single";
    EXPECT_EQ(Parse_Double("1e309"), 0.0);
    EXPECT_TRUE(Parse_Boolean("true"));
    EXPECT_TRUE(Parse_Boolean("YES"));
    EXPECT_FALSE(Parse_Boolean("on"));
    EXPECT_FALSE(Parse_Boolean(""));
    EXPECT_EQ(Parse_String(" a "), " a ");

    // Red is the low byte: 255 + 128*256 = 33023; the RGB form puts red high: 255<<16 | 128<<8 =
    // 16744448.
    EXPECT_EQ(Parse_Color("255,128,0"), 33023u);
    EXPECT_EQ(Parse_Color_RGB("255,128,0"), 16744448u);
    // With one part the value lands in blue; with two the parts are red and blue, and green is 0.
    EXPECT_EQ(Parse_Color("200"), 200u * 65536) << "one part is blue";
    EXPECT_EQ(Parse_Color("1,2"), 1u + 2u * 65536) << "without a second separator green is 0";
}

TEST(Data_File_Converters, Colour_Parts_Are_Read_Without_The_Blanks_Around_Them) {
    TSample_Game_Data game;
    struct Case {
        const char* text;
        uint32_t color; // red in the low byte
    };
    const Case cases[] = {
        {"255, 128, 0", 33023u},
        {" 255 ,128 , 0 ", 33023u},
        {"255,\t128,\t0", 33023u},
        {"255, 128", 255u + 128u * 65536}, // no second separator: green is 0
        {"255, x, 7", 255u + 7u * 65536},  // still not a number: 0
        {"255, 1 2, 7", 255u + 7u * 65536},
        {"255, 300, 7", 255u + 7u * 65536}, // out of range: 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Parse_Color(c.text), c.color);
        // The RGB result is checked by swapping the red and blue bytes of the expected colour.
        const uint32_t r = c.color & 0xFF, g = c.color >> 8 & 0xFF, b = c.color >> 16;
        EXPECT_EQ(Parse_Color_RGB(c.text), r << 16 | g << 8 | b);
    }
}

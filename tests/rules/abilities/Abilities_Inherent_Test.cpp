/*
 * Checks TAbilities_Inherent, an object's own list of abilities. It covers reading abilities from
 * data-file records in three field-name modes and saving and loading the binary block, plain and
 * scrambled. It also covers copying between holders, counting down durations, and gathering
 * results into the shared Ability_Results list. Each test gets a fresh global Formula_List and
 * Load_Version "1.57"; abilities hold formula numbers from that list. Record builds an ability and
 * adds its formula texts to the list as it goes. Load writes a data file and runs TAbility_Loader,
 * which makes one holder per record.
 */
#include "rules/abilities/Abilities_Inherent.h"

#include "Test_Support.h"
#include "core/errors/Errors.h"
#include "core/game/Global.h"
#include "core/stream/Encrypt.h"
#include "core/stream/Io.h"
#include "core/text_data/Data_File_Loader.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "rules/abilities/Abilities_Const.h"
#include "rules/abilities/Abilities_Global.h"
#include "rules/abilities/Name_Lists.h"
#include "rules/formula/Datafile_Formula_Line.h"
#include "rules/formula/Datafile_Formula_List.h"

#include <gtest/gtest.h>

namespace {
// Reads the abilities of every record of a data file, as the map reader does.
class TAbility_Loader : public TData_File_Loader {
public:
    // Mode, Number and Report are passed unchanged to each holder's Read_From_Data_File.
    TAbility_Loader(const std::string& File, int Mode, int32_t Number, bool Report)
        : TData_File_Loader(File), Mode(Mode), Number(Number), Report(Report) {}
    std::vector<std::unique_ptr<TAbilities_Inherent>> Holders;

protected:
    // Naming each record "R<n>" lets the expected error messages cite it.
    void Process_Record(int32_t Record) override {
        Set_Record_Name("R" + std::to_string(Record));
        auto h = std::make_unique<TAbilities_Inherent>(nullptr, Owner_Kind_Map_System);
        h->Read_From_Data_File(Mode, Number, Make_Callbacks(), Report);
        Holders.push_back(std::move(h));
    }

private:
    int Mode;
    int32_t Number;
    bool Report;
};

class Abilities_Inherent_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Formula_List = std::make_unique<TFormula_List>();
        // Load_Version chooses the stream layout that Load expects, as the reference-count test
        // shows.
        Load_Version = "1.57";
    }
    void TearDown() override {
        Formula_List.reset();
        Name_Lists.reset();
    }

    // The records follow a "*BEGIN*" line and two blank lines.
    std::unique_ptr<TAbility_Loader> Load(const std::string& Records, int Mode = 0,
                                          int32_t Number = 0, bool Report = true) {
        auto loader = std::make_unique<TAbility_Loader>(
            Folder.Write("abilities.txt", "*BEGIN*\n\n\n" + Records), Mode, Number, Report);
        loader->Load();
        return loader;
    }
    // Registers a formula and returns its number; a rejected text fails the test and shows the
    // error.
    int32_t Add(const std::string& Text, const std::string& Name = "F") {
        std::string error;
        int32_t index = 0;
        EXPECT_TRUE(Formula_List->Add_Formula(Name, Text, error, index)) << error;
        return index;
    }
    // An empty text leaves that formula number at 0, meaning no formula.
    TAbility_Record Record(uint16_t Type, uint8_t Scope, const std::string& V1 = {},
                           const std::string& V2 = {}, const std::string& Range = {}) {
        TAbility_Record a;
        a.Ability_Type = Type;
        a.Scope = Scope;
        if (!V1.empty()) a.Value_Formulas[0] = Add(V1);
        if (!V2.empty()) a.Value_Formulas[1] = Add(V2);
        if (!Range.empty()) a.Range_Formula = Add(Range);
        return a;
    }

    TSample_Game_Data Data;
    TTemp_Folder Folder;
};

std::string Bad_Value(const std::string& Value, const std::string& Field, const std::string& Record) {
    return "Bad value \"" + Value + "\" in the field " + Field + " of record \"" + Record + "\".";
}
std::string Missing(const std::string& Field, const std::string& Record) {
    return "Could not find the field \"" + Field + "\" in record \"" + Record + "\".";
}
} // namespace

// Ability 2 has no Type line, so it is reported missing and none of its other fields are read.
// Ability 3's scope is bad, so its scope stays 0 but the rest is still read. Its value 1 "gamma"
// names an object for type 145 and resolves against List_A, ignoring case, to 3. Ability 4's
// "Delta" is in no list and is reported, but the type is kept. Record 2's unknown type leaves type
// 0 and skips the description.
TEST_F(Abilities_Inherent_Test, ReaderTakesEachAbilityAndReportsWhatItCannotUse) {
    Name_Lists = std::make_unique<TName_Lists>();
    Name_Lists->List_A = {"Alpha", "Beta", "Gamma"};
    auto loader = Load("Number of Abilities := 4\n"
                       "Ability 1 Type := research output\n"
                       "Ability 1 Description := Lab [%Amount1%]\n"
                       "Ability 1 Scope := System - All\n"
                       "Ability 1 Range Formula := 0\n"
                       "Ability 1 Value 1 Formula := 2 + [Level]\n"
                       "Ability 1 Value 2 Formula := 5\n"
                       "Ability 2 Description := never read\n"
                       "Ability 3 Type := Shield Type\n"
                       "Ability 3 Description := d\n"
                       "Ability 3 Scope := Nowhere\n"
                       "Ability 3 Range Formula := 1\n"
                       "Ability 3 Value 1 Formula := \"gamma\"\n"
                       "Ability 3 Value 2 Formula := 1.5\n"
                       "Ability 4 Type := Shield Strength\n"
                       "Ability 4 Description := d\n"
                       "Ability 4 Scope := Sector - All\n"
                       "Ability 4 Range Formula := 0\n"
                       "Ability 4 Value 1 Formula := \"Delta\"\n"
                       "Ability 4 Value 2 Formula := 0\n"
                       "\n"
                       "Number of Abilities := 1\n"
                       "Ability 1 Type := Bogus\n"
                       "Ability 1 Description := not read either\n");
    // Errors appear in reading order, each naming its field and record.
    EXPECT_EQ(loader->Get_Errors(),
              (TString_List{Missing("Ability 2 Type", "R1"), Bad_Value("Nowhere", "Ability 3 Scope", "R1"),
                            Bad_Value("Delta", "Ability 4 Value 1 Formula", "R1"),
                            Bad_Value("Bogus", "Ability 1 Type", "R2")}));
    // A record with errors still yields its holder.
    ASSERT_EQ(loader->Holders.size(), 2u);
    const auto& h = *loader->Holders[0];
    ASSERT_EQ(h.Get_Count(), 4);
    const auto a1 = h.Get_Ability(1);
    EXPECT_EQ(a1.Ability_Type, 18);
    EXPECT_EQ(a1.Description, "Lab [%Amount1%]");
    EXPECT_EQ(a1.Scope, 11);
    EXPECT_EQ(Formula_List->Get_Text(a1.Value_Formulas[0]), "2 + [Level]");
    const auto a2 = h.Get_Ability(2);
    // The ability without a type stays fully empty, with no formulas added for it.
    EXPECT_EQ(a2.Ability_Type, 0);
    EXPECT_EQ(a2.Description, "");
    EXPECT_EQ(a2.Value_Formulas, (std::array<int32_t, 2>{0, 0}));
    const auto a3 = h.Get_Ability(3);
    EXPECT_EQ(a3.Ability_Type, 145);
    EXPECT_EQ(a3.Scope, 0);
    EXPECT_GT(a3.Range_Formula, 0); // read although the scope was bad
    const TFormula_Line* named = Formula_List->Get_Formula(a3.Value_Formulas[0]);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->Constant_Kind, Formula_Constant_Long);
    // The name becomes a constant long formula holding the list index.
    EXPECT_EQ(named->Constant_Long, 3);
    EXPECT_EQ(h.Get_Ability(4).Ability_Type, 148);
    EXPECT_EQ(loader->Holders[1]->Get_Count(), 1);
    EXPECT_EQ(loader->Holders[1]->Get_Ability(1).Ability_Type, 0);
    EXPECT_EQ(loader->Holders[1]->Get_Ability(1).Description, "");
}

// Mode 0 reads plain field names, mode 1 prefixes "Item <n> " and mode 2 prefixes "Object <n> ",
// with n the Number given to the reader. "Sector Level" gives type 150 and "Galaxy - Enemies"
// gives scope 18.
TEST_F(Abilities_Inherent_Test, ReaderFieldNamesOfEachMode) {
    struct TCase {
        int Mode;
        int32_t Number;
        std::string Prefix;
    };
    for (const TCase& c : {TCase{0, 9, ""}, TCase{1, 4, "Item 4 "}, TCase{2, 12, "Object 12 "}}) {
        const std::string p = c.Prefix;
        auto loader = Load(p + "Number of Abilities := 1\n" + p + "Ability 1 Type := Sector Level\n" + p +
                               "Ability 1 Description := d\n" + p + "Ability 1 Scope := Galaxy - Enemies\n" +
                               p + "Ability 1 Range Formula := 3\n" + p +
                               "Ability 1 Value 1 Formula := 4\n" + p + "Ability 1 Value 2 Formula := 5\n",
                           c.Mode, c.Number);
        EXPECT_TRUE(loader->Get_Errors().empty()) << c.Mode << ": " << loader->Get_Errors().front();
        const auto a = loader->Holders[0]->Get_Ability(1);
        EXPECT_EQ(a.Ability_Type, 150) << c.Mode;
        EXPECT_EQ(a.Description, "d") << c.Mode;
        EXPECT_EQ(a.Scope, 18) << c.Mode;
        EXPECT_EQ(Formula_List->Get_Text(a.Range_Formula), "3") << c.Mode;
        EXPECT_EQ(Formula_List->Get_Text(a.Value_Formulas[1]), "5") << c.Mode;

        // The missing count is reported under the same prefixed field name.
        auto missing = Load("Unrelated := 1\n", c.Mode, c.Number);
        EXPECT_EQ(missing->Get_Errors(), TString_List{Missing(p + "Number of Abilities", "R1")});
    }
    // With Report false, a missing count is silent and leaves no abilities.
    auto quiet = Load("Unrelated := 1\n", 0, 0, false);
    EXPECT_TRUE(quiet->Get_Errors().empty());
    EXPECT_EQ(quiet->Holders[0]->Get_Count(), 0);
    // Mode 3 reads nothing, even from a record that has the count.
    auto other_mode = Load("Number of Abilities := 1\n", 3, 0, false);
    EXPECT_EQ(other_mode->Holders[0]->Get_Count(), 0);
}

// The count is refused above 255, which SavedBlockBytes shows is the largest count Save accepts.
TEST_F(Abilities_Inherent_Test, ReaderRefusesMoreAbilitiesThanTheBlockCanSave) {
    auto loader = Load("Number of Abilities := 256\n", 0, 0, false);
    EXPECT_EQ(loader->Get_Errors(), TString_List{Bad_Value("256", "Number of Abilities", "R1")});
    auto fits = Load("Number of Abilities := 255\n", 0, 0, false);
    EXPECT_TRUE(fits->Get_Errors().empty());
    EXPECT_EQ(fits->Holders[0]->Get_Count(), 255);
}

// Each value is written as a tag byte and then its data. A value formula is saved by its text and
// name rather than its number, so a reader can add it to another list. The range formula number is
// saved as it stands. The duration amount 300 is written low byte first: 0x2C, then 0x01.
TEST_F(Abilities_Inherent_Test, SavedBlockBytes) {
    TAbilities_Inherent h(nullptr, Owner_Kind_Space_Object);
    h.Set_Count(1);
    h.Ability(1) = Record(18, 11, "5");
    h.Ability(1).Description = "Lab";
    h.Ability(1).Range_Formula = 7;
    h.Duration(1) = {2, 300};
    TValue_Writer w;
    EXPECT_TRUE(h.Save(w));
    const std::vector<uint8_t> expected = {
        2, 1,                  // count
        2, 18,                 // type
        6, 3, 'L', 'a', 'b',   // description
        2, 11,                 // scope
        2, 7,                  // range formula number, as it stands
        2, 2,                  // two references follow
        9, 6, 1, '5', 6, 1, 'F', // value 1: present, text, name
        8,                     // value 2: none
        2, 2,                  // duration kind
        3, 0x2C, 0x01,         // amount left 300
    };
    EXPECT_EQ(w.Bytes(), expected);

    // Saving 256 abilities throws rather than writing a count that does not fit.
    h.Set_Count(256);
    TValue_Writer too_many;
    EXPECT_THROW(h.Save(too_many), ERange_Error);
}

// Encrypt_Start_Write turns scrambling on before the block and off after it; the reader mirrors
// this with Decrypt_Start_Read.
TEST_F(Abilities_Inherent_Test, ScrambledRoundTripGivesTheAbilitiesBack) {
    TAbilities_Inherent h(nullptr, Owner_Kind_Star_System);
    h.Set_Count(2);
    h.Ability(1) = Record(145, 3, "\"Gamma\"", "2 + [Level]");
    h.Ability(1).Description = "Shield [%Amount1%]";
    h.Ability(1).Range_Formula = 4;
    h.Duration(1) = {1, -6};
    h.Ability(2) = Record(239, 18);
    TValue_Writer w;
    Encrypt_Start_Write(w, true);
    h.Save(w);
    Encrypt_Start_Write(w, false);

    // Read into another list, where the same texts get other numbers.
    Formula_List = std::make_unique<TFormula_List>();
    const int32_t first = Add("1");
    TValue_Reader r(w.Bytes());
    Decrypt_Start_Read(r, true);
    TAbilities_Inherent loaded(nullptr, Owner_Kind_Star_System);
    EXPECT_TRUE(loaded.Load(r));
    Decrypt_Start_Read(r, false);
    EXPECT_TRUE(r.At_End());
    ASSERT_EQ(loaded.Get_Count(), 2);
    const auto a = loaded.Get_Ability(1);
    EXPECT_EQ(a.Ability_Type, 145);
    EXPECT_EQ(a.Description, "Shield [%Amount1%]");
    EXPECT_EQ(a.Scope, 3);
    // The range formula number comes back unchanged, since it was saved as a number.
    EXPECT_EQ(a.Range_Formula, 4);
    EXPECT_EQ(Formula_List->Get_Text(a.Value_Formulas[0]), "\"Gamma\"");
    EXPECT_EQ(Formula_List->Get_Text(a.Value_Formulas[1]), "2 + [Level]");
    EXPECT_GT(a.Value_Formulas[0], first);
    EXPECT_EQ(loaded.Get_Duration(1).Kind, 1);
    EXPECT_EQ(loaded.Get_Duration(1).Amount_Left, -6);
    EXPECT_EQ(loaded.Get_Ability(2).Ability_Type, 239);
    // An ability saved without formulas loads with none.
    EXPECT_EQ(loaded.Get_Ability(2).Value_Formulas, (std::array<int32_t, 2>{0, 0}));
}

TEST_F(Abilities_Inherent_Test, LoadHonoursTheReferenceCountOfTheStreamVersion) {
    // Writes one ability by hand. A References of -1 omits the count byte, as the old layout does;
    // otherwise that byte holds References. At least two value entries are always written,
    // numbered from 10.
    const auto ability = [](TValue_Writer& w, int References) {
        Write_Byte(w, 1);
        Write_Word(w, 18);
        Write_String(w, "");
        Write_Byte(w, 11);
        Write_LongInt(w, 0);
        if (References >= 0) Write_Byte(w, static_cast<uint8_t>(References));
        for (int k = 0; k < std::max(References, 2); ++k) {
            Write_Boolean(w, true);
            Write_String(w, std::to_string(k + 10));
            Write_String(w, "");
        }
        Write_Byte(w, 0);
        Write_LongInt(w, 0);
    };
    // Version 0.80 reads no count byte and two value entries, so value 2 is the second one
    // written, "11", and the stream is consumed exactly.
    Load_Version = "0.80";
    TValue_Writer old;
    ability(old, -1);
    TValue_Reader r_old(old.Bytes());
    TAbilities_Inherent h(nullptr, 19);
    h.Load(r_old);
    EXPECT_TRUE(r_old.At_End());
    EXPECT_EQ(Formula_List->Get_Text(h.Get_Ability(1).Value_Formulas[1]), "11");

    // Version 0.82 reads the count byte, and a count of 3 is refused with ERange_Error.
    Load_Version = "0.82";
    TValue_Writer three;
    ability(three, 3);
    TValue_Reader r_three(three.Bytes());
    EXPECT_THROW(h.Load(r_three), ERange_Error);
}

// Assign copies count, types, descriptions, formulas and durations. Each ability keeps the
// destination's range formula where it had one, and an ability new to the destination gets 0.
TEST_F(Abilities_Inherent_Test, AssignCopiesAllButTheRangeFormula) {
    TAbilities_Inherent source(nullptr, 16), dest(nullptr, 19);
    source.Set_Count(2);
    source.Ability(1) = Record(18, 11, "1");
    source.Ability(1).Range_Formula = 5;
    source.Ability(1).Description = "d";
    source.Ability(2).Range_Formula = 6;
    source.Duration(2) = {3, 9};
    dest.Set_Count(1);
    dest.Ability(1).Range_Formula = 8;
    dest.Assign(source);
    ASSERT_EQ(dest.Get_Count(), 2);
    EXPECT_EQ(dest.Get_Ability(1).Range_Formula, 8); // the destination's own stays
    EXPECT_EQ(dest.Get_Ability(1).Description, "d");
    EXPECT_EQ(dest.Get_Ability(1).Value_Formulas, source.Get_Ability(1).Value_Formulas);
    EXPECT_EQ(dest.Get_Ability(2).Range_Formula, 0); // a new ability has none
    EXPECT_EQ(dest.Get_Duration(2).Amount_Left, 9);
}

// Counting down kind 2 by 1 takes ability 1 from 1 to 0, so it is removed and the later abilities
// move down with their own fields. Ability 3 goes from 3 to 2, and ability 2, with no duration of
// that kind, is untouched.
TEST_F(Abilities_Inherent_Test, DurationsCountDownAndExpireAtExactlyZero) {
    TAbilities_Inherent h(nullptr, 19);
    h.Set_Count(3);
    for (int i = 1; i <= 3; ++i) {
        h.Ability(i).Ability_Type = static_cast<uint16_t>(i);
        h.Ability(i).Range_Formula = 10 * i;
    }
    h.Duration(1) = {2, 1};
    h.Duration(3) = {2, 3};
    h.Count_Down_Durations(2, 1);
    ASSERT_EQ(h.Get_Count(), 2);
    EXPECT_EQ(h.Get_Ability(1).Ability_Type, 2);
    EXPECT_EQ(h.Get_Ability(1).Range_Formula, 20);
    EXPECT_EQ(h.Get_Ability(2).Ability_Type, 3);
    EXPECT_EQ(h.Get_Ability(2).Range_Formula, 30);
    EXPECT_EQ(h.Get_Duration(2).Amount_Left, 2);

    h.Count_Down_Durations(2, 5); // passes below 0: stays
    EXPECT_EQ(h.Get_Count(), 2);
    EXPECT_EQ(h.Get_Duration(2).Amount_Left, -3);
    // Subtracting 1 from the lowest int32 overflows and throws instead of wrapping.
    h.Duration(2).Amount_Left = INT32_MIN;
    EXPECT_THROW(h.Count_Down_Durations(2, 1), EInt_Overflow);
}

// With Level 3, "2 + [Level]" gives 5 and "[Level] * 2" gives a range of 6. Range 2.7 becomes 2. A
// text formula gives value 0 unless value 1 is kept as text. The stored category admits scopes 11,
// 3 and 5 but not 1 or 16, so 3 of the 5 abilities get in. The description's placeholders are
// filled from the computed values.
TEST_F(Abilities_Inherent_Test, GatheringEvaluatesByConstantKindAndFillsDescriptions) {
    TAbilities_Inherent h(nullptr, 19);
    h.Set_Count(5);
    h.Ability(1) = Record(18, 11, "2 + [Level]", "1.5", "2.7");
    h.Ability(1).Description = Main_Text(5, 10) + " and " + Main_Text(5, 11);
    h.Ability(2) = Record(19, 3, "\"text\"", "7", "[Level] * 2");
    h.Ability(3) = Record(20, 1, "1"); // not in the stored scopes
    h.Ability(4) = Record(21, 16, "1");
    h.Ability(5) = Record(22, 5); // no formulas: values stay 0

    // Keeps a gathering open for the queries below, so Ability_Results collects what
    // Gather_Abilities adds.
    TAbility_Query_Scope scope;
    TAbility_Query_Record q;
    q.Evaluate = true;
    q.With_Description = true;
    q.Level = 3;
    q.Empire = 4;
    q.System = 2;
    q.Location = 5;
    q.Scope_Category = Scope_Category_Stored;
    h.Gather_Abilities(q);
    ASSERT_EQ(Ability_Results.Count, 3);
    const auto& r1 = Ability_Results.Item(1);
    EXPECT_EQ(r1.Values, (std::array<float, 2>{5.0f, 1.5f}));
    EXPECT_EQ(r1.Range, 2);
    EXPECT_EQ(r1.Description, "5 and 1.5");
    // Each result records which holder and which ability it came from, for the once-per-gathering
    // check.
    EXPECT_EQ(r1.Holder_ID, h.Get_Holder_ID());
    EXPECT_EQ(r1.Ability_Index, 1);
    EXPECT_EQ(r1.Empire, 4);
    EXPECT_EQ(r1.Location, 5);
    const auto& r2 = Ability_Results.Item(2);
    EXPECT_EQ(r2.Values, (std::array<float, 2>{0.0f, 7.0f}));
    EXPECT_EQ(r2.Range, 6);
    // Ability 5 has no formulas and still comes in, with values 0.
    EXPECT_EQ(Ability_Results.Item(3).Ability_Index, 5);

    // Empties the shared results before the next gathering.
    Reset_Ability_Results();
    q.Value_1_As_Text = true;
    q.Scope_Override = 15;
    q.Scope_Category = Scope_Category_All;
    q.Copies = 2;
    h.Gather_Abilities(q);
    // With every scope admitted and two copies each, the 5 abilities give 10 results. The copies
    // of one ability sit next to each other, so ability 2's are results 3 and 4.
    ASSERT_EQ(Ability_Results.Count, 10);
    for (int32_t i = 1; i <= 10; ++i) EXPECT_EQ(Ability_Results.Item(i).Scope, 15);
    EXPECT_EQ(Ability_Results.Item(3).Value_Texts[0], "text");
    EXPECT_EQ(Ability_Results.Item(4).Value_Texts[0], "text");

    Reset_Ability_Results();
    q.Level = 70000; // too large for the level variable of a formula that is evaluated
    EXPECT_THROW(h.Gather_Abilities(q), ERange_Error);
}

// A range of 1e10 does not fit in the range field, so evaluating it throws ERange_Error.
TEST_F(Abilities_Inherent_Test, GatheringRefusesARangeThatDoesNotFit) {
    TAbilities_Inherent h(nullptr, 19);
    h.Set_Count(1);
    h.Ability(1) = Record(18, 7, {}, {}, "10000000000.0");
    TAbility_Query_Scope scope;
    TAbility_Query_Record q;
    q.Evaluate = true;
    EXPECT_THROW(h.Gather_Abilities(q), ERange_Error);
    // Without evaluation the range formula is never run, and the ability is still admitted.
    q.Evaluate = false; // nothing is evaluated: nothing to refuse
    h.Gather_Abilities(q);
    EXPECT_EQ(Ability_Results.Count, 1);
}

// Two empires in a small galaxy: the contacts they make, the sight they
// share through treaties, the enemies they see, the events their planets
// report and what formula built-ins learn of them.

#include "Galaxy_Test_World.h"
#include "core/game/Global.h"
#include "core/stream/Encrypt.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/abilities/Galaxy_Formula_World.h"
#include "galaxy/empire/Empire_List.h"
#include "galaxy/objects/SpaceLst.h"
#include "galaxy/objects/SpaceObject_Planet.h"
#include "galaxy/politics/Alliance_List.h"
#include "galaxy/systems/SolarSystem.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/abilities/Abilities_Formula_World.h"
#include "rules/abilities/Abilities_Global.h"
#include "rules/abilities/Abilities_Inherent.h"
#include "rules/formula/Datafile_Formula_Functions.h"
#include "rules/formula/Datafile_Formula_List.h"
#include "rules/formula/Formula_World.h"
#include "rules/game/Datafile_TechArea.h"
#include "rules/game/Race.h"
#include "rules/game/RaceList.h"
#include "rules/settings/Datafile_GameSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

// System 1 holds a colony of empire 1 at (0, 0) and one of empire 2 at
// (3, 0); system 2 is empty. Both empires have explored system 1.
class Empire_Galaxy_Test : public ::testing::Test {
protected:
    TGalaxy_Test_World World;
    TEncrypt_State_Guard Scrambler;
    // Read when the fixture is built, before SetUp overwrites Empire_Count with 2, so TearDown can
    // put back whatever value the test found.
    uint16_t Saved_Empire_Count = Empire_Count;

    // Order matters here: the empire list holds both empires before Set_Explored and the colonies
    // name them, and Recalc runs last so system 1 reflects the two planets before any test body
    // reads it.
    void SetUp() override {
        System_List->Set_Number_Of_Systems(2);
        Empire_Count = 2;
        // Fresh empire and alliance lists for each test keep event logs, political records and
        // alliance numbers from one test out of the next. TearDown releases them again.
        Main_Empire_List = std::make_unique<TEmpire_List>();
        Alliance_List = std::make_unique<TAlliance_List>();
        // Row E - 1 gives empire E its first and second name, so the contact texts below read "Orn
        // Pact" for empire 2 and "Vey Concord" for empire 1.
        const char* Names[][2] = {{"Vey", "Concord"}, {"Orn", "Pact"}};
        for (uint16_t E = 1; E <= 2; ++E) {
            auto Empire = std::make_unique<TEmpire>();
            Empire->Number = E;
            Empire->First_Name = Names[E - 1][0];
            Empire->Second_Name = Names[E - 1][1];
            Main_Empire_List->Set_Empire(std::move(Empire));
            System().Set_Explored(E, true);
        }
        // The colonies sit on one row three sectors apart. The later checks at Loc(3, 0) and
        // Loc(2, 0) therefore look at empire 2's planet and at an empty sector between the two.
        Colony(1, Loc(0, 0));
        Colony(2, Loc(3, 0));
        System().Recalc(true);
    }
    // Empire_Count is a global, so it is restored here along with the released lists; otherwise
    // later tests in the same run would see two empires.
    void TearDown() override {
        Main_Empire_List.reset();
        Alliance_List.reset();
        Empire_Count = Saved_Empire_Count;
    }

    // Every fixture object is placed in system 1, so this and the helpers below always work on it,
    // and system 2 stays empty.
    static TSystem& System() { return *System_List->Get_System(1); }
    static TEmpire& Empire(int E) { return *Main_Empire_List->Get_Empire(E); }
    // Builds a planet at Location in system 1, hands it to Empire and adds it to the global object
    // list, which is where Planet_Of later finds it through system 1's contents.
    static void Colony(uint16_t Empire, int32_t Location) {
        TPlanet Planet;
        Planet.Set_Location(1, Location, true);
        Planet.Transfer_To_Empire(Empire);
        Space_Object_List->Add(Planet, true, true);
    }
    // Scans system 1's objects by their 1-based index and returns the first one owned by Empire.
    // The reference dynamic_cast throws std::bad_cast if that object is not a planet, and an owner
    // with no object throws logic_error, so a broken setup fails the test.
    static TPlanet& Planet_Of(uint16_t Empire) {
        for (int32_t I = 1; I <= System().Get_Object_Count(); ++I)
            if (System().Get_Object(I)->Get_Owner() == Empire)
                return dynamic_cast<TPlanet&>(*System().Get_Object(I));
        throw std::logic_error("no planet");
    }
    // A treaty of empire E1 toward empire E2 with one element on.
    static TTreaty_Elements& Sign(int E1, int E2, int Pair, uint8_t Setting) {
        // Only E1's record about E2 is edited, so the treaty is one-sided unless the caller also
        // signs E2 toward E1. The elements are created only when absent, so a second Sign for the
        // same pair keeps the earlier elements, and the returned reference lets a caller set more.
        TPolitical_Status_Record& R = *Empire(E1).Political_Status.Get_Record(Party_Empire, E2);
        R.Status = Status_Treaty;
        if (!R.Treaty) R.Treaty = std::make_unique<TTreaty_Elements>();
        R.Treaty->Party_A = {Party_Empire, E1};
        R.Treaty->Party_B = {Party_Empire, E2};
        R.Treaty->Pair(Pair) = {true, Setting};
        return *R.Treaty;
    }
    static uint8_t Level(int32_t Location, int Empire) {
        // Sector_Visibility also reports memory and marked state through its out-parameters; this
        // helper drops them and returns the level alone.
        bool Memory = false;
        uint8_t Marked = 0;
        return System().Sector_Visibility(Location, Empire, Memory, Marked);
    }
};

TEST_F(Empire_Galaxy_Test, Empires_That_See_Each_Other_Make_Contact_Once) {
    Main_Strings->Set_Log_Message(1, "First contact", "We met [name] at last.");
    // The expected texts below depend on the message's [name] token being the text held by table
    // 259, entry 1, which the contact check replaces with the other party's full name.
    ASSERT_EQ(Main_Text(259, 1), "[name]");
    // Without sight nobody meets anybody.
    System().Recalc_Full();
    // Neither empire has Full_View yet, so the planets three sectors apart do not see each other
    // and no contact is logged.
    System().Check_Contacts();
    EXPECT_EQ(Empire(1).Event_Log.Count(), 0);

    Empire(1).Full_View = true;
    Empire(2).Full_View = true;
    System().Recalc_Full();
    System().Check_Contacts();
    // Contact is made both ways in one check. Each empire leaves initial status toward the other
    // and gets its own log entry naming the other.
    EXPECT_FALSE(Empire(1).Political_Status.Is_Initial_Status(Party_Empire, 2));
    EXPECT_FALSE(Empire(2).Political_Status.Is_Initial_Status(Party_Empire, 1));
    ASSERT_EQ(Empire(1).Event_Log.Count(), 1);
    const TLog_Entry& Met = *Empire(1).Event_Log.Get_Entry(1);
    EXPECT_EQ(Met.Title, "First contact");
    EXPECT_EQ(Met.Text, "We met Orn Pact at last.");
    EXPECT_EQ(Met.Empire, 1);
    EXPECT_EQ(Met.System, 1);
    // Number holds the empire met (2 in empire 1's entry), and System holds the system where the
    // contact happened.
    EXPECT_EQ(Met.Number, 2);
    EXPECT_EQ(Met.Code, 7);
    EXPECT_EQ(Met.Kind, 2);
    EXPECT_EQ(Met.Category, 5);
    EXPECT_EQ(Empire(2).Event_Log.Get_Entry(1)->Text, "We met Vey Concord at last.");

    // Met once: a second check adds nothing.
    System().Check_Contacts();
    EXPECT_EQ(Empire(1).Event_Log.Count(), 1);

    // An empire that left makes no contacts.
    Empire(1).Political_Status.Make_Contact(Party_Empire, 2, true);
    // Status is forced back to initial after Make_Contact, so only Status_Flag stands between
    // empire 1 and a second contact; the unchanged count shows the flag alone blocks it.
    Empire(1).Political_Status.Get_Record(Party_Empire, 2)->Status = Status_Initial;
    Empire(1).Status_Flag = true;
    System().Check_Contacts();
    EXPECT_EQ(Empire(1).Event_Log.Count(), 1);
}

TEST_F(Empire_Galaxy_Test, Contacts_With_Alliances_Go_Into_Both_Logs) {
    Main_Strings->Set_Log_Message(263, "Alliance met", "Envoys of [name].");
    // Each alliance holds the member of the other side: alliance 1 has empire 2 and alliance 2 has
    // empire 1. The Alliance_Number fields below point each empire at its own alliance.
    for (uint16_t A = 1; A <= 2; ++A) {
        auto Alliance = std::make_unique<TAlliance>();
        Alliance->Number = A;
        Alliance->Rules.Name = A == 1 ? "Orn League" : "Vey Circle";
        Alliance->Add_Member(A == 1 ? 2 : 1);
        Alliance_List->Set_Alliance(std::move(Alliance));
    }
    Empire(1).Alliance_Number = 2;
    Empire(2).Alliance_Number = 1;
    Empire(1).Full_View = true;
    Empire(2).Full_View = true;
    System().Recalc_Full();
    System().Check_Contacts();
    EXPECT_FALSE(Empire(1).Political_Status.Is_Initial_Status(Party_Alliance, 1));
    // Between members of alliances, contact is made with the other alliance (number 1 here), while
    // the empire-to-empire record stays initial.
    EXPECT_TRUE(Empire(1).Political_Status.Is_Initial_Status(Party_Empire, 2));
    ASSERT_EQ(Empire(1).Event_Log.Count(), 1);
    EXPECT_EQ(Empire(1).Event_Log.Get_Entry(1)->Text, "Envoys of Orn League.");
    EXPECT_EQ(Empire(1).Event_Log.Get_Entry(1)->Number, 1);
    TAlliance& Circle = *Alliance_List->Get_Alliance(2);
    // The alliance itself also leaves initial status and logs the contact, so one meeting puts the
    // same text in the member's log and in the alliance's log.
    EXPECT_FALSE(Circle.Political_Status.Is_Initial_Status(Party_Alliance, 1));
    ASSERT_EQ(Circle.Event_Log.Count(), 1);
    EXPECT_EQ(Circle.Event_Log.Get_Entry(1)->Text, "Envoys of Orn League.");
    EXPECT_EQ(Alliance_List->Get_Alliance(1)->Event_Log.Get_Entry(1)->Text,
              "Envoys of Vey Circle.");
    // Members' exploration is the alliance's.
    EXPECT_TRUE(Circle.Is_System_Explored(1));
    EXPECT_FALSE(Circle.Is_System_Explored(2));
}

TEST_F(Empire_Galaxy_Test, Sight_Is_Shared_Through_Treaties) {
    Empire(2).Full_View = true;
    System().Recalc_Full();
    // Only empire 2 has Full_View. It sees the empty sector at (4, 4) at level 1, while empire 1
    // sees nothing there and sees empire 2's planet below level 3.
    EXPECT_EQ(Level(Loc(4, 4), 2), 1);
    EXPECT_EQ(Level(Loc(4, 4), 1), 0);
    EXPECT_LT(Planet_Of(2).Get_Visibility_Level(1), 3);

    Sign(1, 2, 12, 6); // empire 2 lets empire 1 see what it sees
    // Shared sight arrives through the recalculation: after it, empire 1 has empire 2's level 1 at
    // (4, 4) and level 3 on empire 2's planet.
    System().Recalc_Full();
    EXPECT_EQ(Level(Loc(4, 4), 1), 1);
    EXPECT_EQ(Planet_Of(2).Get_Visibility_Level(1), 3);
    bool Memory = false;
    uint8_t Marked = 0;
    // Called directly rather than through Level, because the memory flag is the out-parameter that
    // Level throws away.
    System().Sector_Visibility(Loc(4, 4), 1, Memory, Marked);
    EXPECT_TRUE(Memory);
}

TEST_F(Empire_Galaxy_Test, Enemies_Are_Those_Without_Treaty_Or_Alliance) {
    Empire(1).Full_View = true;
    System().Recalc_Full();
    // Empire 1 sees empire 2's planet at (3, 0) through Full_View, so the enemy check holds
    // whatever the last argument is; the empty sector (2, 0) holds no enemy.
    EXPECT_TRUE(System().Has_Enemy_At_Location(Loc(3, 0), 1, false));
    EXPECT_TRUE(System().Has_Enemy_At_Location(Loc(3, 0), 1, true));
    EXPECT_FALSE(System().Has_Enemy_At_Location(Loc(2, 0), 1, false));
    EXPECT_FALSE(System().Has_Enemy_At_Location(Loc(0, 0), 2, false)); // 2 does not see it
    EXPECT_TRUE(Is_Enemy_Empire(1, 2));
    EXPECT_FALSE(Is_Enemy_Empire(1, 1));

    Sign(1, 2, 2, 2); // safe passage whoever asks
    EXPECT_FALSE(System().Has_Enemy_At_Location(Loc(3, 0), 1, false));
    // The treaty is empire 1's alone, so only empire 1 stops counting empire 2 as an enemy; empire
    // 2, with no treaty of its own, still counts empire 1 as one.
    EXPECT_FALSE(Is_Enemy_Empire(1, 2));
    EXPECT_TRUE(Is_Enemy_Empire(2, 1));

    Main_Empire_List->Get_Empire(2)->Alliance_Number = 0;
    Empire(1).Political_Status.Make_Contact(Party_Empire, 2, true);
    // Alliance 4 is not in the alliance list, yet a shared Alliance_Number is enough: empire 2,
    // which signed nothing toward empire 1, no longer sees it as an enemy.
    Empire(1).Alliance_Number = 4;
    Empire(2).Alliance_Number = 4;
    EXPECT_FALSE(Is_Enemy_Empire(1, 2));
    EXPECT_FALSE(Is_Enemy_Empire(2, 1));
}

TEST_F(Empire_Galaxy_Test, Planets_Report_Their_Maximum_To_The_Owner) {
    // Messages 200 and 203 are the ones the maximum and condition checks below report, with the
    // [planet] token replaced by the planet's name.
    Main_Strings->Set_Log_Message(200, "Rich world", "[planet] is as rich as it gets.");
    Main_Strings->Set_Log_Message(203, "Pristine", "[planet] cannot get better.");
    ASSERT_EQ(Main_Text(270, 3), "[planet]");
    TPlanet& Planet = Planet_Of(1);
    Planet.Set_Name("Hearth");
    const int32_t Max = Game_Settings->Setting_194;
    Planet.Set_Value(1, Max, true);
    // Value 2 is set above Setting_194, which shows that exceeding the limit counts as reaching it
    // once value 3 gets there too.
    Planet.Set_Value(2, Max + 5, true);
    EXPECT_EQ(Empire(1).Event_Log.Count(), 0); // the third value is not there yet
    Planet.Set_Value(3, Max, false);
    EXPECT_EQ(Empire(1).Event_Log.Count(), 0); // not announced
    // The owner gets the report only once all three values have reached the limit and the change
    // is announced.
    Planet.Set_Value(3, Max, true);
    ASSERT_EQ(Empire(1).Event_Log.Count(), 1);
    const TLog_Entry& Rich = *Empire(1).Event_Log.Get_Entry(1);
    EXPECT_EQ(Rich.Title, "Rich world");
    EXPECT_EQ(Rich.Text, "Hearth is as rich as it gets.");
    EXPECT_EQ(Rich.Code, 42);
    EXPECT_EQ(Rich.Empire, 1);
    // The entry points at the planet's own sector and is logged for its owner, empire 1.
    EXPECT_EQ(Rich.Sector, Loc(0, 0));

    Planet.Set_Condition(true, 1.4f);
    // Together the two condition changes add exactly one entry, from message 203.
    Planet.Set_Condition(true, 1.7f);
    ASSERT_EQ(Empire(1).Event_Log.Count(), 2);
    EXPECT_EQ(Empire(1).Event_Log.Get_Entry(2)->Text, "Hearth cannot get better.");
    EXPECT_EQ(Empire(1).Event_Log.Get_Entry(2)->Code, 35);

    // An owner that left hears nothing.
    Empire(1).Status_Flag = true;
    Planet.Set_Condition(true, 1.7f);
    EXPECT_EQ(Empire(1).Event_Log.Count(), 2);
}

// Reports the public Level as its level number and offers no ability holder; built-ins 38 and 15
// are asked about that level below.
class TLevel_Object : public TAbility_Holder_Object {
public:
    TAbilities_Base* Get_Ability_Holder() const override { return nullptr; }
    int32_t Get_Level_Number() const override { return Level; }
    int32_t Level = 0;
};

TEST_F(Empire_Galaxy_Test, Built_Ins_Ask_Empires_Research_And_Politics) {
    Install_Galaxy_Formula_World();
    // Physics becomes tech area 1 and Biology area 2, each topping out at 10, matching the Levels
    // indices set below.
    for (const char* Name : {"Physics", "Biology"}) {
        auto Area = std::make_unique<TTech_Area>();
        Area->Name = Name;
        Area->Max_Level = 10;
        Tech_Areas.Add(std::move(Area));
    }
    Empire(1).Research.Set_Area_Count(2);
    Empire(1).Research.Levels[2] = 4;
    Empire(1).Research.Levels[1] = 12; // above the area's highest level
    Empire(1).Research.IDs.Add(77);
    Empire(1).Real_Value = 300.0;
    Empire(2).Real_Value = 200.0;

    using TValue = TFormula_Value;
    // Wraps Execute_Builtin_Function with its last two parameters fixed at Long 0.
    const auto Call = [](uint16_t Id, const TFormula_Object_Pointers& O, const TValue& P1) {
        return Execute_Builtin_Function(Id, O, P1, TValue::Long(0), TValue::Long(0));
    };
    TFormula_Object_Pointers O;
    O.Set<TRules_Empire>(21, &Empire(1), 0);
    // Built-in 18 matches the area name without regard to case; an unknown name yields 0 rather
    // than failing.
    EXPECT_EQ(Call(18, O, TValue::String("BIOLOGY")).Value_Long, 4);
    EXPECT_EQ(Call(18, O, TValue::String("Alchemy")).Value_Long, 0);
    // Built-in 21 tests whether the id is among the empire's research ids. With no objects there
    // is no empire to ask, and it returns 0.
    EXPECT_EQ(Call(21, O, TValue::Long(77)).Value_Long, 1);
    EXPECT_EQ(Call(21, O, TValue::Long(78)).Value_Long, 0);
    EXPECT_EQ(Call(21, No_Formula_Objects, TValue::Long(77)).Value_Long, 0);
    // Built-in 29 returns the Real_Value of the empire numbered by its parameter, and 0.0 for a
    // number that no empire has.
    EXPECT_EQ(Call(29, O, TValue::Long(2)).Value_Real, 200.0);
    EXPECT_EQ(Call(29, O, TValue::Long(3)).Value_Real, 0.0);
    // The expected 150 equals 300 / 200 × 100: empire 1's value against empire 2's, the only value
    // below it.
    EXPECT_EQ(Call(31, O, TValue::Long(1)).Value_Long, 150);
    EXPECT_EQ(Call(31, O, TValue::Long(2)).Value_Long, 0); // nobody below
    // (10 + 4) of 20 levels; the stored 12 is lowered to 10.
    EXPECT_EQ(Call(32, O, TValue::Long(1)).Value_Long, 70);
    // The clamp is written back into Research.Levels, not just applied to the sum.
    EXPECT_EQ(Empire(1).Research.Levels[1], 10);
    // A number that no empire has gives 0.
    EXPECT_EQ(Call(32, O, TValue::Long(70000)).Value_Long, 0);

    // Peace: every pair needs a treaty or a shared alliance.
    EXPECT_EQ(Call(33, O, TValue::Long(0)).Value_Long, 0);
    // Each side signs toward the other and gets its own counter. With both treaties in place,
    // built-in 33 turns the counters 250 and 125 into the expected 12.
    Sign(1, 2, 7, 3);
    Sign(2, 1, 7, 3);
    Empire(1).Political_Status.Get_Record(Party_Empire, 2)->Counter = 250;
    Empire(2).Political_Status.Get_Record(Party_Empire, 1)->Counter = 125;
    EXPECT_EQ(Call(33, O, TValue::Long(0)).Value_Long, 12);
    EXPECT_EQ(Call(28, O, TValue::Long(0)).Value_Long, 2);
    Empire(2).Status_Flag_2 = true; // left out of the peace and the count
    EXPECT_EQ(Call(33, O, TValue::Long(0)).Value_Long, 0);
    EXPECT_EQ(Call(28, O, TValue::Long(0)).Value_Long, 1);

    TLevel_Object Level_Object;
    Level_Object.Level = 3;
    TFormula_Object_Pointers L;
    // Slot 1 holds the level object. Built-in 38 answers 1 for a nonzero level and 0 for level 0,
    // and built-in 15 gives the text Get_Text_0_To_5 returns for that level.
    L.Set<TAbility_Holder_Object>(1, &Level_Object, 0);
    EXPECT_EQ(Call(38, L, TValue::Long(0)).Value_Long, 1);
    EXPECT_EQ(Call(15, L, TValue::Long(0)).Value_String, Get_Text_0_To_5(3));
    Level_Object.Level = 0;
    EXPECT_EQ(Call(38, L, TValue::Long(0)).Value_Long, 0);
    // With no objects, built-in 15 gives an empty string.
    EXPECT_EQ(Call(15, No_Formula_Objects, TValue::Long(0)).Value_String, "");

    // Tech areas and the installed formula world are globals, so they are cleared before the next
    // test runs.
    Tech_Areas.Clear();
    Set_Formula_World(nullptr);
}

} // namespace

TEST_F(Empire_Galaxy_Test, Galaxy_Results_Hold_Each_Empires_And_Its_Races_Abilities) {
    // Fresh formula and race lists for this test; both are released at its end.
    Formula_List = std::make_unique<TFormula_List>();
    Main_Race_List = std::make_unique<TRace_List>();
    auto Race = std::make_unique<TRace>();
    Race->ID = 7;
    Race->Abilities = std::make_unique<TAbilities_Inherent>(Race.get(), Owner_Kind_Race);
    Give_Ability(*Race->Abilities, 18, "4");
    Main_Race_List->Add(std::move(Race));
    // Empire 1 is given no abilities here, so its expected 4 comes from race 7's ability 18.
    Empire(1).Race_ID = 7;
    // Empire 2 gets inherent abilities owned by the empire itself, carrying ability 18 with value
    // 10.
    Empire(2).Abilities = std::make_unique<TAbilities_Inherent>(&Empire(2), Owner_Kind_Empire);
    Give_Ability(*Empire(2).Abilities, 18, "10");
    // Scope 15 on each holder's first ability is what makes it reach the galaxy results.
    for (TAbilities_Inherent* Holder : {Main_Race_List->Get_Race_By_ID(7)->Abilities.get(),
                                        Empire(2).Abilities.get()})
        Holder->Ability(1).Scope = 15; // the whole galaxy

    // The galaxy results are read right after system 1's results are removed, and they hold one
    // record for each empire.
    System_List->Remove_System_Results(1);
    const TAbilities_Result_List_Rec& Results = System_List->Get_Galaxy_Results();
    ASSERT_EQ(Results.Count, 2);
    struct TCase {
        uint16_t Empire;
        float Value;
    };
    for (const TCase& c : {TCase{1, 4}, TCase{2, 10}}) {
        const auto& Items = Results.Items;
        // Items is 1-based, so only positions 1 and 2 are searched, and each empire is looked up
        // by number rather than assumed to sit at a set position.
        const auto Found = std::find_if(Items.begin() + 1, Items.begin() + 3,
                                        [&](const auto& R) { return R.Empire == c.Empire; });
        ASSERT_NE(Found, Items.begin() + 3) << c.Empire;
        EXPECT_EQ(Found->Values[0], c.Value) << c.Empire;
    }
    // Recollected, not added again.
    System_List->Remove_System_Results(1);
    // The count stays at 2 after a second call, so repeating it gathers the results again instead
    // of appending them.
    EXPECT_EQ(System_List->Get_Galaxy_Results().Count, 2);

    Main_Race_List.reset();
    Formula_List.reset();
}

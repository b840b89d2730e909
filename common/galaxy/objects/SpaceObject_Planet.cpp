/*
 * Implements a planet in the galaxy. The planet holds a stellar type index, a name, three integer
 * values, a condition factor and three detail fields. It may also own a colony object and always
 * owns its own inherent-ability holder. The descriptive getters follow the stellar type record to
 * its planet details and then to the size, atmosphere and physical-type tables, and answer 0 or an
 * empty string wherever a link is missing. Capacities and ability values start from the
 * planet-size record and add totals from the system list's shared galaxy-ability query, which is
 * re-aimed at this planet's owner on each use. Save and Load must walk the fields in the same
 * order under the same Map_Only and Player_Only flags.
 */
#include "galaxy/objects/SpaceObject_Planet.h"

#include <algorithm>

#include "core/errors/Checked_Math.h"
#include "core/lists/Lists_WordList.h"
#include "core/stream/Io.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "galaxy/abilities/Abilities_Galactic.h"
#include "galaxy/colony/Planet_Owner.h"
#include "galaxy/colony/Planet_Owner_Abilities.h"
#include "galaxy/empire/Game_Setup.h"
#include "galaxy/movement_log/Movement_Log.h"
#include "galaxy/objects/Stellar_Type_Lookup.h"
#include "galaxy/systems/SolarSystemList.h"
#include "rules/abilities/Abilities_Inherent.h"
#include "rules/designs/Vehicle_Unit_Types.h"
#include "rules/settings/Datafile_GameSettings.h"
#include "rules/tables/Datafile_AtmosphereTypes.h"
#include "rules/tables/Datafile_PlanetPhysicalTypes.h"
#include "rules/tables/Datafile_PlanetSize.h"
#include "rules/tables/Datafile_StellarObjTypes.h"

namespace {

// Null when the type is null or has no planet details, so every getter built on it needs only one
// check.
const TStellar_Object_Type_Planet_Details* Planet_Details(const TStellar_Object_Type* Type) {
    return Type ? Type->Planet_Details.get() : nullptr;
}

// The condition bands' upper limits (the singles nearest these decimals).
constexpr float Band_Limits[5] = {0.3f, 0.5f, 1.0f, 1.3f, 1.5f};
// Equals the last band limit, so a condition stored at the maximum fails every test in
// Condition_Band and falls into band 6.
constexpr float Condition_Max = 1.5f;
// Log messages and event codes of the owner's planet events.
constexpr int Log_Values_At_Maximum = 200;
constexpr uint8_t Event_Code_Values_At_Maximum = 42;
constexpr int Log_Condition_At_Maximum = 203;
constexpr uint8_t Event_Code_Condition_At_Maximum = 35;

// A null source gives null, so a copied planet also copies the absence of a word map; otherwise
// the result is a fresh list filled by Assign_WordList.
std::unique_ptr<TWordList> Copy_Word_List(const TWordList* Source) {
    if (!Source) return nullptr;
    auto Copy = std::make_unique<TWordList>();
    Assign_WordList(*Copy, *Source);
    return Copy;
}

} // namespace

// Own_Abilities is created here and never reset in this file, so Assign, Save, Load and
// Update_Abilities dereference it without a check.
TPlanet::TPlanet()
    : Own_Abilities(std::make_unique<TAbilities_Inherent>(this, Owner_Kind_Space_Object)) {}

TPlanet::~TPlanet() = default;

std::string TPlanet::Get_Type_Text() const {
    const TStellar_Object_Type* Type = Type_Record();
    return Type ? Type->Name : std::string();
}

// A colonised planet answers with its colony's abilities instead of the base object's.
TAbilities_Base* TPlanet::Get_Active_Abilities() const {
    if (Colony) return &Colony->Get_Abilities();
    return TStellar_Space_Object::Get_Active_Abilities();
}

std::unique_ptr<TSpace_Object> TPlanet::New_Instance() const {
    return std::make_unique<TPlanet>();
}

// The base fields are always copied, but the planet fields only when Source is itself a planet.
void TPlanet::Assign(const TSpace_Object& Source, int32_t New_ID, int32_t Flag) {
    TSpace_Object::Assign(Source, New_ID, Flag);
    const auto* Planet = dynamic_cast<const TPlanet*>(&Source);
    if (!Planet) return;
    Stellar_Type = Planet->Stellar_Type;
    Name = Planet->Name;
    Condition = Planet->Condition;
    Detail_Single = Planet->Detail_Single;
    Detail_Integer = Planet->Detail_Integer;
    Detail_Word = Planet->Detail_Word;
    Values = Planet->Values;
    if (Planet->Colony) {
        // An existing colony is reused and overwritten, and Update runs after the copy so derived
        // state matches the copied data.
        if (!Colony) Colony = std::make_unique<TPlanet_Owner>(this);
        Colony->Assign(*Planet->Colony);
        Colony->Update();
    }
    Own_Abilities->Assign(*Planet->Own_Abilities);
    // Both lists are replaced by deep copies, or by null, so the two planets never share a word
    // map.
    Remembered_Keys = Copy_Word_List(Planet->Remembered_Keys.get());
    Remembered_Values = Copy_Word_List(Planet->Remembered_Values.get());
}

// The result reflects only the colony's save, because the base and field writers return nothing
// here.
bool TPlanet::Save(TValue_Writer& Writer, bool Map_Only, bool Player_Only) const {
    bool Result = true;
    if (!Player_Only) {
        TSpace_Object::Save(Writer, Map_Only, Player_Only);
        Write_Word(Writer, Stellar_Type);
    }
    Write_String(Writer, Name);
    if (!Player_Only) {
        Write_Single(Writer, Condition);
        for (int32_t Value : Values) Write_LongInt(Writer, Value);
        Write_Single(Writer, Detail_Single);
        Write_LongInt(Writer, Detail_Integer);
        Write_Word(Writer, Detail_Word);
    }
    // The presence flag is written even when the colony is left out, because Load always reads it.
    if (!Map_Only && Colony) {
        Write_Boolean(Writer, true);
        Result = Colony->Save(Writer, Player_Only);
    } else {
        Write_Boolean(Writer, false);
    }
    if (!Player_Only) {
        Own_Abilities->Save(Writer);
        // Both presence flags come before either list, and Load reads them in this order.
        Write_Boolean(Writer, Remembered_Keys != nullptr);
        Write_Boolean(Writer, Remembered_Values != nullptr);
        if (Remembered_Keys) Write_WordList(Writer, *Remembered_Keys);
        if (Remembered_Values) Write_WordList(Writer, *Remembered_Values);
    }
    return Result;
}

// Any std::exception from the reader becomes false. Fields read before the failure keep their new
// values.
bool TPlanet::Load(TValue_Reader& Reader, bool Player_Only) {
    try {
        if (!Player_Only) {
            TSpace_Object::Load(Reader, Player_Only);
            Stellar_Type = Read_Word(Reader);
        }
        Name = Read_String(Reader);
        if (!Player_Only) {
            Condition = Read_Single(Reader);
            for (int32_t& Value : Values) Value = Read_LongInt(Reader);
            Detail_Single = Read_Single(Reader);
            Detail_Integer = Read_LongInt(Reader);
            Detail_Word = Read_Word(Reader);
        }
        if (Read_Boolean(Reader)) {
            // Read into a colony of its own: a damaged record leaves no
            // half-read colony on the planet. A player-only record updates
            // the colony the planet has.
            auto Loaded = std::make_unique<TPlanet_Owner>(this);
            // Starting from a copy of the current colony keeps whatever a player-only record does
            // not carry.
            if (Player_Only && Colony) Loaded->Assign(*Colony);
            // On failure the planet's current colony is left untouched.
            if (!Loaded->Load(Reader, Player_Only)) return false;
            Colony = std::move(Loaded);
        } else if (!Player_Only) {
            Colony.reset();
        }
        if (!Player_Only) Own_Abilities->Load(Reader);
        // A player-only record never carries the word map: the planet keeps
        // what it remembers.
        if (!Player_Only) {
            Remembered_Keys.reset();
            Remembered_Values.reset();
        }
        // Records that fail Version_At_Least("1.54") carry no word map, so the resets above leave
        // such planets with none.
        if (!Player_Only && Version_At_Least("1.54")) {
            const bool Has_Keys = Read_Boolean(Reader);
            const bool Has_Values = Read_Boolean(Reader);
            if (Has_Keys) {
                Remembered_Keys = std::make_unique<TWordList>();
                Read_WordList(Reader, *Remembered_Keys);
            }
            if (Has_Values) {
                Remembered_Values = std::make_unique<TWordList>();
                Read_WordList(Reader, *Remembered_Values);
            }
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Stores every field directly, without the limits and owner events applied by Set_Value and
// Set_Condition.
void TPlanet::Set_Up_Planet_From_Map(uint16_t Type_Index, const std::string& New_Name,
                                     const TThree_Values& New_Values, float New_Condition,
                                     float New_Detail_Single, int32_t New_Detail_Integer,
                                     uint16_t New_Detail_Word) {
    Stellar_Type = Type_Index;
    Name = New_Name;
    Values = New_Values;
    Condition = New_Condition;
    Detail_Single = New_Detail_Single;
    Detail_Integer = New_Detail_Integer;
    Detail_Word = New_Detail_Word;
}

// 0 stands for no owner, and the capacity and ability code relies on this.
uint16_t TPlanet::Get_Owner() const { return Colony ? Colony->Get_Empire() : 0; }

void TPlanet::Update_Colony() {
    if (Colony) Colony->Update();
}

void TPlanet::Remove_Colony() {
    // The deletion is logged only when a colony really existed and a movement log is present.
    if (Colony && Main_Movement_Log) Main_Movement_Log->Add_Delete_Planet_Owner(ID);
    Colony.reset();
}

void TPlanet::Set_Colony(const TPlanet_Owner& Source) {
    // Removing first would free the very colony to be copied.
    if (&Source == Colony.get()) return;
    Remove_Colony();
    // The new colony is bound to this planet, even when Source belongs to no planet, as with the
    // temporary made in Transfer_To_Empire.
    Colony = std::make_unique<TPlanet_Owner>(this);
    Colony->Assign(Source);
    Colony->Update();
}

void TPlanet::Set_Colony_Empire(uint16_t Empire) {
    if (Colony) Colony->Set_Empire(Empire);
}

void TPlanet::Transfer_To_Empire(uint16_t New_Empire) {
    // The colony made or removed here already carries the new owner, so the
    // base's "same owner, nothing to do" test must see the owner from before.
    if (New_Empire == Get_Owner()) return;
    if (New_Empire > 0 && !Colony) {
        // A temporary colony with no planet that carries only the empire; Set_Colony copies it
        // into a colony bound to this planet.
        const TPlanet_Owner New_Colony(nullptr, New_Empire);
        Set_Colony(New_Colony);
    } else if (New_Empire == 0 && Colony) {
        Remove_Colony();
    }
    // When a colony exists and New_Empire is nonzero, neither branch runs, and the change of owner
    // is left to Apply_Transfer.
    Apply_Transfer(New_Empire);
}

// Durations count down in three holders: first the base object's, then the planet's own, then the
// colony's when there is one.
void TPlanet::Update_Abilities(uint8_t Kind, int32_t Amount) {
    TSpace_Object::Update_Abilities(Kind, Amount);
    Own_Abilities->Count_Down_Durations(Kind, Amount);
    if (Colony) Colony->Update_Abilities(Kind, Amount);
}

// Picks entry 2 of text group 270 for a colonised planet and entry 1 otherwise.
std::string TPlanet::Get_Colonised_Text() const { return Main_Text(270, Colony ? 2 : 1); }

bool TPlanet::Is_Not_Asteroid_Kind() const {
    const TStellar_Object_Type* Type = Type_Record();
    // A planet with no type record counts as not Kind 2.
    return !Type || Type->Kind != 2;
}

uint8_t TPlanet::Get_Atmosphere() const {
    const auto* Details = Planet_Details(Type_Record());
    return Details ? Details->Atmosphere : 0;
}

uint8_t TPlanet::Get_Physical_Type() const {
    const auto* Details = Planet_Details(Type_Record());
    return Details ? Details->Physical_Type : 0;
}

uint8_t TPlanet::Get_Planet_Size() const {
    const auto* Details = Planet_Details(Type_Record());
    return Details ? Details->Planet_Size : 0;
}

// Maps the planet's size index to its size record and answers that record's Size_Class.
int32_t TPlanet::Get_Size() const {
    const TPlanet_Size* Size = Find_Planet_Size_Record(Get_Planet_Size());
    return Size ? Size->Size_Class : 0;
}

std::string TPlanet::Get_Planet_Text_1() const {
    const auto* Details = Planet_Details(Type_Record());
    return Details ? Details->Text_13 : std::string();
}

std::string TPlanet::Get_Planet_Text_2() const {
    const auto* Details = Planet_Details(Type_Record());
    return Details ? Details->Text_14 : std::string();
}

std::string TPlanet::Get_Atmosphere_Name() const {
    // Without the atmosphere table the name is empty, whatever the atmosphere index.
    return Atmosphere_Types ? Atmosphere_Types->Get_Name(Get_Atmosphere()) : std::string();
}

std::string TPlanet::Get_Physical_Type_Name() const {
    return Planet_Physical_Types ? Planet_Physical_Types->Get_Name(Get_Physical_Type())
                                 : std::string();
}

std::string TPlanet::Get_Planet_Size_Name() const {
    const TPlanet_Size* Size = Find_Planet_Size_Record(Get_Planet_Size());
    return Size ? Size->Name : std::string();
}

std::string TPlanet::Get_Planet_Size_Text() const {
    const TPlanet_Size* Size = Find_Planet_Size_Record(Get_Planet_Size());
    // With a size record, the size name is followed by text entry 16; without one, text entry 15
    // is used alone.
    return Size ? Size->Name + " " + Main_Text(270, 16) : Main_Text(270, 15);
}

std::string TPlanet::Get_Type_Description() const {
    const TStellar_Object_Type* Type = Type_Record();
    // Kind 2 types show the bare name; all other types put text entry 4 and a space before it.
    if (Type && Type->Kind == 2) return Name;
    return Main_Text(270, 4) + " " + Name;
}

// Returns the single query object held by the system list after Set_Source aims it at this planet.
// The next Owner_Query call on any planet sharing that list re-aims it, so use the pointer right
// away.
TGalaxy_Abilities* TPlanet::Owner_Query() const {
    if (!System_List) return nullptr;
    TGalaxy_Abilities& Query = System_List->Get_Galaxy_Abilities();
    Query.Set_Source(Get_Owner(), System_Number, Sector, Owner_Kind_Space_Object, this);
    return &Query;
}

float TPlanet::Get_Cargo_Capacity(uint8_t Kind) const {
    // Kind 0 is the sum of kinds 2 and 3 through recursion, so it gets both bonuses.
    if (Kind == 0) return Get_Cargo_Capacity(2) + Get_Cargo_Capacity(3);
    const TPlanet_Size* Size = Find_Planet_Size_Record(Get_Planet_Size());
    if (!Size || Kind > 5) return 0.0f;
    // The planet-size record holds two capacity columns; the alternative one applies when the
    // planet has a non-native population.
    const bool Alternative = Has_Non_Native_Population();
    const auto& Column = Alternative ? Size->Capacity_Alternative : Size->Capacity_Normal;
    const uint16_t Owner = Get_Owner();
    TGalaxy_Abilities* Query = Owner_Query();
    // Facilities and units: a flat bonus, then a percentage of the total.
    const auto Scaled = [&](int32_t Flat_Type_Total, int32_t Percent) {
        float Total = Column[Kind] + static_cast<float>(Flat_Type_Total);
        if (Percent != 0)
            Total = static_cast<float>(
                Checked_Trunc<int32_t>(Total * std::max(0, Checked_Add(Percent, 100)) / 100.0));
        return Total;
    };
    switch (Kind) {
    case 1: {
        const int32_t Population =
            Alternative ? Size->Population_Alternative : Size->Population_Normal;
        // The population comes from the size record, not the column, scaled by Setting_224 (1.0
        // without game settings). The ability 90 bonus is added only for an owned planet.
        float Total = Population * (Game_Settings ? Game_Settings->Setting_224 : 1.0f);
        if (Query && Owner != 0) Total += static_cast<float>(Query->Get_Ability_90_Total(Owner, 0));
        return Total;
    }
    // Without a query (no system list), kinds 2 and 3 give the plain column value with no bonus of
    // any kind.
    case 2:
        return Query ? Scaled(Query->Get_Ability_228_Total(Owner, 0),
                              Query->Get_Ability_229_Total(Owner, 0))
                     : Column[Kind];
    case 3:
        return Query ? Scaled(Query->Get_Ability_167_Total(Owner, 0),
                              Query->Get_Ability_168_Total(Owner, 0))
                     : Column[Kind];
    case 4:
        // Supplies and ordnance take only a flat bonus; there is no percentage step.
        return Column[Kind] + (Query ? Query->Get_Ability_174_Total(Owner, 0) : 0.0f);
    default:
        return Column[Kind] + (Query ? Query->Get_Ability_81_Total(Owner, 0) : 0.0f);
    }
}

// May be negative when the held cargo of that kind exceeds the capacity.
float TPlanet::Get_Free_Cargo_Capacity(uint8_t Kind) const {
    return Get_Cargo_Capacity(Kind) - Get_Cargo_Value_By_Kind(Kind);
}

// Uses the record's population as it stands, plus the owner's ability 90 total for an owned planet
// when a query is available.
int32_t TPlanet::Get_Max_Population() const {
    const TPlanet_Size* Size = Find_Planet_Size_Record(Get_Planet_Size());
    if (!Size) return 0;
    int32_t Total =
        Has_Non_Native_Population() ? Size->Population_Alternative : Size->Population_Normal;
    const uint16_t Owner = Get_Owner();
    if (Owner != 0)
        if (TGalaxy_Abilities* Query = Owner_Query())
            Total = Checked_Add(Total, Query->Get_Ability_90_Total(Owner, 0));
    return Total;
}

// Without a system list the answer is 0, even if Setting_201 is nonzero.
int32_t TPlanet::Get_Ability_15_Value() const {
    TGalaxy_Abilities* Query = Owner_Query();
    if (!Query) return 0;
    const int32_t Setting = Game_Settings ? Game_Settings->Setting_201 : 0;
    return Checked_Add(Query->Get_Ability_15_Total_By_Key(Get_Owner(), 0), Setting);
}

int32_t TPlanet::Get_Ability_14_Value() const {
    TGalaxy_Abilities* Query = Owner_Query();
    if (!Query) return 0;
    const int32_t Setting = Game_Settings ? Game_Settings->Setting_202 : 0;
    return Checked_Add(Query->Get_Ability_14_Total_By_Key(Get_Owner(), 0), Setting);
}

int32_t TPlanet::Get_Ability_12_Value() const {
    TGalaxy_Abilities* Query = Owner_Query();
    return Query ? Query->Get_Ability_12_Total_By_Key(Get_Owner(), 0) : 0;
}

// The arrays are 1-based by unit type, so index 0 always stays false and 0. Without a colony every
// entry stays that way. The last parameter is unused.
int32_t TPlanet::Get_Unit_Type_Limits(std::vector<bool>& Can_Launch,
                                      std::vector<int32_t>& Time_Per_Launch,
                                      std::vector<int32_t>& Units_Per_Group, int32_t /*Value*/) {
    const int32_t N = Vehicle_Unit_Types ? Vehicle_Unit_Types->Get_Count() : 0;
    const size_t Entries = static_cast<size_t>(N) + 1;
    Can_Launch.assign(Entries, false);
    Time_Per_Launch.assign(Entries, 0);
    Units_Per_Group.assign(Entries, 0);
    if (Colony)
        for (size_t T = 1; T < Entries; ++T) {
            Can_Launch[T] = true;
            Time_Per_Launch[T] = 6000;
            Units_Per_Group[T] = 10000;
        }
    return N;
}

// Range_Check rejects any K outside 1..3; K = 1 reads Values[0].
int32_t TPlanet::Get_Value(int32_t K) const {
    return Values[static_cast<size_t>(Range_Check(K, 1, 3) - 1)];
}

// Without a game set-up the planet is never in raw mode, so values count as percentages.
bool TPlanet::Raw_Mode() const { return Game_Setup && Game_Setup->Raw_Values; }

void TPlanet::Set_Value(int32_t K, int32_t Value, bool Announce) {
    int32_t& Slot = Values[static_cast<size_t>(Range_Check(K, 1, 3) - 1)];
    // A negative value stores 0 before any limit is applied, even when the minimum is above 0.
    if (Value < 0) {
        Slot = 0;
        return;
    }
    if (!Game_Settings) {
        Slot = Value;
        return;
    }
    const bool Raw = Raw_Mode();
    // Raw mode uses Settings 197 and 196 as its limits; percentage mode uses 195 and 194. Example:
    // with limits 10 and 200, a value of 250 stores 200 and a value of 5 stores 10.
    const int32_t Minimum = Raw ? Game_Settings->Setting_197 : Game_Settings->Setting_195;
    const int32_t Maximum = Raw ? Game_Settings->Setting_196 : Game_Settings->Setting_194;
    // Not std::clamp: with the minimum above the maximum the minimum is
    // tested first, so a value above both stores the maximum.
    if (Value < Minimum)
        Slot = Minimum;
    else if (Value > Maximum)
        Slot = Maximum;
    else
        Slot = Value;
    // Tested after the store, so a clamped value counts. The event fires on each announced call
    // made while all three values are at or above the maximum.
    if (Announce && std::all_of(Values.begin(), Values.end(),
                                [Maximum](int32_t V) { return V >= Maximum; }))
        Add_Owner_Event(Log_Values_At_Maximum, Event_Code_Values_At_Maximum);
}

double TPlanet::Get_Value_Total() const {
    // Example: values 50, 60 and 70 give 180 in raw mode and 180000 in percentage mode. The sum is
    // taken in double, so it cannot overflow int32.
    const double Factor = Raw_Mode() ? 1.0 : 1000.0;
    return (static_cast<double>(Values[0]) + Values[1] + Values[2]) * Factor;
}

std::string TPlanet::Get_Value_Text(int32_t K) const {
    return Format_Resource_Value(Get_Value(K), Raw_Mode(), Main_Text(270, 6), Main_Text(270, 7));
}

void TPlanet::Scale_Values(int32_t Percent, bool Announce) {
    const bool Raw = Raw_Mode();
    for (int32_t K = 1; K <= 3; ++K) {
        const int32_t Old = Get_Value(K);
        // Raw mode multiplies: an old value of 200 at 150 percent becomes 300. Percentage mode
        // adds Percent − 100 points: an old value of 40 at 150 becomes 90.
        const int32_t New = Raw ? Checked_Trunc<int32_t>(Old * static_cast<double>(Percent) / 100.0)
                                : Checked_Add(Old, Checked_Sub(Percent, 100));
        // Set_Value, with its limits and event, runs only for values that actually change.
        if (New != Old) Set_Value(K, New, Announce);
    }
}

void TPlanet::Add_To_Values(bool Announce, double Amount) {
    for (int32_t K = 1; K <= 3; ++K) {
        const int32_t Old = Get_Value(K);
        // Example: an old value of 10 plus an Amount of 3 passes 13 to Set_Value.
        const int32_t New = Checked_Trunc<int32_t>(Old + Amount);
        if (New != Old) Set_Value(K, New, Announce);
    }
}

void TPlanet::Set_Condition(bool Announce, float New_Condition) {
    // A negative condition becomes 0 with no event. The event fires only above 1.5, not at exactly
    // 1.5.
    if (New_Condition < 0) {
        Condition = 0;
    } else if (New_Condition > Condition_Max) {
        Condition = Condition_Max;
        if (Announce) Add_Owner_Event(Log_Condition_At_Maximum, Event_Code_Condition_At_Maximum);
    } else {
        Condition = New_Condition;
    }
}

void TPlanet::Change_Condition(bool Announce, double Delta) {
    double C = Condition + Delta;
    // A sum at or below zero becomes 0.1, so this path never sets the condition to 0. Example: 0.3
    // − 0.5 stores 0.1.
    if (C <= 0) C = 0.1;
    Set_Condition(Announce, static_cast<float>(C));
}

void TPlanet::Scale_Condition(int32_t Percent, bool Announce) {
    // Percent 100 returns before Set_Condition, so it can never raise the maximum event.
    if (Percent == 100) return;
    double C = Percent / 100.0 * Condition;
    // Only an exact zero product becomes 0.1. A negative percent gives a negative C, which
    // Set_Condition stores as 0. Example: a condition of 1.2 at 150 percent gives 1.8, which is
    // stored as 1.5.
    if (C == 0) C = 0.1;
    Set_Condition(Announce, static_cast<float>(C));
}

// Answers a band from 1 to 6, and callers index six-entry tables with band − 1. Example: 0.4 is
// not below 0.3 but is below 0.5, so it falls in band 2.
int TPlanet::Condition_Band() const {
    for (int Band = 0; Band < 5; ++Band)
        if (Condition < Band_Limits[Band]) return Band + 1;
    return 6;
}

std::string TPlanet::Get_Condition_Text(bool Short) const {
    // The colony's status text replaces the condition text only in the long form and only when its
    // status level is above 0.
    if (Colony && !Short && Colony->Get_Status_Level() > 0)
        return Main_Text(270, 14) + " " + Colony->Get_Status_Level_Text();
    // The bands 1 to 6 map to text entries 8 to 13.
    return Main_Text(270, 7 + Condition_Band());
}

int32_t TPlanet::Get_Condition_Modifier_A() const {
    // Example: a condition of 0.4 is in band 2, so this answers -5.
    static constexpr int32_t Modifiers[6] = {-20, -5, -2, 0, 2, 5};
    return Modifiers[Condition_Band() - 1];
}

int32_t TPlanet::Get_Condition_Modifier_B() const {
    static constexpr int32_t Modifiers[6] = {3, 2, 1, 0, -1, -2};
    return Modifiers[Condition_Band() - 1];
}

float TPlanet::Get_Condition_Setting() const {
    if (!Game_Settings) return 0.0f;
    // Holds one setting per band, in band order.
    const float Settings[6] = {Game_Settings->Setting_318, Game_Settings->Setting_319,
                               Game_Settings->Setting_320, Game_Settings->Setting_321,
                               Game_Settings->Setting_322, Game_Settings->Setting_323};
    return Settings[Condition_Band() - 1];
}

std::string TPlanet::Get_Detail_Word_Text() const {
    return Integer_To_Text(Detail_Word) + " " + Main_Text(270, 22);
}

std::string TPlanet::Get_Detail_Single_Text() const {
    return Float_To_Text_Formatted(Detail_Single, TFloat_Format::Fixed, 5, 2) + Main_Text(270, 23);
}

std::string TPlanet::Get_Detail_Integer_Text() const {
    return Integer_To_Text(Detail_Integer) + Main_Text(270, 24);
}

void TPlanet::Set_Remembered_Value(uint16_t Key, uint16_t Value) {
    // Both lists are created together, keeping the rule that both exist or neither does.
    if (!Remembered_Keys) {
        Remembered_Keys = std::make_unique<TWordList>();
        Remembered_Values = std::make_unique<TWordList>();
    }
    int32_t Found = 0;
    // The lists are 1-based, and the search runs from the end. Because a key is added only when it
    // is missing, each key appears at most once.
    for (int32_t I = Remembered_Keys->Count(); I >= 1; --I)
        if (Remembered_Keys->Get(I) == Key) {
            Found = I;
            break;
        }
    if (Found != 0) {
        // A value of 0 deletes the entry, so 0 is never stored. Setting 0 for a key that is not
        // present changes nothing.
        if (Value == 0) {
            Remembered_Keys->Delete(Found);
            Remembered_Values->Delete(Found);
        } else {
            Remembered_Values->Put(Found, Value);
        }
    } else if (Value != 0) {
        Remembered_Keys->Add(Key);
        Remembered_Values->Add(Value);
    }
    // An emptied map is dropped, so Save writes two false flags instead of two empty lists.
    if (Remembered_Keys->Count() == 0) {
        Remembered_Keys.reset();
        Remembered_Values.reset();
    }
}

// Returns 0 for an unknown key. Since 0 is never stored, 0 always means nothing is remembered.
uint16_t TPlanet::Get_Remembered_Value(uint16_t Key) const {
    if (!Remembered_Keys || !Remembered_Values) return 0;
    for (int32_t I = Remembered_Keys->Count(); I >= 1; --I)
        if (Remembered_Keys->Get(I) == Key)
            return I <= Remembered_Values->Count() ? Remembered_Values->Get(I) : 0;
    return 0;
}

// The special effects of a damage type on what it hits: a combat object
// (recorded), a planet, or nothing.

#include "galaxy/combat/Damage_Type_Effects.h"

#include "Galaxy_Test_World.h"
#include "galaxy/colony/Planet_Owner.h"
#include "galaxy/combat/Damage_Effect_Target.h"
#include "galaxy/objects/SpaceLst.h"
#include "galaxy/objects/SpaceObject_Planet.h"
#include "galaxy/objects/SpaceObject_Star.h"
#include "rules/game/Datafile_DamageTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

// Stands in for a combat object: each effect call is appended to Calls as its name and arguments,
// so tests can compare the exact calls and their order; Type 5 is the object type unless a case
// sets another.
class TRecording_Target : public TDamage_Effect_Target {
public:
    uint8_t Type = 5;
    std::array<double, 3> Position{};
    int32_t Stored = 0;
    std::vector<std::string> Calls;

    uint8_t Get_Object_Type() const override { return Type; }
    std::array<double, 3> Get_Position() const override { return Position; }
    void Move_To(double X, double Y) override {
        Position[0] = X;
        Position[1] = Y;
        Record("Move_To");
    }
    void Add_Impulse(const std::array<float, 3>& I) override {
        Impulse = I;
        Record("Add_Impulse");
    }
    void Start_Effect_State(uint8_t State) override { Record("State", State); }
    void Add_Value(float Value) override { Record("Add_Value", Value); }
    int32_t Get_Stored_Amount() const override { return Stored; }
    void Set_Stored_Amount(int32_t Amount) override { Stored = Amount; }
    void Apply_Special_Effect_6(int32_t N) override { Record("6", N); }
    void Apply_Special_Effect_7(int32_t N) override { Record("7", N); }
    void Apply_Special_Effect_8(int32_t N, uint16_t Attacker) override {
        Record("8", N, Attacker);
    }
    void Apply_Special_Effect_10(int32_t N) override { Record("10", N); }
    void Apply_Special_Effect_13(int32_t N) override { Record("13", N); }
    void Apply_Special_Effect_14(int32_t N) override { Record("14", N); }

    std::array<float, 3> Impulse{};

private:
    // Unary plus prints uint8_t arguments as numbers rather than characters.
    template <typename... A> void Record(const std::string& Name, A... Args) {
        std::ostringstream s;
        s << Name;
        ((s << ' ' << +Args), ...);
        Calls.push_back(s.str());
    }
};

// An attacker with an owner and a reserve of its own.
class TAttacker : public TStar {
public:
    // Returns a TAttacker, and Add_Attacker's dynamic_cast expects the object found in the list to
    // be one.
    std::unique_ptr<TSpace_Object> New_Instance() const override { return std::make_unique<TAttacker>(); }
    // Owner 7 is the value effect 8 passes on as the attacker.
    uint16_t Get_Owner() const override { return 7; }
    int32_t Get_Reserve() const override { return Reserve; }
    void Set_Reserve(int32_t Value) override { Reserve = Value; }
    int32_t Get_Reserve_Max() const override { return Reserve_Max; }

    int32_t Reserve = 0;
    int32_t Reserve_Max = 0;
};

class Damage_Type_Effects_Test : public ::testing::Test {
protected:
    // Effect_Source_ID and Effect_Source_Position are globals the tests set; they are reset after
    // each test.
    void TearDown() override {
        Effect_Source_ID = 0;
        Effect_Source_Position = {};
    }
    // Runs Apply_Special_Effects for the given target kind with the recording combat object and
    // the Planet pointer, null unless a test sets it; Damage may be changed in place.
    bool Hit(uint8_t Kind, std::vector<TDamage_Effect> Effects, float& Damage) {
        Type.Effects = std::move(Effects);
        TDamage_Target target;
        target.Combat_Object = &Combat;
        target.Space_Object = Planet;
        return Apply_Special_Effects(Type, Kind, target, Damage);
    }
    // Adds an attacker to the global object list, makes its ID the effect source, and returns the
    // list's object so tests can change its reserve.
    TAttacker& Add_Attacker() {
        TAttacker attacker;
        Effect_Source_ID = Space_Object_List->Add(attacker, true, false);
        return dynamic_cast<TAttacker&>(*Space_Object_List->Find_By_ID(Effect_Source_ID));
    }

    TGalaxy_Test_World World;
    TDamage_Type Type;
    TRecording_Target Combat;
    TSpace_Object* Planet = nullptr;
};

using TCalls = std::vector<std::string>;

} // namespace

TEST_F(Damage_Type_Effects_Test, Combat_Object_Effects_Their_Answer_And_Damage) {
    Add_Attacker();
    struct TCase {
        std::vector<TDamage_Effect> Effects;
        uint8_t Object_Type;
        bool Applied;
        TCalls Calls;
    };
    // With damage 12.5, effects 6, 7 and 13 receive 12, effects 10, 14 and 8 receive 12500 (8 also
    // the owner 7), and 9 adds -12.5; 14 runs but reports false, and object types 12 and 20
    // exclude 14 and 8 so nothing runs.
    const TCase cases[] = {
        {{{6, 0}}, 5, true, {"6 12"}},
        {{{7, 0}}, 5, true, {"7 12"}},
        {{{9, 0}}, 5, true, {"Add_Value -12.5"}},
        {{{10, 0}}, 5, true, {"10 12500"}},
        {{{13, 0}}, 5, true, {"13 12"}},
        {{{14, 0}}, 5, false, {"14 12500"}},
        {{{14, 0}}, 12, false, {}},
        {{{8, 0}}, 5, true, {"8 12500 7"}},
        {{{8, 0}}, 20, false, {}}, // excluded: nothing ran
        {{{3, 0}}, 1, true, {}},   // excluded, and still marked
        {{{4, 0}}, 22, true, {}},
        {{{5, 0}}, 13, true, {}},
        {{{15, 0}, {0, 0}}, 5, false, {}},
        {{}, 5, false, {}},
        {{{6, 0}, {15, 0}, {13, 0}}, 2, true, {"6 12", "13 12"}}, // 6 and 13 exclude nobody
    };
    for (const TCase& c : cases) {
        Combat.Calls.clear();
        Combat.Type = c.Object_Type;
        float damage = 12.5f;
        EXPECT_EQ(Hit(Damage_Target_Combat_Object, c.Effects, damage), c.Applied)
            << c.Effects.size() << " " << (c.Effects.empty() ? 0 : c.Effects[0].Code);
        EXPECT_EQ(Combat.Calls, c.Calls) << (c.Effects.empty() ? 0 : c.Effects[0].Code);
        // No effect in these cases changes the damage.
        EXPECT_EQ(damage, 12.5f);
    }
}

TEST_F(Damage_Type_Effects_Test, Without_A_Target_Only_Codes_8_And_11_Count) {
    for (int32_t code = 1; code <= 14; ++code) {
        float damage = 30.0f;
        // With no target, codes 8 and 11 return true and all others false, and no call reaches the
        // combat object.
        const bool expected = code == 8 || code == 11;
        EXPECT_EQ(Hit(Damage_Target_None, {{code, 1}}, damage), expected) << code;
        EXPECT_EQ(damage, 30.0f) << code;
    }
    EXPECT_TRUE(Combat.Calls.empty());
    // a kind that names no target does nothing at all
    float damage = 30.0f;
    // Kind 20 and the kind just below Damage_Target_Combat_Object name no target and return false.
    EXPECT_FALSE(Hit(20, {{8, 0}}, damage));
    EXPECT_FALSE(Hit(Damage_Target_Combat_Object - 1, {{8, 0}}, damage));
}

TEST_F(Damage_Type_Effects_Test, Code_8_Needs_The_Attacker_In_The_Object_List) {
    // ID 99 is not in the object list, so effect 8 finds no attacker, returns false and makes no
    // call.
    Effect_Source_ID = 99;
    float damage = 1.0f;
    EXPECT_FALSE(Hit(Damage_Target_Combat_Object, {{8, 0}}, damage));
    EXPECT_TRUE(Combat.Calls.empty());
}

TEST_F(Damage_Type_Effects_Test, Draining_Turns_What_Is_Stored_Into_The_Hit) {
    Combat.Stored = 40;
    float damage = 50.0f;
    // Draining 40 stored turns damage 50 into 20 and empties the store; with nothing stored the
    // damage becomes 0; both hits report false.
    EXPECT_FALSE(Hit(Damage_Target_Combat_Object, {{11, 0}}, damage));
    EXPECT_EQ(damage, 20.0f);
    EXPECT_EQ(Combat.Stored, 0);
    damage = 50.0f; // nothing stored now
    EXPECT_FALSE(Hit(Damage_Target_Combat_Object, {{11, 0}}, damage));
    EXPECT_EQ(damage, 0.0f);
    // the drain clears the marks of the effects before it, not after it
    damage = 50.0f;
    // With 6 before 11 the drain clears 6's mark and the hit reports false; with 6 after 11 the
    // mark stays and it reports true.
    EXPECT_FALSE(Hit(Damage_Target_Combat_Object, {{6, 0}, {11, 0}}, damage));
    damage = 50.0f;
    EXPECT_TRUE(Hit(Damage_Target_Combat_Object, {{11, 0}, {6, 0}}, damage));
}

TEST_F(Damage_Type_Effects_Test, Siphon_Fills_The_Attackers_Reserve_Up_To_Its_Room) {
    TAttacker& attacker = Add_Attacker();
    struct TCase {
        int32_t Reserve, Reserve_Max, Stored;
        int32_t Reserve_After, Stored_After;
    };
    // Siphon moves from the store into the reserve up to Reserve_Max: room 30 - 10 = 20 takes 20
    // of 50, leaving 30; only 5 stored moves all 5, giving 15 and 0; a reserve over its maximum or
    // a negative store moves nothing.
    for (const TCase& c : {TCase{10, 30, 50, 30, 30}, TCase{10, 30, 5, 15, 0},
                           TCase{40, 30, 50, 40, 50}, // overfull: moves nothing
                           TCase{10, 30, -5, 10, -5}}) {
        attacker.Reserve = c.Reserve;
        attacker.Reserve_Max = c.Reserve_Max;
        Combat.Stored = c.Stored;
        float damage = 1.0f;
        EXPECT_TRUE(Hit(Damage_Target_Combat_Object, {{12, 0}}, damage));
        EXPECT_EQ(attacker.Reserve, c.Reserve_After) << c.Reserve << "/" << c.Stored;
        EXPECT_EQ(Combat.Stored, c.Stored_After) << c.Reserve << "/" << c.Stored;
    }
    // Without the attacker in the list the siphon returns false.
    Effect_Source_ID = 99;
    float damage = 1.0f;
    EXPECT_FALSE(Hit(Damage_Target_Combat_Object, {{12, 0}}, damage));
}

TEST_F(Damage_Type_Effects_Test, Push_Pull_And_Displacement) {
    // The target lies at offset (3, 4) from the source, length 5; the push gives impulse (0.3,
    // 0.4) with no z part and leaves the damage at 50.
    Effect_Source_Position = {1.0f, 1.0f, 5.0f};
    Combat.Position = {4.0, 5.0, 5.0};
    float damage = 50.0f;
    EXPECT_TRUE(Hit(Damage_Target_Combat_Object, {{3, 0}}, damage));
    EXPECT_FLOAT_EQ(Combat.Impulse[0], 0.3f);
    EXPECT_FLOAT_EQ(Combat.Impulse[1], 0.4f);
    EXPECT_EQ(Combat.Impulse[2], 0.0f);
    EXPECT_EQ(damage, 50.0f);

    // a pull never takes the target further than a fifth of the way
    Combat.Position = {101.0, 1.0, 5.0};
    EXPECT_TRUE(Hit(Damage_Target_Combat_Object, {{4, 0}}, damage));
    // At distance 100 the pull cuts damage 50 to 20, a fifth of it, with impulse -0.2 along x;
    // damage 10 is already below that and stays.
    EXPECT_EQ(damage, 20.0f);
    EXPECT_FLOAT_EQ(Combat.Impulse[0], -0.2f);
    EXPECT_FLOAT_EQ(Combat.Impulse[1], 0.0f);
    damage = 10.0f;
    EXPECT_TRUE(Hit(Damage_Target_Combat_Object, {{4, 0}}, damage));
    EXPECT_EQ(damage, 10.0f);

    // at the attacker's own position the direction stays 0
    Combat.Position = {1.0, 1.0, 5.0};
    EXPECT_TRUE(Hit(Damage_Target_Combat_Object, {{3, 0}}, damage));
    EXPECT_EQ(Combat.Impulse, (std::array<float, 3>{0.0f, 0.0f, 0.0f}));

    Combat.Calls.clear();
    Combat.Position = {100.0, 200.0, 5.0};
    damage = 10.0f;
    EXPECT_TRUE(Hit(Damage_Target_Combat_Object, {{5, 0}}, damage));
    // Displacement sets effect state 2 before moving the target.
    EXPECT_EQ(Combat.Calls, (TCalls{"State 2", "Move_To"}));
    // Each of x and y ends between 10 and 15 away from where it was; z stays at 5.
    for (size_t k = 0; k < 2; ++k) {
        const double moved = std::abs(Combat.Position[k] - (k == 0 ? 100.0 : 200.0));
        EXPECT_GE(moved, 10.0);
        EXPECT_LE(moved, 15.0);
    }
    EXPECT_EQ(Combat.Position[2], 5.0);
}

TEST_F(Damage_Type_Effects_Test, Planet_Status_And_Condition) {
    TPlanet planet;
    planet.Set_Condition(false, 1.0f);
    Planet = &planet;
    float damage = 250.0f;
    // Without a colony, effect 1 on kind 19 reports false; effect 2 lowers the condition from 1.0
    // to 0.75.
    EXPECT_FALSE(Hit(19, {{1, 3}}, damage)); // no colony
    EXPECT_TRUE(Hit(19, {{2, 3}}, damage));
    EXPECT_FLOAT_EQ(planet.Get_Condition(), 0.75f);

    // A colony for empire 2 with no planet pointer is attached so effect 1 can raise its status
    // level.
    planet.Set_Colony(TPlanet_Owner(nullptr, 2));
    EXPECT_TRUE(Hit(18, {{1, 3}}, damage));
    EXPECT_EQ(planet.Get_Planet_Owner()->Get_Status_Level(), 3);
    EXPECT_TRUE(Hit(17, {{1, 2}}, damage)); // levels only rise
    EXPECT_EQ(planet.Get_Planet_Owner()->Get_Status_Level(), 3);
    // Levels 256 and -1 are outside the accepted range and throw ERange_Error.
    EXPECT_THROW(Hit(19, {{1, 256}}, damage), ERange_Error);
    EXPECT_THROW(Hit(19, {{1, -1}}, damage), ERange_Error);

    // combat effects find no combat object on a planet
    EXPECT_FALSE(Hit(19, {{6, 1}, {14, 1}}, damage));
    EXPECT_TRUE(Combat.Calls.empty());
    // and a star is not a planet
    TStar star;
    Planet = &star;
    // Against a star neither planet effect applies and the hit reports false.
    EXPECT_FALSE(Hit(19, {{1, 3}, {2, 1}}, damage));
}

/*
 * TTest_Empire answers the rules' empire queries from public fields and records each design
 * statistics call. TTest_Rules_Galaxy looks empires and system names up in maps.
 * TTest_Galaxy_Guard installs a new TTest_Rules_Galaxy through Set_Rules_Galaxy when it is built
 * and puts the previous galaxy back when it is destroyed. Meanwhile it keeps a raw pointer to the
 * installed galaxy, through which Add_Empire and Add_System fill it. The guard cannot be copied,
 * so each install is undone once.
 */
#pragma once
// A stand-in for the galaxy the rules ask about (Rules_Galaxy.h), installed
// for the guard's lifetime: empires holding what the rules read of one, and
// system names. The rules' tests need no galaxy model.

#include "rules/galaxy_view/Rules_Empire.h"
#include "rules/galaxy_view/Rules_Galaxy.h"
#include "rules/game/RaceList.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class TTest_Empire : public TRules_Empire {
public:
    // One recorded Count_Design_Statistics call. The defaulted == lets tests compare whole vectors
    // of calls.
    struct TDesign_Count {
        uint16_t Design = 0;
        uint8_t Kind = 0;
        int32_t N = 0;
        bool operator==(const TDesign_Count&) const = default;
    };

    uint16_t Number = 0;
    uint16_t Race_ID = 0;
    std::string Full_Name;
    // Empires it holds a treaty or shares an alliance with.
    std::set<uint16_t> Friends;
    std::vector<TDesign_Count> Design_Counts;

    uint16_t Get_Empire_Number() const override { return Number; }
    std::string Get_Full_Name() const override { return Full_Name; }
    // Returns nullptr when no race list is installed, or whatever the list returns for Race_ID.
    TRace* Get_Race() const override {
        return Main_Race_List ? Main_Race_List->Get_Race_By_ID(Race_ID) : nullptr;
    }
    bool Has_Treaty_Or_Same_Alliance_With(uint16_t Empire) override { return Friends.count(Empire) != 0; }
    // Appends in call order and keeps repeats, so tests see every call.
    void Count_Design_Statistics(uint16_t Design, uint8_t Kind, int32_t N) override {
        Design_Counts.push_back({Design, Kind, N});
    }
};

class TTest_Rules_Galaxy : public TRules_Galaxy {
public:
    std::map<int32_t, std::unique_ptr<TTest_Empire>> Empires;
    std::map<int32_t, std::string> Systems;

    // Returns nullptr for a number with no empire. The map keeps ownership.
    TRules_Empire* Find_Empire(int32_t Number) const override {
        const auto it = Empires.find(Number);
        return it == Empires.end() ? nullptr : it->second.get();
    }
    // An unknown number gives nullopt, which differs from a system whose name is empty.
    std::optional<std::string> System_Name(int32_t Number) const override {
        const auto it = Systems.find(Number);
        if (it == Systems.end()) return std::nullopt;
        return it->second;
    }
};

class TTest_Galaxy_Guard {
public:
    TTest_Galaxy_Guard() {
        auto galaxy = std::make_unique<TTest_Rules_Galaxy>();
        // The raw pointer is taken before the unique_ptr is moved away, and it stays valid while
        // the installed galaxy lives.
        Galaxy = galaxy.get();
        Previous = Set_Rules_Galaxy(std::move(galaxy));
    }
    // Puts back whatever galaxy was installed before, even a null one.
    ~TTest_Galaxy_Guard() { Set_Rules_Galaxy(std::move(Previous)); }
    TTest_Galaxy_Guard(const TTest_Galaxy_Guard&) = delete;
    TTest_Galaxy_Guard& operator=(const TTest_Galaxy_Guard&) = delete;

    // Empire Number (replacing one of that number) with Race_ID.
    TTest_Empire& Add_Empire(uint16_t Number, uint16_t Race_ID = 0) {
        auto empire = std::make_unique<TTest_Empire>();
        empire->Number = Number;
        empire->Race_ID = Race_ID;
        TTest_Empire& added = *empire;
        // Replacing an empire destroys the earlier object of that number, so references returned
        // for it no longer refer to a live object.
        Galaxy->Empires[Number] = std::move(empire);
        return added;
    }
    void Add_System(int32_t Number, const std::string& Name) { Galaxy->Systems[Number] = Name; }

private:
    TTest_Rules_Galaxy* Galaxy = nullptr;
    std::unique_ptr<TRules_Galaxy> Previous;
};

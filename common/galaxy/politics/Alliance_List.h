#pragma once
// The alliances of a running game: their rules, members, political status
// and event log. The map compiler never creates them: Alliance_List stays
// empty.

#include "galaxy/politics/Alliance_Rules.h"
#include "galaxy/politics/Event_Log.h"
#include "galaxy/politics/Political_Status.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct TAlliance_Member {
    uint16_t Empire = 0;
};

class TAlliance {
public:
    uint16_t Number = 0;
    TAlliance_Rules Rules;
    std::vector<TAlliance_Member> Members; // member k at [k - 1]
    TPolitical_Status Political_Status;
    TEvent_Log Event_Log;

    // The alliance's name: the first text of its rules.
    std::string Get_Name() const { return Rules.Name; }
    uint16_t Get_Member_Count() const;
    // The k-th member's empire number; 0 outside 1..member count.
    uint16_t Get_Member(int32_t K) const;
    void Add_Member(uint16_t Empire) { Members.push_back({Empire}); }
    bool Has_Member(uint16_t Empire) const;
    // Some member has explored the system (System_List's system of that
    // number); False without the system.
    bool Is_System_Explored(int32_t System) const;
};

class TAlliance_List {
public:
    int32_t Count() const { return static_cast<int32_t>(Alliances.size()); }
    // Nil outside 1..Count or where the number has no record.
    TAlliance* Get_Alliance(int32_t Number) const;
    // Puts Alliance under its Number, growing the list as needed; its
    // political status becomes the alliance's own.
    void Set_Alliance(std::unique_ptr<TAlliance> Alliance);

private:
    std::vector<std::unique_ptr<TAlliance>> Alliances;
};

extern std::unique_ptr<TAlliance_List> Alliance_List;

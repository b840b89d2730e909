#pragma once
// The alliances of a running game, as far as the galaxy model reads them.
// The map compiler never creates them: Alliance_List stays empty.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

class TAlliance {
public:
    uint16_t Number = 0;
    std::string Name;
    // Member empire numbers; 0 marks a free place.
    std::vector<uint16_t> Members;
    std::set<int32_t> Explored_Systems;

    bool Has_Member(uint16_t Empire) const;
    bool Has_Explored(int32_t System_Number) const {
        return Explored_Systems.count(System_Number) != 0;
    }
};

class TAlliance_List {
public:
    // Nil for a number without a record.
    TAlliance* Get_Alliance(int32_t Number) const;
    void Set_Alliance(std::unique_ptr<TAlliance> Alliance);

private:
    std::vector<std::unique_ptr<TAlliance>> Alliances;
};

extern std::unique_ptr<TAlliance_List> Alliance_List;

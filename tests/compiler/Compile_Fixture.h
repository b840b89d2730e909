#pragma once
// A game folder of its own for one compile test: the sample game's data files
// copied, the program placed two folders below the root, the windows and
// messages captured, and the random generator at its start-up value, as in a
// fresh run of the program.

#include "Map_Face_Capture.h"
#include "Test_Support.h"

#include <string>
#include <utility>
#include <vector>

// One record of a map file, built up field by field. A new record is a valid
// system without objects.
class TMap_Record {
public:
    TMap_Record(const std::string& Name, int X, int Y);

    // Sets the field (replacing a field of the same name) or adds it.
    TMap_Record& Set(const std::string& Field, const std::string& Value);
    TMap_Record& Remove(const std::string& Field);
    // Adds object k (the next number) of the kind word with its sector,
    // name and stellar type, no abilities, and the kind's own fields; updates
    // the object count. Answers the object's field prefix ("Object k ").
    std::string Add_Object(const std::string& Kind, const std::string& Sector,
                           const std::string& Name, const std::string& Stellar_Type);
    std::string Text() const;

private:
    std::vector<std::pair<std::string, std::string>> Fields;
    int Objects = 0;
};

// Names of the sample game's rules data that valid test maps use.
extern const char* const Test_System_Type;
extern const char* const Test_Star_Type;
extern const char* const Test_Planet_Type;
extern const char* const Test_Asteroid_Type;
extern const char* const Test_Storm_Type;
extern const char* const Test_Warp_Type;

class TCompile_Fixture {
public:
    TCompile_Fixture();
    ~TCompile_Fixture();
    TCompile_Fixture(const TCompile_Fixture&) = delete;
    TCompile_Fixture& operator=(const TCompile_Fixture&) = delete;

    // The game root (ends in "/") and the program's folder below it.
    std::string Root() const { return Temp.Path(); }
    std::string Program() const { return Temp.Path() + "tools/map_compiler/"; }
    // Writes a map file of the records under maps/ and answers its path.
    std::string Write_Map(const std::string& Name, const std::vector<TMap_Record>& Records) const;
    std::string Read_Log() const;
    bool Log_Exists() const;

    TTemp_Folder Temp;
    TMap_Face_Capture Face;
    TReport_Capture Report;
};

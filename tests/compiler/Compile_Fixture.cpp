/*
 * Builds map files for compile tests from records of named fields and sets up a temporary game
 * folder to compile them in. A TMap_Record keeps its fields in insertion order, and Text writes
 * each one as a "Name := Value" line. Write_Map wraps the texts of the records between the map's
 * header and the "*END*" line. The fixture copies the sample data, points the program folder at
 * the temporary folder and resets the seed; its destructor clears that folder setting again.
 */
#include "Compile_Fixture.h"

#include "core/files/File_System.h"
#include "core/game/Random_Generator.h"

#include <filesystem>

namespace fs = std::filesystem;

const char* const Test_System_Type = "Normal System";
const char* const Test_Star_Type = "Yellow Star";
const char* const Test_Planet_Type = "Rock Planet Medium";
const char* const Test_Asteroid_Type = "Asteroid Belt";
const char* const Test_Storm_Type = "Ion Storm";
const char* const Test_Warp_Type = "Warp Point";

TMap_Record::TMap_Record(const std::string& Name, int X, int Y) {
    // Every count starts at zero, which matches the empty lists, so the record is complete before
    // any Set.
    Fields = {{"Name", Name},
              {"Description", "About " + Name},
              {"Grid X", std::to_string(X)},
              {"Grid Y", std::to_string(Y)},
              {"Type", Test_System_Type},
              {"Class", "Open"},
              {"Class Number", "0"},
              {"Number of Backgrounds", "0"},
              {"Show Details", "Yes"},
              {"Marked", "No"},
              {"Coordinate 1", "0"},
              {"Coordinate 2", "0"},
              {"Number of Description Lines", "0"},
              {"Number of Abilities", "0"},
              {"Number of Objects", "0"}};
}

TMap_Record& TMap_Record::Set(const std::string& Field, const std::string& Value) {
    // A field that Same_Text matches is replaced where it stands, so its position stays; a new
    // field goes after the existing ones.
    for (auto& f : Fields)
        if (Same_Text(f.first, Field)) {
            f.second = Value;
            return *this;
        }
    Fields.emplace_back(Field, Value);
    return *this;
}

TMap_Record& TMap_Record::Remove(const std::string& Field) {
    // Removes every matching field, not only the first.
    std::erase_if(Fields, [&](const auto& f) { return Same_Text(f.first, Field); });
    return *this;
}

std::string TMap_Record::Add_Object(const std::string& Kind, const std::string& Sector,
                                    const std::string& Name, const std::string& Stellar_Type) {
    // The count is incremented first, so the first call answers "Object 1 " and the second writes
    // "Object 2 Kind".
    const std::string p = "Object " + std::to_string(++Objects) + " ";
    Set("Number of Objects", std::to_string(Objects));
    Set(p + "Kind", Kind);
    Set(p + "Sector", Sector);
    Set(p + "Name", Name);
    Set(p + "Stellar Type", Stellar_Type);
    Set(p + "Number of Abilities", "0");
    // Only these three kinds get fields of their own; any other kind gets just the shared ones.
    if (Same_Text(Kind, "Planet")) {
        for (const char* f : {"Planet Value 1", "Planet Value 2", "Planet Value 3",
                              "Planet Condition", "Planet Amount", "Planet Number", "Planet Level"})
            Set(p + f, "0");
    } else if (Same_Text(Kind, "Asteroid Field")) {
        for (const char* f : {"Asteroid Value 1", "Asteroid Value 2", "Asteroid Value 3"})
            Set(p + f, "0");
    } else if (Same_Text(Kind, "Warp Point")) {
        Set(p + "Warp Destination", "");
        Set(p + "Warp Destination Sector", "0,0");
    }
    return p;
}

std::string TMap_Record::Text() const {
    std::string text;
    for (const auto& f : Fields) text += f.first + " := " + f.second + "\n";
    return text;
}

TCompile_Fixture::TCompile_Fixture() {
    fs::copy(Sample_Game_Folder() + "data", Temp.Path() + "data", fs::copy_options::recursive);
    fs::create_directories(Program());
    Set_Program_Folder(Program());
    Random_Seed = 0;
}

TCompile_Fixture::~TCompile_Fixture() { Set_Program_Folder(""); }

std::string TCompile_Fixture::Write_Map(const std::string& Name,
                                        const std::vector<TMap_Record>& Records) const {
    // Each record's text is followed by a blank line, which separates it from the next record.
    std::string text = "A test map\n*BEGIN*\nTest\n----\n";
    for (const TMap_Record& r : Records) text += r.Text() + "\n";
    text += "*END*\n";
    return Temp.Write("maps/" + Name, text);
}

std::string TCompile_Fixture::Read_Log() const {
    // This is the same file that Log_Exists looks for under Program().
    return Temp.Read("tools/map_compiler/MapCompiler.log");
}

bool TCompile_Fixture::Log_Exists() const {
    return fs::exists(Program() + "MapCompiler.log");
}

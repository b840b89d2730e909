// Writes a valid galaxy map of a chosen size for the sample game folder, for
// benchmarks and load tests of the map compiler.
//
//   make_galaxy_map OUTPUT SYSTEMS OBJECTS_PER_SYSTEM [SHAPE]
//
// Systems fill the 67 x 49 grid row by row, one per cell (at most 3,283).
// Every system holds a star, warp points to each neighbour present on the
// grid (both ways; a system without neighbours gets one to itself), then
// planets, asteroid fields and storms in turn up to OBJECTS_PER_SYSTEM.
// Systems carry backgrounds, description lines and abilities; every second
// object carries an ability. Formulas are both named and inline. The output
// depends only on the arguments, so runs compare on the same bytes.
//
// SHAPE weighs one part of the map, so a compile can be measured where each
// part dominates; "plain" (the default) is the map described above.
//   abilities     every system and every object carries 3 abilities
//   descriptions  every system has a long description, 8 long description
//                 lines and a long note
//   backgrounds   every system has 24 backgrounds

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Systems sit on this grid in row-major order: cell c lies at column c % 67 and row c / 67, both
// counted from 0.
constexpr int Grid_Width = 67;
constexpr int Grid_Height = 49;

// Field values come from a fixed generator so every run writes the same map.
class TSequence {
public:
    // A 64-bit linear congruential step; the bits above bit 33 are reduced modulo Limit, which
    // must be at least 1.
    uint32_t Next(uint32_t Limit) {
        State = State * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>(State >> 33) % Limit;
    }
    // Inclusive at both ends: Between(-3, 3) calls Next(7) and returns -3 to 3.
    int Between(int Low, int High) { return Low + static_cast<int>(Next(static_cast<uint32_t>(High - Low + 1))); }
    // Eighths keep every amount exact in binary and in text.
    std::string Amount(int Whole_Limit) {
        // Draws 0 to Whole_Limit*8-1 eighths, so Amount(100) ranges from 0.0 to 99.875.
        const int eighths = static_cast<int>(Next(static_cast<uint32_t>(Whole_Limit) * 8));
        return Eighths(eighths);
    }
    // Formats eighths as decimal text with the sign handled separately: -13 gives v = 13, 13 / 8 =
    // 1 and 13 % 8 = 5, so the result is "-1.625".
    static std::string Eighths(int Value) {
        const char* sign = Value < 0 ? "-" : "";
        const int v = Value < 0 ? -Value : Value;
        static const char* const fraction[8] = {".0", ".125", ".25", ".375", ".5", ".625", ".75", ".875"};
        return sign + std::to_string(v / 8) + fraction[v % 8];
    }

private:
    // One sequence serves the whole run, so every value depends on all the draws before it;
    // adding, removing or reordering a draw changes every later field of the map.
    uint64_t State = 0x5EED5EEDULL;
};

struct TAbility_Kind {
    const char* Type;
    const char* Scope;
};

// Each ability type is tied to one scope, so picking a kind picks both.
const TAbility_Kind Ability_Kinds[] = {
    {"Mineral Yield", "Self"},           {"Supply Generation", "System - Own Empire"},
    {"Detection Depth", "Range - All"},  {"Organic Yield", "Sector - All"},
    {"Research Output", "Galaxy - All"}, {"Sensor Reach", "System - All"},
};
// Named formulas of the sample game's formula list and inline expressions.
const char* const Formulas[] = {"Level Bonus Percent", "Upkeep", "Half Level", "Shield Strength", "Range Limit",
                                "Max(1, [level] - 2)", "2 + [level]", "[level] * 3", "5", "12.5"};
const char* const System_Types[] = {"Normal System", "Nebula System", "Deep Space"};
const char* const System_Classes[] = {"Core", "Open", "Remote", "Dense"};
const char* const Star_Types[] = {"Yellow Star", "Red Giant"};
const char* const Planet_Types[] = {"Rock Planet Medium", "Ice Planet Small", "Gas Giant Huge", "Ocean Planet Large"};

enum class TShape { Plain, Abilities, Descriptions, Backgrounds };

// Prose of a given length for long description fields.
std::string Long_Text(TSequence& S, const std::string& Start, size_t Length) {
    static const char* const words[] = {"survey", "of", "the", "outer", "belt", "shows", "dust", "and",
                                        "ice", "drifting", "past", "an", "old", "beacon", "near", "a"};
    // Appends random words until the text reaches Length, then adds a period, so the result can
    // run past Length by one word plus the period; a Start that is already long enough only gains
    // the period.
    std::string text = Start;
    while (text.size() < Length) {
        text += ' ';
        text += words[S.Next(std::size(words))];
    }
    return text + '.';
}

template <size_t N>
const char* Pick(TSequence& S, const char* const (&Items)[N]) {
    return Items[S.Next(N)];
}

// Names are 1-based column-row: cell 70 is column 70 % 67 + 1 = 4 and row 70 / 67 + 1 = 2, giving
// "Cell 4-2".
std::string System_Name(int Cell) {
    return "Cell " + std::to_string(Cell % Grid_Width + 1) + "-" + std::to_string(Cell / Grid_Width + 1);
}

// Appends to the caller's string, which must outlive the writer.
class TMap_Writer {
public:
    explicit TMap_Writer(std::string& Out) : Out(Out) {}

    void Field(const std::string& Prefix, const std::string& Name, const std::string& Value) {
        Out += Prefix;
        Out += Name;
        Out += " := ";
        Out += Value;
        Out += '\n';
    }

    void Blank() { Out += '\n'; }

    // Writes the count and then six fields per ability; each ability draws its kind and three
    // formulas in that order, and "[%Amount1%]" goes into the description literally.
    void Abilities(TSequence& S, const std::string& Prefix, int Count, const std::string& Owner) {
        Field(Prefix, "Number of Abilities", std::to_string(Count));
        for (int a = 1; a <= Count; ++a) {
            const TAbility_Kind& kind = Ability_Kinds[S.Next(std::size(Ability_Kinds))];
            const std::string p = Prefix + "Ability " + std::to_string(a) + " ";
            Field(p, "Type", kind.Type);
            Field(p, "Description", std::string(kind.Type) + " of [%Amount1%] from " + Owner);
            Field(p, "Scope", kind.Scope);
            Field(p, "Range Formula", Pick(S, Formulas));
            Field(p, "Value 1 Formula", Pick(S, Formulas));
            Field(p, "Value 2 Formula", Pick(S, Formulas));
        }
    }

private:
    std::string& Out;
};

// Two draws, each from -3 to 3, joined as "x,y".
std::string Sector(TSequence& S) { return std::to_string(S.Between(-3, 3)) + "," + std::to_string(S.Between(-3, 3)); }

// Writes one system's record: fixed fields, backgrounds, description lines and abilities, then its
// objects, and ends with a blank line. Unless Shape says otherwise, the counts of backgrounds,
// description lines and system abilities follow Cell % 3.
void Write_System(TMap_Writer& W, TSequence& S, int Cell, int Systems, int Objects, TShape Shape) {
    const std::string name = System_Name(Cell);
    const int x = Cell % Grid_Width;
    const int y = Cell / Grid_Width;
    W.Field("", "Name", name);
    const bool long_texts = Shape == TShape::Descriptions;
    W.Field("", "Description", long_texts ? Long_Text(S, "The " + name + " system:", 600)
                                          : "The " + name + " system, generated for a load test.");
    W.Field("", "Grid X", std::to_string(x + 1));
    W.Field("", "Grid Y", std::to_string(y + 1));
    W.Field("", "Type", Pick(S, System_Types));
    W.Field("", "Class", Pick(S, System_Classes));
    W.Field("", "Class Number", std::to_string(S.Between(1, 999)));
    const int backgrounds = Shape == TShape::Backgrounds ? 24 : Cell % 3;
    W.Field("", "Number of Backgrounds", std::to_string(backgrounds));
    for (int b = 1; b <= backgrounds; ++b) {
        const std::string p = "Background " + std::to_string(b) + " ";
        W.Field(p, "Value 1", std::to_string(S.Between(0, 255)));
        W.Field(p, "Value 2", std::to_string(S.Between(0, 255)));
        W.Field(p, "Value 3", std::to_string(S.Between(0, 255)));
        W.Field(p, "Picture", "nebula_" + std::to_string(S.Between(1, 9)) + ".jpg");
    }
    W.Field("", "Show Details", Cell % 2 == 0 ? "Yes" : "No");
    W.Field("", "Marked", Cell % 5 == 0 ? "Yes" : "No");
    // Between(-1024, 1024) eighths give coordinates from -128.0 to 128.0.
    W.Field("", "Coordinate 1", TSequence::Eighths(S.Between(-1024, 1024)));
    W.Field("", "Coordinate 2", TSequence::Eighths(S.Between(-1024, 1024)));
    const int lines = long_texts ? 8 : Cell % 3;
    W.Field("", "Number of Description Lines", std::to_string(lines));
    for (int l = 1; l <= lines; ++l) {
        const std::string line = "Line " + std::to_string(l) + " of the survey of " + name;
        W.Field("", "Description Line " + std::to_string(l), long_texts ? Long_Text(S, line, 160) : line + ".");
    }
    // The description values and the note are written only when the system has description lines.
    if (lines > 0) {
        W.Field("", "Description Value 1", std::to_string(S.Between(-999, 999)));
        W.Field("", "Description Value 2", std::to_string(S.Between(0, 99999)));
        for (const char* f : {"Description Amount 1", "Description Amount 2", "Description Amount 3", "Description Amount 4"})
            W.Field("", f, S.Amount(100));
        W.Field("", "Description Text", long_texts ? Long_Text(S, "Surveyor's note on " + name, 300)
                                                   : "Surveyor's note on " + name);
    }
    const bool many_abilities = Shape == TShape::Abilities;
    W.Abilities(S, "", many_abilities ? 3 : Cell % 3, "the system");

    // Neighbours present on the grid, linked both ways.
    std::vector<int> links;
    // Cells fill from 0 upward, so the left and upper neighbours exist whenever x > 0 or y > 0;
    // right and down are checked against Systems. Each test mirrors the opposite test in the
    // neighbour, so links come in pairs: with 2 systems, cell 0 links to 1 and cell 1 links to 0.
    if (x > 0) links.push_back(Cell - 1);
    if (x + 1 < Grid_Width && Cell + 1 < Systems) links.push_back(Cell + 1);
    if (y > 0) links.push_back(Cell - Grid_Width);
    if (Cell + Grid_Width < Systems) links.push_back(Cell + Grid_Width);
    // A lone system, as with SYSTEMS = 1, links to itself so it still has a warp point.
    if (links.empty()) links.push_back(Cell);

    W.Field("", "Number of Objects", std::to_string(Objects));
    for (int k = 1; k <= Objects; ++k) {
        const std::string p = "Object " + std::to_string(k) + " ";
        // For k = 1 the cast wraps around, which is why warp requires k >= 2 before link is used.
        const size_t link = static_cast<size_t>(k - 2);
        const bool warp = k >= 2 && link < links.size();
        // Object 1 is the star, the next links.size() objects are warp points, and the rest cycle
        // through planet, asteroid field and storm. With 2 links and 7 objects: star, warp, warp,
        // then k = 4 gives 1 + 0 % 3 = planet, k = 5 asteroid field, k = 6 storm, k = 7 planet.
        const int kind = k == 1 ? 0 : warp ? 4 : 1 + (k - 2 - static_cast<int>(links.size())) % 3;
        static const char* const kinds[] = {"Star", "Planet", "Asteroid Field", "Storm", "Warp Point"};
        W.Field(p, "Kind", kinds[kind]);
        W.Field(p, "Sector", Sector(S));
        switch (kind) {
        case 0:
            W.Field(p, "Name", name);
            W.Field(p, "Stellar Type", Pick(S, Star_Types));
            break;
        case 1:
            W.Field(p, "Name", name + " " + std::to_string(k));
            W.Field(p, "Planet Value 1", std::to_string(S.Between(0, 5000)));
            W.Field(p, "Planet Value 2", std::to_string(S.Between(0, 5000)));
            W.Field(p, "Planet Value 3", std::to_string(S.Between(0, 5000)));
            W.Field(p, "Planet Condition", S.Amount(50));
            W.Field(p, "Planet Amount", S.Amount(128));
            W.Field(p, "Planet Number", std::to_string(S.Between(-99999, 99999)));
            W.Field(p, "Planet Level", std::to_string(S.Between(0, 65535)));
            W.Field(p, "Stellar Type", Pick(S, Planet_Types));
            break;
        case 2:
            W.Field(p, "Name", name + " Belt " + std::to_string(k));
            W.Field(p, "Asteroid Value 1", std::to_string(S.Between(0, 999)));
            W.Field(p, "Asteroid Value 2", std::to_string(S.Between(0, 999)));
            W.Field(p, "Asteroid Value 3", std::to_string(S.Between(0, 999)));
            W.Field(p, "Stellar Type", "Asteroid Belt");
            break;
        case 3:
            W.Field(p, "Name", name + " Storm " + std::to_string(k));
            W.Field(p, "Stellar Type", "Ion Storm");
            break;
        default:
            W.Field(p, "Name", "Gate to " + System_Name(links[link]));
            W.Field(p, "Warp Destination", System_Name(links[link]));
            W.Field(p, "Warp Destination Sector", Sector(S));
            W.Field(p, "Stellar Type", "Warp Point");
            break;
        }
        // Objects with even k get one ability and odd ones none, unless the shape asks for 3 each.
        W.Abilities(S, p, many_abilities ? 3 : k % 2 == 0 ? 1 : 0, "Object " + std::to_string(k));
    }
    W.Blank();
}

// Accepts only a whole base-10 number in Low..High: "", "12x" and overflowing text, which strtol
// clamps to LONG_MAX or LONG_MIN, all fail.
bool Parse_Count(const char* Text, int Low, int High, int& Value) {
    char* end = nullptr;
    const long v = std::strtol(Text, &end, 10);
    if (end == Text || *end != '\0' || v < Low || v > High) return false;
    Value = static_cast<int>(v);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    int systems = 0;
    int objects = 0;
    // SHAPE is optional; with three arguments the map is plain.
    const std::string shape_name = argc == 5 ? argv[4] : "plain";
    const std::pair<const char*, TShape> shapes[] = {{"plain", TShape::Plain},
                                                     {"abilities", TShape::Abilities},
                                                     {"descriptions", TShape::Descriptions},
                                                     {"backgrounds", TShape::Backgrounds}};
    const auto shape = std::find_if(std::begin(shapes), std::end(shapes),
                                    [&](const auto& s) { return shape_name == s.first; });
    // The system limit of 67 * 49 = 3283 keeps every cell on the grid.
    if (argc < 4 || argc > 5 || !Parse_Count(argv[2], 1, Grid_Width * Grid_Height, systems) ||
        !Parse_Count(argv[3], 1, 1000000, objects) || shape == std::end(shapes)) {
        std::cerr << "usage: make_galaxy_map OUTPUT SYSTEMS(1-" << Grid_Width * Grid_Height
                  << ") OBJECTS_PER_SYSTEM(1-1000000) [plain|abilities|descriptions|backgrounds]\n";
        return 2;
    }
    // The whole map is built in memory and written at once; the introductory text comes before the
    // *BEGIN* marker.
    std::string text = "A generated galaxy of " + std::to_string(systems) + " systems with " +
                       std::to_string(objects) + " objects each.\n\n*BEGIN*\nGenerated Galaxy\n================\n";
    TMap_Writer writer(text);
    TSequence sequence;
    // Cells go in order from 0 to systems-1 through one shared sequence, so the same arguments
    // give the same bytes.
    for (int cell = 0; cell < systems; ++cell) {
        Write_System(writer, sequence, cell, systems, objects, shape->second);
    }
    text += "*END*\n";
    std::FILE* file = std::fopen(argv[1], "wb");
    if (!file) {
        std::cerr << "cannot create " << argv[1] << '\n';
        return 1;
    }
    // Both the write count and fclose are checked, since buffered data may fail only when the file
    // is closed.
    const bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    if (std::fclose(file) != 0 || !ok) {
        std::cerr << "cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}

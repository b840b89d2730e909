// The whole compile of one map text over the sample rules data, as the
// command line runs it: the map reader, the galaxy build and, when the map
// has no errors, the compiled map saved into this process's scratch folder
// and read back as the game would; a map that was saved must read whole.
#include "Frm_Map.h"
#include "Fuzz_Compiled_Map.h"
#include "Fuzz_Game_Data.h"
#include "Fuzz_Support.h"
#include "Map_Compiler_Face.h"
#include "Map_Output_Path.h"
#include "Map_System.h"
#include "core/files/File_System.h"
#include "core/game/Global.h"
#include "galaxy/objects/SpaceLst.h"
#include "galaxy/systems/SolarSystemList.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(uint8_t* Data, size_t Size, size_t Max_Size);

namespace {
// Statuses would cost a terminal line per saved map.
class TQuiet_Face : public TReport_Face {
public:
    void Set_Status(const std::string&) override {}
};

// One read of the whole file into a buffer kept from run to run: a byte at
// a time through a stream iterator, with coverage and checks on each, cost
// more than the saved map's reading.
const std::vector<uint8_t>& Read_File(const std::string& Path) {
    static std::vector<uint8_t> bytes;
    bytes.clear();
    std::FILE* f = std::fopen(Path.c_str(), "rb");
    if (!f) return bytes;
    uint8_t block[1 << 16];
    for (size_t got; (got = std::fread(block, 1, sizeof block, f)) > 0;)
        bytes.insert(bytes.end(), block, block + got);
    std::fclose(f);
    return bytes;
}

// How many runs reached the saved map's reading side: fuzz/run-all shows the
// line, so the share of useful runs is seen with every run.
uint64_t Runs = 0, Saved_Runs = 0;
void Report_Saved_Share() {
    std::fprintf(stderr, "fuzz note: map_file saved and read back %llu of %llu maps (%.1f%%)\n",
                 static_cast<unsigned long long>(Saved_Runs), static_cast<unsigned long long>(Runs),
                 Runs ? 100.0 * static_cast<double>(Saved_Runs) / static_cast<double>(Runs) : 0.0);
}
// One field line of a map: where its name and its value stand. Two names
// have the same shape when they are equal with numbers and blanks taken
// out, so that "Object 3 Kind" and "Object 7 Kind" match.
struct TField_Line {
    size_t Name_At, Name_End, Value_At, Value_End;
};

bool Shape_Char(char C) {
    return !std::isdigit(static_cast<unsigned char>(C)) && C != ' ';
}

// The mutator runs once per input over the whole map: neither its branches
// (no coverage of the reader) nor its allocations are worth paying for.
__attribute__((no_sanitize("coverage"))) bool Same_Shape(std::string_view A, std::string_view B) {
    size_t i = 0, j = 0;
    while (true) {
        while (i < A.size() && !Shape_Char(A[i]))
            ++i;
        while (j < B.size() && !Shape_Char(B[j]))
            ++j;
        if (i == A.size() || j == B.size()) return i == A.size() && j == B.size();
        if (A[i++] != B[j++]) return false;
    }
}

__attribute__((no_sanitize("coverage"))) void Field_Lines(std::string_view Text,
                                                         std::vector<TField_Line>& Lines) {
    Lines.clear();
    for (size_t at = 0; at < Text.size();) {
        // Byte by byte: find_first_of calls memchr over its set of two for
        // every byte, a checked call each in this build.
        size_t end = at;
        while (end < Text.size() && Text[end] != '\r' && Text[end] != '\n')
            ++end;
        const std::string_view line = Text.substr(at, end - at);
        const size_t mark = line.find(":=");
        if (mark != std::string_view::npos) {
            size_t value = mark + 2;
            while (value < line.size() && line[value] == ' ')
                ++value;
            Lines.push_back({at, at + mark, at + value, end});
        }
        at = end + 1;
    }
}

std::string_view Name_Of(std::string_view Text, const TField_Line& Line) {
    return Text.substr(Line.Name_At, Line.Name_End - Line.Name_At);
}

// A value changed the way a map's author might change it: mostly another
// field's value of the same shape or a whole number moved by a little,
// sometimes a few bytes of libFuzzer's own mutation inside the value.
__attribute__((no_sanitize("coverage"))) std::string
Mutated_Value(std::string_view Text, const std::vector<TField_Line>& Lines, const TField_Line& Line,
              std::minstd_rand& Random) {
    const std::string_view value = Text.substr(Line.Value_At, Line.Value_End - Line.Value_At);
    switch (Random() % 6) {
    case 0:
    case 1:
    case 2: {
        // A donor chosen evenly among the lines of the same shape, in one pass.
        const std::string_view name = Name_Of(Text, Line);
        const TField_Line* donor = nullptr;
        size_t seen = 0;
        for (const TField_Line& other : Lines)
            if (&other != &Line && Same_Shape(Name_Of(Text, other), name) && Random() % ++seen == 0)
                donor = &other;
        if (!donor) break;
        return std::string(Text.substr(donor->Value_At, donor->Value_End - donor->Value_At));
    }
    case 3:
    case 4: {
        long long number = 0;
        const auto [end, error] =
            std::from_chars(value.data(), value.data() + value.size(), number);
        if (error != std::errc() || end != value.data() + value.size()) break;
        const long long step = static_cast<long long>(Random() % 7) - 3;
        return std::to_string(number + (step == 0 ? 1 : step));
    }
    default:
        break;
    }
    std::string bytes(value);
    bytes.resize(value.size() + 8);
    const size_t size =
        LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(bytes.data()), value.size(), bytes.size());
    bytes.resize(size);
    // A line end inside the value would split the record.
    for (char& c : bytes)
        if (c == '\r' || c == '\n') c = ' ';
    return bytes;
}
} // namespace

// Few maps that a mutation of their bytes makes are free of errors, and only
// those are saved and read back. Three mutations in four therefore change
// one field's value and keep every line and name, so that a good share of
// the runs reaches the compiled map.
extern "C" __attribute__((no_sanitize("coverage"))) size_t
LLVMFuzzerCustomMutator(uint8_t* Data, size_t Size, size_t Max_Size, unsigned int Seed) {
    std::minstd_rand random(Seed);
    if (random() % 4 == 0) return LLVMFuzzerMutate(Data, Size, Max_Size);
    const std::string_view text(reinterpret_cast<const char*>(Data), Size);
    static std::vector<TField_Line> lines;
    Field_Lines(text, lines);
    if (lines.empty()) return LLVMFuzzerMutate(Data, Size, Max_Size);
    const TField_Line& line = lines[random() % lines.size()];
    const std::string value = Mutated_Value(text, lines, line, random);
    const size_t new_size = Size - (line.Value_End - line.Value_At) + value.size();
    if (new_size > Max_Size) return LLVMFuzzerMutate(Data, Size, Max_Size);
    std::string result;
    result.reserve(new_size);
    result.append(text.substr(0, line.Value_At)).append(value).append(text.substr(line.Value_End));
    std::memcpy(Data, result.data(), result.size());
    return result.size();
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz_Load_Rules_Data();
    Set_Map_Compiler_Face(std::make_unique<TQuiet_Face>());
    std::atexit(Report_Saved_Share);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string& map = Fuzz_Write_Input(Data, Size);
    const std::string folder = map.substr(0, map.rfind('/') + 1);
    // The compiled map goes beside the program: here, the scratch folder.
    // The form takes the game root from the program's folder; the rules data
    // stay where they were loaded from.
    const std::string game_root = Base_Folder;
    Set_Program_Folder(folder);
    TFrm_Map form;
    Base_Folder = game_root;

    System_List = std::make_unique<TSystem_List>();
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    TString_List messages;
    form.Compile_Map(map, messages);
    ++Runs;
    if (form.Map_Saved()) {
        ++Saved_Runs;
        const std::vector<uint8_t>& bytes = Read_File(Compiled_Map_Path(map, folder));
        if (!Fuzz_Read_Compiled_Map(bytes.data(), bytes.size())) {
            std::fprintf(stderr, "a compiled map that was saved does not read back whole\n");
            std::abort();
        }
    }
    Free_Map_Systems();
    System_List.reset();
    Space_Object_List.reset();
    Fuzz_Forget_Run_Formulas();
    return 0;
}

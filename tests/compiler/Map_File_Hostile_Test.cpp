// Hostile map files and failing disks, through the compiler's command-line
// run: whatever the map holds or the disk does, the run ends with its error
// lines or the "not saved" line, leaves no partial file beside the program,
// keeps an earlier compiled map, and reads a map in memory bounded by the
// map's size rather than by the counts it claims.
#include "Frm_Map.h"

#include "Compile_Fixture.h"
#include "Compiled_Map_Decoder.h"
#include "Map_System.h"
#include "Map_System_Data_File_Loader.h"
#include "core/text_data/Data_File_Loader.h"
#include "core/text_table/Datafile_Main_Strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <new>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
#define STARHOLD_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STARHOLD_ASAN 1
#endif
#endif

namespace {

const std::string Map_Header = "A hostile map\n*BEGIN*\nTest\n----\n";

// Every file beside the program but the log: a failed run leaves none.
std::vector<std::string> Program_Files(const TCompile_Fixture& F) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(F.Program()))
        if (entry.path().filename() != "MapCompiler.log") names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// The error lines of the one map error window, without its four heading lines.
TString_List Map_Error_Lines(const TCompile_Fixture& F) {
    if (F.Face.Error_Windows.size() != 1)
        return {"<" + std::to_string(F.Face.Error_Windows.size()) + " windows>"};
    const TString_List& memo = F.Face.Error_Windows[0].Memo;
    return TString_List(memo.begin() + std::min<ptrdiff_t>(4, std::ssize(memo)), memo.end());
}

std::string Load_Failure_Line(const std::string& Map) {
    return "Could not read the data file \"" + Map + "\".";
}

// Runs Body in a child process under the given limits; answers its exit
// status, or 128 + the signal that ended it.
template <class TBody> int Run_In_Child(rlim_t Address_Space, rlim_t File_Size, TBody Body) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (Address_Space != RLIM_INFINITY) {
            const rlimit limit{Address_Space, Address_Space};
            if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(90);
        }
        if (File_Size != RLIM_INFINITY) {
            // A file that cannot grow fails its write, as on a full disk.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{File_Size, File_Size};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(91);
        }
        ::_exit(Body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

#ifndef STARHOLD_ASAN
// This process's address space now, in bytes.
rlim_t Address_Space_In_Use() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    statm >> pages;
    return static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}
#endif

} // namespace

TEST(Map_File_Hostile, Junk_Maps_End_In_Error_Lines_And_Write_Nothing) {
    std::mt19937 random(7);
    std::string noise(200000, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    struct Case {
        const char* name;
        std::string body;
        const char* first_error; // empty: not checked
        bool ends_at_limit;      // the error lines passed their limit
    };
    const Case cases[] = {
        {"random bytes", noise, "Cannot find *BEGIN*", false},
        {"binary zeros", std::string(100000, '\0'), "Cannot find *BEGIN*", false},
        {"only line ends", std::string(300000, '\n'), "Cannot find *BEGIN*", false},
        {"random bytes after the start", Map_Header + noise, "", false},
        // Every missing-field line repeats the system's name.
        {"one enormous line", Map_Header + "Name := " + std::string(20'000'000, 'x'), "", true},
        {"zeros in the values",
         Map_Header + std::string("Name := a\0b\nGrid X := \0\nGrid Y := 1\0\n", 37), "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCompile_Fixture f;
        const std::string map = f.Temp.Write("maps/Junk.txt", c.body);
        TFrm_Map form;
        EXPECT_FALSE(form.Run_Command_Line(map));
        const TString_List errors = Map_Error_Lines(f);
        ASSERT_FALSE(errors.empty());
        if (*c.first_error) {
            EXPECT_EQ(errors.front(), c.first_error);
        }
        if (c.ends_at_limit) {
            EXPECT_EQ(errors.back(), Load_Failure_Line(map));
        }
        EXPECT_LE(errors.size(), TData_File_Loader::Max_Error_Lines + 1);
        EXPECT_EQ(f.Read_Log(), "") << "the map's errors go to their window";
        EXPECT_EQ(Program_Files(f), std::vector<std::string>{});
    }
}

TEST(Map_File_Hostile, Counts_Beyond_Their_Fields_Are_Reported_Not_Obeyed) {
    struct Case {
        const char* field;
        const char* value;
        std::string first_error;
    };
    const std::string in_record = " of record \"Solo\".";
    const Case cases[] = {
        // Counts that do not fit their 16 bits would read as none at all.
        {"Number of Objects", "2000000000",
         "Bad value \"2000000000\" in the field Number of Objects" + in_record},
        {"Number of Backgrounds", "-1",
         "Bad value \"-1\" in the field Number of Backgrounds" + in_record},
        {"Number of Description Lines", "65536",
         "Bad value \"65536\" in the field Number of Description Lines" + in_record},
        {"Number of Abilities", "2000000000",
         "Bad value \"2000000000\" in the field Number of Abilities" + in_record},
        // The largest counts are read, each missing field a line, until the
        // lines pass their limit.
        {"Number of Objects", "65535",
         "Could not find the field \"Object 1 Kind\" in record \"Solo\"."},
        {"Number of Backgrounds", "65535",
         "Could not find the field \"Background 1 Value 1\" in record \"Solo\"."},
        {"Number of Description Lines", "65535",
         "Could not find the field \"Description Line 1\" in record \"Solo\"."},
        {"Number of Abilities", "65535",
         "Bad value \"65535\" in the field Number of Abilities" + in_record},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " := " + c.value);
        TCompile_Fixture f;
        const std::string map =
            f.Write_Map("Counts.txt", {TMap_Record("Solo", 5, 5).Set(c.field, c.value)});
        TFrm_Map form;
        EXPECT_FALSE(form.Run_Command_Line(map));
        const TString_List errors = Map_Error_Lines(f);
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors.front(), c.first_error);
        EXPECT_LE(errors.size(), TData_File_Loader::Max_Error_Lines + 1);
        if (std::string(c.value) == "65535") {
            EXPECT_EQ(errors.back(), Load_Failure_Line(map));
        }
        EXPECT_EQ(Program_Files(f), std::vector<std::string>{});
    }
}

TEST(Map_File_Hostile, Huge_Counts_Are_Read_In_Memory_Bounded_By_The_Map) {
#ifdef STARHOLD_ASAN
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit allows";
#else
    // Each count is the largest a field holds, in every system and object of
    // a small map; a reader that allocates by the counts needs gigabytes.
    TCompile_Fixture f;
    std::vector<TMap_Record> records;
    for (int s = 0; s < 40; ++s) {
        TMap_Record r("System " + std::to_string(s), 1 + s, 1);
        r.Set("Number of Backgrounds", "65535").Set("Number of Description Lines", "65535");
        r.Set("Number of Abilities", "65535").Set("Number of Objects", "65535");
        for (int k = 1; k <= 40; ++k)
            r.Set("Object " + std::to_string(k) + " Number of Abilities", "65535");
        records.push_back(r);
    }
    const std::string map = f.Write_Map("Huge.txt", records);
    TFrm_Map form;
    ASSERT_TRUE(form.Load_Game_Data());
    const rlim_t limit = Address_Space_In_Use() + (rlim_t{64} << 20);
    const int status = Run_In_Child(limit, RLIM_INFINITY, [&] {
        // The loader turns any exception into its load-failure line, so an
        // allocation that fails must end the child before it can.
        std::set_new_handler([] { ::_exit(3); });
        return Load_Map_File(map) ? 1 : 0;
    });
    form.Free_Game_Data();
    EXPECT_EQ(status, 0) << "1: the map loaded; 3: out of memory; other: a crash";
#endif
}

TEST(Map_File_Hostile, Deep_Formula_Nesting_Is_An_Error_Line) {
    TCompile_Fixture f;
    TMap_Record r("Solo", 5, 5);
    r.Set("Number of Abilities", "1")
        .Set("Ability 1 Type", "Mineral Yield")
        .Set("Ability 1 Description", "deep")
        .Set("Ability 1 Scope", "Self")
        .Set("Ability 1 Range Formula", "1")
        .Set("Ability 1 Value 1 Formula", std::string(100000, '(') + "1" + std::string(100000, ')'))
        .Set("Ability 1 Value 2 Formula", "1");
    const std::string map = f.Write_Map("Deep.txt", {r});
    TFrm_Map form;
    EXPECT_FALSE(form.Run_Command_Line(map));
    EXPECT_FALSE(Map_Error_Lines(f).empty());
    EXPECT_EQ(Program_Files(f), std::vector<std::string>{});
}

TEST(Map_File_Hostile, A_Map_That_Cannot_Be_Read_Is_Logged) {
    TCompile_Fixture f;
    // A folder in the map's place is no map file.
    const std::string map = f.Root() + "maps/Folder.txt";
    fs::create_directories(map);
    TFrm_Map form;
    EXPECT_FALSE(form.Run_Command_Line(map));
    EXPECT_EQ(f.Read_Log(), "The map file " + map + " does not exist.\n");
    EXPECT_EQ(Program_Files(f), std::vector<std::string>{});
}

TEST(Map_File_Hostile, A_Full_Disk_Saves_Nothing_And_Says_So) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    {
        SCOPED_TRACE("the compiled map on a full device");
        TCompile_Fixture f;
        const std::string map = f.Write_Map("Tiny.txt", {TMap_Record("Solo", 5, 5)});
        fs::create_symlink("/dev/full", f.Program() + "Tiny.map");
        TFrm_Map form;
        EXPECT_FALSE(form.Run_Command_Line(map));
        EXPECT_EQ(f.Read_Log(), "Could not save the compiled map " + f.Program() + "Tiny.map.\n");
        EXPECT_EQ(Program_Files(f), std::vector<std::string>{"Tiny.map"});
    }
    {
        SCOPED_TRACE("the log on a full device");
        TCompile_Fixture f;
        const std::string map = f.Write_Map("Tiny.txt", {TMap_Record("Solo", 5, 5)});
        fs::create_symlink("/dev/full", f.Program() + "MapCompiler.log");
        TFrm_Map form;
        EXPECT_FALSE(form.Run_Command_Line(map)) << "a run whose log is lost is no success";
        EXPECT_TRUE(form.Map_Saved());
        EXPECT_EQ(f.Report.Messages.size(), 1u);
        EXPECT_EQ(Program_Files(f), std::vector<std::string>{"Tiny.map"});
    }
}

TEST(Map_File_Hostile, A_Compiled_Map_Survives_A_Save_That_Fails) {
    TCompile_Fixture f;
    const std::string demo = Sample_Game_Folder() + "maps/Demo_Galaxy.txt";
    const std::string output = f.Program() + "Demo_Galaxy.map";
    {
        TFrm_Map form;
        ASSERT_TRUE(form.Run_Command_Line(demo));
    }
    const std::string before = f.Temp.Read("tools/map_compiler/Demo_Galaxy.map");
    ASSERT_GT(before.size(), 4096u);
    // The disk takes 4 kB more per file: enough for the log, not for the map.
    const int status = Run_In_Child(RLIM_INFINITY, 4096, [&] {
        TFrm_Map form;
        return form.Run_Command_Line(demo) ? 1 : 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(f.Temp.Read("tools/map_compiler/Demo_Galaxy.map"), before);
    EXPECT_EQ(f.Read_Log(), "Could not save the compiled map " + output + ".\n");
    EXPECT_EQ(Program_Files(f), std::vector<std::string>{"Demo_Galaxy.map"});
    EXPECT_NO_THROW(Decode_Compiled_Map(output));
}

TEST(Map_File_Hostile, A_Folder_That_Cannot_Be_Written_Saves_Nothing) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    TCompile_Fixture f;
    const std::string map = f.Write_Map("Tiny.txt", {TMap_Record("Solo", 5, 5)});
    fs::permissions(f.Program(), fs::perms::owner_read | fs::perms::owner_exec);
    TFrm_Map form;
    EXPECT_FALSE(form.Run_Command_Line(map));
    fs::permissions(f.Program(), fs::perms::owner_all);
    EXPECT_EQ(Program_Files(f), std::vector<std::string>{});
    EXPECT_EQ(f.Report.Messages.size(), 1u) << "the log could not be written either";
}

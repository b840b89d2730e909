// Writes the game's MainStrings.txt from the editable wording in text_table/.
//
//   make_main_strings WORDING_FOLDER OUTPUT_FILE
//
// The wording folder holds one file per text-table group, named
// "NNN_<module name>.txt", with lines "index := text" ("//" lines are
// comments). Every field the text table requires is written; an entry without
// wording gets the neutral placeholder "<module name index>". A wording that
// the data-file reader would not read back unchanged (leading or trailing
// blanks, "*BEGIN*" or "*END*") is an error, so the table never silently
// differs from its source.

#include "core/errors/Errors.h"
#include "core/files/File_System.h"
#include "core/text/Text_Helpers.h"
#include "core/text_table/Datafile_Main_Strings.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>

namespace fs = std::filesystem;

namespace {

using TGroup_Wording = std::map<int, std::string>;

// Parses one wording file. It takes the group number and module name from the file name, checks
// them against Main_Strings_Groups(), then collects the 'index := text' entries into Wording.
// Every bad line is reported and the scan goes on, so one run lists all the errors in the file;
// the result is false if any error was found.
bool Read_Group_File(const fs::path& File, int& Group, TGroup_Wording& Wording) {
    static const std::regex name_form(R"(^(\d{3})_(.+)\.txt$)");
    std::smatch m;
    const std::string name = File.filename().string();
    if (!std::regex_match(name, m, name_form)) {
        std::cerr << File << ": the name must be NNN_<module name>.txt\n";
        return false;
    }
    Group = std::stoi(m[1].str());
    // Main_Strings_Groups() is indexed by group number, so "007_Foo.txt" is accepted only if entry
    // 7's Module_Name is exactly "Foo".
    if (Group < 1 || Group > Main_Strings_Group_Count ||
        Main_Strings_Groups()[static_cast<size_t>(Group)].Module_Name != m[2].str()) {
        std::cerr << File << ": no text-table group " << Group << " named " << m[2].str() << '\n';
        return false;
    }
    const TMain_Strings_Group& group = Main_Strings_Groups()[static_cast<size_t>(Group)];
    bool ok = true;
    int line_number = 0;
    for (const std::string& line : Read_Text_Lines(File.string())) {
        ++line_number;
        const std::string trimmed = Trim_Text(line);
        // Blank and "//" lines are skipped after trimming but still counted, so messages name the
        // real line of the file.
        if (trimmed.empty() || trimmed.rfind("//", 0) == 0) continue;
        const auto where = [&] { return File.string() + ":" + std::to_string(line_number) + ": "; };
        const size_t p = line.find(":=");
        int index = 0;
        try {
            // A line without ":=", or with an index that is not a number, yields 0, which the
            // range check below rejects; Optional entries extend the allowed range beyond Count.
            index = p == std::string::npos ? 0 : Text_To_Integer(Trim_Text(line.substr(0, p)));
        } catch (const EConvert_Error&) {
        }
        if (index < 1 || index > group.Count + group.Optional) {
            std::cerr << where() << "expected 'index := text' with index 1.."
                      << group.Count + group.Optional << '\n';
            ok = false;
            continue;
        }
        std::string text = line.substr(p + 2);
        // Only the single space after ":=" belongs to the syntax: "3 := Hi" gives "Hi", while "3
        // :=  Hi" keeps " Hi" and fails the check below.
        if (!text.empty() && text[0] == ' ') text.erase(0, 1);
        if (text != Trim_Text(text) || Find_Text("*END*", text) || Find_Text("*BEGIN*", text)) {
            std::cerr << where() << "the text would not read back as written\n";
            ok = false;
        }
        // On a repeated index the first wording is kept and the file is marked bad.
        if (!Wording.emplace(index, text).second) {
            std::cerr << where() << "entry " << index << " is worded twice\n";
            ok = false;
        }
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_main_strings WORDING_FOLDER OUTPUT_FILE\n";
        return 2;
    }
    std::map<int, TGroup_Wording> wording;
    bool ok = true;
    try {
        for (const auto& entry : fs::directory_iterator(argv[1])) {
            if (entry.path().extension() != ".txt") continue;
            int group = 0;
            TGroup_Wording words;
            // Calling the reader before the && means every file is still checked after an earlier
            // failure.
            ok = Read_Group_File(entry.path(), group, words) && ok;
            // Two files naming the same group number are an error even if both parsed; the map
            // keeps groups sorted whatever order the folder lists them in.
            if (!wording.emplace(group, std::move(words)).second) {
                std::cerr << entry.path() << ": group " << group << " has two files\n";
                ok = false;
            }
        }
    } catch (const std::exception& e) {
        // Filesystem errors, such as a missing wording folder, end the run before anything is
        // written.
        std::cerr << e.what() << '\n';
        return 1;
    }
    if (!ok) return 1;

    const std::string output = argv[2];
    // Writing to a side file and then renaming it leaves an existing output untouched when any
    // step fails.
    const std::string temporary = output + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << "Starhold text table: generated from text_table/, edit the wording there.\n"
            << "*BEGIN*\n"
            << "// One record; every field below is required.\n"
            << "//\n";
        // These fields get fixed generic wording and have no source files.
        for (int n = 1; n <= Main_Strings_Key_Groups; ++n)
            out << "Key Group " << n << " := Key group " << n << '\n';
        for (int n = 1; n <= Main_Strings_Key_Names; ++n)
            out << "Key Name " << n << " := Key " << n << '\n';
        for (int n = 1; n <= Main_Strings_Log_Words; ++n)
            out << "Log Words " << n << " := Log word " << n << '\n';
        for (int n = 1; n <= Main_Strings_Log_Messages; ++n) {
            out << "Log Message Title " << n << " := Event " << n << '\n';
            out << "Log Message Text " << n << " := Event " << n << '\n';
        }
        // Groups with no module name or no entries are skipped.
        for (const TMain_Strings_Group& group : Main_Strings_Groups()) {
            if (group.Module_Name.empty() || group.Count == 0) continue;
            out << "// group " << group.Group << '\n';
            // operator[] gives an empty wording to a group without a file, so all its entries get
            // placeholders. With Module_Name "Foo", Count 2, Optional 1 and only entry 2 worded as
            // "Bar", the lines are "Foo 1 := <Foo 1>", "Foo 2 := Bar" and "Foo 3 := <Foo 3>".
            const TGroup_Wording& words = wording[group.Group];
            for (int i = 1; i <= group.Count + group.Optional; ++i) {
                const auto it = words.find(i);
                out << group.Module_Name << ' ' << i << " := ";
                if (it != words.end()) out << it->second;
                else out << '<' << group.Module_Name << ' ' << i << '>';
                out << '\n';
            }
        }
        out << "*END*\n";
        // Closing first flushes the buffer, so the check below also catches write errors that
        // appear only at flush.
        out.close();
        if (!out) {
            std::cerr << "cannot write " << temporary << '\n';
            std::remove(temporary.c_str());
            return 1;
        }
    }
    std::error_code ec;
    fs::rename(temporary, output, ec);
    if (ec) {
        std::cerr << "cannot write " << output << ": " << ec.message() << '\n';
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}

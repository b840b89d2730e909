/*
 * Keeps a process-wide table of byte blocks keyed by upper-cased type and name. It reads a block's
 * bytes either from that table or from a file, and refuses either one above a size limit.
 */
#include "media/manager/Module_Resources.h"

#include "core/files/File_System.h"
#include "core/text/Text_Helpers.h"

#include <fstream>
#include <iterator>
#include <map>
#include <type_traits>
#include <utility>

namespace {
// A function-local static, built on first use.
std::map<std::pair<std::string, std::string>, std::string>& Table() {
    static std::map<std::pair<std::string, std::string>, std::string> table;
    return table;
}
} // namespace

void Register_Resource(std::string_view Type, std::string_view Name, std::string Bytes) {
    // Registering the same type and name again, in any case, replaces the bytes.
    Table()[{Upper_Case_Text(Type), Upper_Case_Text(Name)}] = std::move(Bytes);
}

const std::string* Find_Resource(std::string_view Type, std::string_view Name) {
    const auto it = Table().find({Upper_Case_Text(Type), Upper_Case_Text(Name)});
    return it != Table().end() ? &it->second : nullptr;
}

void Clear_Resources() { Table().clear(); }

// Only the last dot counts: "a.b.bmp" gives "a.b".
std::string Without_Extension(const std::string& Name) {
    const size_t dot = Name.rfind('.');
    return dot == std::string::npos ? Name : Name.substr(0, dot);
}

bool Read_Resource_Or_File(std::string_view Type, const std::string& Name, bool From_Resource, size_t Max_Bytes,
                           std::string& Bytes) {
    if (From_Resource) {
        const std::string* block = Find_Resource(Type, Without_Extension(Name));
        if (block == nullptr || block->size() > Max_Bytes) return false;
        Bytes = *block;
        return true;
    }
    // Opened at its end so tellg gives the size, which is checked before any byte is read.
    std::ifstream in(Resolve_Path(Name), std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size < 0 || static_cast<std::make_unsigned_t<std::streamoff>>(size) > Max_Bytes) return false;
    in.seekg(0);
    Bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reading to the end sets eof, so only a bad stream counts as failure.
    return !in.bad();
}

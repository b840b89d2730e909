/*
 * Keeps module resources in one map keyed by upper-cased type and name, so lookups ignore case.
 * Registering the same pair again replaces its bytes.
 */
#include "Module_Resources.h"

#include "Text_Helpers.h"

#include <map>
#include <utility>

namespace {
// A function-local static builds the table on first use, whatever order static objects are
// initialised in.
std::map<std::pair<std::string, std::string>, std::string>& Table() {
    static std::map<std::pair<std::string, std::string>, std::string> table;
    return table;
}
} // namespace

void Register_Resource(std::string_view Type, std::string_view Name, std::string Bytes) {
    Table()[{Upper_Case_Text(Type), Upper_Case_Text(Name)}] = std::move(Bytes);
}

const std::string* Find_Resource(std::string_view Type, std::string_view Name) {
    const auto it = Table().find({Upper_Case_Text(Type), Upper_Case_Text(Name)});
    return it != Table().end() ? &it->second : nullptr;
}

void Clear_Resources() { Table().clear(); }

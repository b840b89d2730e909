#pragma once
// TNumbered_Name: a field name that repeats per entry, with the entry's
// number in place of every occurrence of a placeholder (compared ignoring
// case), exactly as Replace_Text (Template, Placeholder, number) makes it.
// The template is searched once; each name is then put together in a buffer
// that is used again, so reading thousands of numbered fields builds no
// upper-cased copies and few new strings.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TNumbered_Name {
public:
    TNumbered_Name(std::string_view Template, std::string_view Placeholder);
    // The name for Number; it holds until the next call on this object.
    const std::string& For(int64_t Number) { return For(Number, Name); }
    // The same into Buffer, for a template shared between loads.
    const std::string& For(int64_t Number, std::string& Buffer) const;

private:
    std::vector<std::string> Pieces; // the template's text around the placeholders
    std::string Name;
};

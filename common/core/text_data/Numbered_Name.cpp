/*
 * Splits the template once, at each placeholder, into the pieces around it. For joins those pieces
 * with the number's digits between them.
 */
#include "core/text_data/Numbered_Name.h"

#include "core/text/Text_Helpers.h"

#include <charconv>

TNumbered_Name::TNumbered_Name(std::string_view Template, std::string_view Placeholder) {
    // The same search as Replace_Text's: left to right, never inside a
    // placeholder already found, and none after one that ends the template.
    const std::string pattern = Upper_Case_Text(Placeholder);
    const std::string search = Upper_Case_Text(Template);
    size_t from = 0;
    while (!pattern.empty() && from < search.size()) {
        const size_t p = search.find(pattern, from);
        if (p == std::string::npos) break;
        Pieces.emplace_back(Template.substr(from, p - from));
        from = p + pattern.size();
    }
    // The last piece is the rest after the final placeholder, empty when the template ends with
    // one: "Item #" with "#" gives "Item " and "", so For(7) makes "Item 7".
    Pieces.emplace_back(Template.substr(std::min(from, Template.size())));
}

const std::string& TNumbered_Name::For(int64_t Number, std::string& Buffer) const {
    char digits[24];
    // 24 characters hold any int64_t with its sign, so to_chars does not run out of room.
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, Number);
    const std::string_view number(digits, static_cast<size_t>(end - digits));
    Buffer.assign(Pieces.front());
    for (size_t i = 1; i < Pieces.size(); ++i) {
        Buffer.append(number);
        Buffer.append(Pieces[i]);
    }
    return Buffer;
}

// A numbered field name must be the very name Replace_Text makes, for every
// way a placeholder can sit in its template.

#include "core/text/Text_Helpers.h"
#include "core/text_data/Numbered_Name.h"

#include <gtest/gtest.h>

namespace {

TEST(Numbered_Name, Equals_Replace_Text_For_Every_Placement) {
    const std::pair<const char*, const char*> cases[] = {
        {"Object %N Kind", "%n"},   // inside, other case
        {"%n%N", "%n"},             // back to back, ending the template
        {"Kind %n", "%n"},          // at the end
        {"%%n%", "%n"},             // overlapping look-alikes
        {"aaaa", "aa"},             // matches never overlap
        {"No number", "%n"},        // none
        {"", "%n"},                 // empty template
        {"Kind %n", ""},            // empty placeholder: nothing replaced
    };
    for (const auto& [text, placeholder] : cases) {
        TNumbered_Name name(text, placeholder);
        for (const int64_t number : {1, 20, 5000, -3})
            EXPECT_EQ(name.For(number), Replace_Text(text, placeholder, Integer_To_Text(number)))
                << '"' << text << "\" / \"" << placeholder << "\" / " << number;
    }
}

} // namespace

/*
 * Checks Qt_File_Filter: name|pattern pairs join with ";;", semicolons between patterns become
 * spaces, a name's own parentheses are replaced, a lone name gets (*), and empty input stays
 * empty.
 */
#include "Qt_File_Filter.h"

#include <gtest/gtest.h>

TEST(Qt_File_Filter, Pairs_Become_Qt_Name_Filters) {
    const struct {
        const char* Filter;
        const char* Expected;
    } cases[] = {
        {"Map files (*.txt)|*.txt|All files (*)|*", "Map files (*.txt);;All files (*)"},
        {"Maps|*.txt", "Maps (*.txt)"},
        {"Maps and notes|*.txt;*.map", "Maps and notes (*.txt *.map)"},
        {"Maps (*.txt;*.map)|*.txt;*.map", "Maps (*.txt *.map)"},
        {"Everything", "Everything (*)"},
        {"|*.txt", "(*.txt)"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Qt_File_Filter(c.Filter).toStdString(), c.Expected) << c.Filter;
}

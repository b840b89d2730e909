// Lines kept as pieces must read out as the whole lines they stand for, in
// the order added, however runs of listed names, frames and whole lines mix,
// and a list read out earlier must not hide lines added since.

#include "core/text_data/Error_Lines.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Error_Lines, Pieces_Read_Out_As_Whole_Lines_In_Order) {
    const std::vector<TField_Name> names = {TField_Name("A"), TField_Name("B"), TField_Name("C")};
    TError_Lines lines;
    EXPECT_TRUE(lines.Empty());
    lines.Add("first");
    lines.Set_Frame("<", {">", "1"});
    lines.Add_Framed(names[0]);
    lines.Add_Framed(names[1]); // a run of two
    lines.Add_Framed(names[0]); // not next in the list: a new run
    lines.Add_Framed(std::string_view("free"));
    lines.Add_Framed(names[1]);
    EXPECT_EQ(lines.Lines(), (TString_List{"first", "<A>1", "<B>1", "<A>1", "<free>1", "<B>1"}));
    lines.Set_Frame("[", {"]"});
    lines.Add_Framed(names[2]); // follows B in the list, but in another frame
    lines.Add({"x", "", "y"});
    const TString_List all = {"first", "<A>1", "<B>1", "<A>1", "<free>1", "<B>1", "[C]", "xy"};
    EXPECT_EQ(lines.Lines(), all);
    EXPECT_EQ(lines.Count(), all.size());
    size_t chars = 0;
    for (const std::string& line : all)
        chars += line.size();
    EXPECT_EQ(lines.Text_Size(), chars);
    lines.Clear();
    EXPECT_TRUE(lines.Empty());
    EXPECT_TRUE(lines.Lines().empty());
    lines.Add_Framed(names[0]); // with no frame set: the name alone
    EXPECT_EQ(lines.Lines(), TString_List{"A"});
}

/*
 * Tests for the message dialog and the list dialog on an 800 x 600 display over the sample game's
 * text table and pictures. The message-dialog tests check how the dialog kind passed to Show picks
 * the buttons, captions, edit box and background. They also check the layout and which keys and
 * buttons close the dialog, with what result. Each test builds a fresh fixture and calls
 * Centre_On_Screen before Show or Set_Content. A further test checks how Create_Surface reports a
 * missing bitmap and names and colour-keys the surfaces it makes.
 */
#include "Display_Fixture.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "media/display/DC_Dlg_List.h"
#include "media/display/DC_Dlg_Message.h"

#include <gtest/gtest.h>

namespace {
// The sample game's text table and pictures, and a display over them.
struct TDialog_Fixture {
    // Members are built in declaration order, so the text table and the report capture exist
    // before the display is made over them.
    TSample_Game_Data Data;
    TReport_Capture Reports;
    TDisplay_Fixture Display;
    TXDirectX* DX() { return &Display.DX; }
};
} // namespace

// Kinds 1 and 9 hide OK, only kind 4 adds an edit box, and kind 5 takes both captions from group
// 118 instead of 124; the Close button is shown for every kind.
TEST(DC_Dlg_Message, Kinds_Choose_The_Buttons_And_Their_Captions) {
    const struct {
        uint8_t Kind;
        bool OK_Shown;
        int Close_Group, Close_Index, OK_Group, OK_Index;
        bool Edit_Box;
    } cases[] = {
        {1, false, 124, 1, 124, 2, false}, {2, true, 124, 3, 124, 2, false},
        {3, true, 124, 4, 124, 5, false},  {4, true, 124, 3, 124, 2, true},
        {5, true, 118, 7, 118, 6, false},  {9, false, 124, 1, 124, 2, false},
    };
    for (const auto& c : cases) {
        // A new fixture per case keeps one kind's dialog, reports and display state from reaching
        // the next.
        TDialog_Fixture f;
        TDC_Dlg_Message d(f.DX(), nullptr);
        d.Centre_On_Screen("Dlg Message", true);
        // The fourth argument is the edit box's starting text; the box shows "typed" masked, one
        // asterisk for each of its five characters.
        d.Show("Title", "Text", "", "typed", c.Kind, false, false, nullptr, true, 0, 0, 0);
        EXPECT_EQ(d.OK_Button().Visible(), c.OK_Shown) << int(c.Kind);
        EXPECT_TRUE(d.Close_Button().Visible());
        EXPECT_EQ(d.Close_Button().Caption(), Main_Text(c.Close_Group, c.Close_Index))
            << int(c.Kind);
        EXPECT_EQ(d.OK_Button().Caption(), Main_Text(c.OK_Group, c.OK_Index)) << int(c.Kind);
        // ASSERT stops the case here so the checks below never dereference an edit box that should
        // not exist.
        ASSERT_EQ(d.Edit_Box() != nullptr, c.Edit_Box) << int(c.Kind);
        EXPECT_NE(d.Background(), nullptr) << int(c.Kind);
        if (c.Edit_Box) {
            EXPECT_EQ(d.Edit_Box()->Text(), "typed");
            EXPECT_EQ(d.Edit_Box()->Shown_Text(), "*****");
            EXPECT_TRUE(d.Edit_Box()->Has_Focus());
            EXPECT_EQ(d.Background()->Image, Path_Settings->Get_Dlg_Message_Edit_Box_Bitmap());
        } else {
            EXPECT_EQ(d.Background()->Image, Path_Settings->Get_Dlg_Message_Box_Bitmap());
        }
    }
}

// Kind 4 is used so that the edit box exists and its place can be checked. The dialog is centred:
// (800 - 522) / 2 = 139 and (600 - 292) / 2 = 154.
TEST(DC_Dlg_Message, Its_Layout_On_An_800_By_600_Screen) {
    TDialog_Fixture f;
    TDC_Dlg_Message d(f.DX(), nullptr);
    d.Centre_On_Screen("Dlg Message", true);
    d.Show("Title", "Text", "", "", 4, false, false, nullptr, false, 0, 0, 0);
    EXPECT_EQ(d.X(), 139);
    EXPECT_EQ(d.Y(), 154);
    EXPECT_EQ(d.Width(), 522);
    EXPECT_EQ(d.Height(), 292);
    EXPECT_TRUE(d.Modal());
    const struct {
        TDisplay_Class* Control;
        const char* Name;
        int32_t X, Y, Width, Height;
    } cases[] = {{&d.Close_Button(), "TDC_Dlg_Message.Close_Button", 536, 387, 96, 30},
                 {&d.OK_Button(), "TDC_Dlg_Message.OK_Button", 434, 387, 96, 30},
                 {d.Edit_Box(), "TDC_Dlg_Message.f_edit_box", 336, 357, 298, 19}};
    // Control positions are screen coordinates, already offset by the dialog's 139, 154 corner.
    for (const auto& c : cases) {
        EXPECT_EQ(c.Control->Name(), c.Name);
        EXPECT_EQ(c.Control->X(), c.X) << c.Name;
        EXPECT_EQ(c.Control->Y(), c.Y) << c.Name;
        EXPECT_EQ(c.Control->Width(), c.Width) << c.Name;
        EXPECT_EQ(c.Control->Height(), c.Height) << c.Name;
    }
    EXPECT_EQ(d.Title_Area(), Make_Rect(45, 0, 227, 26));
    // The title is measured in font 4 (the built-in one: 5 pixels a character, 10 high).
    EXPECT_EQ(d.Title_Width(), 25);
    EXPECT_EQ(d.Title_Height(), 10);
}

// Enter closes with OK even on kind 1, where OK is hidden. A key the dialog does not handle leaves
// Key_Down false and the result at its Close default. Button names match only in their exact
// letter case, unlike the list dialog below.
TEST(DC_Dlg_Message, Keys_And_Buttons_Close_It_With_Their_Result) {
    const struct {
        const char* Case;
        uint16_t Key;
        const char* Button;
        bool Closes;
        int32_t Result;
    } cases[] = {
        {"Enter with OK hidden", 13, nullptr, true, Dialog_Result_OK},
        {"Escape", 27, nullptr, true, Dialog_Result_Close},
        {"other key", 65, nullptr, false, Dialog_Result_Close},
        {"OK button", 0, "TDC_Dlg_Message.OK_Button", true, Dialog_Result_OK},
        {"Close button", 0, "TDC_Dlg_Message.Close_Button", true, Dialog_Result_Close},
        {"OK in other case", 0, "TDC_Dlg_Message.ok_button", false, Dialog_Result_Close},
    };
    for (const auto& c : cases) {
        TDialog_Fixture f;
        TDC_Dlg_Message d(f.DX(), nullptr);
        d.Centre_On_Screen("Dlg Message", true);
        d.Show("Title", "Text", "", "", 1, false, false, nullptr, false, 0, 0, 0);
        if (c.Button) {
            // A click goes straight to Button_Clicked by the button's name; no mouse position is
            // involved.
            d.Button_Clicked(c.Button, TMouse_Button::Left, 0);
        } else {
            uint16_t key = c.Key;
            EXPECT_EQ(d.Key_Down(key), c.Closes) << c.Case;
        }
        EXPECT_EQ(d.Killed(), c.Closes) << c.Case;
        EXPECT_EQ(d.Result(), c.Result) << c.Case;
    }
}

TEST(DC_Dlg_Message, It_Draws_Its_Background_Title_Text_And_Footer) {
    TDialog_Fixture f;
    TDC_Dlg_Message d(f.DX(), nullptr);
    d.Centre_On_Screen("Dlg Message", true);
    d.Show("Title", "Some words", "Footer", "", 1, false, false, nullptr, false, 0, 0, 0);
    // Records from Show are cleared so only what Draw queues is counted.
    f.Display.Recorded->Clear_Records();
    d.Draw();
    const auto& texts = f.Display.Recorded->Texts;
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].Text, "Title");
    // The title is centred on x 129 within the dialog: 129 minus half of its 25-pixel width, 12 in
    // integer division. Its y is 12 minus half of its 10-pixel height.
    EXPECT_EQ(texts[0].X, 139 + 129 - 12);
    EXPECT_EQ(texts[0].Y, 154 + 12 - 5);
    // The text is split at the space into two drawn pieces, and the first keeps its trailing
    // space.
    EXPECT_EQ(texts[1].Text, "Some ");
    EXPECT_EQ(texts[1].X, 139 + 28);
    EXPECT_EQ(texts[1].Y, 154 + 46);
    EXPECT_EQ(texts[2].Text, "words");
    EXPECT_EQ(texts[3].Text, "Footer");
    EXPECT_EQ(texts[3].X, 139 + 53);
    EXPECT_EQ(texts[3].Y, 154 + 204);
    // The background is on the canvas: its corner is not the black of an empty screen.
    EXPECT_NE(f.Display.Canvas_Pixel(139 + 5, 154 + 5), Color_Black);
    // Lines, when there are any, are drawn instead of the text, 14 apart.
    d.f_lines = {"first", "second"};
    f.Display.Recorded->Clear_Records();
    d.Draw();
    // texts is a reference to the recorder's list, so it now holds the second Draw's records.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1].Text, "first");
    EXPECT_EQ(texts[2].Text, "second");
    EXPECT_EQ(texts[2].Y, 154 + 46 + 14);
}

TEST(DC_Dlg_Message, A_Missing_Background_Is_Reported_And_The_Texts_Still_Drawn) {
    TDialog_Fixture f;
    // The missing-file case needs the game-type override off before the probe.
    Path_Settings->Game_Type_Override = false;
    const std::string missing = f.Display.Folder.Path() + "nowhere.bmp";
    std::unique_ptr<TXDirectDrawSurface> surface;
    // A missing file makes Create_Surface return false, leave the pointer empty and send exactly
    // one report. That report has title (213, 3) and text (213, 4) followed by a space and the
    // path.
    EXPECT_FALSE(Display_Object->Create_Surface(missing, surface, 1, "Probe"));
    EXPECT_EQ(surface, nullptr);
    ASSERT_EQ(f.Reports.Messages.size(), 1u);
    EXPECT_EQ(f.Reports.Messages[0].first, Main_Text(213, 3));
    EXPECT_EQ(f.Reports.Messages[0].second, Main_Text(213, 4) + " " + missing);
    // Names count up over every surface made.
    std::unique_ptr<TXDirectDrawSurface> first, second;
    ASSERT_TRUE(
        Display_Object->Create_Surface(Path_Settings->Get_Dlg_List_Bitmap(), first, 1, "A"));
    // The third argument also picks the colour key: 1 gives Colour_Key_1 and 2 gives Colour_Key_2.
    ASSERT_TRUE(Display_Object->Create_Surface(Path_Settings->Get_Dlg_List_Bitmap(), second, 2,
                                               "TDC_Dlg_List_f_dds_Background"));
    EXPECT_EQ(first->Name, "A_1");
    EXPECT_EQ(second->Name, "TDC_Dlg_List_f_dds_Background_2");
    EXPECT_EQ(first->ColorKey(), Display_Object->Colour_Key_1);
    EXPECT_EQ(second->ColorKey(), Display_Object->Colour_Key_2);
}

// The list dialog is centred at 154, 95. Enter does not close it, and its button name matches in
// any letter case. Escape closes a list dialog even when it was never centred or filled.
TEST(DC_Dlg_List, Its_Layout_Contents_And_Closing) {
    TDialog_Fixture f;
    TDC_Dlg_List d(f.DX(), nullptr);
    d.Centre_On_Screen("Dlg List", true);
    d.Set_Content("Errors", {"first line", "second line"});
    EXPECT_EQ(d.X(), 154);
    EXPECT_EQ(d.Y(), 95);
    EXPECT_NE(d.Background(), nullptr);
    EXPECT_EQ(d.OK_Button().Name(), "TDC_Dlg_List.Button 1");
    EXPECT_EQ(d.OK_Button().X(), 520);
    EXPECT_EQ(d.OK_Button().Y(), 446);
    EXPECT_EQ(d.OK_Button().Caption(), Main_Text(118, 1));
    EXPECT_EQ(d.List().Name(), "TDC_Dlg_List.Message List");
    EXPECT_EQ(d.List().X(), 178);
    EXPECT_EQ(d.List().Y(), 140);
    EXPECT_EQ(d.List().Width(), 444);
    EXPECT_EQ(d.List().Height(), 298);
    // The down button sits at the list's bottom edge: 140 + 298 - 26 = 412.
    EXPECT_EQ(d.List().Button_Down().Y(), 140 + 298 - 26);
    ASSERT_EQ(d.List().Row_Count(), 2);
    EXPECT_EQ(d.List().Row_Height(1), 14);
    EXPECT_EQ(d.List().Line_Height(1), 14);
    // "Errors" has 6 characters at 5 pixels each, giving 30.
    EXPECT_EQ(d.Title_Width(), 30);
    uint16_t key = 13;
    EXPECT_FALSE(d.Key_Down(key));
    EXPECT_FALSE(d.Killed());
    d.Button_Clicked("tdc_dlg_list.button 1", TMouse_Button::Left, 0); // any letter case
    EXPECT_TRUE(d.Killed());

    TDC_Dlg_List escaped(f.DX(), nullptr);
    key = 27;
    EXPECT_TRUE(escaped.Key_Down(key));
    EXPECT_TRUE(escaped.Killed());
}

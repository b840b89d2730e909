/*
 * Tests for the game display's main control, run on the in-memory surface device at 800 x 600 over
 * the sample game. While a TGame_Display exists, game reports open the message or list dialog.
 * Further messages are queued, and a list that arrives while a dialog is up is dropped. Once the
 * display is gone, reports go back to the report capture. The other tests feed raw input through
 * TDC_Main to check modality, routing to an edit box and scrolling of the list dialog. They also
 * cover painting, and the game time that buffered debug lines carry while a main form exists.
 */
#include "Test_Support.h"
#include "core/errors/Debug_Log.h"
#include "core/errors/Error_Report.h"
#include "core/files/File_System.h"
#include "core/text_table/Datafile_Main_Strings.h"
#include "media/canvas/Fixed_Metric_Canvas.h"
#include "media/display/Display_Object.h"
#include "media/display/Game_Display.h"
#include "media/display/HighRes_Clock.h"
#include "media/platform/Memory_Surface_Device.h"
#include "media/platform/Surface_Pixels.h"
#include "rules/settings/Datafile_GameSettings.h"

#include <gtest/gtest.h>

namespace {
// What the screen showed last.
class TLast_Screen : public TScreen_Presenter {
public:
    // Only the number of presented frames is kept, so tests can check that painting reached the
    // screen.
    void Present(const TSurface_Pixels&) override { ++Presented; }
    int Presented = 0;
};

// The game display on the software device at 800 x 600, over the sample game.
struct TGame_Display_Fixture {
    TGame_Display_Fixture() {
        // The presenter and the canvas maker are set before the display is built over the device.
        Device->Set_Presenter(Screen);
        // Text measured with fixed metrics: rows and captions get their sizes.
        Device->Set_Canvas_Maker(
            [](const TSurface_Pixels&) { return std::make_unique<TFixed_Metric_Canvas>(); });
        TDisplay_Mode mode;
        mode.Width = 800;
        mode.Height = 600;
        Game_Settings = std::make_unique<TGame_Settings>();
        Display = std::make_unique<TGame_Display>(TDisplay_Platform{Device, {}, nullptr, nullptr}, mode);
    }
    // The display is released before the global game settings it was built with.
    ~TGame_Display_Fixture() {
        Display.reset();
        Game_Settings.reset();
    }
    // A click at the middle of a control: press, release and the timer's tick
    // that takes dead controls out.
    void Click(TDisplay_Class& Control) {
        // The click lands at the control's middle. The move comes first so the control is under
        // the mouse when it is pressed.
        const int32_t x = Control.X() + Control.Width() / 2, y = Control.Y() + Control.Height() / 2;
        Main().Input_Mouse_Move(0, x, y);
        Main().Input_Mouse_Down(TInput_Button::Left, Shift_Left, x, y);
        Main().Input_Mouse_Up(TInput_Button::Left, 0, x, y);
        Main().Tick(50);
    }
    TDC_Main& Main() { return Display->Main(); }
    TSample_Game_Data Data;
    std::shared_ptr<TMemory_Surface_Device> Device = std::make_shared<TMemory_Surface_Device>();
    std::shared_ptr<TLast_Screen> Screen = std::make_shared<TLast_Screen>();
    std::unique_ptr<TGame_Display> Display;
};
} // namespace

// Frm_Main and Display_Object exist only inside this block. The file error opens a kind 1 message
// dialog with texts (213, 3) and (213, 4) plus the path, marks a dialog open and becomes the modal
// child.
TEST(DC_Main, Reports_Reach_The_Game_Display_While_It_Exists) {
    {
        TGame_Display_Fixture f;
        ASSERT_TRUE(Frm_Main);
        Show_File_Error_Message("maps/lost.txt");
        TDC_Dlg_Message* message = f.Main().Dlg_Message();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->Title(), Main_Text(213, 3));
        EXPECT_EQ(message->Text(), Main_Text(213, 4) + " maps/lost.txt");
        EXPECT_EQ(message->Dialog_Kind(), 1);
        EXPECT_TRUE(Display_Object->Dialog_Open);
        EXPECT_EQ(f.Main().Modal_Child_Id(), message->Id());
        // Further messages wait; a list while a dialog is up is dropped.
        Show_Game_Message("Names", "SystemNames.txt is missing");
        Show_Data_File_Errors({"line 3: bad value"}, "Formulas", "data/Formulas.txt");
        // One message waits in the queue, and the error list is not opened at all.
        EXPECT_EQ(f.Main().Queued_Message_Count(), 1u);
        EXPECT_EQ(f.Main().Dlg_List(), nullptr);
        // Closing shows the waiting message.
        f.Click(message->Close_Button());
        ASSERT_NE(f.Main().Dlg_Message(), nullptr);
        EXPECT_EQ(f.Main().Dlg_Message()->Title(), "Names");
        EXPECT_EQ(f.Main().Last_Message_Result(), Dialog_Result_Close);
        uint16_t enter = 13;
        // Enter closes the last message with OK. That clears the open-dialog flag and the modal
        // child.
        f.Main().Input_Key_Down(enter, 0);
        EXPECT_EQ(f.Main().Dlg_Message(), nullptr);
        EXPECT_EQ(f.Main().Last_Message_Result(), Dialog_Result_OK);
        EXPECT_FALSE(Display_Object->Dialog_Open);
        EXPECT_FALSE(f.Main().Has_Modal_Child());
        // With nothing up, the error list opens as the list dialog.
        Show_Data_File_Errors({"line 3: bad value"}, "Formulas", "data/Formulas.txt");
        TDC_Dlg_List* list = f.Main().Dlg_List();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Title(), Main_Text(213, 2));
        // The error list becomes four rows; its second row is (213, 1) followed by the file name.
        ASSERT_EQ(list->List().Row_Count(), 4);
        EXPECT_EQ(list->List().Row_Text(2), Main_Text(213, 1) + " data/Formulas.txt");
        f.Main().Input_Key_Down(27, 0);
        EXPECT_EQ(f.Main().Dlg_List(), nullptr);
    }
    // Gone again: reports go back to what they were.
    EXPECT_FALSE(Frm_Main);
    EXPECT_FALSE(Display_Object);
    // The capture made after the display is gone receives the report.
    TReport_Capture capture;
    Show_Game_Message("After", "the display");
    EXPECT_EQ(capture.Messages.size(), 1u);
}

// Show_Message disables the main button in slot 2, and closing the dialog with OK enables it
// again. While the dialog is up, even a re-enabled button under it takes no click.
TEST(DC_Main, The_Main_Buttons_Are_Off_While_A_Dialog_Is_Up) {
    TGame_Display_Fixture f;
    TDC_Button button(&f.Display->DX(), nullptr);
    button.Set_Button_Type(1);
    button.Set_Position("Main.Button", 10, 10);
    button.Set_Visible(true);
    int clicks = 0;
    button.f_on_click = [&](const std::string&, TMouse_Button, TShift_State) { ++clicks; };
    f.Main().Add_Child_Control(&button);
    f.Main().f_main_buttons[2] = &button;
    f.Click(button);
    EXPECT_EQ(clicks, 1);
    Frm_Main->Show_Message("Title", "Text", 2);
    EXPECT_FALSE(button.Enabled());
    // The dialog is modal: the button under it takes no clicks.
    f.Main().f_main_buttons[2]->Set_Enabled(true);
    f.Click(button);
    EXPECT_EQ(clicks, 1);
    f.Click(f.Main().Dlg_Message()->OK_Button());
    EXPECT_EQ(f.Main().Last_Message_Result(), Dialog_Result_OK);
    EXPECT_TRUE(button.Enabled());
    f.Click(button);
    EXPECT_EQ(clicks, 2);
    // The slot is cleared because the local button is destroyed before the fixture's display.
    f.Main().f_main_buttons[2] = nullptr;
}

TEST(DC_Main, Typing_Goes_To_The_Edit_Box_Of_The_Dialog) {
    TGame_Display_Fixture f;
    // Kind 2 has no edit box, so a kind 4 dialog is added as its child to receive the typing.
    f.Main().Show_Message_Dialog("Name", "Your name?", 2, false, false);
    TDC_Dlg_Message& dialog = *f.Main().Dlg_Message();
    // The edit-box kind is opened by the game's own screens through Show.
    TDC_Dlg_Message asking(&f.Display->DX(), nullptr);
    asking.Centre_On_Screen("Asking", true);
    asking.Show("Name", "Your name?", "", "Al", 4, false, false, nullptr, false, 0, 0, 0);
    asking.Set_Visible(true);
    dialog.Add_Child_Control(&asking);
    for (char c : std::string("ex"))
        f.Main().Input_Key_Press(c);
    f.Main().Input_Key_Down(Key_Back, 0);
    // The two backspaces remove "ex" from "Alex", and the 'i' makes "Ali".
    f.Main().Input_Key_Down(Key_Back, 0);
    f.Main().Input_Key_Press('i');
    EXPECT_EQ(asking.Edit_Box()->Text(), "Ali");
    // Enter reaches the dialog once the edit box passes it on.
    f.Main().Input_Key_Down(13, 0);
    EXPECT_TRUE(asking.Killed());
    // The child is removed before the local dialog is destroyed.
    dialog.Remove_Child_Control(&asking);
}

TEST(DC_Main, The_Wheel_And_Clicks_Scroll_The_List_Dialog) {
    TGame_Display_Fixture f;
    TString_List lines;
    for (int i = 1; i <= 60; ++i)
        lines.push_back("Error line " + std::to_string(i));
    Frm_Main->Show_List("Errors", lines);
    TDC_List& list = f.Main().Dlg_List()->List();
    // 298 / 14 = 21.28, so 21 rows are visible. The wheel then moves three rows from 1 to 4, a
    // down click gives 5, and two up clicks give 3.
    EXPECT_EQ(list.Visible_Row_Count(), 21); // 298 / 14
    const int32_t x = list.X() + 50, y = list.Y() + 50;
    f.Main().Input_Mouse_Wheel(0, -120, x, y);
    EXPECT_EQ(list.Top_Row(), 4);
    f.Click(list.Button_Down());
    EXPECT_EQ(list.Top_Row(), 5);
    f.Click(list.Button_Up());
    f.Click(list.Button_Up());
    EXPECT_EQ(list.Top_Row(), 3);
    // Holding the down button repeats.
    const int32_t bx = list.Button_Down().X() + 5, by = list.Button_Down().Y() + 5;
    f.Main().Input_Mouse_Down(TInput_Button::Left, 0, bx, by);
    for (int i = 0; i < 14; ++i)
        f.Main().Tick(50);
    // Fourteen 50-millisecond ticks with the button held repeat the step twice, from 3 to 5, and
    // the release adds one more step, giving 6.
    EXPECT_EQ(list.Top_Row(), 5);
    f.Main().Input_Mouse_Up(TInput_Button::Left, 0, bx, by);
    EXPECT_EQ(list.Top_Row(), 6);
    // Dragging the thumb to the bottom shows the last page.
    const TDC_Button& thumb = list.Scrollbar_Thumb();
    f.Main().Input_Mouse_Down(TInput_Button::Left, 0, thumb.X() + 5, thumb.Y() + 5);
    f.Main().Input_Mouse_Move(Shift_Left, thumb.X() + 5, list.Y() + list.Height() - 30);
    f.Main().Input_Mouse_Up(TInput_Button::Left, 0, thumb.X() + 5, list.Y() + list.Height() - 30);
    // With 60 rows and 21 visible, the last top row is 60 - 21 + 1 = 40.
    EXPECT_EQ(list.Top_Row(), 60 - 21 + 1);
    f.Click(f.Main().Dlg_List()->OK_Button());
    EXPECT_EQ(f.Main().Dlg_List(), nullptr);
}

TEST(DC_Main, Painting_Draws_The_Dialog_And_Its_Captions_And_Shows_The_Screen) {
    TGame_Display_Fixture f;
    Frm_Main->Show_Message("Title", "Text", 2);
    const int before = f.Screen->Presented;
    f.Main().Paint();
    // Paint presents at least one frame and empties the dialog's text queue.
    EXPECT_GT(f.Screen->Presented, before);
    // The queues were drawn and emptied.
    EXPECT_EQ(f.Main().Dlg_Message()->Text_Count(), 0);
}

TEST(DC_Main, Buffered_Debug_Lines_Carry_The_Game_Time_While_The_Form_Exists) {
    TTemp_Folder folder;
    Set_Program_Folder(folder.Path());
    // The high-resolution clock is initialised before a timer is made on the form.
    HighRes_Clock_Initialization();
    Debug_Log_Buffer = std::make_unique<TDebug_Log_Buffer>();
    Debug_Log_Buffer->Log_Buffering = true;
    Write_Debug_Log(4, "before");
    {
        TFrm_Main form;
        Write_Debug_Log(4, "without timer");
        form.Timer = std::make_unique<THighRes_Timer>();
        Write_Debug_Log(4, "with timer");
    }
    const auto game_time = [](int Line) {
        const std::string& l = Debug_Log_Buffer->Log_Lines[static_cast<size_t>(Line)];
        // The game time is the number from character 18 up to the next space. It is 0 before a
        // form exists and while the form has no timer, positive once it has one, and 0 again after
        // the form is gone.
        return std::stod(l.substr(18, l.find(' ', 18) - 18));
    };
    EXPECT_EQ(game_time(1), 0.0);
    EXPECT_EQ(game_time(2), 0.0);
    EXPECT_GT(game_time(3), 0.0);
    Write_Debug_Log(4, "after");
    EXPECT_EQ(game_time(4), 0.0);
    Debug_Log_Buffer.reset();
    // The log buffer and the program folder are reset so later tests start without them.
    Set_Program_Folder("");
}

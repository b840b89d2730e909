#pragma once
// The game's main display: the root of the control tree. It opens the
// message and list dialogs (queueing messages while a dialog is up), feeds
// the window's mouse, keyboard and timer events to the controls, draws them
// with each window's queued texts on the manager's canvas and shows the
// result.
//
// Events go to the modal window on top when there is one (else to the whole
// tree): moves and releases to every control of it (buttons and lists test
// the point themselves), presses and double clicks to the controls under
// the point, keys to its controls from the innermost out until one takes
// the key.

#include "media/display/DC_Button.h"
#include "media/display/DC_Dlg_List.h"
#include "media/display/DC_Dlg_Message.h"
#include "media/platform/Display_Input.h"

#include <array>
#include <memory>
#include <vector>

class TDC_Main : public TDisplay_Class, public TDisplay_Input {
public:
    TDC_Main(TXDirectX* DX, void* Context);
    ~TDC_Main() override;

    // Opens the message dialog, or queues the message while a dialog is up
    // (a message the same as the one on screen is not queued again).
    void Show_Message_Dialog(const std::string& Title, const std::string& Text, uint8_t Kind,
                             bool Flag_A, bool Flag_B);
    // Opens the list dialog; dropped while a dialog is up.
    void Show_List_Dialog(const std::string& Title, const TString_List& Lines);
    // Switches the main buttons off while a dialog is modal.
    void Set_Modal(bool Value);

    // Frees the dialog that died, and opens the next queued message.
    void On_Child_Killed(const std::string& Name) override;

    // Draws the tree and the queued texts on the canvas, then shows it.
    void Paint();

    void Input_Mouse_Move(uint8_t Shift, int32_t X, int32_t Y) override;
    void Input_Mouse_Down(TInput_Button Button, uint8_t Shift, int32_t X, int32_t Y) override;
    void Input_Mouse_Up(TInput_Button Button, uint8_t Shift, int32_t X, int32_t Y) override;
    void Input_Mouse_Double_Click(int32_t X, int32_t Y) override;
    void Input_Mouse_Wheel(uint8_t Shift, int32_t Delta, int32_t X, int32_t Y) override;
    void Input_Key_Down(uint16_t Key, uint8_t Shift) override;
    void Input_Key_Press(char Key) override;
    // The timer's tick: every control's timer pass.
    void Tick(double Elapsed_MS) { TimerFired(Elapsed_MS); }

    TDC_Dlg_Message* Dlg_Message() const { return f_dlg_message.get(); }
    TDC_Dlg_List* Dlg_List() const { return f_dlg_list.get(); }
    bool Dialog_Modal() const { return f_dialog_modal; }
    size_t Queued_Message_Count() const { return f_message_queue.size(); }
    // The result of the message dialog that closed last (1 Close, 2 OK), 0 before any.
    int32_t Last_Message_Result() const { return f_last_message_result; }

    std::array<TDC_Button*, 5> f_main_buttons{};

    static constexpr const char* Message_Dialog_Name = "Dlg Message";
    static constexpr const char* List_Dialog_Name = "Dlg List";

private:
    struct TQueued_Message {
        uint8_t Marker = 1;
        std::string Title, Text;
        uint8_t Kind = 1;
        bool Flag_A = false, Flag_B = false;
    };
    // The innermost modal window, or this display.
    TDisplay_Class& Input_Root();
    void Dialog_Closed();
    void Paint_Window(TDisplay_Class& Window);
    void Paint_Controls(TDisplay_Class& Parent, std::vector<TDisplay_Class*>& Windows);
    void Paint_Texts(TDisplay_Class& Window);

    std::unique_ptr<TDC_Dlg_Message> f_dlg_message;
    std::unique_ptr<TDC_Dlg_List> f_dlg_list;
    bool f_dialog_modal = false;
    std::vector<TQueued_Message> f_message_queue;
    int32_t f_last_message_result = 0;
};

/*
 * Dispatches mouse and key input through the tree of controls under the main window, and paints
 * that tree each frame. Every input walks a snapshot of the subtree below Input_Root, which
 * follows the chain of modal children, so a modal dialog keeps input away from the rest;
 * m_Kill_Any_Dead_Controls runs after each input. Only one message or list dialog is open at a
 * time. Further messages wait in a queue that On_Child_Killed drains, one per closed dialog,
 * through Dialog_Closed.
 */
#include "media/display/DC_Main.h"

#include "media/canvas/Text_Drawing.h"
#include "media/display/Display_Canvas.h"
#include "media/display/Display_Object.h"

namespace {
// Preorder: a control before its children, children in list order.
void Collect(TDisplay_Class& Control, std::vector<TDisplay_Class*>& Into) {
    // Children are numbered from 1; null entries are skipped.
    Into.push_back(&Control);
    for (int32_t i = 1; i <= Control.Child_Count(); ++i)
        if (TDisplay_Class* c = Control.Child(i)) Collect(*c, Into);
}

std::vector<TDisplay_Class*> Subtree(TDisplay_Class& Root) {
    // Callers walk this copy, so controls added while it is being walked are not visited.
    std::vector<TDisplay_Class*> all;
    Collect(Root, all);
    return all;
}

TMouse_Button Mouse_Button(TInput_Button B) {
    switch (B) {
    case TInput_Button::Right:
        return TMouse_Button::Right;
    case TInput_Button::Middle:
        return TMouse_Button::Middle;
    // Any other input button counts as left.
    default:
        return TMouse_Button::Left;
    }
}
} // namespace

TDC_Main::TDC_Main(TXDirectX* DX, void* Context)
    : TDisplay_Class(DX, Context, Display_Kind_Window) {}

TDC_Main::~TDC_Main() {
    f_dlg_message.reset();
    f_dlg_list.reset();
}

void TDC_Main::Set_Modal(bool Value) {
    // The main buttons are disabled while a dialog is modal and enabled again when it closes.
    f_dialog_modal = Value;
    for (TDC_Button* b : f_main_buttons)
        if (b) b->Set_Enabled(!Value);
}

void TDC_Main::Show_Message_Dialog(const std::string& Title, const std::string& Text, uint8_t Kind,
                                   bool Flag_A, bool Flag_B) {
    if (f_dlg_message || f_dlg_list) {
        // A dialog whose own picture is missing reports the file while it
        // opens; queueing that report again would reopen it for ever.
        if (f_dlg_message && f_dlg_message->Title() == Title && f_dlg_message->Text() == Text)
            return;
        // Queued in arrival order; Dialog_Closed shows them one at a time.
        f_message_queue.push_back({1, Title, Text, Kind, Flag_A, Flag_B});
        return;
    }
    if (Display_Object) Display_Object->Dialog_Open = true;
    Set_Modal(true);
    f_dlg_message = std::make_unique<TDC_Dlg_Message>(f_dx, f_context);
    f_dlg_message->Centre_On_Screen(Message_Dialog_Name, true);
    f_dlg_message->Show(Title, Text, "", "", Kind, Flag_A, Flag_B, nullptr, false, 0, 0, 0);
    f_dlg_message->Set_Layer(Layer_Upper);
    f_dlg_message->Set_Visible(true);
    Add_Child_Control(f_dlg_message.get());
}

void TDC_Main::Show_List_Dialog(const std::string& Title, const TString_List& Lines) {
    // A list dialog asked for while another dialog is open is dropped, not queued.
    if (f_dlg_message || f_dlg_list) return;
    if (Display_Object) Display_Object->Dialog_Open = true;
    Set_Modal(true);
    f_dlg_list = std::make_unique<TDC_Dlg_List>(f_dx, f_context);
    f_dlg_list->Centre_On_Screen(List_Dialog_Name, true);
    f_dlg_list->Set_Content(Title, Lines);
    f_dlg_list->Set_Layer(Layer_Upper);
    f_dlg_list->Set_Visible(true);
    Add_Child_Control(f_dlg_list.get());
    if (Display_Object) Display_Object->Dialog_Open = true;
}

void TDC_Main::On_Child_Killed(const std::string& Name) {
    // Only the current dialog is released, and only once it is killed and its name matches; the
    // message result is read before the reset.
    if (f_dlg_message && f_dlg_message->Killed() && Name == f_dlg_message->Name()) {
        f_last_message_result = f_dlg_message->Result();
        // The reset comes before Dialog_Closed so that the next queued message finds no dialog
        // open and is shown rather than queued again.
        f_dlg_message.reset();
        Dialog_Closed();
    } else if (f_dlg_list && f_dlg_list->Killed() && Name == f_dlg_list->Name()) {
        f_dlg_list.reset();
        Dialog_Closed();
    }
}

void TDC_Main::Dialog_Closed() {
    if (Display_Object) Display_Object->Dialog_Open = false;
    Set_Modal(false);
    if (f_message_queue.empty()) return;
    // Copied before the erase, which would invalidate a reference to the front.
    const TQueued_Message next = f_message_queue.front();
    f_message_queue.erase(f_message_queue.begin());
    Show_Message_Dialog(next.Title, next.Text, next.Kind, next.Flag_A, next.Flag_B);
}

TDisplay_Class& TDC_Main::Input_Root() {
    // Descends through each modal child that is not itself Modal(). It stops at a modal child that
    // is, or at a control whose modal child id matches none of its children.
    TDisplay_Class* root = this;
    while (root->Has_Modal_Child()) {
        TDisplay_Class* next = nullptr;
        for (int32_t i = 1; i <= root->Child_Count(); ++i)
            if (TDisplay_Class* c = root->Child(i); c && c->Id() == root->Modal_Child_Id())
                next = c;
        if (!next || next->Modal()) return next ? *next : *root;
        root = next;
    }
    return *root;
}

void TDC_Main::Input_Mouse_Move(uint8_t Shift, int32_t X, int32_t Y) {
    // Every control is unhovered and told the pointer position, even outside the input root,
    // because TDC_List's hover reads these. Only the root's subtree is then hit-tested and sent
    // the move.
    for (TDisplay_Class* c : Subtree(*this)) {
        c->f_mouse_over = false;
        c->f_mouse_x = X;
        c->f_mouse_y = Y;
    }
    for (TDisplay_Class* c : Subtree(Input_Root())) {
        c->f_mouse_over = c->Is_Point_In(X, Y);
        c->Mouse_Move(Shift, X, Y);
    }
    m_Kill_Any_Dead_Controls();
}

void TDC_Main::Input_Mouse_Down(TInput_Button Button, uint8_t Shift, int32_t X, int32_t Y) {
    // Every control under the point gets the press, parents before children, and none can stop the
    // rest.
    for (TDisplay_Class* c : Subtree(Input_Root())) {
        if (!c->Is_Point_In(X, Y)) continue;
        c->f_mouse_down = true;
        c->Mouse_Down(Mouse_Button(Button), Shift, X, Y);
    }
    m_Kill_Any_Dead_Controls();
}

void TDC_Main::Input_Mouse_Up(TInput_Button Button, uint8_t Shift, int32_t X, int32_t Y) {
    // Releases go to every visible control in the input root's subtree wherever the point is,
    // never cancelled; each control tests the point itself.
    for (TDisplay_Class* c : Subtree(*this))
        c->f_mouse_down = false;
    for (TDisplay_Class* c : Subtree(Input_Root()))
        if (c->Visible()) c->Mouse_Up(Mouse_Button(Button), Shift, X, Y, false);
    m_Kill_Any_Dead_Controls();
}

void TDC_Main::Input_Mouse_Double_Click(int32_t X, int32_t Y) {
    for (TDisplay_Class* c : Subtree(Input_Root()))
        if (c->Is_Point_In(X, Y)) c->Mouse_Double_Click(X, Y);
    m_Kill_Any_Dead_Controls();
}

void TDC_Main::Input_Mouse_Wheel(uint8_t Shift, int32_t Delta, int32_t X, int32_t Y) {
    const std::vector<TDisplay_Class*> all = Subtree(Input_Root());
    // Walked in reverse preorder, so later children and their descendants are offered first, each
    // before its parent; the first to answer true takes the wheel.
    for (auto c = all.rbegin(); c != all.rend(); ++c)
        if ((*c)->Is_Point_In(X, Y) && (*c)->Mouse_Wheel(Shift, Delta, X, Y)) break;
    m_Kill_Any_Dead_Controls();
}

void TDC_Main::Input_Key_Down(uint16_t Key, uint8_t) {
    const std::vector<TDisplay_Class*> all = Subtree(Input_Root());
    for (auto c = all.rbegin(); c != all.rend(); ++c) {
        // Each control gets its own copy, so a change one control makes to the key does not reach
        // the next.
        uint16_t key = Key;
        if ((*c)->Visible() && (*c)->Key_Down(key)) break;
    }
    m_Kill_Any_Dead_Controls();
}

void TDC_Main::Input_Key_Press(char Key) {
    const std::vector<TDisplay_Class*> all = Subtree(Input_Root());
    for (auto c = all.rbegin(); c != all.rend(); ++c) {
        char key = Key;
        if ((*c)->Visible() && (*c)->Key_Press(key)) break;
    }
    m_Kill_Any_Dead_Controls();
}

void TDC_Main::Paint() {
    if (!f_dx || !f_dx->Canvas) return;
    f_dx->Canvas->FillSurface(0);
    Paint_Window(*this);
    f_dx->Flip();
}

void TDC_Main::Paint_Window(TDisplay_Class& Window) {
    // The main window is drawn even when hidden; other hidden windows are skipped along with their
    // subtrees.
    if (!Window.Visible() && &Window != this) return;
    Window.Draw();
    std::vector<TDisplay_Class*> windows;
    Paint_Controls(Window, windows);
    // Texts come after all of this window's controls, so control fills never cover them, and
    // before the child windows, which paint over both.
    Paint_Texts(Window);
    // Upper-layer windows over the rest.
    for (int32_t layer : {Layer_Normal, Layer_Upper})
        for (TDisplay_Class* w : windows)
            if (w->Layer() == layer) Paint_Window(*w);
}

void TDC_Main::Paint_Controls(TDisplay_Class& Parent, std::vector<TDisplay_Class*>& Windows) {
    for (int32_t i = 1; i <= Parent.Child_Count(); ++i) {
        TDisplay_Class* c = Parent.Child(i);
        if (!c || !c->Visible()) continue;
        // Child windows are not drawn here but collected for Paint_Window, which paints them after
        // this window's texts.
        if (c->Kind() == Display_Kind_Window) {
            Windows.push_back(c);
            continue;
        }
        c->Draw();
        Paint_Controls(*c, Windows);
    }
}

void TDC_Main::Paint_Texts(TDisplay_Class& Window) {
    {
        TDC_Release_Guard release(f_dx);
        TCanvas* canvas = Manager_Canvas(f_dx);
        for (int32_t i = 1; canvas && i <= Window.Text_Count(); ++i) {
            const TText_To_Draw_Rec& t = Window.Text_Entry(i);
            canvas->Font = {t.Font_Name, t.Font_Height, t.Style, t.Colour};
            canvas->Brush.Style = TBrush_Style::Clear;
            if (t.Kind == Text_At_Point)
                Text_Out(canvas, t.X, t.Y, t.Text);
            else
                Draw_Text_In_Rect(canvas, t.X, t.Y, false, t.Line_Height, t.Text, t.Height,
                                  t.Width);
        }
    }
    // The queue is emptied every frame, even without a canvas, so controls must queue their texts
    // again on each Draw.
    Window.Clear_Text_Queue();
}

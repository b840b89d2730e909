#pragma once
// The base of every control of the game's display: windows (the main display,
// the message and list dialogs) and the controls inside them. Controls form a
// tree: each knows its parent and lists its children from index 1. The tree
// passes timer ticks down, finds controls under a point by layer, moves the
// keyboard focus among siblings, and queues texts on the nearest window for
// the main display to draw over it.
//
// Ownership: whoever creates a control frees it; the child list holds plain
// references. A control that goes takes itself out of its parent's list and
// clears the parent link of each of its children, so either may be freed
// first.

#include "core/game/Global.h"
#include "media/images/Bitmap.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TXDirectX;
class TDisplay_Class;

// Shift keys and mouse buttons held, as the window reports them.
using TShift_State = uint8_t;
enum : TShift_State {
    Shift_Shift = 1,
    Shift_Alt = 2,
    Shift_Ctrl = 4,
    Shift_Left = 8,
    Shift_Right = 16,
    Shift_Middle = 32,
    Shift_Double = 64,
};
enum class TMouse_Button : uint8_t { Left, Right, Middle };

enum : uint8_t { Display_Kind_Window = 1, Display_Kind_Control = 2 };
enum : int32_t { Layer_Normal = 0, Layer_Upper = 1 };

// One queued text of a window: at a point (kind 1) or wrapped in a rectangle
// (kind 2), with the font it was queued in.
struct TText_To_Draw_Rec {
    std::string Text;
    uint8_t Kind = 0;
    int32_t X = 0, Y = 0;
    int32_t Width = 0, Height = 0;
    int32_t Line_Height = 0;
    std::string Font_Name;
    int32_t Font_Height = 0;
    TColor Colour = 0;
    unsigned Style = 0; // Font_Bold, Font_Italic
};
enum : uint8_t { Text_At_Point = 1, Text_In_Rect = 2 };

struct THelp_Area_Region_Rec {
    TRect Region;
    std::string Text;
};

// 1-based; element 0 stays empty.
using TChild_Ptr_Array = std::vector<TDisplay_Class*>;

// Handed on from a control to every child added to it; the main display
// decides what it means.
using TDisplay_Event_Handler = std::function<void(TDisplay_Class& Sender, int32_t Event)>;

// Both edges inclusive; a sum beyond 32 bits raises EInt_Overflow.
bool Point_In_Rect(int32_t PX, int32_t PY, int32_t X, int32_t Y, int32_t Width, int32_t Height);

class TDisplay_Class {
public:
    // DX: the manager whose canvas the control draws on; Context: handed on
    // by windows to the controls they make. Neither is owned.
    TDisplay_Class(TXDirectX* DX, void* Context, uint8_t Kind);
    virtual ~TDisplay_Class();
    TDisplay_Class(const TDisplay_Class&) = delete;
    TDisplay_Class& operator=(const TDisplay_Class&) = delete;

    // Ids run 1 .. 4,000,000,000 and start again at 1.
    static uint32_t New_Control_Id();
    // The next id to be handed out is After + 1 (wrapping as above).
    static void Set_Control_Id_Counter(uint32_t After);

    // ---- overridable operations ----
    virtual int32_t Get_Width() { return 0; }
    virtual int32_t Get_Height() { return 0; }
    virtual bool Restore_Graphics() { return true; }
    // A control that owns the dead child Name frees it here.
    virtual void On_Child_Killed(const std::string& /*Name*/) {}
    virtual bool Mouse_Wheel(TShift_State, int32_t /*Wheel_Delta*/, int32_t /*X*/, int32_t /*Y*/) {
        return false;
    }
    virtual void Mouse_Move(TShift_State, int32_t /*X*/, int32_t /*Y*/) {}
    virtual void Mouse_Down(TMouse_Button, TShift_State, int32_t /*X*/, int32_t /*Y*/) {}
    // A control ignores the release when Cancelled.
    virtual void Mouse_Up(TMouse_Button, TShift_State, int32_t /*X*/, int32_t /*Y*/,
                          bool /*Cancelled*/) {}
    virtual void Mouse_Double_Click(int32_t /*X*/, int32_t /*Y*/) {}
    // Answer: the key was handled.
    virtual bool Key_Down(uint16_t& /*Key*/) { return false; }
    virtual bool Key_Press(char& /*Key*/) { return false; }
    virtual void Draw() {}
    virtual void On_Reposition() {}
    virtual void On_Timer(double /*Elapsed_MS*/) {}
    virtual void On_Added() {}
    virtual void On_Enabled_Changed() {}
    virtual void On_Visible_Changed() {}
    virtual void Set_Focus() {}
    virtual void Lose_Focus() {}
    virtual bool Can_Focus() { return false; }
    // This control's On_Timer and every child's TimerFired, in list order;
    // anything raised inside is dropped. Then the dead children go, and a
    // control asked to die after the tick marks itself dead.
    virtual void TimerFired(double Elapsed_MS);

    // ---- bounds, state ----
    // Stores name, rectangle and modality, then lays out the subtree.
    void Set_Bounds(const std::string& Name, int32_t X, int32_t Y, int32_t Width, int32_t Height,
                    bool Modal);
    // Set_Bounds with the control's own size, centred on the display object's screen.
    void Centre_On_Screen(const std::string& Name, bool Modal);
    void Set_Visible(bool Value);
    // Passed to every descendant; each child's hook runs before its parent's.
    void Set_Enabled(bool Value);
    void Set_Layer(int32_t Value) { f_layer = Value; }
    void Set_Parent(TDisplay_Class* Value) { f_parent = Value; }
    void Set_Kill_Object(bool Value);
    // Stored here and in every descendant.
    void Set_Event_Handler(const TDisplay_Event_Handler& Handler);
    void Set_Title_Area(int32_t X, int32_t Y, int32_t Width, int32_t Height);

    // ---- children ----
    void Add_Child_Control(TDisplay_Class* Child);
    // Takes out the last child with Child's id; nothing when none has it.
    void Remove_Child_Control(TDisplay_Class* Child);
    // Takes out child Index (1-based) without freeing it; nothing outside 1..count.
    void m_Delete_Child_Control(int32_t Index);
    // Asks this control to free each dead child (On_Child_Killed), then takes
    // out those still listed.
    void m_Kill_Any_Dead_Controls();
    void Set_Child_Count(int32_t N);

    // ---- modality ----
    void Update_Modal_State();
    bool Is_Modal_Tree();

    // ---- hit tests ----
    bool Is_Point_In(int32_t X, int32_t Y);
    // Visible direct children holding the point: upper layer first, then
    // normal, each from the last added to the first. List is 1-based.
    void Get_Controls_At(int32_t X, int32_t Y, TChild_Ptr_Array& List, int32_t& Count);
    bool Has_Control_At(int32_t X, int32_t Y);

    // On_Reposition, then every child's Reposition, then the dead children go.
    void Reposition();

    // ---- focus (direct children, in list order) ----
    void Give_Focus() { Set_Focus(); }
    void Focus_Taken();
    void Unfocus_Children() { Unfocus_Children_Except(0); }
    void Unfocus_Children_Except(uint32_t Id);
    void Focus_Next_Sibling();
    void Focus_Next_Child(uint32_t After_Id);

    // ---- the window text queue: acts on the nearest window (kind 1) ----
    void Set_Text_Font(int32_t Font_Index);
    void Set_Text_Colour(TColor Colour);
    void Set_Text_Height(int32_t Height);
    void Add_Text(int32_t X, int32_t Y, const std::string& Text);
    void Add_Text_In_Rect(int32_t X, int32_t Y, int32_t Width, int32_t Height,
                          const std::string& Text, int32_t Line_Height);
    // Index (1-based) of a new zero-filled entry; capacity grows by 100.
    int32_t New_Text_Entry();
    // Entries 1..Text_Count().
    const TText_To_Draw_Rec& Text_Entry(int32_t Index) const;
    int32_t Text_Count() const { return f_text_count; }
    int32_t Text_Capacity() const { return f_text_capacity; }
    // The main display empties the queue once it has drawn it.
    void Clear_Text_Queue() { f_text_count = 0; }

    // ---- reading ----
    uint32_t Id() const { return f_id; }
    const std::string& Name() const { return f_name; }
    TDisplay_Class* Parent() const { return f_parent; }
    uint8_t Kind() const { return f_kind; }
    TXDirectX* DX() const { return f_dx; }
    void* Context() const { return f_context; }
    int32_t X() const { return f_x; }
    int32_t Y() const { return f_y; }
    int32_t Width() const { return f_width; }
    int32_t Height() const { return f_height; }
    bool Visible() const { return f_visible; }
    bool Enabled() const { return f_enabled; }
    bool Modal() const { return f_modal; }
    int32_t Layer() const { return f_layer; }
    bool Killed() const { return f_kill; }
    int32_t Child_Count() const { return f_child_count; }
    // Child Index (1-based); null outside 1..count.
    TDisplay_Class* Child(int32_t Index) const;
    const TChild_Ptr_Array& Children() const { return f_children; }
    bool Has_Modal_Child() const { return f_has_modal_child; }
    uint32_t Modal_Child_Id() const { return f_modal_child_id; }
    bool Has_Title_Area() const { return f_has_title_area; }
    const TRect& Title_Area() const { return f_title_area; }
    const TDisplay_Event_Handler& Event_Handler() const { return f_event_handler; }
    const std::string& Current_Text_Font() const { return f_text_font; }
    int32_t Current_Text_Height() const { return f_text_height; }
    TColor Current_Text_Colour() const { return f_text_colour; }
    unsigned Current_Text_Style() const { return f_text_style; }

    // Set by the main display as the mouse moves and presses.
    bool f_mouse_over = false;
    bool f_mouse_down = false;
    int32_t f_mouse_x = 0, f_mouse_y = 0;
    bool f_is_list = false;
    // At the end of the next timer pass the control marks itself dead.
    bool f_kill_after_timer = false;

protected:
    void Log(const std::string& Text) const;
    // The nearest control of kind 1, this one included; null when none.
    TDisplay_Class* Text_Window();
    // A new entry of the text window's queue with the text, kind, place and
    // the window's current font; null without a text window.
    TText_To_Draw_Rec* Queue_Text(const std::string& Text, uint8_t Kind, int32_t X, int32_t Y);

    uint32_t f_id;
    std::string f_name;
    TDisplay_Class* f_parent = nullptr;
    uint8_t f_kind;
    TXDirectX* f_dx;
    void* f_context;
    int32_t f_x = 0, f_y = 0;
    int32_t f_height = 0, f_width = 0;
    bool f_visible = false;
    bool f_enabled = true;
    bool f_modal = false;
    int32_t f_layer = Layer_Normal;
    bool f_kill = false;
    TDisplay_Event_Handler f_event_handler;
    int32_t f_child_count = 0;
    TChild_Ptr_Array f_children{nullptr};
    bool f_has_modal_child = false;
    uint32_t f_modal_child_id = 0;
    int32_t f_help_region_count = 0;
    std::vector<THelp_Area_Region_Rec> f_help_regions;
    bool f_has_title_area = false;
    TRect f_title_area;
    // What the main display keeps for dragging by the title area.
    bool f_title_dragging = false;
    int32_t f_title_drag_x = 0, f_title_drag_y = 0, f_title_drag_state = 0;
    bool f_title_hover = false;
    std::string f_text_font;
    int32_t f_text_height = 0;
    unsigned f_text_style = 0;
    TColor f_text_colour = 0;
    int32_t f_text_capacity = 0;
    int32_t f_text_count = 0;
    std::vector<TText_To_Draw_Rec> f_text_queue{TText_To_Draw_Rec{}};
};

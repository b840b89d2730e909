/*
 * Implements the control tree: ids come from one shared counter, the child list is 1-based with
 * slot 0 left empty, and each change to the list passes the modal state up to the root. Hit tests
 * go by layer, focus moves among siblings, and each window keeps a text queue that controls fill
 * through the nearest window. Removal has two steps: m_Kill_Any_Dead_Controls first lets the owner
 * free each dead child, whose destructor unlinks it, then takes out any dead child still listed.
 * Reposition and TimerFired both end with this sweep, so a control marked dead stays in the tree
 * until the next of those passes.
 */
#include "media/display/Display_Class.h"

#include "core/errors/Checked_Math.h"
#include "core/errors/Debug_Log.h"
#include "core/errors/Errors.h"
#include "media/canvas/Canvas.h"
#include "media/canvas/Main_Fonts.h"
#include "media/display/Display_Object.h"

namespace {
// When the counter reaches this value it restarts, so ids stay in 1..4,000,000,000 and 0 is never
// handed out; elsewhere, an id of 0 means none.
constexpr uint32_t Last_Control_Id = 4000000000u;
constexpr int Display_Classes_Log_Module = 4;
uint32_t Control_Id_Counter = 0;
} // namespace

bool Point_In_Rect(int32_t PX, int32_t PY, int32_t X, int32_t Y, int32_t Width, int32_t Height) {
    // Both edges count: X 10 with Width 20 holds PX 10 through 30, which is 21 points.
    const int32_t right = Checked_Add(X, Width), bottom = Checked_Add(Y, Height);
    return X <= PX && PX <= right && Y <= PY && PY <= bottom;
}

uint32_t TDisplay_Class::New_Control_Id() {
    if (Control_Id_Counter >= Last_Control_Id) Control_Id_Counter = 0;
    return ++Control_Id_Counter;
}

void TDisplay_Class::Set_Control_Id_Counter(uint32_t After) {
    Control_Id_Counter = After;
}

TDisplay_Class::TDisplay_Class(TXDirectX* DX, void* Context, uint8_t Kind)
    : f_id(New_Control_Id()), f_kind(Kind), f_dx(DX), f_context(Context) {
    Log(" - Create");
}

TDisplay_Class::~TDisplay_Class() {
    Log(" - Destroy");
    // The children are not ours to free, but they must not reach back to us
    // once we are gone.
    while (f_child_count > 0) {
        // The index is always 1 because m_Delete_Child_Control shifts the rest down, so the list
        // drains from the front. A listed child whose parent link points elsewhere keeps that
        // link.
        if (TDisplay_Class* child = f_children[1]; child && child->f_parent == this)
            child->f_parent = nullptr;
        m_Delete_Child_Control(1);
    }
    if (f_parent) {
        if (Debug_Flags[3])
            Write_Debug_Log(Display_Classes_Log_Module,
                            "f_parent(" + f_parent->f_name + ").Remove_Child_Control( " + f_name + ")");
        f_parent->Remove_Child_Control(this);
    }
}

void TDisplay_Class::Log(const std::string& Text) const {
    if (Debug_Flags[3]) Write_Debug_Log(Display_Classes_Log_Module, f_name + Text);
}

void TDisplay_Class::Set_Bounds(const std::string& Name, int32_t X, int32_t Y, int32_t Width,
                                int32_t Height, bool Modal) {
    f_name = Name;
    f_x = X;
    f_y = Y;
    f_width = Width;
    f_height = Height;
    f_modal = Modal;
    Reposition();
}

void TDisplay_Class::Centre_On_Screen(const std::string& Name, bool Modal) {
    // These are the overridable sizes, which are 0 unless a subclass gives them. With an 800x600
    // screen and a 300x200 control, the control lands at (250, 200). With no display object the
    // screen counts as 0x0 and the position goes negative.
    const int32_t width = Get_Width(), height = Get_Height();
    int32_t screen_width = 0, screen_height = 0;
    if (Display_Object) {
        screen_width = Display_Object->Get_Screen_Width();
        screen_height = Display_Object->Get_Screen_Height();
    }
    Set_Bounds(Name, Checked_Sub(screen_width, width) / 2, Checked_Sub(screen_height, height) / 2,
               width, height, Modal);
}

void TDisplay_Class::Set_Visible(bool Value) {
    f_visible = Value;
    On_Visible_Changed();
}

void TDisplay_Class::Set_Enabled(bool Value) {
    f_enabled = Value;
    for (int32_t i = 1; i <= f_child_count; ++i)
        if (f_children[static_cast<size_t>(i)])
            f_children[static_cast<size_t>(i)]->Set_Enabled(Value);
    On_Enabled_Changed();
}

void TDisplay_Class::Set_Kill_Object(bool Value) {
    Log(" - Set_Kill_Object");
    f_kill = Value;
}

void TDisplay_Class::Set_Event_Handler(const TDisplay_Event_Handler& Handler) {
    f_event_handler = Handler;
    for (int32_t i = 1; i <= f_child_count; ++i)
        if (f_children[static_cast<size_t>(i)])
            f_children[static_cast<size_t>(i)]->Set_Event_Handler(Handler);
}

void TDisplay_Class::Set_Title_Area(int32_t X, int32_t Y, int32_t Width, int32_t Height) {
    f_has_title_area = true;
    // The area is stored as corners: X 10, Y 5, Width 100, Height 20 gives (10, 5, 110, 25). Drag
    // and hover state start over with each new area.
    f_title_area = Make_Rect(X, Y, Checked_Add(X, Width), Checked_Add(Y, Height));
    f_title_dragging = false;
    f_title_drag_x = f_title_drag_y = f_title_drag_state = 0;
    f_title_hover = false;
}

TDisplay_Class* TDisplay_Class::Child(int32_t Index) const {
    if (Index < 1 || Index > f_child_count) return nullptr;
    return f_children[static_cast<size_t>(Index)];
}

void TDisplay_Class::Set_Child_Count(int32_t N) {
    f_child_count = N;
    // The vector holds N + 1 because slot 0 is kept. Growing fills the new slots with null, and
    // shrinking drops the tail.
    f_children.resize(static_cast<size_t>(N) + 1, nullptr);
}

void TDisplay_Class::Add_Child_Control(TDisplay_Class* Child) {
    Log(" - Add_Child_Control(" + Child->f_name + ")");
    // Windows always go on the upper layer, so hit tests and the modal search reach them before
    // normal controls.
    if (Child->f_kind == Display_Kind_Window) Child->f_layer = Layer_Upper;
    Set_Child_Count(Checked_Add(f_child_count, 1));
    f_children[static_cast<size_t>(f_child_count)] = Child;
    Child->f_parent = this;
    // The modal state is updated before focus moves. A modal child takes focus from every
    // focusable child, the new one included, because no id is 0.
    Update_Modal_State();
    if (Child->f_modal) Unfocus_Children();
    Child->On_Added();
    // A handler set on this control reaches the new child's whole subtree. A child added to a
    // control without a handler keeps its own.
    if (f_event_handler) Child->Set_Event_Handler(f_event_handler);
}

void TDisplay_Class::Remove_Child_Control(TDisplay_Class* Child) {
    Log(" - Remove_Child_Control(" + Child->f_name + ")");
    int32_t found = 0;
    for (int32_t i = 1; i <= f_child_count; ++i) {
        const TDisplay_Class* c = f_children[static_cast<size_t>(i)];
        if (c && c->f_id == Child->f_id) found = i;
    }
    if (found > 0) m_Delete_Child_Control(found);
}

void TDisplay_Class::m_Delete_Child_Control(int32_t Index) {
    Log(" - m_Delete_Child_Control(" + std::to_string(Index) + ")");
    if (f_child_count == 0 || Index < 1 || Index > f_child_count) return;
    // erase shifts the later children down, so each index after Index drops by one; the resize
    // below keeps the same size.
    f_children.erase(f_children.begin() + Index);
    Set_Child_Count(f_child_count - 1);
    Update_Modal_State();
}

void TDisplay_Class::m_Kill_Any_Dead_Controls() {
    Log(" - m_Kill_Any_Dead_Controls");
    // The owner may free the child in On_Child_Killed; its destructor then
    // takes it out of this list and the next child moves into its place.
    for (int32_t i = 1; i <= f_child_count;) {
        TDisplay_Class* child = f_children[static_cast<size_t>(i)];
        if (child && child->f_kill) {
            const std::string name = child->f_name;
            On_Child_Killed(name);
            // The index advances only when the child is still at i. If the owner freed it, its
            // destructor took it out, the next child now sits at i, and that child must be checked
            // too.
            if (i <= f_child_count && f_children[static_cast<size_t>(i)] == child) ++i;
        } else {
            ++i;
        }
    }
    // This pass takes out dead children that the owner did not free; it does not free them.
    for (int32_t i = 1; i <= f_child_count;) {
        TDisplay_Class* child = f_children[static_cast<size_t>(i)];
        if (child && child->f_kill)
            m_Delete_Child_Control(i);
        else
            ++i;
    }
}

bool TDisplay_Class::Is_Modal_Tree() {
    if (f_modal) return true;
    for (int32_t i = 1; i <= f_child_count; ++i)
        if (f_children[static_cast<size_t>(i)] &&
            f_children[static_cast<size_t>(i)]->Is_Modal_Tree())
            return true;
    return false;
}

void TDisplay_Class::Update_Modal_State() {
    f_has_modal_child = false;
    f_modal_child_id = 0;
    // The upper layer is searched first, each layer from the last child back, and the first modal
    // subtree found wins. Example: upper-layer children [button, modal A, modal B] give B's id.
    for (int32_t layer : {Layer_Upper, Layer_Normal}) {
        for (int32_t i = f_child_count; i >= 1 && f_modal_child_id == 0; --i) {
            TDisplay_Class* child = f_children[static_cast<size_t>(i)];
            if (child && child->f_layer == layer && child->Is_Modal_Tree()) {
                f_has_modal_child = true;
                f_modal_child_id = child->f_id;
            }
        }
    }
    // The update climbs to the root, because each ancestor's state depends on this subtree.
    if (f_parent) f_parent->Update_Modal_State();
}

bool TDisplay_Class::Is_Point_In(int32_t X, int32_t Y) {
    if (!f_visible) return false;
    return Point_In_Rect(X, Y, f_x, f_y, f_width, f_height);
}

void TDisplay_Class::Get_Controls_At(int32_t X, int32_t Y, TChild_Ptr_Array& List, int32_t& Count) {
    // Slot 0 is a null placeholder that keeps List 1-based, so Count is always List.size() - 1.
    List.assign(1, nullptr);
    Count = 0;
    for (int32_t layer : {Layer_Upper, Layer_Normal}) {
        for (int32_t i = f_child_count; i >= 1; --i) {
            TDisplay_Class* child = f_children[static_cast<size_t>(i)];
            // Only direct children are tested; their own descendants are not.
            if (child && child->f_layer == layer && child->Is_Point_In(X, Y)) {
                List.push_back(child);
                ++Count;
            }
        }
    }
}

bool TDisplay_Class::Has_Control_At(int32_t X, int32_t Y) {
    TChild_Ptr_Array list;
    int32_t count = 0;
    Get_Controls_At(X, Y, list, count);
    return count > 0;
}

void TDisplay_Class::Reposition() {
    Log(" - Reposition");
    On_Reposition();
    for (int32_t i = 1; i <= f_child_count; ++i)
        if (f_children[static_cast<size_t>(i)]) f_children[static_cast<size_t>(i)]->Reposition();
    m_Kill_Any_Dead_Controls();
}

void TDisplay_Class::TimerFired(double Elapsed_MS) {
    Log(" - TimerFired");
    try {
        On_Timer(Elapsed_MS);
        for (int32_t i = 1; i <= f_child_count; ++i)
            if (f_children[static_cast<size_t>(i)])
                f_children[static_cast<size_t>(i)]->TimerFired(Elapsed_MS);
    } catch (...) {
        // A failing control must not stop the display's clock.
    }
    // The sweep and the deferred kill run even after a control raised.
    m_Kill_Any_Dead_Controls();
    if (f_kill_after_timer) {
        // The flag is cleared first, so the kill fires once. The parent's sweep runs after all of
        // its children's ticks, so the control leaves in the same tick.
        f_kill_after_timer = false;
        Set_Kill_Object(true);
    }
}

void TDisplay_Class::Focus_Taken() {
    // When this control takes focus, every other focusable sibling loses it.
    if (f_parent) f_parent->Unfocus_Children_Except(f_id);
}

void TDisplay_Class::Unfocus_Children_Except(uint32_t Id) {
    for (int32_t i = 1; i <= f_child_count; ++i) {
        TDisplay_Class* child = f_children[static_cast<size_t>(i)];
        if (child && !child->f_kill && child->Can_Focus() && child->f_id != Id) child->Lose_Focus();
    }
}

void TDisplay_Class::Focus_Next_Sibling() {
    if (f_parent) f_parent->Focus_Next_Child(f_id);
}

void TDisplay_Class::Focus_Next_Child(uint32_t After_Id) {
    if (f_child_count == 0) return;
    int32_t index = 0;
    for (int32_t i = 1; i <= f_child_count; ++i)
        if (f_children[static_cast<size_t>(i)] &&
            f_children[static_cast<size_t>(i)]->f_id == After_Id)
            index = i;
    // When After_Id is not found, index starts at 0 and the search begins with child 1. The wraps
    // count ends the search after the third return to index 1 when no child can take focus.
    int wraps = 0;
    while (wraps < 3) {
        if (++index > f_child_count) {
            index = 1;
            ++wraps;
        }
        TDisplay_Class* child = f_children[static_cast<size_t>(index)];
        // After_Id itself is skipped, so focus never stays on the control that asked to pass it
        // on.
        if (child && !child->f_kill && child->Can_Focus() && child->f_id != After_Id) {
            child->Set_Focus();
            return;
        }
    }
}

TDisplay_Class* TDisplay_Class::Text_Window() {
    TDisplay_Class* c = this;
    // The walk starts with this control and climbs through its parents. With no window above it, a
    // control has nowhere to queue text.
    while (c && c->f_kind != Display_Kind_Window)
        c = c->f_parent;
    return c;
}

void TDisplay_Class::Set_Text_Font(int32_t Font_Index) {
    TDisplay_Class* w = Text_Window();
    if (!w) return;
    const TMain_Font_Rec font =
        Main_Fonts ? Get_Main_Font(*Main_Fonts, Font_Index) : Default_Main_Font();
    w->f_text_font = font.Font_Face;
    // The height is stored negated: a font size of 12 becomes -12.
    w->f_text_height = Checked_Sub(0, font.Font_Size);
    w->f_text_style = (font.Font_Bold ? Font_Bold : 0u) | (font.Font_Italic ? Font_Italic : 0u);
    w->f_text_colour = font.Font_Color;
}

void TDisplay_Class::Set_Text_Colour(TColor Colour) {
    if (TDisplay_Class* w = Text_Window()) w->f_text_colour = Colour;
}

void TDisplay_Class::Set_Text_Height(int32_t Height) {
    if (TDisplay_Class* w = Text_Window()) w->f_text_height = Height;
}

int32_t TDisplay_Class::New_Text_Entry() {
    f_text_count = Checked_Add(f_text_count, 1);
    // At count 100 and capacity 100, the 101st entry grows the capacity to 200 and the vector to
    // 201, with slot 0 unused. Clear_Text_Queue resets only the count, so slots and capacity are
    // reused from frame to frame.
    if (f_text_count > f_text_capacity) {
        f_text_capacity = Checked_Add(f_text_capacity, 100);
        f_text_queue.resize(static_cast<size_t>(f_text_capacity) + 1);
    }
    // Each reused slot is reset, so no field from an earlier frame carries over.
    f_text_queue[static_cast<size_t>(f_text_count)] = TText_To_Draw_Rec{};
    return f_text_count;
}

const TText_To_Draw_Rec& TDisplay_Class::Text_Entry(int32_t Index) const {
    // Slots past the count that remain from before a clear still raise, because only entries
    // 1..count are live.
    if (Index < 1 || Index > f_text_count) throw ERange_Error();
    return f_text_queue[static_cast<size_t>(Index)];
}

TText_To_Draw_Rec* TDisplay_Class::Queue_Text(const std::string& Text, uint8_t Kind, int32_t X,
                                              int32_t Y) {
    TDisplay_Class* w = Text_Window();
    if (!w) return nullptr;
    // The entry copies the window's current font, height, colour and style. They must be set
    // before the text is queued, and later changes leave queued entries alone.
    TText_To_Draw_Rec& e = w->f_text_queue[static_cast<size_t>(w->New_Text_Entry())];
    e.Text = Text;
    e.Kind = Kind;
    e.X = X;
    e.Y = Y;
    e.Font_Name = w->f_text_font;
    e.Font_Height = w->f_text_height;
    e.Colour = w->f_text_colour;
    e.Style = w->f_text_style;
    return &e;
}

void TDisplay_Class::Add_Text(int32_t X, int32_t Y, const std::string& Text) {
    Queue_Text(Text, Text_At_Point, X, Y);
}

void TDisplay_Class::Add_Text_In_Rect(int32_t X, int32_t Y, int32_t Width, int32_t Height,
                                      const std::string& Text, int32_t Line_Height) {
    // The common fields are filled first and the rectangle's fields after them. Without a text
    // window nothing is queued and nothing is set.
    TText_To_Draw_Rec* e = Queue_Text(Text, Text_In_Rect, X, Y);
    if (!e) return;
    e->Width = Width;
    e->Height = Height;
    e->Line_Height = Line_Height;
}

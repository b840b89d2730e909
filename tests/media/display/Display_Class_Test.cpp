/*
 * Tests the base display class through TProbe, a subclass that records focus, timer ticks, enable
 * changes and child kills, so each test can check what the base class did to a small tree of
 * controls. The tests cover ids, hit tests, upkeep of the child list, freeing in either order,
 * modal windows, focus moves, enabling, event handlers, dead-child sweeps, timer ticks, the text
 * queue, the title area and debug tracing. Several tests change shared globals (the control id
 * counter, Main_Fonts, Debug_Flags, the program folder), and the ones that need them back restore
 * them before they end.
 */
#include "Test_Support.h"
#include "core/errors/Debug_Log.h"
#include "core/errors/Errors.h"
#include "core/files/File_System.h"
#include "media/canvas/Canvas.h"
#include "media/canvas/Main_Fonts.h"
#include "media/display/Display_Class.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {
// A control that can take the focus and records what happened to it.
class TProbe : public TDisplay_Class {
public:
    // The base gets two null arguments and the kind; Journal, when given, collects enable changes
    // and child kills in the order they arrive, which the order tests compare against.
    explicit TProbe(uint8_t Kind = Display_Kind_Control,
                    std::vector<std::string>* Journal = nullptr)
        : TDisplay_Class(nullptr, nullptr, Kind), Journal(Journal) {}
    // Focus needs all three: the flag, enabled and visible, which is why Placed makes its controls
    // visible.
    bool Can_Focus() override { return Focusable && Enabled() && Visible(); }
    // Records the focus before handing on to Focus_Taken, so the modal and focus-move tests can
    // read Focused directly.
    void Set_Focus() override {
        Focused = true;
        Focus_Taken();
    }
    void Lose_Focus() override { Focused = false; }
    // The elapsed time is added before the throw, so a broken control still shows the tick it got.
    void On_Timer(double Elapsed) override {
        Timer_Total += Elapsed;
        if (Throw_On_Timer) throw std::runtime_error("broken control");
    }
    void On_Enabled_Changed() override {
        if (Journal) Journal->push_back(Name() + " enabled");
    }
    // Besides logging, frees any owned probe of that name; this is how the dead-children test
    // tells owned children, which end up freed, from foreign ones, which are only taken out.
    void On_Child_Killed(const std::string& Name) override {
        if (Journal) Journal->push_back("killed " + Name);
        for (auto& owned : Owned)
            if (owned && owned->Name() == Name) owned.reset();
    }
    std::vector<std::string>* Journal;
    bool Focusable = false;
    bool Focused = false;
    bool Throw_On_Timer = false;
    double Timer_Total = 0;
    // Controls this probe frees itself when told of their killing; the base only gets raw pointers
    // to them.
    std::vector<std::unique_ptr<TProbe>> Owned;
};

// Builds a named, visible control at the given rectangle; the final false to Set_Bounds keeps it
// from being modal, the flag the modal tests pass as true.
std::unique_ptr<TProbe> Placed(const std::string& Name, int32_t X, int32_t Y, int32_t W, int32_t H,
                               uint8_t Kind = Display_Kind_Control) {
    auto p = std::make_unique<TProbe>(Kind);
    p->Set_Bounds(Name, X, Y, W, H, false);
    p->Set_Visible(true);
    return p;
}
} // namespace

TEST(Display_Class, Ids_Run_From_1_And_Start_Again_After_Four_Billion) {
    // The counter holds the last id given out: set to 0 the next is 1, and set to 3999999999 it
    // gives 4000000000 and then starts again at 1 instead of 4000000001.
    TDisplay_Class::Set_Control_Id_Counter(0);
    TProbe first, second;
    EXPECT_EQ(first.Id(), 1u);
    EXPECT_EQ(second.Id(), 2u);
    TDisplay_Class::Set_Control_Id_Counter(3999999999u);
    TProbe last, wrapped;
    EXPECT_EQ(last.Id(), 4000000000u);
    EXPECT_EQ(wrapped.Id(), 1u);
}

TEST(Display_Class, A_New_Control_Is_Invisible_Enabled_And_Unnamed) {
    TProbe c;
    EXPECT_FALSE(c.Visible());
    EXPECT_TRUE(c.Enabled());
    EXPECT_EQ(c.Name(), "");
    EXPECT_EQ(c.Parent(), nullptr);
    // A childless control still has one entry: the child list is counted from 1 and keeps an empty
    // slot 0.
    EXPECT_EQ(c.Children().size(), 1u);
    c.Set_Bounds("Probe", 10, 20, 30, 40, false);
    // Bounds alone are not enough; an invisible control never contains a point.
    EXPECT_FALSE(c.Is_Point_In(15, 25));
    c.Set_Visible(true);
    EXPECT_TRUE(c.Is_Point_In(15, 25));
}

TEST(Display_Class, Point_Tests_Hold_On_All_Four_Edges) {
    const struct {
        int32_t X, Y;
        bool Inside;
    } cases[] = {{10, 20, true},  {40, 60, true},  {40, 20, true}, {10, 60, true},
                 {41, 60, false}, {40, 61, false}, {9, 20, false}, {10, 19, false}};
    // The rectangle is X 10, Y 20, width 30, height 40, so the inclusive edges are 10..40 and
    // 20..60: X + W itself is still inside.
    for (const auto& c : cases)
        EXPECT_EQ(Point_In_Rect(c.X, c.Y, 10, 20, 30, 40), c.Inside) << c.X << "," << c.Y;
    // 2147483600 + 100 passes the int32 maximum of 2147483647, so the edge sum throws instead of
    // wrapping.
    EXPECT_THROW(Point_In_Rect(0, 0, 2147483600, 0, 100, 10), EInt_Overflow);
}

TEST(Display_Class, Hit_Tests_List_Upper_Layer_First_And_The_Last_Added_First) {
    TProbe root(Display_Kind_Window);
    auto window = Placed("Window", 0, 0, 100, 100, Display_Kind_Window);
    auto a = Placed("A", 0, 0, 50, 50);
    auto b = Placed("B", 10, 10, 50, 50);
    auto hidden = Placed("Hidden", 0, 0, 100, 100);
    hidden->Set_Visible(false);
    root.Add_Child_Control(window.get());
    root.Add_Child_Control(a.get());
    root.Add_Child_Control(b.get());
    root.Add_Child_Control(hidden.get());
    EXPECT_EQ(window->Layer(), Layer_Upper);
    TChild_Ptr_Array list;
    // Starts at -1 so that a call that left the count alone would fail.
    int32_t count = -1;
    root.Get_Controls_At(20, 20, list, count);
    // Three hits out of four children, since the hidden control is left out; the list keeps its
    // null slot 0, so it holds four.
    ASSERT_EQ(count, 3);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], nullptr);
    // The window sits in the upper layer and comes first; within a layer B, added after A, comes
    // before it.
    EXPECT_EQ(list[1], window.get());
    EXPECT_EQ(list[2], b.get());
    EXPECT_EQ(list[3], a.get());
    // The window's 0..100 square includes 100, so 100 hits and 101 does not.
    EXPECT_TRUE(root.Has_Control_At(100, 100));
    EXPECT_FALSE(root.Has_Control_At(101, 100));
}

TEST(Display_Class, Deleting_A_Child_Closes_The_Gap) {
    TProbe root(Display_Kind_Window);
    TProbe c1, c2, c3;
    for (TProbe* c : {&c1, &c2, &c3})
        root.Add_Child_Control(c);
    // Deleting index 2 shifts c3 down into slot 2; the child list then has slot 0 plus two
    // children.
    root.m_Delete_Child_Control(2);
    EXPECT_EQ(root.Child_Count(), 2);
    EXPECT_EQ(root.Children().size(), 3u);
    EXPECT_EQ(root.Child(2), &c3);
    EXPECT_EQ(root.Child(3), nullptr);
    // Outside the list, and a control that is not a child: nothing happens.
    root.m_Delete_Child_Control(0);
    root.m_Delete_Child_Control(3);
    TProbe stranger;
    root.Remove_Child_Control(&stranger);
    EXPECT_EQ(root.Child_Count(), 2);
    root.Remove_Child_Control(&c1);
    EXPECT_EQ(root.Child(1), &c3);
}

TEST(Display_Class, A_Child_And_Its_Parent_May_Go_In_Either_Order) {
    auto parent = std::make_unique<TProbe>(Display_Kind_Window);
    auto child = std::make_unique<TProbe>();
    auto grandchild = std::make_unique<TProbe>();
    parent->Add_Child_Control(child.get());
    child->Add_Child_Control(grandchild.get());
    // The parent goes first: the child's parent link is cleared, so freeing the child next does
    // not touch freed memory.
    parent.reset();
    EXPECT_EQ(child->Parent(), nullptr);
    // The child's own end must not reach the parent that is gone.
    child.reset();
    EXPECT_EQ(grandchild->Parent(), nullptr);

    // A child freed first leaves its parent's list.
    TProbe root(Display_Kind_Window);
    auto early = std::make_unique<TProbe>();
    TProbe stays;
    root.Add_Child_Control(early.get());
    root.Add_Child_Control(&stays);
    // Freeing a child takes it out of its parent's list, moving the later ones down.
    early.reset();
    EXPECT_EQ(root.Child_Count(), 1);
    EXPECT_EQ(root.Child(1), &stays);
}

TEST(Display_Class, A_Modal_Window_Takes_The_Focus_And_Every_Ancestor_Reports_Its_Way_To_It) {
    TProbe main(Display_Kind_Window), panel(Display_Kind_Window);
    auto edit = Placed("Edit", 0, 0, 10, 10);
    edit->Focusable = true;
    auto other = Placed("Other", 0, 0, 10, 10);
    other->Focusable = true;
    main.Add_Child_Control(&panel);
    panel.Add_Child_Control(edit.get());
    panel.Add_Child_Control(other.get());
    edit->Give_Focus();
    EXPECT_TRUE(edit->Focused);
    auto dialog = std::make_unique<TProbe>(Display_Kind_Window);
    dialog->Set_Bounds("Dialog", 0, 0, 50, 50, true);
    panel.Add_Child_Control(dialog.get());
    // Adding a modal window to the panel takes the focus away from the control that held it.
    EXPECT_FALSE(edit->Focused);
    EXPECT_TRUE(panel.Has_Modal_Child());
    EXPECT_EQ(panel.Modal_Child_Id(), dialog->Id());
    EXPECT_TRUE(main.Has_Modal_Child());
    // An ancestor further up reports the child on its way to the modal window, not the modal
    // window itself.
    EXPECT_EQ(main.Modal_Child_Id(), panel.Id());
    // The modal window gone, nobody reports a modal child.
    dialog.reset();
    EXPECT_FALSE(panel.Has_Modal_Child());
    EXPECT_EQ(main.Modal_Child_Id(), 0u);
}

TEST(Display_Class, The_Modal_Child_Is_Looked_For_In_The_Upper_Layer_First) {
    TProbe root(Display_Kind_Window);
    TProbe window(Display_Kind_Window), control1, control2;
    window.Set_Bounds("W", 0, 0, 1, 1, true);
    control1.Set_Bounds("C1", 0, 0, 1, 1, true);
    control2.Set_Bounds("C2", 0, 0, 1, 1, true);
    root.Add_Child_Control(&window);
    root.Add_Child_Control(&control1);
    root.Add_Child_Control(&control2);
    // The window is in the upper layer and wins even though it was added first.
    EXPECT_EQ(root.Modal_Child_Id(), window.Id());
    root.Remove_Child_Control(&window);
    // With only controls left, the last one added is found first.
    EXPECT_EQ(root.Modal_Child_Id(), control2.Id());
}

TEST(Display_Class, Focus_Moves_To_The_Next_Focusable_Child_And_Wraps) {
    TProbe root(Display_Kind_Window);
    auto a = Placed("A", 0, 0, 1, 1);
    auto plain = Placed("Plain", 0, 0, 1, 1);
    auto b = Placed("B", 0, 0, 1, 1);
    auto dead = Placed("Dead", 0, 0, 1, 1);
    a->Focusable = b->Focusable = dead->Focusable = true;
    dead->Set_Kill_Object(true);
    for (TProbe* c : {a.get(), plain.get(), b.get(), dead.get()})
        root.Add_Child_Control(c);
    a->Give_Focus();
    // Plain is not focusable and is passed over.
    a->Focus_Next_Sibling();
    EXPECT_TRUE(b->Focused);
    EXPECT_FALSE(a->Focused);
    // Dead is focusable but marked to be killed, so the search passes it and wraps to A.
    b->Focus_Next_Sibling(); // past the dead one, round to the first
    EXPECT_TRUE(a->Focused);
    EXPECT_FALSE(b->Focused);
    EXPECT_FALSE(dead->Focused);
    // Unknown id: the search starts before the first child.
    a->Lose_Focus();
    root.Focus_Next_Child(987654);
    EXPECT_TRUE(a->Focused);

    // One focusable child holding the id passed in: nobody gets the focus.
    TProbe lone_root(Display_Kind_Window);
    auto lone = Placed("Lone", 0, 0, 1, 1);
    lone->Focusable = true;
    lone_root.Add_Child_Control(lone.get());
    // The only focusable child is the one the search starts from, so the focus does not come back
    // to it.
    lone_root.Focus_Next_Child(lone->Id());
    EXPECT_FALSE(lone->Focused);
    TProbe empty;
    // A control without children returns without doing anything.
    empty.Focus_Next_Child(0);
}

TEST(Display_Class, Enabling_Reaches_Every_Descendant_Before_Its_Parent) {
    std::vector<std::string> journal;
    TProbe root(Display_Kind_Window, &journal), child(Display_Kind_Control, &journal),
        grandchild(Display_Kind_Control, &journal);
    root.Set_Bounds("Root", 0, 0, 1, 1, false);
    child.Set_Bounds("Child", 0, 0, 1, 1, false);
    grandchild.Set_Bounds("Grandchild", 0, 0, 1, 1, false);
    root.Add_Child_Control(&child);
    child.Add_Child_Control(&grandchild);
    // Disabling the root reaches each descendant before its own parent, in post order: grandchild,
    // child, root.
    root.Set_Enabled(false);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Grandchild enabled", "Child enabled", "Root enabled"}));
    EXPECT_FALSE(grandchild.Enabled());
}

TEST(Display_Class, The_Event_Handler_Is_Handed_Down_Also_To_Children_Added_Later) {
    TProbe root(Display_Kind_Window), early, late, grandchild;
    root.Add_Child_Control(&early);
    early.Add_Child_Control(&grandchild);
    int calls = 0;
    // The handler is copied down to the existing descendants here and to any child added later.
    root.Set_Event_Handler([&](TDisplay_Class&, int32_t) { ++calls; });
    root.Add_Child_Control(&late);
    for (TProbe* c : {&early, &late, &grandchild}) {
        ASSERT_TRUE(c->Event_Handler());
        c->Event_Handler()(*c, 1);
    }
    EXPECT_EQ(calls, 3);
}

TEST(Display_Class, Dead_Children_Are_Freed_By_Their_Owner_Or_Taken_Out) {
    std::vector<std::string> journal;
    TProbe owner(Display_Kind_Window, &journal);
    owner.Owned.push_back(Placed("Owned 1", 0, 0, 1, 1));
    owner.Owned.push_back(Placed("Owned 2", 0, 0, 1, 1));
    auto foreign = Placed("Foreign", 0, 0, 1, 1);
    auto alive = Placed("Alive", 0, 0, 1, 1);
    TProbe* owned1 = owner.Owned[0].get();
    owner.Add_Child_Control(owned1);
    owner.Add_Child_Control(owner.Owned[1].get());
    owner.Add_Child_Control(foreign.get());
    owner.Add_Child_Control(alive.get());
    owner.Owned[0]->Set_Kill_Object(true);
    owner.Owned[1]->Set_Kill_Object(true);
    foreign->Set_Kill_Object(true);
    // When Owned 1 is freed, Owned 2 moves down into index 1, so the sweep checks the same index
    // again and frees it next.
    owner.m_Kill_Any_Dead_Controls();
    // Both owned ones were freed back to back from index 1; the foreign one
    // was only taken out.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"killed Owned 1", "killed Owned 2", "killed Foreign"}));
    EXPECT_EQ(owner.Owned[0], nullptr);
    EXPECT_EQ(owner.Owned[1], nullptr);
    ASSERT_EQ(owner.Child_Count(), 1);
    EXPECT_EQ(owner.Child(1), alive.get());
}

TEST(Display_Class, A_Control_Asked_To_Die_After_The_Tick_Is_Gone_By_The_End_Of_That_Tick) {
    TProbe root(Display_Kind_Window);
    TProbe broken, next, dying;
    broken.Throw_On_Timer = true;
    dying.f_kill_after_timer = true;
    root.Add_Child_Control(&dying);
    root.Add_Child_Control(&broken);
    root.Add_Child_Control(&next);
    // Each child gets the tick in turn; a control flagged to die after the tick is killed, its
    // flag cleared and taken out before TimerFired returns.
    root.TimerFired(50);
    EXPECT_EQ(dying.Timer_Total, 50);
    EXPECT_TRUE(dying.Killed());
    EXPECT_FALSE(dying.f_kill_after_timer);
    // The broken control's failure stays inside its own pass.
    EXPECT_EQ(next.Timer_Total, 50);
    EXPECT_EQ(root.Child_Count(), 2);
    EXPECT_EQ(root.Child(1), &broken);
}

TEST(Display_Class, Texts_Queue_On_The_Nearest_Window_With_The_Font_Of_The_Moment) {
    TProbe lonely;
    // With no window above it a control has nowhere to queue text, so the text is dropped.
    lonely.Add_Text(1, 2, "nowhere");
    EXPECT_EQ(lonely.Text_Count(), 0);

    TProbe window(Display_Kind_Window), panel, button;
    window.Add_Child_Control(&panel);
    panel.Add_Child_Control(&button);
    // Font 3 with no fonts loaded gives the built-in face at height 10 in white.
    button.Set_Text_Font(3); // no fonts loaded: the built-in one
    button.Add_Text(10, 20, "OK");
    // Colour and height changes apply only to entries added afterwards; the "OK" entry keeps white
    // and 10.
    button.Set_Text_Colour(Make_Color(1, 2, 3));
    button.Set_Text_Height(-14);
    button.Add_Text_In_Rect(5, 6, 70, 80, "wrapped words", 14);
    // The texts queue on the window, the nearest window-kind ancestor, not on the panel or the
    // button.
    ASSERT_EQ(window.Text_Count(), 2);
    EXPECT_EQ(button.Text_Count(), 0);
    const TText_To_Draw_Rec& point = window.Text_Entry(1);
    EXPECT_EQ(point.Kind, Text_At_Point);
    EXPECT_EQ(point.Text, "OK");
    EXPECT_EQ(point.Font_Name, "Trebuchet MS");
    EXPECT_EQ(point.Font_Height, 10);
    EXPECT_EQ(point.Colour, Color_White);
    const TText_To_Draw_Rec& rect = window.Text_Entry(2);
    EXPECT_EQ(rect.Kind, Text_In_Rect);
    EXPECT_EQ(rect.X, 5);
    EXPECT_EQ(rect.Width, 70);
    EXPECT_EQ(rect.Height, 80);
    EXPECT_EQ(rect.Line_Height, 14);
    EXPECT_EQ(rect.Font_Height, -14);
    EXPECT_EQ(rect.Colour, Make_Color(1, 2, 3));
    // Entries are counted from 1; one past the count throws.
    EXPECT_THROW(window.Text_Entry(3), ERange_Error);

    // A loaded font's style travels with the entry.
    Main_Fonts = std::make_unique<TMain_Font_List>();
    // A loaded font of size 12 with both style flags set gives entries height -12 and bold plus
    // italic.
    Main_Fonts->Fonts.push_back({"f.ttf", "Face", 12, true, true, Make_Color(9, 9, 9)});
    button.Set_Text_Font(1);
    button.Add_Text(0, 0, "styled");
    // Reset before the checks, since the queued entry holds its own copy of the style and height.
    Main_Fonts.reset();
    EXPECT_EQ(window.Text_Entry(3).Style, unsigned{Font_Bold | Font_Italic});
    EXPECT_EQ(window.Text_Entry(3).Font_Height, -12);
}

TEST(Display_Class, The_Text_Queue_Grows_By_A_Hundred) {
    TProbe window(Display_Kind_Window);
    for (int i = 1; i <= 100; ++i)
        window.Add_Text(i, 0, "t");
    EXPECT_EQ(window.Text_Capacity(), 100);
    window.Add_Text(101, 0, "t");
    // The 101st entry grows the capacity by a hundred, from 100 to 200.
    EXPECT_EQ(window.Text_Capacity(), 200);
    EXPECT_EQ(window.Text_Entry(101).X, 101);
    // Clearing empties the queue but keeps the capacity of 200.
    window.Clear_Text_Queue();
    window.Add_Text(7, 0, "again");
    EXPECT_EQ(window.Text_Count(), 1);
    EXPECT_EQ(window.Text_Entry(1).X, 7);
    EXPECT_EQ(window.Text_Capacity(), 200);
}

TEST(Display_Class, The_Title_Area_Is_Kept_As_A_Rectangle) {
    TProbe dialog(Display_Kind_Window);
    EXPECT_FALSE(dialog.Has_Title_Area());
    dialog.Set_Title_Area(45, 0, 182, 26);
    EXPECT_TRUE(dialog.Has_Title_Area());
    // The third argument is a width: 45 + 182 gives the right edge 227.
    EXPECT_EQ(dialog.Title_Area(), Make_Rect(45, 0, 227, 26));
}

TEST(Display_Class, The_Debug_Switch_Traces_The_Tree_In_The_Log) {
    TTemp_Folder folder;
    Set_Program_Folder(folder.Path());
    // Flag 3 turns on tracing of the tree into the debug log in the program folder.
    Debug_Flags[3] = true;
    {
        TProbe root(Display_Kind_Window);
        root.Set_Bounds("Root", 0, 0, 1, 1, false);
        auto child = std::make_unique<TProbe>();
        child->Set_Bounds("Kid", 0, 0, 1, 1, false);
        root.Add_Child_Control(child.get());
        child.reset();
    }
    Debug_Flags[3] = false;
    std::ifstream log(Debug_Log_File());
    std::string all, line;
    while (std::getline(log, line))
        all += line.substr(line.find(' ', 18) + 1) + "\n";
    // Put back before the checks so that a failure does not leave the log pointing at the
    // temporary folder.
    Set_Program_Folder("");
    EXPECT_NE(all.find("\n - Create\n"), std::string::npos) << all;
    EXPECT_NE(all.find("Root - Add_Child_Control(Kid)\n"), std::string::npos) << all;
    // Freeing a child runs through its parent's Remove_Child_Control, which deletes slot 1 of the
    // list.
    EXPECT_NE(all.find("Kid - Destroy\nf_parent(Root).Remove_Child_Control( Kid)\nRoot - "
                       "Remove_Child_Control(Kid)\n"
                       "Root - m_Delete_Child_Control(1)\n"),
              std::string::npos)
        << all;
}

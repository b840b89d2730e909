/*
 * Fills an error list dialog with two fault lines, a heading and a map path, then checks the Qt
 * window built on it: its memo text, fixed layout, scrolling and the Close button that accepts it.
 */
#include "Qt_Dlg_Map_Error_List_Window.h"

#include "Qt_Window_Test_Helpers.h"
#include "Test_Support.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

TEST(Qt_Dlg_Map_Error_List_Window, Shows_The_Filled_Lines_And_Closes_By_Its_Button) {
    TSample_Game_Data data;
    TDlg_Map_Error_List dialog;
    const std::string long_line(300, 'x');
    dialog.Fill({"System \"Vega\", object 2: the warp destination names no system of the map.", long_line},
                "Errors while building the galaxy", "/maps/Vega.txt");
    TQt_Dlg_Map_Error_List_Window window(dialog);
    window.show();

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Errors"));
    // The window table gives the whole window's size, its frame included.
    EXPECT_EQ(window.frameGeometry().size(), QSize(691, 713));
    // The client area is narrower than the frame size that the window table gives.
    EXPECT_LT(window.width(), 691);
    // The memo is the heading, a rule of 58 '=' signs, the map path line, an empty line, and then
    // each fault line in order.
    EXPECT_EQ(window.Memo().toPlainText().split(QLatin1Char('\n')),
              QStringList({"Errors while building the galaxy", QString(58, QLatin1Char('=')),
                           "Map file: /maps/Vega.txt", "",
                           "System \"Vega\", object 2: the warp destination names no system of the map.",
                           QString::fromStdString(long_line)}));
    EXPECT_TRUE(window.Memo().isReadOnly());
    // A long line scrolls sideways instead of wrapping.
    EXPECT_EQ(window.Memo().lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_TRUE(window.Memo().horizontalScrollBar()->isVisible());
    EXPECT_TRUE(window.Memo().verticalScrollBar()->isVisible());
    EXPECT_GT(window.Memo().horizontalScrollBar()->maximum(), 0);

    // The bottom panel of 81 pixels holds the button; the memo fills the rest.
    const int panel_top = window.height() - 81;
    EXPECT_EQ(window.Memo().geometry(), QRect(0, 0, window.width(), panel_top));
    const QPushButton& close = window.Close_Button();
    EXPECT_EQ(close.text(), QStringLiteral("&Close"));
    // The 129 by 49 button sits 292 pixels from the left and 16 below the panel's top.
    EXPECT_EQ(close.mapTo(&window, QPoint(0, 0)), QPoint(292, panel_top + 16));
    EXPECT_EQ(close.size(), QSize(129, 49));

    // Clicking Close hides the window and leaves its result Accepted.
    window.Close_Button().click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

/*
 * Shared helpers that give the compiler's windows their font, their outer size and their centred
 * place.
 */
#include "Qt_Window_Placement.h"

#include "media/platform/qt/Qt_Canvas.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QFont Window_Font() {
    QFont font(Resolve_Font_Family("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

void Set_Outer_Size(QWidget& Window, QSize Outer) {
    // The frame's thickness is frame size minus client size: outer 620 x 740 with a 10 x 35 frame
    // leaves 610 x 705.
    Window.resize(Outer - (Window.frameGeometry().size() - Window.size()));
}

void Centre_On_Screen(QWidget& Window) {
    // Falls back to the primary screen.
    const QScreen* screen = Window.screen() ? Window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    QRect frame = Window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    Window.move(frame.topLeft());
}

#pragma once
// The game's screen: a window that shows the primary surface 1:1 and
// repaints after every change to it, that the DirectX manager resizes,
// switches to full screen and back, and whose key and mouse events feed the
// game's keyboard and mouse, and, with a display input set, the game
// display's controls in the game's terms.

#include "media/platform/Display_Input.h"
#include "media/platform/Display_Window.h"
#include "media/platform/Screen_Presenter.h"
#include "media/platform/Window_Input_System.h"

#include <QImage>
#include <QWidget>

#include <memory>

class TQt_Screen_Window : public QWidget, public TScreen_Presenter, public TDisplay_Window {
public:
    explicit TQt_Screen_Window(QWidget* Parent = nullptr);

    void Present(const TSurface_Pixels& Screen) override;
    TRect Bounds() const override;
    void Set_Bounds(const TRect& Bounds) override;
    void Set_Full_Screen(bool Full_Screen) override;
    void Invalidate() override { update(); }

    // What the window shows now.
    const QImage& Shown() const { return Screen_Image; }
    // The input system its events feed: the manager's DirectInputObject.
    const std::shared_ptr<TWindow_Input_System>& Input_System() const { return Input; }
    // Where the controls' events go; null stops it. The input must outlive its use here.
    void Set_Input(TDisplay_Input* Controls) { Events = Controls; }

    // The game's key code of a Qt key, 0 for keys the game does not know.
    static uint16_t Game_Key(int Qt_Key);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    QImage Screen_Image;
    std::shared_ptr<TWindow_Input_System> Input = std::make_shared<TWindow_Input_System>();
    TDisplay_Input* Events = nullptr;
};

#pragma once
// The game's screen: a window that shows the primary surface 1:1 and
// repaints after every change to it, and that the DirectX manager resizes,
// switches to full screen and back.

#include "Display_Window.h"
#include "Screen_Presenter.h"

#include <QImage>
#include <QWidget>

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

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    QImage Screen_Image;
};

/*
 * Shows the game's screen surface in a widget and turns Qt input into the game's input. Present
 * converts the surface into an RGB32 copy, and each paint draws that copy at the origin over
 * black. Every key and mouse event feeds the shared TWindow_Input_System by scan code and button
 * number. While Set_Input holds a TDisplay_Input, the same events also reach the display's
 * controls as game key codes, a shift-state byte and coordinates. The input system skips
 * auto-repeated keys; the controls receive them.
 */
#include "media/platform/qt/Qt_Screen_Window.h"

#include "media/platform/qt/Qt_Key_Codes.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {
// Buttons in the order of the mouse state: left, right, middle, fourth.
int Button_Number(Qt::MouseButton Button) {
    // Any other button returns -1, which the press and release handlers skip.
    switch (Button) {
    case Qt::LeftButton: return 0;
    case Qt::RightButton: return 1;
    case Qt::MiddleButton: return 2;
    case Qt::BackButton: return 3;
    default: return -1;
    }
}

// Bits of the shift byte: Shift 1, Alt 2, Ctrl 4, left button 8, right 16, middle 32; for example,
// Ctrl held with the left button down gives 4 | 8 = 12.
uint8_t Shift_Of(Qt::KeyboardModifiers Keys, Qt::MouseButtons Buttons) {
    uint8_t s = 0;
    if (Keys & Qt::ShiftModifier) s |= 1;
    if (Keys & Qt::AltModifier) s |= 2;
    if (Keys & Qt::ControlModifier) s |= 4;
    if (Buttons & Qt::LeftButton) s |= 8;
    if (Buttons & Qt::RightButton) s |= 16;
    if (Buttons & Qt::MiddleButton) s |= 32;
    return s;
}

// Only left, right and middle reach the controls; the back button, though Button_Number counts it,
// gives false here.
bool Game_Button(Qt::MouseButton B, TInput_Button& Button) {
    switch (B) {
    case Qt::LeftButton: Button = TInput_Button::Left; return true;
    case Qt::RightButton: Button = TInput_Button::Right; return true;
    case Qt::MiddleButton: Button = TInput_Button::Middle; return true;
    default: return false;
    }
}
} // namespace

TQt_Screen_Window::TQt_Screen_Window(QWidget* Parent) : QWidget(Parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // With tracking on, moves arrive even when no button is held, so the input system's position
    // stays current.
    setMouseTracking(true);
    // StrongFocus lets the window take keyboard focus by click or Tab, so key events reach it.
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QStringLiteral("Starhold"));
}

void TQt_Screen_Window::Present(const TSurface_Pixels& Screen) {
    const auto w = static_cast<int>(Screen.Width), h = static_cast<int>(Screen.Height);
    // The image is reallocated only when the surface size changes; otherwise its pixels are
    // overwritten in place.
    if (Screen_Image.width() != w || Screen_Image.height() != h) Screen_Image = QImage(w, h, QImage::Format_RGB32);
    const std::vector<TRgba> rgba = Read_Surface_Rgba(Screen);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(Screen_Image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // The RGBA buffer is row-major with one entry per pixel and no pitch; x = 3, y = 2 on
            // a 640-wide surface reads entry 1283. Alpha is dropped because RGB32 is opaque.
            const TRgba& p = rgba[static_cast<size_t>(y) * Screen.Width + static_cast<size_t>(x)];
            line[x] = qRgb(p.Red, p.Green, p.Blue);
        }
    }
    update();
}

TRect TQt_Screen_Window::Bounds() const {
    const QRect g = geometry();
    // The right and bottom edges are left plus width and top plus height; a 640x480 window at (10,
    // 20) gives {10, 20, 650, 500}.
    return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

// Inverse of Bounds: width and height are the edge differences, so Set_Bounds(Bounds()) keeps the
// geometry.
void TQt_Screen_Window::Set_Bounds(const TRect& B) { setGeometry(B.Left, B.Top, B.Right - B.Left, B.Bottom - B.Top); }

void TQt_Screen_Window::Set_Full_Screen(bool Full_Screen) {
    if (Full_Screen)
        showFullScreen();
    else
        showNormal();
}

void TQt_Screen_Window::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The black fill covers any area beyond the image when the window is larger, for example in
    // full screen.
    painter.fillRect(rect(), Qt::black);
    if (!Screen_Image.isNull()) painter.drawImage(0, 0, Screen_Image);
}

void TQt_Screen_Window::keyPressEvent(QKeyEvent* Event) {
    // Auto-repeats are skipped so that one hold counts as one press in the key state; a key
    // without a scan code is still passed on as 0.
    if (!Event->isAutoRepeat()) Input->Key_Event(Scan_Code_Of_Key_Event(*Event), true);
    if (!Events) return;
    // The controls see repeats too, as typing does.
    if (const uint16_t key = Game_Key(Event->key()); key != 0)
        Events->Input_Key_Down(key, Shift_Of(Event->modifiers(), Qt::NoButton));
    // Typed characters as 8-bit text; Latin-1 covers what the game's fonts hold.
    const QByteArray typed = Event->text().toLatin1();
    // Each byte of the typed text becomes one key press; zero bytes are skipped, and a key with
    // empty text gives none.
    for (char c : typed)
        if (c != 0) Events->Input_Key_Press(c);
}

void TQt_Screen_Window::keyReleaseEvent(QKeyEvent* Event) {
    // By the key's place: the symbol may have changed with the modifiers
    // held since the press, the place has not.
    if (!Event->isAutoRepeat()) Input->Key_Event(Scan_Code_Of_Key_Event(*Event), false);
}

void TQt_Screen_Window::mouseMoveEvent(QMouseEvent* Event) {
    const QPoint p = Event->position().toPoint();
    Input->Mouse_Move(p.x(), p.y());
    // Every move updates the input system; the controls also receive the held modifiers and
    // buttons.
    if (Events) Events->Input_Mouse_Move(Shift_Of(Event->modifiers(), Event->buttons()), p.x(), p.y());
}

void TQt_Screen_Window::mousePressEvent(QMouseEvent* Event) {
    if (const int b = Button_Number(Event->button()); b >= 0) Input->Mouse_Button(static_cast<uint8_t>(b), true);
    TInput_Button button;
    if (!Events || !Game_Button(Event->button(), button)) return;
    const QPoint p = Event->position().toPoint();
    // During a press, Qt's buttons() already includes the button being pressed, so its bit is set
    // in the shift byte.
    Events->Input_Mouse_Down(button, Shift_Of(Event->modifiers(), Event->buttons()), p.x(), p.y());
}

void TQt_Screen_Window::mouseReleaseEvent(QMouseEvent* Event) {
    if (const int b = Button_Number(Event->button()); b >= 0) Input->Mouse_Button(static_cast<uint8_t>(b), false);
    TInput_Button button;
    if (!Events || !Game_Button(Event->button(), button)) return;
    const QPoint p = Event->position().toPoint();
    // During a release, buttons() no longer includes the released button, so its bit is clear.
    Events->Input_Mouse_Up(button, Shift_Of(Event->modifiers(), Event->buttons()), p.x(), p.y());
}

void TQt_Screen_Window::mouseDoubleClickEvent(QMouseEvent* Event) {
    // The press of the second click still counts as a press.
    mousePressEvent(Event);
    const QPoint p = Event->position().toPoint();
    // The double-click notice comes after the press, so the controls see a down and then a double
    // click.
    if (Events) Events->Input_Mouse_Double_Click(p.x(), p.y());
}

void TQt_Screen_Window::wheelEvent(QWheelEvent* Event) {
    // The raw angleDelta is passed on, 120 per notch, without dividing it into notches.
    Input->Mouse_Wheel(Event->angleDelta().y());
    if (!Events) return;
    const QPoint p = Event->position().toPoint();
    Events->Input_Mouse_Wheel(Shift_Of(Event->modifiers(), Event->buttons()), Event->angleDelta().y(), p.x(), p.y());
}

void TQt_Screen_Window::focusOutEvent(QFocusEvent* Event) {
    // The input system is told before the base handling runs; events made while another widget has
    // focus are not delivered here.
    Input->Focus_Lost();
    QWidget::focusOutEvent(Event);
}

// Navigation and editing keys map to fixed game codes; for example, Key_Left gives 37 and both
// Return and Enter give 13.
uint16_t TQt_Screen_Window::Game_Key(int Qt_Key) {
    switch (Qt_Key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    default: break;
    }
    // Qt's codes for digits and letters equal their uppercase ASCII values (Key_A is 0x41), so
    // they pass through unchanged; 'a' typed with or without Shift gives 65.
    if ((Qt_Key >= Qt::Key_0 && Qt_Key <= Qt::Key_9) || (Qt_Key >= Qt::Key_A && Qt_Key <= Qt::Key_Z))
        return static_cast<uint16_t>(Qt_Key);
    // A result of 0 makes keyPressEvent skip the key-down notice.
    return 0;
}

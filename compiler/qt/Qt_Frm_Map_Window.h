#pragma once
// The map compiler's main window: "Starhold - Map Compiler", a fixed client
// area of 610 x 705 in the middle of the screen, with the galaxy preview, the
// status line and the "&Load && Compile Map" button, whose press runs
// TFrm_Map::btn_loadClick. The window installs its own face for its lifetime,
// so the press's dialogs, status and preview land here.

#include "Frm_Map.h"
#include "Qt_Map_Compiler_Face.h"
#include "Qt_Map_Preview_Box.h"

#include <QWidget>

class QLabel;
class QPushButton;

class TQt_Frm_Map_Window : public QWidget {
public:
    explicit TQt_Frm_Map_Window(QWidget* Parent = nullptr);

    // The button press. An exception it raises is shown in a message window
    // (the game data has been freed by then).
    void Load_And_Compile();

    void Set_Status(const std::string& Text);

    TFrm_Map& Form() { return Frm; }
    TQt_Map_Preview_Box& Preview_Box() const { return *Preview; }
    QLabel& Status_Label() const { return *Status; }
    QPushButton& Load_Button() const { return *Load; }

    static constexpr int Client_Width = 610;
    static constexpr int Client_Height = 705;

protected:
    // Centres again once the window's frame is known.
    void showEvent(QShowEvent* Event) override;

private:
    bool Centred = false;
    TFrm_Map Frm;
    TQt_Map_Preview_Box* Preview;
    QLabel* Status;
    QPushButton* Load;
    TMap_Compiler_Face_Session Face;
};

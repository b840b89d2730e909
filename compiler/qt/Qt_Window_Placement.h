#pragma once
// What the map compiler's windows share: their font (the game's small dialog
// font, 11 pixels high), their place in the middle of the screen, and a size
// given for the whole window, frame included.

#include <QFont>
#include <QSize>

class QWidget;

QFont Window_Font();
// Moves Window so that it sits in the middle of its screen's free area.
void Centre_On_Screen(QWidget& Window);
// Sizes Window so that it measures Outer with its frame. The frame is known
// only once the window is shown; before, the frame counts as nothing.
void Set_Outer_Size(QWidget& Window, QSize Outer);

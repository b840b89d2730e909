#pragma once
// What the map compiler's windows share: their font (the game's small dialog
// font, 11 pixels high) and their place in the middle of the screen.

#include <QFont>

class QWidget;

QFont Window_Font();
// Moves Window so that it sits in the middle of its screen's free area.
void Centre_On_Screen(QWidget& Window);

#pragma once

class QWidget;

// Where the program's windows open on the screen.
namespace zelmora {

// Places a window in the centre of the screen that holds the pointer, its frame counted: a
// window shown for the first time is centred again once the window manager has put its frame
// around it.
void centerOnScreen(QWidget* window);

}  // namespace zelmora

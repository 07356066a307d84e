#pragma once

class QWidget;

// Where the program's windows open on the screen.
namespace zelmora {

// Places a window in the centre of the screen that holds the pointer, its frame counted: a
// window shown for the first time is centred again once the window manager has put its frame
// around it.
void centerOnScreen(QWidget* window);

// Shows a top-level window at its own size and place, framed. Some platforms would otherwise
// fill their whole screen with it, without a frame: the browser does so with a plain show().
void showInPlace(QWidget* window);

}  // namespace zelmora

#pragma once

#include <QString>
#include <functional>

class QDialog;
class QWidget;

// The program's message boxes, all titled with the application's title. Each is modal to the
// whole application, yet the call returns as soon as the box is up: the browser build cannot run
// an event loop inside another, so what depends on the user's answer runs when the box closes.
// A box belongs to its parent window and goes with it.
namespace zelmora {

void showError(QWidget* parent, const QString& text);
void showInformation(QWidget* parent, const QString& text);

// Yes and No with the question icon; No is the default, so Enter keeps things as they are.
// `answered` runs when the box closes: true for Yes, false for No, Escape and the box's close
// button.
void askYesNo(QWidget* parent, const QString& text, std::function<void(bool yes)> answered);

// Shows a box of the program modal to the whole application and returns at once; the box frees
// itself when it closes.
void showModal(QDialog* box);

}  // namespace zelmora

#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <memory>

// Message boxes return to their caller at once and are answered by the test once the call has
// returned; a timer answers a box that did not return, so that a test never hangs on one, and a
// box that no test expected fails the test with what it said.
namespace zelmora::testing {

// What a modal message box showed before the test answered it.
struct SeenMessage {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::WindowModality modality = Qt::NonModal;
    QStringList buttons;
    QString defaultButton;  // the button Enter presses
};

// Makes ready the answer to the next modal message box: the given button, or the key pressed on
// the box's focused button (Enter, Escape). The result tells what the box showed. Call before
// the action that opens the box, and answerNow once it has returned; should the action not
// return while the box is up, a timer gives the answer.
std::shared_ptr<SeenMessage> answerNextMessageBox(
    QMessageBox::StandardButton answer = QMessageBox::Ok);
std::shared_ptr<SeenMessage> answerNextMessageBox(Qt::Key key);

// Gives now the answer made ready for `seen`. False when no message box is up, or when the box
// was answered before the action that opened it returned: the action then waited for the user in
// an event loop of its own, which the browser build cannot run.
[[nodiscard]] bool answerNow(const std::shared_ptr<SeenMessage>& seen);

// Whether a message box is up.
[[nodiscard]] bool messageBoxIsUp();

// Stops a pending answerNextMessageBox when no box came, so its timer does not outlive the test.
void stopAnswering();

// While a test runs, a message box that no answerNextMessageBox waits for fails the test at once
// with what it said, and is closed, so that the test goes on to its end instead of hanging; so
// does a box still up when the test ends.
void failOnUnexpectedBoxes();
void stopFailingOnUnexpectedBoxes();

}  // namespace zelmora::testing

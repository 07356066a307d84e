#include "common/messages.h"

#include <QMessageBox>
#include <utility>

#include "common/windowstyle.h"

namespace zelmora {
namespace {

QMessageBox* messageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                        QMessageBox::StandardButtons buttons,
                        QMessageBox::StandardButton defaultButton) {
    auto* box = new QMessageBox(icon, kAppTitle, text, buttons, parent);
    box->setDefaultButton(defaultButton);
    return box;
}

}  // namespace

void showModal(QDialog* box) {
    box->setAttribute(Qt::WA_DeleteOnClose);
    // QDialog::open() would make it modal to its parent window alone.
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

void showError(QWidget* parent, const QString& text) {
    showModal(messageBox(parent, QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok));
}

void showInformation(QWidget* parent, const QString& text) {
    showModal(messageBox(parent, QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok));
}

void askYesNo(QWidget* parent, const QString& text, std::function<void(bool yes)> answered) {
    QMessageBox* box = messageBox(parent, QMessageBox::Question, text,
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // The box's close button finishes it before No is named as the button clicked: anything but
    // Yes is No.
    QObject::connect(box, &QDialog::finished, box, [box, answered = std::move(answered)] {
        answered(box->clickedButton() == box->button(QMessageBox::Yes));
    });
    showModal(box);
}

}  // namespace zelmora

/*
 * Lets tests answer modal message boxes through Answerer timers owned directly by the application
 * and found again by object name. Each Answerer shares a SeenMessage with its caller and answers
 * once, either through answerNow after the opening call returns or on its own 10 ms tick. A
 * separate 20 ms watcher fails the test on any box that no active answer timer covers.
 */
#include "tests/support/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

namespace zelmora::testing {
namespace {

// Answerer, stopAnswering and the unexpected-box watcher all look up answer timers by this name
// among qApp's direct children with findChildren.
const QString kAnswererName = QStringLiteral("answerNextMessageBox");

QMessageBox* boxUp() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box != nullptr && box->isVisible() ? box : nullptr;
}

// The answer made ready for the next box: from its timer, or at once through answerNow.
class Answerer final : public QTimer {
    Q_OBJECT
  public:
    Answerer(std::shared_ptr<SeenMessage> seen, std::function<void(QMessageBox*)> answer)
        : QTimer(qApp), seen(std::move(seen)), answer(std::move(answer)) {
        setObjectName(kAnswererName);
        setInterval(10);
        connect(this, &QTimer::timeout, this, &Answerer::answerBoxUp);
        start();
    }

    const std::shared_ptr<SeenMessage> seen;

    // Notes what the box up shows and answers it, once; false when no box is up.
    bool answerBoxUp() {
        QMessageBox* box = boxUp();
        // An inactive timer has already answered or been stopped, so a repeat call from answerNow
        // or a queued timeout returns at once.
        if (box == nullptr || !isActive()) {
            return false;
        }
        // The timer stops before the box is read or answered, so any later call finds isActive
        // false; deleteLater frees it once control is back in the event loop.
        stop();
        deleteLater();
        seen->shown = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        seen->modality = box->windowModality();
        for (QAbstractButton* button : box->buttons()) {
            // Mnemonic ampersands are stripped, so a button shown as "&Save" is recorded as
            // "Save".
            seen->buttons << button->text().remove(QLatin1Char('&'));
        }
        if (QPushButton* button = box->defaultButton()) {
            seen->defaultButton = button->text().remove(QLatin1Char('&'));
        }
        answer(box);
        return true;
    }

  private:
    const std::function<void(QMessageBox*)> answer;
};

}  // namespace

std::shared_ptr<SeenMessage> answerNextMessageBox(QMessageBox::StandardButton answer) {
    auto seen = std::make_shared<SeenMessage>();
    // The new timer is owned by qApp and deletes itself after answering; stopAnswering frees one
    // that never answered.
    new Answerer(seen, [answer](QMessageBox* box) {
        if (QAbstractButton* button = box->button(answer)) {
            button->click();
        } else {
            box->reject();
        }
    });
    return seen;
}

std::shared_ptr<SeenMessage> answerNextMessageBox(Qt::Key key) {
    auto seen = std::make_shared<SeenMessage>();
    new Answerer(seen, [key](QMessageBox* box) {
        // The key goes to the box's focused child, or to the box itself when nothing inside has
        // focus.
        QTest::keyClick(box->focusWidget() != nullptr ? box->focusWidget() : box, key);
    });
    return seen;
}

bool answerNow(const std::shared_ptr<SeenMessage>& seen) {
    // A shown value that is already true means the timer answered while the opening call was still
    // running.
    if (seen->shown) {
        qWarning("the message box was answered before the call that opened it returned");
        return false;
    }
    for (Answerer* answerer :
         qApp->findChildren<Answerer*>(kAnswererName, Qt::FindDirectChildrenOnly)) {
        // Comparing the shared pointers picks the answerer made for this call out of several
        // pending ones.
        if (answerer->seen == seen) {
            return answerer->answerBoxUp();
        }
    }
    return false;
}

bool messageBoxIsUp() {
    return boxUp() != nullptr;
}

void stopAnswering() {
    for (QTimer* timer : qApp->findChildren<QTimer*>(kAnswererName, Qt::FindDirectChildrenOnly)) {
        timer->stop();
        timer->deleteLater();
    }
}

namespace {

// Closes the box up, which no test answered, and fails the test with what it said.
void failOnBoxUp(QMessageBox* box) {
    const QString said = box->text();
    box->reject();
    QTest::qFail(
        qPrintable(QStringLiteral("a message box that no test expected said: \"%1\"").arg(said)),
        __FILE__, __LINE__);
}

}  // namespace

void failOnUnexpectedBoxes() {
    auto* timer = new QTimer(qApp);
    timer->setObjectName(QStringLiteral("unexpectedMessageBox"));
    timer->setInterval(20);
    // A box is left alone while any answer timer is still active, since that timer will answer it.
    QObject::connect(timer, &QTimer::timeout, timer, [] {
        QMessageBox* box = boxUp();
        if (box == nullptr) {
            return;
        }
        for (const QTimer* answer :
             qApp->findChildren<QTimer*>(kAnswererName, Qt::FindDirectChildrenOnly)) {
            if (answer->isActive()) {
                return;
            }
        }
        failOnBoxUp(box);
    });
    timer->start();
}

void stopFailingOnUnexpectedBoxes() {
    qDeleteAll(qApp->findChildren<QTimer*>(QStringLiteral("unexpectedMessageBox"),
                                           Qt::FindDirectChildrenOnly));
    // A box returns to its caller at once: one that nothing answered is still up.
    if (QMessageBox* box = boxUp()) {
        failOnBoxUp(box);
    }
}

}  // namespace zelmora::testing

#include "modal.moc"

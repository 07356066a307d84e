/*
 * Helpers that act on widgets the way a user does, through real key and mouse events, and report
 * whether the widget reacted. typeOver first gains the focus with clickInto, then selects
 * everything and types with typeText. pickFromList and tabTo move by key presses and wait for the
 * visible result. focusThickensTheEdge takes a picture of the button, moves the focus to it with
 * tabTo, takes a second picture and compares the pixels at each side.
 */
#include "tests/support/userinput.h"

#include <QAbstractItemView>
#include <QImage>
#include <QTest>

#include "common/windowstyle.h"

namespace zelmora::testing {

void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // The character travels as the event's text with no key code, so a widget that reads the
        // text receives any character.
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

bool clickInto(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
    // Waits at most a second; a click that lands on another widget leaves the focus elsewhere and
    // gives false.
    return QTest::qWaitFor([widget] { return widget->hasFocus(); }, 1000);
}

bool typeOver(QLineEdit* box, const QString& text) {
    if (!clickInto(box)) {
        return false;
    }
    // Ctrl+A selects the whole content, so Backspace or the first typed character replaces all of
    // it.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Backspace);
    } else {
        typeText(box, text);
    }
    return true;
}

bool pickFromList(QComboBox* box, const QString& item) {
    const int index = box->findText(item);
    if (index < 0) {
        return false;
    }
    // Without the focus, F4 would not reach the box.
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_F4);
    QAbstractItemView* list = box->view();
    if (!QTest::qWaitFor([list] { return list->isVisible(); })) {
        return false;
    }
    // Home highlights item 0 whatever the current item is, so for index 2 the keys are Home, Down,
    // Down, then Return.
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i) {
        QTest::keyClick(list, Qt::Key_Down);
    }
    QTest::keyClick(list, Qt::Key_Return);
    // Both must hold: the list has closed, and the chosen text is the one asked for.
    return QTest::qWaitFor([list] { return !list->isVisible(); }) && box->currentText() == item;
}

void clickOption(QRadioButton* option) {
    // Six pixels from the left edge, at half the height.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

void doubleClick(QWidget* target) {
    QWidget* window = target->window();
    // The point is the target's centre in window coordinates, so the event goes to whatever widget
    // lies on top there.
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                       target->mapTo(window, target->rect().center()));
    QCoreApplication::processEvents();
}

bool tabTo(QWidget* target) {
    // At most 32 presses, each sent to the widget that holds the focus at that moment; a window
    // with no focused widget stops the search.
    for (int i = 0; i < 32 && !target->hasFocus(); ++i) {
        QWidget* focused = target->window()->focusWidget();
        if (focused == nullptr) {
            return false;
        }
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    return target->hasFocus();
}

bool showsWhole(QLineEdit* box) {
    box->grab();  // the box places its text when it paints
    const int middle = box->height() / 2;
    // For a box that has scrolled its text, the left edge gives a position above 0; a cut-off end
    // gives one below the text's length.
    return box->cursorPositionAt(QPoint(6, middle)) == 0 &&
           box->cursorPositionAt(QPoint(box->width() - 4, middle)) == box->text().size();
}

bool focusThickensTheEdge(QWidget* button, QString* seen) {
    // The first picture must show the edge without the focus.
    if (button->hasFocus()) {
        *seen = QStringLiteral("the button had the focus before Tab");
        return false;
    }
    const QImage before = button->grab().toImage();
    if (!tabTo(button)) {
        *seen = QStringLiteral("Tab never reached the button");
        return false;
    }
    const QImage after = button->grab().toImage();
    // The middle of each side, and the step inwards from it: the corners are rounded, and the
    // caption stands in the middle of the face.
    const int right = before.width() - 1;
    const int bottom = before.height() - 1;
    const struct {
        const char* side;
        QPoint edge;
        QPoint inwards;
    } sides[] = {{"left", {0, bottom / 2}, {1, 0}},
                 {"right", {right, bottom / 2}, {-1, 0}},
                 {"top", {right / 2, 0}, {0, 1}},
                 {"bottom", {right / 2, bottom}, {0, -1}}};
    const auto name = [](const QColor& c) { return c.name(); };
    for (const auto& [side, edge, inwards] : sides) {
        const QPoint second = edge + inwards;
        // One pixel inside the edge belongs to the edge only when the focus is on the button;
        // three pixels inside is the face in both pictures.
        const QPoint face = edge + 3 * inwards;
        const QColor fill = before.pixelColor(face);
        const QColor thinEdge = before.pixelColor(edge);
        // Without the focus: one pixel of edge, then the face.
        const bool thin = thinEdge != fill && before.pixelColor(second) == fill;
        // With it: two pixels darker than that edge and dark against the face, which keeps its
        // colour.
        const auto dark = [&after, &thinEdge, &fill](QPoint p) {
            return after.pixelColor(p).lightness() < thinEdge.lightness() &&
                   contrastRatio(after.pixelColor(p), fill) >= 3;
        };
        const bool thick = dark(edge) && dark(second) && after.pixelColor(face) == fill;
        if (!thin || !thick) {
            *seen =
                QStringLiteral(
                    "%1 side, outermost first: %2 %3 on %4 without the focus, "
                    "%5 %6 on %7 with it")
                    .arg(QString::fromLatin1(side), name(thinEdge), name(before.pixelColor(second)),
                         name(fill), name(after.pixelColor(edge)), name(after.pixelColor(second)),
                         name(after.pixelColor(face)));
            return false;
        }
    }
    return true;
}

}  // namespace zelmora::testing

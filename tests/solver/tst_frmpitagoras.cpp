/*
 * Tests a seven-box solver window by driving a real, shown window with clicks, typing, Tab, Enter
 * and double clicks. The left calculator is boxes 0 to 2 (hypotenuse and two legs); the right one
 * is boxes 3 to 6, a proportion read as box 3 over box 4 equals box 5 over box 6. A box holding
 * exactly "0" marks the unknown: focus empties it, leaving shows "0" again, and a "Resolver" click
 * writes the missing value there and focuses it. setUpTest makes a fresh window per test; texts()
 * reads every box in order for whole-list comparisons. waitForTick syncs with the window's 100 ms
 * timer, whose tick decides which buttons are enabled.
 */
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <algorithm>

#include "solver/frmpitagoras.h"
#include "tests/support/popupmenu.h"
#include "tests/support/userinput.h"
#include "tests/support/windowsuite.h"

using zelmora::frmPitagoras;
using zelmora::testing::answerNextMessageBox;
using zelmora::testing::answerNow;
using zelmora::testing::control;
using zelmora::testing::numbered;
using zelmora::testing::showsWhole;
using zelmora::testing::tabTo;
using zelmora::testing::typeOver;

namespace {

// Types the texts into the boxes from box 0 on, as a user does: a click into each box, then the
// text over what it held. The last box typed keeps the focus.
[[nodiscard]] bool typeTexts(const QWidget* window, const QStringList& values) {
    // Types box by box from box 0 and stops at the first box typeOver fails on. Boxes past the
    // list keep what they held: {"2", "0", "2"} fills boxes 0 to 2 and leaves boxes 3 to 6 at "0".
    // An empty list types nothing and returns true.
    for (int i = 0; i < values.size(); ++i) {
        if (!typeOver(control<QLineEdit>(window, "txtZ", i), values[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Drives a real solver window the way a user does: focus, typing, Tab, Enter, double clicks,
// the two "Resolver" buttons and the check box; the button timer runs as it does for a user.
class FrmPitagorasTest : public zelmora::testing::WindowSuite {
    Q_OBJECT
  private:
    // The window under test, made anew in setUpTest. Being a QPointer, it reads null once the
    // window deletes itself on close, which messages() checks after closing it.
    QPointer<frmPitagoras> w;

    // The box texts in box order. A focused box that holds the marker reads as empty here, so
    // callers move the focus away first when they expect "0".
    QStringList texts() const {
        QStringList all;
        for (int i = 0; i < frmPitagoras::kBoxCount; ++i) {
            all << control<QLineEdit>(w, "txtZ", i)->text();
        }
        return all;
    }

    // Waits for the next tick of the window's button timer to have been handled.
    [[nodiscard]] bool waitForTick() {
        // The spy connects after the window's own handler, and Qt calls slots in connection order.
        // So when wait returns, the window has already handled that tick. With a 100 ms interval,
        // 2 s covers about twenty ticks.
        QSignalSpy ticks(control<QTimer>(w, "tmrMoon"), &QTimer::timeout);
        return ticks.wait(2000);
    }

  protected:
    // Each test starts from a new window, shown and active. A failed QVERIFY here returns from
    // setUpTest and fails the test.
    void setUpTest() override {
        w = new frmPitagoras;
        QVERIFY(zelmora::testing::showActive(w));
    }

  private slots:
    // A fixed-size, top-level window that deletes itself on close and has a close button but no
    // minimise or maximise button.
    void freshWindow() {
        QCOMPARE(w->objectName(), QStringLiteral("frmPitagoras"));
        QCOMPARE(w->windowTitle(), QStringLiteral("TEOREMA DE PITÁGORAS"));
        QCOMPARE(w->size(), QSize(449, 169));
        // Equal minimum and maximum sizes keep the window at 449 × 169.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(w->isWindow());
        QVERIFY(w->parent() == nullptr);
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

        // Box 0 has the focus at start, so it shows empty while the other six show the marker "0".
        QVERIFY(control<QLineEdit>(w, "txtZ", 0)->hasFocus());
        QCOMPARE(control<QLineEdit>(w, "txtZ", 0)->text(), QString());
        for (int i = 1; i < frmPitagoras::kBoxCount; ++i) {
            QCOMPARE(control<QLineEdit>(w, "txtZ", i)->text(), QStringLiteral("0"));
        }
        QVERIFY(control<QCheckBox>(w, "Check1")->isChecked());
        QCOMPARE(control<QCheckBox>(w, "Check1")->text(), QStringLiteral("Sólo 4 decimales"));
        QCOMPARE(control<QPushButton>(w, "cmdShow1")->text(), QStringLiteral("Resolver"));
        QCOMPARE(control<QPushButton>(w, "cmdShow2")->text(), QStringLiteral("Resolver"));
        QCOMPARE(control<QLabel>(w, QStringLiteral("Label1"))->text(),
                 QStringLiteral("HIPOTENUSA ="));
        QCOMPARE(control<QLabel>(w, QStringLiteral("Label2"))->text(),
                 QStringLiteral("CATETO A      ="));
        QCOMPARE(control<QLabel>(w, QStringLiteral("Label3"))->text(),
                 QStringLiteral("CATETO B      ="));
        QCOMPARE(control<QLabel>(w, QStringLiteral("Label4"))->text(), QStringLiteral("="));
        // The timer is already running at 100 ms; after its first handled tick, both calculators
        // still hold a marker box and both buttons are enabled.
        QCOMPARE(control<QTimer>(w, "tmrMoon")->interval(), 100);
        QVERIFY(control<QTimer>(w, "tmrMoon")->isActive());
        QVERIFY(waitForTick());
        QVERIFY(control<QPushButton>(w, "cmdShow1")->isEnabled());
        QVERIFY(control<QPushButton>(w, "cmdShow2")->isEnabled());
    }

    // Geometry of each control in the window's coordinates; boxes are named "txtZ(i)" by index.
    void controlsAreNamedAndPlaced_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("Label1") << "Label1" << QRect(8, 16, 105, 25);
        QTest::newRow("Label2") << "Label2" << QRect(8, 48, 105, 25);
        QTest::newRow("Label3") << "Label3" << QRect(8, 80, 105, 25);
        QTest::newRow("txtZ(0)") << "txtZ(0)" << QRect(120, 16, 89, 25);
        QTest::newRow("txtZ(1)") << "txtZ(1)" << QRect(120, 48, 89, 25);
        QTest::newRow("txtZ(2)") << "txtZ(2)" << QRect(120, 80, 89, 25);
        QTest::newRow("cmdShow1") << "cmdShow1" << QRect(16, 120, 193, 33);
        // Line1 is the 1 px vertical rule between the calculators at x 224. Line3 and Line2 are
        // the 1 px fraction bars at y 48, between boxes 3 and 4 and between boxes 5 and 6. Label4
        // is the "=" between the two fractions.
        QTest::newRow("Line1") << "Line1" << QRect(224, 8, 1, 153);
        QTest::newRow("txtZ(3)") << "txtZ(3)" << QRect(240, 16, 81, 25);
        QTest::newRow("txtZ(4)") << "txtZ(4)" << QRect(240, 56, 81, 25);
        QTest::newRow("Line3") << "Line3" << QRect(240, 48, 81, 1);
        QTest::newRow("Label4") << "Label4" << QRect(320, 36, 33, 25);
        QTest::newRow("txtZ(5)") << "txtZ(5)" << QRect(352, 16, 81, 25);
        QTest::newRow("txtZ(6)") << "txtZ(6)" << QRect(352, 56, 81, 25);
        QTest::newRow("Line2") << "Line2" << QRect(352, 48, 81, 1);
        QTest::newRow("Check1") << "Check1" << QRect(240, 88, 121, 17);
        QTest::newRow("cmdShow2") << "cmdShow2" << QRect(240, 120, 193, 33);
    }
    void controlsAreNamedAndPlaced() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        const QWidget* shown = control(w, name);
        QCOMPARE(shown->geometry(), place);
        QVERIFY(shown->isVisible());
    }

    void fontsAreCalibri_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("points");
        QTest::newRow("Label1") << "Label1" << 12.0;
        QTest::newRow("txtZ(0)") << "txtZ(0)" << 12.0;
        QTest::newRow("txtZ(6)") << "txtZ(6)" << 12.0;
        QTest::newRow("cmdShow1") << "cmdShow1" << 12.0;
        QTest::newRow("cmdShow2") << "cmdShow2" << 12.0;
        QTest::newRow("Label4") << "Label4" << 14.25;
        QTest::newRow("Check1") << "Check1" << 9.75;
    }
    // font() gives what the widget asks for, and QFontInfo gives the face actually matched; the
    // two are checked separately.
    void fontsAreCalibri() {
        QFETCH(QString, name);
        QFETCH(qreal, points);
        const QFont font = control(w, name)->font();
        QCOMPARE(font.family(), QStringLiteral("Calibri"));
        QCOMPARE(font.pointSizeF(), points);
        QVERIFY(!font.bold());
        // Carlito is what the set-up installs in Calibri's place.
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Carlito"));
    }

    // grab() renders each widget into an image, so the pixel checks read what the widgets paint.
    void coloursAndLook() {
        const QImage window = w->grab().toImage();
        // (2, 2) lies left of and above every control (the first starts at x 8, y 8), so it shows
        // the window's own background.
        QCOMPARE(window.pixelColor(2, 2), QColor(250, 250, 250));
        for (int i = 0; i < frmPitagoras::kBoxCount; ++i) {
            QLineEdit* b = control<QLineEdit>(w, "txtZ", i);
            const QImage face = b->grab().toImage();
            // Inside: the box colour; the edge: one thin line, black unless the box is focused.
            const QColor edge = b->hasFocus() ? b->palette().color(QPalette::Highlight) : Qt::black;
            // (4, h−4) is inside the box; (w/2, h−1) and (0, h/2) are on its bottom and left
            // edges; (w/2, h−2) is the row just inside the edge, which shows the edge is one pixel
            // thick.
            QCOMPARE(face.pixelColor(4, face.height() - 4), QColor(255, 255, 192));
            QCOMPARE(face.pixelColor(face.width() / 2, face.height() - 1), edge);
            QCOMPARE(face.pixelColor(0, face.height() / 2), edge);
            QCOMPARE(face.pixelColor(face.width() / 2, face.height() - 2), QColor(255, 255, 192));
        }
        // The check box paints its own background in the window's colour around its text. Drawn
        // alone over another colour, its own painting is all that shows: a check box that left
        // its background to the window would show that colour instead.
        QImage checkFace(control<QCheckBox>(w, "Check1")->size(), QImage::Format_RGB32);
        // Blue is a colour the window does not use, so a blue pixel after rendering would mean the
        // check box left its background unpainted.
        checkFace.fill(QColor(0, 0, 255));
        {
            // The painter lives in its own block, so painting has ended before the image is read.
            QPainter painter(&checkFace);
            control<QCheckBox>(w, "Check1")
                ->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        }
        // A point near the check box's top right corner, in the background it paints around its
        // text.
        QCOMPARE(checkFace.pixelColor(checkFace.width() - 2, 1), QColor(250, 250, 250));
        for (int number : {1, 2}) {
            const QImage face =
                control<QPushButton>(w, numbered("cmdShow", number))->grab().toImage();
            // x 8 is on the button's face, left of its centred caption.
            QCOMPARE(face.pixelColor(8, face.height() / 2), QColor(192, 192, 192));
        }
        // The lines are drawn: dark on the light background.
        QVERIFY(window.pixelColor(224, 80).lightness() < 100);
        // (224, 80) is on Line1, (280, 48) on Line3 and (390, 48) on Line2. Each must read dark.
        QVERIFY(window.pixelColor(280, 48).lightness() < 100);
        QVERIFY(window.pixelColor(390, 48).lightness() < 100);
        // The row just above Line3 is light, so the bar is one pixel tall.
        QVERIFY(window.pixelColor(280, 47).lightness() > 200);
    }

    // A button keeps its grey face under the keyboard focus and shows the focus by its edge,
    // thicker and dark.
    void buttonsShowTheFocusByTheirEdge_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("cmdShow1") << "cmdShow1";
        QTest::newRow("cmdShow2") << "cmdShow2";
    }
    void buttonsShowTheFocusByTheirEdge() {
        QFETCH(QString, name);
        QString seen;
        // On failure, seen holds the helper's account of what it found, and it becomes the failure
        // message.
        QVERIFY2(zelmora::testing::focusThickensTheEdge(control<QPushButton>(w, name), &seen),
                 qPrintable(seen));
    }

    void boxesNamedForScreenReaders() {
        const QStringList names = {"Hipotenusa",
                                   "Cateto A",
                                   "Cateto B",
                                   "Numerador de la primera razón",
                                   "Denominador de la primera razón",
                                   "Numerador de la segunda razón",
                                   "Denominador de la segunda razón"};
        // Index order gives the hypotenuse, then the two legs, then the proportion's terms:
        // numerator and denominator of each ratio in turn.
        for (int i = 0; i < frmPitagoras::kBoxCount; ++i) {
            QCOMPARE(zelmora::testing::accessibleName(control<QLineEdit>(w, "txtZ", i)), names[i]);
        }
        // The two "Resolver" buttons say which calculator they solve.
        const auto description = [](QWidget* widget) {
            // Description is the accessible text read besides the name; the buttons share the
            // caption "Resolver", so this tells them apart.
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
        };
        QCOMPARE(description(control<QPushButton>(w, "cmdShow1")),
                 QStringLiteral("Calcula el lado que falta del triángulo"));
        QCOMPARE(description(control<QPushButton>(w, "cmdShow2")),
                 QStringLiteral("Calcula el término que falta de la proporción"));
    }

    void tabOrder() {
        // The list ends with box 0 again, so the last Tab shows the chain wraps from the check box
        // to the first box.
        const QList<QWidget*> expected = {
            control<QLineEdit>(w, "txtZ", 0),    control<QLineEdit>(w, "txtZ", 1),
            control<QLineEdit>(w, "txtZ", 2),    control<QPushButton>(w, "cmdShow1"),
            control<QLineEdit>(w, "txtZ", 3),    control<QLineEdit>(w, "txtZ", 4),
            control<QLineEdit>(w, "txtZ", 5),    control<QLineEdit>(w, "txtZ", 6),
            control<QPushButton>(w, "cmdShow2"), control<QCheckBox>(w, "Check1"),
            control<QLineEdit>(w, "txtZ", 0)};
        QCOMPARE(QApplication::focusWidget(), expected[0]);
        for (int i = 1; i < expected.size(); ++i) {
            // Each key goes to whatever holds the focus, so the steps follow the window's own tab
            // chain.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected[i]);
        }
        // Every box that was passed through shows "0" again; the focused one is empty.
        QCOMPARE(texts(), QStringList({"", "0", "0", "0", "0", "0", "0"}));
    }

    // Box 0 is left empty, so it shows "0" and becomes the unknown. 3 and 4 go into the two legs,
    // and the click writes √(3² + 4²) = 5 into box 0 and focuses it.
    void solvingMovesTheFocusAndTheNextTickDisables() {
        QTest::keyClick(control<QLineEdit>(w, "txtZ", 0), Qt::Key_Tab);
        // Box 1 emptied its marker when the Tab focused it, so "3" is its whole text.
        QTest::keyClicks(control<QLineEdit>(w, "txtZ", 1), "3");
        QTest::keyClick(control<QLineEdit>(w, "txtZ", 1), Qt::Key_Tab);
        QTest::keyClicks(control<QLineEdit>(w, "txtZ", 2), "4");
        QCOMPARE(control<QLineEdit>(w, "txtZ", 0)->text(), QStringLiteral("0"));
        QTest::mouseClick(control<QPushButton>(w, "cmdShow1"), Qt::LeftButton);
        QCOMPARE(control<QLineEdit>(w, "txtZ", 0)->text(), QStringLiteral("5"));
        QVERIFY(control<QLineEdit>(w, "txtZ", 0)->hasFocus());
        QCOMPARE(texts(), QStringList({"5", "3", "4", "0", "0", "0", "0"}));
        QVERIFY(waitForTick());
        // With all three left boxes holding numbers, the tick disables cmdShow1. cmdShow2, whose
        // boxes still hold "0", stays enabled.
        QVERIFY(!control<QPushButton>(w, "cmdShow1")->isEnabled());
        QVERIFY(control<QPushButton>(w, "cmdShow2")->isEnabled());

        // Double-clicking a box empties it; the button is enabled again at the next tick.
        QTest::mouseDClick(control<QLineEdit>(w, "txtZ", 0), Qt::LeftButton);
        QCOMPARE(control<QLineEdit>(w, "txtZ", 0)->text(), QString());
        QVERIFY(waitForTick());
        QVERIFY(control<QPushButton>(w, "cmdShow1")->isEnabled());
        QTest::keyClick(control<QLineEdit>(w, "txtZ", 0), Qt::Key_Tab);
        QCOMPARE(control<QLineEdit>(w, "txtZ", 0)->text(), QStringLiteral("0"));
    }

    void theProportionFromTheKeyboard() {
        // Terms 2, 3 and 4 go into boxes 3 to 5, each Tab moving on to the next box. Box 6 stays
        // the unknown: 2/3 = 4/x gives x = 3 × 4 / 2 = 6.
        QTest::mouseClick(control<QLineEdit>(w, "txtZ", 3), Qt::LeftButton);
        QVERIFY(control<QLineEdit>(w, "txtZ", 3)->hasFocus());
        for (const char* term : {"2", "3", "4"}) {
            QTest::keyClicks(QApplication::focusWidget(), term);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QVERIFY(control<QLineEdit>(w, "txtZ", 6)->hasFocus());
        QCOMPARE(control<QLineEdit>(w, "txtZ", 6)->text(), QString());
        QTest::keyClick(control<QLineEdit>(w, "txtZ", 6), Qt::Key_Tab);
        QVERIFY(control<QPushButton>(w, "cmdShow2")->hasFocus());
        // Leaving the empty box 6 for the button shows the marker again.
        QCOMPARE(control<QLineEdit>(w, "txtZ", 6)->text(), QStringLiteral("0"));
        // Space on a focused push button clicks it, so this solves from the keyboard alone.
        QTest::keyClick(control<QPushButton>(w, "cmdShow2"), Qt::Key_Space);
        QCOMPARE(control<QLineEdit>(w, "txtZ", 6)->text(), QStringLiteral("6"));
        QVERIFY(control<QLineEdit>(w, "txtZ", 6)->hasFocus());
        QVERIFY(waitForTick());
        QVERIFY(!control<QPushButton>(w, "cmdShow2")->isEnabled());
        QVERIFY(control<QPushButton>(w, "cmdShow1")->isEnabled());
    }

    // before holds the seven box texts, ticked the check box's wanted state, button which
    // "Resolver" to click, and resultBox the one box expected to change, to result.
    void results_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("resultBox");
        QTest::addColumn<QString>("result");
        const QStringList zeros = {"0", "0", "0", "0"};
        // Legs come from √(hyp² − other leg²): √(25 − 16) = 3 for leg A, √(25 − 9) = 4 for leg B.
        QTest::newRow("leg A") << (QStringList{"5", "0", "4"} + zeros) << true << 1 << 1 << "3";
        QTest::newRow("leg B") << (QStringList{"5", "3", "0"} + zeros) << true << 1 << 2 << "4";
        // Unticked, √2 is written with no rounding to four decimals.
        QTest::newRow("root 2 cleared")
            << (QStringList{"0", "1", "1"} + zeros) << false << 1 << 0 << "1.4142135623731";
        // Ratio rows, each with the unknown in a different box: 3 × 4 / 6 = 2 for box 3, 2 × 6 / 4
        // = 3 for box 4, 2 × 6 / 3 = 4 for box 5.
        QTest::newRow("box 3") << QStringList{"0", "0", "0", "0", "3", "4", "6"} << true << 2 << 3
                               << "2";
        QTest::newRow("box 4") << QStringList{"0", "0", "0", "2", "0", "4", "6"} << true << 2 << 4
                               << "3";
        QTest::newRow("box 5") << QStringList{"0", "0", "0", "2", "3", "0", "6"} << true << 2 << 5
                               << "4";
        // Results wider than their box at the box's own font.
        QTest::newRow("a third cleared") << QStringList{"0", "0", "0", "3", "1", "1", "0"} << false
                                         << 2 << 6 << "0.333333333333333";
        // Ticked, the hypotenuse of these long legs is cut to four decimals and is still wider
        // than the box at its starting font.
        QTest::newRow("long legs")
            << (QStringList{"0", "1234567", "7654321"} + zeros) << true << 1 << 0 << "7753243.5566";
    }
    void results() {
        QFETCH(QStringList, before);
        QFETCH(bool, ticked);
        QFETCH(int, button);
        QFETCH(int, resultBox);
        QFETCH(QString, result);
        QVERIFY(typeTexts(w, before));
        // The box starts ticked and a click toggles it, so it is clicked only when its state
        // differs from the row's.
        if (control<QCheckBox>(w, "Check1")->isChecked() != ticked) {
            QTest::mouseClick(control<QCheckBox>(w, "Check1"), Qt::LeftButton);
        }
        QCOMPARE(control<QCheckBox>(w, "Check1")->isChecked(), ticked);
        QTest::mouseClick(control<QPushButton>(w, numbered("cmdShow", button)), Qt::LeftButton);
        // Only the result box changes; every other box must keep the text typed into it.
        QStringList after = before;
        after[resultBox] = result;
        QCOMPARE(texts(), after);
        QVERIFY(control<QLineEdit>(w, "txtZ", resultBox)->hasFocus());
        // The whole number shows, while the box has the focus and after it has left.
        QVERIFY(showsWhole(control<QLineEdit>(w, "txtZ", resultBox)));
        QTest::keyClick(control<QLineEdit>(w, "txtZ", resultBox), Qt::Key_Tab);
        QVERIFY(!control<QLineEdit>(w, "txtZ", resultBox)->hasFocus());
        QVERIFY(showsWhole(control<QLineEdit>(w, "txtZ", resultBox)));
    }

    // The longest texts the number text writes, and the longest a user types, fit every box.
    void theLongestTextsShowWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("large") << "-1.52415787501905E+22";
        QTest::newRow("small") << "-0.000123456789012345";
        QTest::newRow("typed") << "0.999999999";
    }
    void theLongestTextsShowWhole() {
        QFETCH(QString, text);
        for (int i = 0; i < frmPitagoras::kBoxCount; ++i) {
            // Each box is typed, then left by Tab to the next (box 6 wraps to box 0), so the check
            // is made on a box without the focus.
            QVERIFY(typeOver(control<QLineEdit>(w, "txtZ", i), text));
            QVERIFY(tabTo(control(w, "txtZ", (i + 1) % frmPitagoras::kBoxCount)));
            QCOMPARE(control<QLineEdit>(w, "txtZ", i)->text(), text);
            QVERIFY2(showsWhole(control<QLineEdit>(w, "txtZ", i)),
                     qPrintable(control<QLineEdit>(w, "txtZ", i)->objectName()));
        }
    }

    // A text too long for any font: the smallest font, no smaller, and its start once the box
    // is left.
    void aTextTooLongForAnyFontShowsItsStart() {
        // 80 digits, longer than the box can show at any allowed font size.
        const QString text = QStringLiteral("1234567890").repeated(8);
        auto* box = control<QLineEdit>(w, "txtZ", 1);
        QVERIFY(typeOver(box, text));
        QCOMPARE(box->text(), text);
        QVERIFY(tabTo(control(w, "txtZ", 2)));
        // Leaving the box shrank its font to 5 points and no further.
        QCOMPARE(box->font().pointSizeF(), 5.0);
        box->grab();  // the box places its text when it paints
        // The character under x 6 is the first one, so the box shows the text from its start.
        QCOMPARE(box->cursorPositionAt(QPoint(6, box->height() / 2)), 0);
        QVERIFY(!showsWhole(box));
    }

    void aResultOfZeroShowsEmptyWhileFocused() {
        // Hypotenuse 2 and leg B 2 give leg A = √(4 − 4) = 0, the same text as the marker, so the
        // focused result box shows empty.
        QVERIFY(typeTexts(w, {"2", "0", "2"}));
        QTest::mouseClick(control<QPushButton>(w, "cmdShow1"), Qt::LeftButton);
        QVERIFY(control<QLineEdit>(w, "txtZ", 1)->hasFocus());
        QCOMPARE(control<QLineEdit>(w, "txtZ", 1)->text(), QString());
        QTest::keyClick(control<QLineEdit>(w, "txtZ", 1), Qt::Key_Tab);
        QCOMPARE(control<QLineEdit>(w, "txtZ", 1)->text(), QStringLiteral("0"));
        // The empty box became the marker again; the leg is 0 once more.
        QTest::mouseClick(control<QPushButton>(w, "cmdShow1"), Qt::LeftButton);
        // Box 1 reads as the marker again, so the second click solves for it once more and gets 0
        // again.
        QVERIFY(control<QLineEdit>(w, "txtZ", 1)->hasFocus());
        QCOMPARE(control<QLineEdit>(w, "txtZ", 1)->text(), QString());
    }

    void lettersKeepTheButtonEnabled() {
        // With every box numeric, the next tick disables both buttons.
        QVERIFY(typeTexts(w, {"5", "3", "4", "2", "3", "4", "6"}));
        QVERIFY(waitForTick());
        QVERIFY(!control<QPushButton>(w, "cmdShow1")->isEnabled());
        QVERIFY(!control<QPushButton>(w, "cmdShow2")->isEnabled());
        // "abc" in a left box and "0.0" in a right box are not the marker "0", yet each brings its
        // calculator's button back at the next tick.
        QVERIFY(typeOver(control<QLineEdit>(w, "txtZ", 1), QStringLiteral("abc")));
        QVERIFY(typeOver(control<QLineEdit>(w, "txtZ", 5), QStringLiteral("0.0")));
        QVERIFY(waitForTick());
        QVERIFY(control<QPushButton>(w, "cmdShow1")->isEnabled());
        QVERIFY(control<QPushButton>(w, "cmdShow2")->isEnabled());
    }

    void theCheckBoxAppliesFromTheNextClick() {
        // Ticked, √2 shows as 1.4142. Unticking does not rewrite the result already shown.
        QVERIFY(typeTexts(w, {"0", "1", "1"}));
        QTest::mouseClick(control<QPushButton>(w, "cmdShow1"), Qt::LeftButton);
        QCOMPARE(control<QLineEdit>(w, "txtZ", 0)->text(), QStringLiteral("1.4142"));
        QTest::mouseClick(control<QCheckBox>(w, "Check1"), Qt::LeftButton);
        QVERIFY(!control<QCheckBox>(w, "Check1")->isChecked());
        QCOMPARE(control<QLineEdit>(w, "txtZ", 0)->text(), QStringLiteral("1.4142"));
        // The double click empties box 0 so it becomes the unknown again; the next click uses the
        // unticked state and writes the unrounded root.
        QTest::mouseDClick(control<QLineEdit>(w, "txtZ", 0), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(w, "cmdShow1"), Qt::LeftButton);
        QCOMPARE(control<QLineEdit>(w, "txtZ", 0)->text(), QStringLiteral("1.4142135623731"));
    }

    // The error box, answered; or the window closed by the program while the box is up (the box
    // keeps the user away from the window's close box), which takes the box with it.
    void messages_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("closeWhileUp");
        const QStringList zeros = {"0", "0", "0", "0"};
        // Only leg B holds a number, so there is nothing to solve from.
        QTest::newRow("one value") << (QStringList{"0", "0", "4"} + zeros) << 1
                                   << "Debe introducir al menos 2 datos numéricos." << false;
        // Hypotenuse 3 is shorter than leg B, 4.
        QTest::newRow("short hypotenuse")
            << (QStringList{"3", "0", "4"} + zeros) << 1
            << "La hipotenusa debe ser mayor que los catetos." << false;
        // 3 is larger than −5, yet 3² − (−5)² = −16 leaves no leg to find.
        QTest::newRow("negative difference")
            << (QStringList{"3", "0", "-5"} + zeros) << 1
            << "No existe un triángulo rectángulo con esos datos." << false;
        // 1E400 is beyond the range of a double.
        QTest::newRow("typed beyond a double")
            << (QStringList{"0", "1E400", "4"} + zeros) << 1
            << "Los números son demasiado grandes para este cálculo." << false;
        // Nothing typed: the window as it opened.
        QTest::newRow("fresh proportion")
            << QStringList() << 2 << "No se puede dividir entre cero." << false;
        // Box 3 is the unknown; 1E200 × 1E200 = 1E400 overflows before the division by 1.
        QTest::newRow("product overflows")
            << QStringList{"0", "0", "0", "0", "1E200", "1E200", "1"} << 2
            << "Los números son demasiado grandes para este cálculo." << false;
        // The same fresh-window case, but the window is closed by the program while the error box
        // is still up.
        QTest::newRow("window closed while the message is up")
            << QStringList() << 2 << "No se puede dividir entre cero." << true;
    }
    void messages() {
        QFETCH(QStringList, before);
        QFETCH(int, button);
        QFETCH(QString, message);
        QFETCH(bool, closeWhileUp);
        // The button is fetched before typing; typeTexts moves the focus but leaves the button in
        // place.
        QPushButton* clicked = control<QPushButton>(w, numbered("cmdShow", button));
        QVERIFY(typeTexts(w, before));
        const QStringList shown = texts();
        // The watcher is set before the click, so the box that the click raises is caught.
        const auto seen = answerNextMessageBox();
        QTest::mouseClick(clicked, Qt::LeftButton);
        if (closeWhileUp) {
            // The box belongs to the window and goes with it.
            QVERIFY(zelmora::testing::messageBoxIsUp());
            QVERIFY(w->close());
            // Deferred deletes run here, so the self-deleting window is gone before the QPointer
            // is read.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(w.isNull());
            QVERIFY(!zelmora::testing::messageBoxIsUp());
            return;
        }
        QVERIFY(answerNow(seen));
        QCOMPARE(seen->text, message);
        QCOMPARE(seen->title, QStringLiteral("Zelmora"));
        QCOMPARE(seen->icon, QMessageBox::Critical);
        QCOMPARE(seen->modality, Qt::ApplicationModal);
        QCOMPARE(seen->buttons, QStringList{QStringLiteral("Aceptar")});
        QCOMPARE(seen->defaultButton, QStringLiteral("Aceptar"));
        // Runs deleteLater-style deletions now, so a box freed that way no longer shows up as the
        // window's child.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w->findChild<QMessageBox*>() == nullptr);
        // The box emptied for typing reads as the marker "0" again once the click takes the
        // focus; no other box changed.
        QStringList after = shown;
        std::replace(after.begin(), after.end(), QString(), QStringLiteral("0"));
        QCOMPARE(texts(), after);
        // The focus stays on the button, which gets it back with the window.
        QCOMPARE(w->focusWidget(), static_cast<QWidget*>(clicked));
        // Activating the window again must give the focus back to the clicked button.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QVERIFY(clicked->hasFocus());
    }

    void nothingHappensWhenNoBoxHoldsTheMarker_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("button");
        // "0.0" is a zero but not the marker "0", so no box is the unknown and the click changes
        // nothing.
        QTest::newRow("zero point zero") << QStringList{"5", "0.0", "3", "0", "0", "0", "0"} << 1;
        QTest::newRow("letters") << QStringList{"0", "0", "0", "abc", "3", "4", "6"} << 2;
    }
    // Without a marker box, the click neither writes anything nor raises a message, and the focus
    // stays on the button.
    void nothingHappensWhenNoBoxHoldsTheMarker() {
        QFETCH(QStringList, before);
        QFETCH(int, button);
        QPushButton* clicked = control<QPushButton>(w, numbered("cmdShow", button));
        QVERIFY(typeTexts(w, before));
        QTest::mouseClick(clicked, Qt::LeftButton);
        QCOMPARE(texts(), before);
        QVERIFY(clicked->hasFocus());
        // A box is up as soon as the click returns, if one comes.
        QVERIFY(!zelmora::testing::messageBoxIsUp());
    }

    void enterHasNoEffect_data() {
        QTest::addColumn<QString>("name");
        // Every kind of control in both calculators, checked one row each.
        for (const char* name : {"txtZ(0)", "txtZ(1)", "txtZ(2)", "cmdShow1", "txtZ(3)", "txtZ(6)",
                                 "cmdShow2", "Check1"}) {
            QTest::newRow(name) << name;
        }
    }
    void enterHasNoEffect() {
        QFETCH(QString, name);
        // Both calculators are ready to compute: any click would write a result.
        QVERIFY(typeTexts(w, {"0", "3", "4", "2", "3", "4", "0"}));
        auto* target = control<QWidget>(w, name);
        QVERIFY(tabTo(target));
        // No button is default or auto-default, so Return or Enter in any control does not click
        // one.
        QVERIFY(!control<QPushButton>(w, "cmdShow1")->isDefault() &&
                !control<QPushButton>(w, "cmdShow1")->autoDefault());
        QVERIFY(!control<QPushButton>(w, "cmdShow2")->isDefault() &&
                !control<QPushButton>(w, "cmdShow2")->autoDefault());
        const bool ticked = control<QCheckBox>(w, "Check1")->isChecked();
        const QStringList shown = texts();
        // Both Return and the keypad Enter are sent, since they are different keys.
        QTest::keyClick(target, Qt::Key_Return);
        QTest::keyClick(target, Qt::Key_Enter);
        QCOMPARE(texts(), shown);
        QCOMPARE(QApplication::focusWidget(), target);
        QCOMPARE(control<QCheckBox>(w, "Check1")->isChecked(), ticked);
        QVERIFY(!zelmora::testing::messageBoxIsUp());
    }

    void doubleClickEmptiesAnyBox_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < frmPitagoras::kBoxCount; ++i) {
            QTest::newRow(qPrintable(QStringLiteral("txtZ(%1)").arg(i))) << i;
        }
    }
    void doubleClickEmptiesAnyBox() {
        QFETCH(int, index);
        // A non-zero value, so the empty text after the double click comes from the double click
        // and not from focus.
        QVERIFY(typeOver(control<QLineEdit>(w, "txtZ", index), QStringLiteral("12.5")));
        QTest::mouseDClick(control<QLineEdit>(w, "txtZ", index), Qt::LeftButton);
        QCOMPARE(control<QLineEdit>(w, "txtZ", index)->text(), QString());
        QVERIFY(control<QLineEdit>(w, "txtZ", index)->hasFocus());
        // Leaving the emptied box for the check box shows the marker again.
        QVERIFY(tabTo(control<QCheckBox>(w, "Check1")));
        QCOMPARE(control<QLineEdit>(w, "txtZ", index)->text(), QStringLiteral("0"));
    }

    void focusEmptiesOnlyTheMarker_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focused");
        // Only the exact text "0" empties on focus; "0.0", " 0" with a leading blank, and any
        // other number stay as typed.
        QTest::newRow("marker") << "0"
                                << "";
        QTest::newRow("zero point zero") << "0.0"
                                         << "0.0";
        QTest::newRow("blank zero") << " 0"
                                    << " 0";
        QTest::newRow("number") << "7"
                                << "7";
    }
    void focusEmptiesOnlyTheMarker() {
        QFETCH(QString, text);
        QFETCH(QString, focused);
        QVERIFY(typeOver(control<QLineEdit>(w, "txtZ", 4), text));
        QTest::keyClick(control<QLineEdit>(w, "txtZ", 4), Qt::Key_Tab);
        QVERIFY(control<QLineEdit>(w, "txtZ", 5)->hasFocus());
        QCOMPARE(control<QLineEdit>(w, "txtZ", 4)->text(), text);
        // Backtab brings the focus back to box 4, which is where the emptying is checked.
        QTest::keyClick(control<QLineEdit>(w, "txtZ", 5), Qt::Key_Backtab);
        QVERIFY(control<QLineEdit>(w, "txtZ", 4)->hasFocus());
        QCOMPARE(control<QLineEdit>(w, "txtZ", 4)->text(), focused);
        QTest::keyClick(control<QLineEdit>(w, "txtZ", 4), Qt::Key_Tab);
        QCOMPARE(control<QLineEdit>(w, "txtZ", 4)->text(), text);
    }

    void contextMenuDoesNotLeaveTheBox() {
        auto* box = control<QLineEdit>(w, "txtZ", 1);
        // Box 1 holds the marker, so clicking into it empties it.
        QVERIFY(zelmora::testing::clickInto(box));
        QCOMPARE(box->text(), QString());
        QMenu* menu = zelmora::testing::openContextMenu(box);
        QVERIFY(menu != nullptr);
        // Opening the menu takes the focus away from the box, but the box must not show "0" again
        // while the menu is up.
        QCOMPARE(box->text(), QString());
        menu->close();
        // The focus comes back through events after the menu closes, so the check retries until it
        // does.
        QTRY_VERIFY(box->hasFocus());
        QCOMPARE(box->text(), QString());
    }

    void limpiarClearsOneCalculator() {
        QVERIFY(typeTexts(w, {"5", "3", "4", "2", "3", "4", "6"}));
        // No box keeps the focus, so boxes that were reset read "0" rather than empty.
        QVERIFY(tabTo(control<QCheckBox>(w, "Check1")));
        // Limpiar1 resets the left boxes 0 to 2 to the marker and leaves the right calculator
        // alone; Limpiar2 does the reverse.
        w->Limpiar1();
        QCOMPARE(texts(), QStringList({"0", "0", "0", "2", "3", "4", "6"}));
        QVERIFY(typeTexts(w, {"5", "3", "4"}));
        QVERIFY(tabTo(control<QCheckBox>(w, "Check1")));
        w->Limpiar2();
        QCOMPARE(texts(), QStringList({"5", "3", "4", "0", "0", "0", "0"}));
    }

    void twoWindowsAreIndependent() {
        QPointer<frmPitagoras> other = new frmPitagoras;
        QVERIFY(zelmora::testing::showActive(other));
        // The second window is unticked and solves √2 unrounded, while the first window stays
        // ticked.
        QTest::mouseClick(control<QCheckBox>(other, QStringLiteral("Check1")), Qt::LeftButton);
        QVERIFY(typeTexts(other, {"", "1", "1"}));
        QTest::mouseClick(control<QPushButton>(other, "cmdShow1"), Qt::LeftButton);
        QCOMPARE(control<QLineEdit>(other, "txtZ", 0)->text(), QStringLiteral("1.4142135623731"));
        QVERIFY(control<QCheckBox>(w, "Check1")->isChecked());
        QCOMPARE(control<QLineEdit>(w, "txtZ", 1)->text(), QStringLiteral("0"));
        // The first window is not active: its emptied box shows "0" until it is again.
        QCOMPARE(control<QLineEdit>(w, "txtZ", 0)->text(), QStringLiteral("0"));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QVERIFY(control<QLineEdit>(w, "txtZ", 0)->hasFocus());
        QCOMPARE(control<QLineEdit>(w, "txtZ", 0)->text(), QString());
        QCOMPARE(control<QLineEdit>(other, "txtZ", 0)->text(), QStringLiteral("1.4142135623731"));
        // Each window's timer enables its own buttons.
        other->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(other));
        // Filling box 0 leaves every left box of the second window numeric, so its own tick
        // disables its cmdShow1; the first window's button is unaffected.
        QVERIFY(typeOver(control<QLineEdit>(other, "txtZ", 0), QStringLiteral("2")));
        QSignalSpy otherTicks(control<QTimer>(other, "tmrMoon"), &QTimer::timeout);
        QVERIFY(otherTicks.wait(2000));
        QVERIFY(!control<QPushButton>(other, "cmdShow1")->isEnabled());
        QVERIFY(control<QPushButton>(w, "cmdShow1")->isEnabled());
        QVERIFY(other->close());
        // The window deletes itself through a deferred delete, so the check retries until it has
        // gone.
        QTRY_VERIFY(other.isNull());
        QVERIFY(!w.isNull());
        // Closing the other window stops nothing in the first one; its timer is still active.
        QVERIFY(control<QTimer>(w, "tmrMoon")->isActive());
    }

    void closedWindowsFreeThemselves() {
        QList<QPointer<QTimer>> timers;
        // Each window is filled with legs 3 and 4 and solved to 5. Its timer is kept as a
        // QPointer, so after the helper closes the 200 windows, every pointer must read null,
        // showing each timer was freed along with its window.
        QVERIFY(zelmora::testing::closedWindowsFreeThemselves<frmPitagoras>(
            200, [&timers](frmPitagoras* solver) {
                // A false return reports that window's typing as failed to the helper.
                if (!typeTexts(solver, {"0", "3", "4"})) {
                    return false;
                }
                QTest::mouseClick(control<QPushButton>(solver, "cmdShow1"), Qt::LeftButton);
                timers << control<QTimer>(solver, "tmrMoon");
                return control<QLineEdit>(solver, "txtZ", 0)->text() == QStringLiteral("5");
            }));
        QVERIFY(std::all_of(timers.begin(), timers.end(),
                            [](const QPointer<QTimer>& timer) { return timer.isNull(); }));
    }
};

QTEST_MAIN(FrmPitagorasTest)
#include "tst_frmpitagoras.moc"

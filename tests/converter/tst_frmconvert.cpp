/*
 * Tests the unit converter window by driving a real frmConvert with simulated clicks, keystrokes,
 * clipboard pastes and context-menu choices, then checking box texts, unit labels, tool tips,
 * focus, geometry, fonts and sampled pixel colours. setUpTest builds and shows the window held in
 * w that the test slots then drive. The anonymous-namespace helpers click controls, press Enter in
 * a box, move the cursor, read a widget's face colour and set up an Área pair of square kilometres
 * against square millimetres. Each *_data slot feeds rows to the slot of the same name through
 * QFETCH. Many checks depend on the order of steps, because the box last focused or whose arrow
 * was last pressed is the one a family change converts from.
 */
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <algorithm>
#include <array>

#include "common/windowstyle.h"
#include "converter/converterbox.h"
#include "converter/frmconvert.h"
#include "tests/support/popupmenu.h"
#include "tests/support/userinput.h"
#include "tests/support/windowsuite.h"

using zelmora::ConverterBox;
using zelmora::frmConvert;
using zelmora::testing::clickInto;
using zelmora::testing::control;
using zelmora::testing::numbered;
using zelmora::testing::showsWhole;
using zelmora::testing::typeOver;

namespace {

// The full names of the units, in the order of their family's table.
const QStringList kArea = {QStringLiteral("Milímetros cuadrados"),
                           QStringLiteral("Centímetros cuadrados"),
                           QStringLiteral("Decímetros cuadrados"),
                           QStringLiteral("Metros cuadrados"),
                           QStringLiteral("Áreas"),
                           QStringLiteral("Hectáreas"),
                           QStringLiteral("Kilómetros cuadrados")};
// Seven length units from millimetres to kilometres. Tests turn a unit's position here into an
// index and step it modulo the count, so the order must match the arrows' order.
const QStringList kLength = {QStringLiteral("Milímetros"), QStringLiteral("Centímetros"),
                             QStringLiteral("Decímetros"), QStringLiteral("Metros"),
                             QStringLiteral("Decametros"), QStringLiteral("Hectómetros"),
                             QStringLiteral("Kilómetros")};
// Eight volume units, one more than the other families, so a wrap in Volumen takes seven ">"
// presses from Mililitros instead of six.
const QStringList kVolume = {QStringLiteral("Microlitros"), QStringLiteral("Mililitros"),
                             QStringLiteral("Centilitros"), QStringLiteral("Decilitros"),
                             QStringLiteral("Litros"),      QStringLiteral("Decalitros"),
                             QStringLiteral("Hectolitros"), QStringLiteral("Metros cúbicos")};

// Pale yellow that face() reads on the chosen family option.
const QColor kChosen(255, 255, 128);
// White that face() reads on every other option, on the unit labels and on the arrows.
const QColor kNotChosen(255, 255, 255);

// QTest::mouseClick with no position clicks the widget's centre, so the click lands inside any of
// these controls.
void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Clicks into the box and presses Return, which converts the box into the other one. Returns false
// without sending the key when clickInto fails; [[nodiscard]] makes callers check it.
[[nodiscard]] bool enter(ConverterBox* box) {
    if (!clickInto(box)) {
        return false;
    }
    QTest::keyClick(box, Qt::Key_Return);
    return true;
}

// Puts the cursor after the first `position` characters and selects the next `selected` ones.
void placeCursor(ConverterBox* box, int position, int selected = 0) {
    // Home first, so the count of Right presses runs from the start of the text wherever the
    // cursor was.
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < position; ++i) {
        QTest::keyClick(box, Qt::Key_Right);
    }
    for (int i = 0; i < selected; ++i) {
        QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    }
}

// Grabs the widget as an image and reads one pixel 8 px in from the right edge at mid-height. On a
// 113 by 33 family option that is pixel (105, 16).
QColor face(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    // Inside the focus frame, right of the caption.
    return image.pixelColor(image.width() - 8, image.height() / 2);
}

// Área with box A in square kilometres and box B in square millimetres, by the arrows. False
// when the arrows did not reach them.
[[nodiscard]] bool chooseSquareKilometresToMillimetres(const QWidget* w) {
    // Option1 is Área, where box A opens on square centimetres (index 1) and box B on square
    // metres (index 3). Two "<" presses on A go 1, 0, then wrap to 6 (square kilometres). Three
    // "<" presses on B go 3, 2, 1, 0 (square millimetres).
    click(control<QRadioButton>(w, "Option1"));
    click(control<QPushButton>(w, "cmdIzqA"));
    click(control<QPushButton>(w, "cmdIzqA"));
    for (int i = 0; i < 3; ++i) {
        click(control<QPushButton>(w, "cmdIzqB"));
    }
    // True only when both labels show the intended units. Callers QVERIFY it, so a changed opening
    // unit fails here instead of giving wrong numbers later.
    return control<QLabel>(w, "lblUnidad1")->text() == QStringLiteral("Kilómetros cuadrados") &&
           control<QLabel>(w, "lblUnidad2")->text() == QStringLiteral("Milímetros cuadrados");
}

}  // namespace

// Drives a real converter window the way a user does: clicks, typing, pasting, Enter, the arrow
// buttons and the family options.
class FrmConvertTest : public zelmora::testing::WindowSuite {
    Q_OBJECT
  private:
    // The window under test, replaced by setUpTest. freshWindow shows it has WA_DeleteOnClose set.
    frmConvert* w = nullptr;

  protected:
    // QVERIFY inside setUpTest aborts the setup when the window cannot be shown and made active,
    // because every test relies on keyboard focus.
    void setUpTest() override {
        w = new frmConvert;
        QVERIFY(zelmora::testing::showActive(w));
    }

  private slots:
    // The state of a newly opened window: title, a fixed size, the Longitud family (Option2)
    // chosen, focus in box A, both boxes at "0", and centimetres against metres.
    void freshWindow() {
        QCOMPARE(w->objectName(), QStringLiteral("frmConvert"));
        QCOMPARE(w->windowTitle(), QStringLiteral("CONVERTIDOR DE UNIDADES"));
        // With the minimum size equal to the maximum size, the 353 by 257 window cannot be
        // resized.
        QCOMPARE(w->size(), QSize(353, 257));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
        // A pixel near the bottom-left corner gives the window's background colour.
        QCOMPARE(w->grab().toImage().pixelColor(2, w->height() - 3), QColor(250, 250, 250));
        QVERIFY(control<QRadioButton>(w, "Option2")->isChecked());
        QVERIFY(!control<QRadioButton>(w, "Option1")->isChecked());
        QVERIFY(!control<QRadioButton>(w, "Option3")->isChecked());
        // Only the chosen family's face shows kChosen; the other two stay white.
        QCOMPARE(face(control<QRadioButton>(w, "Option2")), kChosen);
        QCOMPARE(face(control<QRadioButton>(w, "Option1")), kNotChosen);
        QCOMPARE(face(control<QRadioButton>(w, "Option3")), kNotChosen);
        QVERIFY(control<ConverterBox>(w, "txtCajaA")->hasFocus());
        QCOMPARE(control<ConverterBox>(w, "txtCajaA")->text(), QStringLiteral("0"));
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->text(), QStringLiteral("0"));
        QCOMPARE(control<QLabel>(w, "lblUnidad1")->text(), QStringLiteral("Centímetros"));
        QCOMPARE(control<QLabel>(w, "lblUnidad1")->toolTip(), QStringLiteral("Centímetros (cm)"));
        QCOMPARE(control<QLabel>(w, "lblUnidad2")->text(), QStringLiteral("Metros"));
        QCOMPARE(control<QLabel>(w, "lblUnidad2")->toolTip(), QStringLiteral("Metros (m)"));
        QVERIFY(!control<QLabel>(w, "lblSafe")->isVisible());
        QCOMPARE(control<QLabel>(w, "lblSafe")->text(), QString());
        // Both boxes paint a grey base of 224, 224, 224.
        QCOMPARE(control<ConverterBox>(w, "txtCajaA")->palette().color(QPalette::Base),
                 QColor(224, 224, 224));
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->palette().color(QPalette::Base),
                 QColor(224, 224, 224));
        QCOMPARE(face(control<QLabel>(w, "lblUnidad1")), kNotChosen);
        QCOMPARE(face(control<QLabel>(w, "lblUnidad2")), kNotChosen);
        QCOMPARE(face(control<QPushButton>(w, "cmdIzqA")), kNotChosen);
        QCOMPARE(face(control<QPushButton>(w, "cmdDerB")), kNotChosen);
        QVERIFY(control<ConverterBox>(w, "txtCajaA")->alignment() & Qt::AlignRight);
        QVERIFY(!control<ConverterBox>(w, "txtCajaA")->isReadOnly());
        // The first number typed replaces the "0".
        QTest::keyClicks(control<ConverterBox>(w, "txtCajaA"), "5");
        QCOMPARE(control<ConverterBox>(w, "txtCajaA")->text(), QStringLiteral("5"));
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->text(), QStringLiteral("0"));
        // Box A is the active box from the start: a family converts from it.
        click(control<QRadioButton>(w, "Option1"));
        // Five square centimetres are 5 / 10000 = 0.0005 square metres, written into box B. Box A
        // keeps the number it had.
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->text(), QStringLiteral("0.0005"));
        QCOMPARE(control<ConverterBox>(w, "txtCajaA")->text(), QStringLiteral("5"));
    }

    // One row per control: its rectangle inside the window, its font size in points and whether it
    // is italic. A size of 0 for lblSafe skips the font check.
    void controlsStandInTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("italic");
        QTest::newRow("Option2") << "Option2" << QRect(8, 8, 113, 33) << 15.75 << false;
        QTest::newRow("Option1") << "Option1" << QRect(120, 8, 113, 33) << 15.75 << false;
        QTest::newRow("Option3") << "Option3" << QRect(232, 8, 113, 33) << 15.75 << false;
        QTest::newRow("cmdIzqA") << "cmdIzqA" << QRect(8, 56, 25, 49) << 15.75 << false;
        QTest::newRow("txtCajaA") << "txtCajaA" << QRect(40, 56, 273, 50) << 26.25 << false;
        QTest::newRow("cmdDerA") << "cmdDerA" << QRect(320, 56, 25, 49) << 15.75 << false;
        QTest::newRow("lblUnidad1") << "lblUnidad1" << QRect(8, 112, 337, 25) << 14.25 << true;
        QTest::newRow("cmdIzqB") << "cmdIzqB" << QRect(8, 152, 25, 49) << 15.75 << false;
        QTest::newRow("txtCajaB") << "txtCajaB" << QRect(40, 152, 273, 50) << 26.25 << false;
        QTest::newRow("cmdDerB") << "cmdDerB" << QRect(320, 152, 25, 49) << 15.75 << false;
        QTest::newRow("lblUnidad2") << "lblUnidad2" << QRect(8, 208, 337, 25) << 14.25 << true;
        QTest::newRow("lblSafe") << "lblSafe" << QRect(320, 16, 17, 17) << 0.0 << false;
    }
    // Compares each control's geometry and, when a size is given, its font family, size and italic
    // flag.
    void controlsStandInTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(qreal, points);
        QFETCH(bool, italic);
        auto* widget = control<QWidget>(w, name);
        QCOMPARE(widget->geometry(), geometry);
        if (points > 0) {
            // qobject_cast gives nullptr for labels and buttons, which then report font(). Widgets
            // that cast to NumberBox report baseFont(), since a box's own font can shrink to fit a
            // long text, as longResultsAreShownWhole shows.
            auto* box = qobject_cast<zelmora::NumberBox*>(widget);
            const QFont font = box != nullptr ? box->baseFont() : widget->font();
            QCOMPARE(font.family(), QStringLiteral("Calibri"));
            QCOMPARE(font.pointSizeF(), points);
            QCOMPARE(font.italic(), italic);
        }
    }

    // The Tab order runs box A, box B, the four arrows, then the three family options in screen
    // order, and a Tab from box A makes box B the active box.
    void tabOrderRunsBoxesArrowsFamilies() {
        const QList<QWidget*> expected = {
            control<ConverterBox>(w, "txtCajaA"), control<ConverterBox>(w, "txtCajaB"),
            control<QPushButton>(w, "cmdIzqA"),   control<QPushButton>(w, "cmdDerA"),
            control<QPushButton>(w, "cmdIzqB"),   control<QPushButton>(w, "cmdDerB"),
            control<QRadioButton>(w, "Option2"),  control<QRadioButton>(w, "Option1"),
            control<QRadioButton>(w, "Option3")};
        // The walk starts at the widget after box A and keeps only widgets that take Tab focus.
        // The limit of 20 ends the loop if the chain never comes back to box A.
        QList<QWidget*> chain;
        for (QWidget* next = control<ConverterBox>(w, "txtCajaA")->nextInFocusChain();
             chain.size() < 20; next = next->nextInFocusChain()) {
            if (next->focusPolicy() & Qt::TabFocus) {
                chain << next;
            }
            // Box A takes Tab focus, so it is appended just before the loop stops on it.
            if (next == control<ConverterBox>(w, "txtCajaA")) {
                break;
            }
        }
        // Moves box A from the end to the front so the list reads in Tab order from box A.
        chain.prepend(chain.takeLast());
        QCOMPARE(chain, expected);
        QCOMPARE(control<QLabel>(w, "lblSafe")->focusPolicy(), Qt::NoFocus);
        QCOMPARE(control<QLabel>(w, "lblUnidad1")->focusPolicy(), Qt::NoFocus);
        QTest::keyClicks(control<ConverterBox>(w, "txtCajaA"), "5");
        QTest::keyClick(control<ConverterBox>(w, "txtCajaA"), Qt::Key_Tab);
        // The first Tab leaves box A for box B, with no arrow between them.
        QVERIFY(control<ConverterBox>(w, "txtCajaB")->hasFocus());
        // Box B is now the active box: a family converts its 0 into box A.
        click(control<QRadioButton>(w, "Option1"));
        QCOMPARE(control<ConverterBox>(w, "txtCajaA")->text(), QStringLiteral("0"));
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->text(), QStringLiteral("0"));
    }

    // Screen readers get names for the boxes and arrows, and each box's description follows its
    // current unit.
    void boxesNamedForScreenReaders() {
        using zelmora::testing::accessibleName;
        QCOMPARE(accessibleName(control<ConverterBox>(w, "txtCajaA")),
                 QStringLiteral("Cantidad A"));
        QCOMPARE(accessibleName(control<ConverterBox>(w, "txtCajaB")),
                 QStringLiteral("Cantidad B"));
        QCOMPARE(control<ConverterBox>(w, "txtCajaA")->accessibleDescription(),
                 QStringLiteral("Centímetros (cm)"));
        QCOMPARE(accessibleName(control<QPushButton>(w, "cmdDerB")),
                 QStringLiteral("Unidad siguiente de la cantidad B"));
        // Box B's ">" moves it from Metros to Decámetros, and the box's description follows the
        // new unit.
        click(control<QPushButton>(w, "cmdDerB"));
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->accessibleDescription(),
                 QStringLiteral("Decámetros (dam)"));
    }

    // Box A starts in centimetres and box B in metres. "12abc" converts as 12 cm = 0.12 m and "é7"
    // as 0. "1,5" in box B converts as 1 m = 100 cm, so reading stops at the comma. An empty box
    // converts as 0.
    void enterConvertsIntoTheOtherBox_data() {
        QTest::addColumn<bool>("fromA");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("key");  // Return, or the keypad's Enter
        // Every row presses Return unless it names another key. The key is stored as an int and
        // cast back in the test.
        const auto row = [](const char* tag, bool fromA, const char* typed, const char* result,
                            Qt::Key key = Qt::Key_Return) {
            QTest::newRow(tag) << fromA << QString(typed) << QString(result) << int(key);
        };
        row("A centimetres", true, "5", "0.05");
        row("A letters", true, "abc", "0");
        row("A trailing letters", true, "12abc", "0.12");
        row("A trailing non-ASCII letters", true, "5ñ²", "0.05");
        row("A non-ASCII letter first", true, "é7", "0");
        row("A negative", true, "-5", "-0.05");
        row("A keypad", true, "300", "3", Qt::Key_Enter);
        row("B metres", false, "0.3", "30");
        row("B decimal comma", false, "1,5", "100");
        row("B empty", false, "", "0");
    }
    // The result lands in the other box, so the box typed in is the one converted from.
    void enterConvertsIntoTheOtherBox() {
        QFETCH(bool, fromA);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(int, key);
        ConverterBox* box =
            fromA ? control<ConverterBox>(w, "txtCajaA") : control<ConverterBox>(w, "txtCajaB");
        ConverterBox* other =
            fromA ? control<ConverterBox>(w, "txtCajaB") : control<ConverterBox>(w, "txtCajaA");
        // typeOver leaves the typed box focused, and so active, before the key is sent.
        QVERIFY(typeOver(box, typed));
        QTest::keyClick(box, static_cast<Qt::Key>(key));
        QCOMPARE(other->text(), result);
        // The typed text stays as typed: converting never rewrites the box converted from.
        QCOMPARE(box->text(), typed);
        // Return must not add a line break to the one-line box.
        QVERIFY(!box->text().contains(QLatin1Char('\n')));
        QVERIFY(box->hasFocus());
    }

    // Typing alone converts nothing, and neither does moving the focus. Only Enter, an arrow or a
    // family change fills the other box.
    void typingAloneConvertsNothing() {
        QVERIFY(typeOver(control<ConverterBox>(w, "txtCajaA"), "5"));
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->text(), QStringLiteral("0"));
        QVERIFY(clickInto(control<ConverterBox>(w, "txtCajaB")));
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->text(), QStringLiteral("0"));
        QCOMPARE(control<ConverterBox>(w, "txtCajaA")->text(), QStringLiteral("5"));
    }

    // With 5 (cm) in box A and 7 (m) in box B, the steps decide the active box, which a change
    // to "Área" then converts from, with the units cm² and m² that "Área" remembers.
    void activeBoxFollowsTheFocusAndTheArrows_data() {
        // Before the steps, box B was typed into last, so it is the active box. The "Tab" row
        // shows it stays active after the focus leaves it.
        QTest::addColumn<QStringList>("steps");  // controls clicked, or "Tab"
        QTest::addColumn<QString>("textA");
        QTest::addColumn<QString>("textB");
        const auto row = [](const char* tag, const QStringList& steps, const char* textA,
                            const char* textB) {
            QTest::newRow(tag) << steps << QString(textA) << QString(textB);
        };
        // With box A active, 5 cm² are 0.0005 m². With box B active, 7 m² are 70000 cm².
        row("click into box A", {"txtCajaA"}, "5", "0.0005");
        row("click into box B", {"txtCajaA", "txtCajaB"}, "70000", "7");
        row("leaving box B changes nothing", {"Tab"}, "70000", "7");
        // The arrow of box B has first converted 7 dam into 7000 cm in box A.
        row("arrow of box B", {"txtCajaA", "cmdDerB"}, "70000", "7");
        // Box A's "<" changes its Longitud unit, yet Área still opens box A on cm², so 5 cm² again
        // give 0.0005 m².
        row("arrow of box A", {"cmdIzqA"}, "5", "0.0005");
    }
    void activeBoxFollowsTheFocusAndTheArrows() {
        QFETCH(QStringList, steps);
        QFETCH(QString, textA);
        QFETCH(QString, textB);
        // Box A gets 5 and box B gets 7. Box B, typed last, holds the focus when the steps begin.
        QVERIFY(typeOver(control<ConverterBox>(w, "txtCajaA"), "5"));
        QVERIFY(typeOver(control<ConverterBox>(w, "txtCajaB"), "7"));
        for (const QString& step : steps) {
            if (step == QLatin1String("Tab")) {
                // The Tab goes to whichever widget holds the focus, box B here, and must land on
                // cmdIzqA, the next widget in the chain.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QVERIFY(control<QPushButton>(w, "cmdIzqA")->hasFocus());
            } else {
                click(control<QWidget>(w, step));
            }
        }
        // Option1 switches to Área, which converts from whichever box the steps left active.
        click(control<QRadioButton>(w, "Option1"));
        QCOMPARE(control<ConverterBox>(w, "txtCajaA")->text(), textA);
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->text(), textB);
    }

    // Every arrow of every family, pressed once for each unit: it walks the whole table and
    // wraps at the end it moves to; the box keeps its number and the other box is recomputed.
    void arrowsWalkTheFamilyAndWrap_data() {
        // Three families, two boxes and two directions give twelve rows.
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("boxA");
        QTest::addColumn<bool>("next");
        for (int family = 1; family <= 3; ++family) {
            for (bool boxA : {true, false}) {
                for (bool next : {true, false}) {
                    QTest::addRow("family %d box %s %s", family, boxA ? "A" : "B", next ? ">" : "<")
                        << family << boxA << next;
                }
            }
        }
    }
    void arrowsWalkTheFamilyAndWrap() {
        QFETCH(int, family);
        QFETCH(bool, boxA);
        QFETCH(bool, next);
        // Option1 is Área, Option2 Longitud and Option3 Volumen, so family 1 picks kArea from the
        // array.
        const QStringList names = std::array{kArea, kLength, kVolume}[family - 1];
        click(control<QRadioButton>(w, numbered("Option", family)));
        ConverterBox* box =
            boxA ? control<ConverterBox>(w, "txtCajaA") : control<ConverterBox>(w, "txtCajaB");
        ConverterBox* other =
            boxA ? control<ConverterBox>(w, "txtCajaB") : control<ConverterBox>(w, "txtCajaA");
        QLabel* label = boxA ? control<QLabel>(w, "lblUnidad1") : control<QLabel>(w, "lblUnidad2");
        QPushButton* button =
            boxA ? (next ? control<QPushButton>(w, "cmdDerA") : control<QPushButton>(w, "cmdIzqA"))
                 : (next ? control<QPushButton>(w, "cmdDerB") : control<QPushButton>(w, "cmdIzqB"));
        // Typing 1 into the box makes it the active box and gives a number that converts back
        // exactly.
        QVERIFY(typeOver(box, "1"));
        // The unit the family opens the box on must be in the table, or the index arithmetic below
        // is meaningless.
        int unit = static_cast<int>(names.indexOf(label->text()));
        QVERIFY(unit >= 0);
        const int count = static_cast<int>(names.size());
        QStringList seen;
        bool wrapped = false;
        for (int press = 0; press < count; ++press) {
            const int before = unit;
            // Adding count - 1 steps back by one without going negative. With seven units, "<"
            // from index 0 gives (0 + 6) % 7 = 6.
            unit = (unit + (next ? 1 : count - 1)) % count;
            // A wrap shows as the index dropping on ">" (6 to 0) or rising on "<" (0 to 6).
            wrapped = wrapped || (next ? unit < before : unit > before);
            // The other box was active: the arrow makes its own box the one converted from.
            click(button);
            QCOMPARE(label->text(), names[unit]);
            // The arrow changes the unit only; the box keeps its 1.
            QCOMPARE(box->text(), QStringLiteral("1"));
            seen << label->text();
            // The other box now shows the same quantity in its own unit: converted back, it
            // gives 1 in this box's unit again.
            QVERIFY(enter(other));
            QCOMPARE(box->text(), QStringLiteral("1"));
        }
        // Count presses go once round the cycle, so whatever the starting unit, the walk must have
        // crossed the end once.
        QVERIFY(wrapped);
        // Count distinct names in count presses means each unit was shown exactly once.
        QCOMPARE(QSet<QString>(seen.begin(), seen.end()).size(), count);
    }

    // Each family opens box A on its unit at index 1, and box B shows the result for 1 in box A.
    // In Longitud, five ">" presses reach index 6 (1 km = 1000 m) and a sixth wraps to 0 (1 mm =
    // 0.001 m). In Área, 1 km² = 1000000 m² and 1 mm² = 1E-06 m². In Volumen, 1 m³ = 1000 l and 1
    // µl = 1E-06 l.
    void arrowsWrapAtTheEndsOfEachFamily_data() {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("presses");  // of ">" of box A from its remembered unit
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("converted");  // box B, for 1 in box A
        const auto row = [](const char* tag, int family, int presses, const char* shown,
                            const char* converted) {
            QTest::newRow(tag) << family << presses << QString(shown) << QString(converted);
        };
        row("Longitud to Kilómetros", 2, 5, "Kilómetros", "1000");
        row("Longitud wraps to Milímetros", 2, 6, "Milímetros", "0.001");
        row("Área to Kilómetros cuadrados", 1, 5, "Kilómetros cuadrados", "1000000");
        row("Área wraps", 1, 6, "Milímetros cuadrados", "1E-06");
        row("Volumen to Metros cúbicos", 3, 6, "Metros cúbicos", "1000");
        row("Volumen wraps to Microlitros", 3, 7, "Microlitros", "1E-06");
    }
    // Presses ">" on box A a given number of times, then checks the unit reached and the value in
    // box B.
    void arrowsWrapAtTheEndsOfEachFamily() {
        QFETCH(int, family);
        QFETCH(int, presses);
        QFETCH(QString, shown);
        QFETCH(QString, converted);
        click(control<QRadioButton>(w, numbered("Option", family)));
        QVERIFY(typeOver(control<ConverterBox>(w, "txtCajaA"), "1"));
        for (int i = 0; i < presses; ++i) {
            click(control<QPushButton>(w, "cmdDerA"));
        }
        QCOMPARE(control<QLabel>(w, "lblUnidad1")->text(), shown);
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->text(), converted);
        // "<" takes it back across the same end.
        click(control<QPushButton>(w, "cmdIzqA"));
        click(control<QPushButton>(w, "cmdDerA"));
        QCOMPARE(control<QLabel>(w, "lblUnidad1")->text(), shown);
    }

    // After 5 cm convert to 0.05 m, box B's "<" turns its unit into decimetres. Box B keeps 0.05,
    // now read as 0.05 dm = 0.5 cm in box A.
    void anArrowKeepsItsBoxsNumber() {
        QVERIFY(typeOver(control<ConverterBox>(w, "txtCajaA"), "5"));
        QTest::keyClick(control<ConverterBox>(w, "txtCajaA"), Qt::Key_Return);
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->text(), QStringLiteral("0.05"));
        click(control<QPushButton>(w, "cmdIzqB"));
        QCOMPARE(control<QLabel>(w, "lblUnidad2")->text(), QStringLiteral("Decímetros"));
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->text(), QStringLiteral("0.05"));
        QCOMPARE(control<ConverterBox>(w, "txtCajaA")->text(), QStringLiteral("0.5"));
        // The hidden label holds the quantity in metres: 0.05 dm = 0.005 m.
        QCOMPARE(control<QLabel>(w, "lblSafe")->text(), QStringLiteral("0.005"));
    }

    // The keyboard focus on a family option leaves its face the family's colour and shows as a
    // dark line that was not there before.
    void aFocusedFamilyKeepsItsColour() {
        // The image is taken before the option has keyboard focus, so pixels that change
        // afterwards belong to the focus mark.
        const QImage before = control<QRadioButton>(w, "Option2")->grab().toImage();
        // Tabbing, not clicking, gives the option keyboard focus, which is the case the focus mark
        // is drawn for.
        QVERIFY(zelmora::testing::tabTo(control<QRadioButton>(w, "Option2")));
        const QImage after = control<QRadioButton>(w, "Option2")->grab().toImage();
        QCOMPARE(face(control<QRadioButton>(w, "Option2")), kChosen);
        // Counts pixels whose colour now contrasts with the old one by a ratio of at least 3. At
        // least 20 such pixels make a visible line, while face() still reads the chosen colour.
        int darkened = 0;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                darkened +=
                    zelmora::contrastRatio(before.pixelColor(x, y), after.pixelColor(x, y)) >= 3
                        ? 1
                        : 0;
            }
        }
        QVERIFY2(darkened >= 20, qPrintable(QString::number(darkened)));
    }

    // Every unit of every family, stepped through with ">" on each box from the unit the window
    // opens with: the unit label shows its full name, and its labelled name as the tool tip.
    void everyUnitShowsItsNames_data() {
        // One row per family: its full names and its labelled names in table order. first counts
        // from 1, so 2 means index 1, the unit box A opens with.
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("first");  // the index of the unit box A opens with
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("labelled");
        QTest::newRow("Área") << 1 << 2
                              << QStringList{"Milímetros cuadrados",
                                             "Centímetros cuadrados",
                                             "Decímetros cuadrados",
                                             "Metros cuadrados",
                                             "Áreas",
                                             "Hectáreas",
                                             "Kilómetros cuadrados"}
                              << QStringList{"Milímetros cuadrados (mm²)",
                                             "Centímetros cuadrados (cm²)",
                                             "Decímetros (dm²)",
                                             "Metros cuadrados (m²)",
                                             "Áreas (a)/Decámetros cuadrados (dam²)",
                                             "Hectáreas (ha)/Hectómetros cuadrados (hm²)",
                                             "Kilómetros cuadrados (km²)"};
        QTest::newRow("Longitud")
            << 2 << 2 << QStringList{"Milímetros", "Centímetros", "Decímetros", "Metros",
                                     "Decametros", "Hectómetros", "Kilómetros"}
            << QStringList{"Milímetros (mm)",  "Centímetros (cm)", "Decímetros (dm)", "Metros (m)",
                           "Decámetros (dam)", "Hectómetros (hm)", "Kilómetros (km)"};
        QTest::newRow("Volumen") << 3 << 2
                                 << QStringList{"Microlitros", "Mililitros",    "Centilitros",
                                                "Decilitros",  "Litros",        "Decalitros",
                                                "Hectolitros", "Metros cúbicos"}
                                 << QStringList{"Microlitros (µl)/Milímetros cúbicos (mm³)",
                                                "Mililitros (ml)/Centímetros cúbicos (cm³)",
                                                "Centilitros (cl)",
                                                "Decilitros (dl)",
                                                "Litros (l)/Decímetros cúbicos (dm³)",
                                                "Decalitros (dal³)",
                                                "Hectolitros (hl)",
                                                "Metros cúbicos (m³)/Kilolitros (kl)"};
    }
    void everyUnitShowsItsNames() {
        QFETCH(int, family);
        QFETCH(int, first);
        QFETCH(QStringList, names);
        QFETCH(QStringList, labelled);
        click(control<QRadioButton>(w, numbered("Option", family)));
        const auto count = names.size();
        // Box A and box B are each stepped with their own ">" arrow and read through their own
        // label.
        for (const auto& [label, arrow] :
             {std::pair{control<QLabel>(w, "lblUnidad1"), control<QPushButton>(w, "cmdDerA")},
              std::pair{control<QLabel>(w, "lblUnidad2"), control<QPushButton>(w, "cmdDerB")}}) {
            QStringList shownNames;
            QStringList shownTips;
            // Each name is read before the click, so the first entry is the unit the box opened
            // on, and count clicks go all the way round.
            for (qsizetype step = 0; step < count; ++step) {
                shownNames << label->text();
                shownTips << label->toolTip();
                click(arrow);
            }
            // Box A opens on the family's "first" unit; read in table order from the unit shown.
            const qsizetype start = names.indexOf(shownNames.first());
            QVERIFY2(start >= 0, qPrintable(shownNames.first()));
            // Only box A's opening unit is checked, because box B opens elsewhere, on Metros in
            // Longitud.
            if (label == control<QLabel>(w, "lblUnidad1")) {
                QCOMPARE(start + 1, qsizetype(first));
            }
            // Rotates the table to start at the unit shown. For Longitud starting at index 1 that
            // is names 1 to 6, then name 0.
            QStringList expectedNames = names.mid(start) + names.mid(0, start);
            QStringList expectedTips = labelled.mid(start) + labelled.mid(0, start);
            QCOMPARE(shownNames, expectedNames);
            QCOMPARE(shownTips, expectedTips);
            // All the way round, back where it started.
            QCOMPARE(label->text(), shownNames.first());
        }
    }

    // Each family keeps its own two units while another family is shown. Changing family converts
    // from the active box with the units that family remembers.
    void familiesRememberTheirUnits() {
        QVERIFY(typeOver(control<ConverterBox>(w, "txtCajaA"), "5"));
        click(control<QRadioButton>(w, "Option1"));
        QVERIFY(control<QRadioButton>(w, "Option1")->isChecked());
        QCOMPARE(face(control<QRadioButton>(w, "Option1")), kChosen);
        QCOMPARE(face(control<QRadioButton>(w, "Option2")), kNotChosen);
        QCOMPARE(control<QLabel>(w, "lblUnidad1")->text(), QStringLiteral("Centímetros cuadrados"));
        QCOMPARE(control<QLabel>(w, "lblUnidad2")->text(), QStringLiteral("Metros cuadrados"));
        // Five cm² are 0.0005 m², converted from box A, which was typed into last.
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->text(), QStringLiteral("0.0005"));
        click(control<QRadioButton>(w, "Option3"));
        QCOMPARE(face(control<QRadioButton>(w, "Option3")), kChosen);
        QCOMPARE(face(control<QRadioButton>(w, "Option1")), kNotChosen);
        QCOMPARE(control<QLabel>(w, "lblUnidad1")->text(), QStringLiteral("Mililitros"));
        QCOMPARE(control<QLabel>(w, "lblUnidad2")->text(), QStringLiteral("Litros"));
        QCOMPARE(control<QLabel>(w, "lblUnidad2")->toolTip(),
                 QStringLiteral("Litros (l)/Decímetros cúbicos (dm³)"));
        // Five ml are 0.005 l.
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->text(), QStringLiteral("0.005"));
        // Five ">" presses take box A from Mililitros (index 1) to Hectolitros (index 6).
        for (int i = 0; i < 5; ++i) {
            click(control<QPushButton>(w, "cmdDerA"));
        }
        QCOMPARE(control<QLabel>(w, "lblUnidad1")->text(), QStringLiteral("Hectolitros"));
        // Box B goes from Litros (index 4) to Decilitros (index 3), and this arrow makes box B the
        // active box.
        click(control<QPushButton>(w, "cmdIzqB"));
        QCOMPARE(control<QLabel>(w, "lblUnidad2")->text(), QStringLiteral("Decilitros"));
        click(control<QRadioButton>(w, "Option1"));
        QCOMPARE(control<QLabel>(w, "lblUnidad1")->text(), QStringLiteral("Centímetros cuadrados"));
        // Returning to Longitud shows the centimetres and metres it opened with, untouched by the
        // Volumen steps.
        click(control<QRadioButton>(w, "Option2"));
        QCOMPARE(control<QLabel>(w, "lblUnidad1")->text(), QStringLiteral("Centímetros"));
        QCOMPARE(control<QLabel>(w, "lblUnidad2")->text(), QStringLiteral("Metros"));
        QCOMPARE(face(control<QRadioButton>(w, "Option2")), kChosen);
        QCOMPARE(face(control<QRadioButton>(w, "Option3")), kNotChosen);
        click(control<QRadioButton>(w, "Option3"));
        QCOMPARE(control<QLabel>(w, "lblUnidad1")->text(), QStringLiteral("Hectolitros"));
        QCOMPARE(control<QLabel>(w, "lblUnidad2")->text(), QStringLiteral("Decilitros"));
        // The family converts from box B, whose arrow was pressed last: 500 dl in hl.
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->text(), QStringLiteral("500"));
        QCOMPARE(control<ConverterBox>(w, "txtCajaA")->text(), QStringLiteral("0.5"));
    }

    // A family's whole face takes the click, past a short caption too.
    void familiesChosenAtTheRightEndOfTheirFace_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("unit");
        QTest::newRow("Área") << "Option1"
                              << "Centímetros cuadrados";
        QTest::newRow("Volumen") << "Option3"
                                 << "Mililitros";
    }
    // Clicks 2 px in from the option's right edge, at mid-height, and checks the family changes as
    // it would from a click on the caption.
    void familiesChosenAtTheRightEndOfTheirFace() {
        QFETCH(QString, option);
        QFETCH(QString, unit);
        auto* family = control<QRadioButton>(w, option);
        QTest::mouseClick(family, Qt::LeftButton, {},
                          QPoint(family->width() - 2, family->height() / 2));
        QVERIFY(family->isChecked());
        QCOMPARE(face(family), kChosen);
        QCOMPARE(face(control<QRadioButton>(w, "Option2")), kNotChosen);
        QCOMPARE(control<QLabel>(w, "lblUnidad1")->text(), unit);
    }

    // Family options can be reached with Tab and changed with the arrow keys.
    void familiesChosenWithTheKeyboard() {
        // From box A, six Tabs pass box B and the four arrows and stop on Option2, following the
        // order tabOrderRunsBoxesArrowsFamilies checks.
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QVERIFY(control<QRadioButton>(w, "Option2")->hasFocus());
        // Right moves to the option on its right, Option1 (Área), which is checked and switches
        // the units.
        QTest::keyClick(control<QRadioButton>(w, "Option2"), Qt::Key_Right);
        QVERIFY(control<QRadioButton>(w, "Option1")->isChecked());
        QCOMPARE(control<QLabel>(w, "lblUnidad1")->text(), QStringLiteral("Centímetros cuadrados"));
        // Once the keyboard has left the options, their faces show only which one is chosen.
        QVERIFY(clickInto(control<ConverterBox>(w, "txtCajaA")));
        QCOMPARE(face(control<QRadioButton>(w, "Option1")), kChosen);
        QCOMPARE(face(control<QRadioButton>(w, "Option2")), kNotChosen);
    }

    // Box A takes at most 15 characters whether typed or typed over. At the limit, new characters
    // are dropped and the cursor stays where it was.
    void typingIsLimitedToFifteenCharacters() {
        QVERIFY(typeOver(control<ConverterBox>(w, "txtCajaA"), "12345678901234567890"));
        QCOMPARE(control<ConverterBox>(w, "txtCajaA")->text(), QStringLiteral("123456789012345"));
        // In the middle of a full box nothing more is taken.
        placeCursor(control<ConverterBox>(w, "txtCajaA"), 3);
        QTest::keyClicks(control<ConverterBox>(w, "txtCajaA"), "x");
        QCOMPARE(control<ConverterBox>(w, "txtCajaA")->text(), QStringLiteral("123456789012345"));
        QCOMPARE(control<ConverterBox>(w, "txtCajaA")->cursorPosition(), 3);
        // A selection typed over makes room again.
        placeCursor(control<ConverterBox>(w, "txtCajaA"), 0, 2);
        // The "-" replaces the selected "12", leaving 14 characters. The "9" fills the box to 15,
        // so the "E" is dropped.
        QTest::keyClicks(control<ConverterBox>(w, "txtCajaA"), "-9E");
        QCOMPARE(control<ConverterBox>(w, "txtCajaA")->text(), QStringLiteral("-93456789012345"));
        QTest::keyClick(control<ConverterBox>(w, "txtCajaA"), Qt::Key_Return);
        // −93456789012345 cm are −934567890123.45 m.
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->text(), QStringLiteral("-934567890123.45"));
    }

    // A paste keeps only as much of the clipboard text as fits into the 15 characters at the
    // cursor. Into "12345" at position 2 go ten of the sixteen letters. After "1.5" go twelve
    // characters. The ñ count one character each, like any other letter.
    void pastingIsLimitedToFifteenCharacters_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        const auto row = [](const char* tag, const char* before, int cursor, const char* pasted,
                            const char* after) {
            QTest::newRow(tag) << QString(before) << cursor << QString(pasted) << QString(after);
        };
        row("into an empty box", "", 0, "12345678901234567890", "123456789012345");
        row("into the middle", "12345", 2, "abcdefghijklmnop", "12abcdefghij345");
        row("at the end", "1.5", 3, "E+2000000000000000", "1.5E+2000000000");
        row("into a full box", "123456789012345", 15, "6", "123456789012345");
        row("what fits", "1", 1, "00000", "100000");
        row("non-ASCII", "", 0, "ñññññññññññññññññññ", "ñññññññññññññññ");
    }
    void pastingIsLimitedToFifteenCharacters() {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        // Box B is used here, so the limit is shown on both boxes across this test and
        // typingIsLimitedToFifteenCharacters.
        ConverterBox* box = control<ConverterBox>(w, "txtCajaB");
        QVERIFY(typeOver(box, before));
        placeCursor(box, cursor);
        // The clipboard text is replaced, and Ctrl+V pastes it at the placed cursor.
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), after);
        // The context menu's "Pegar" takes the same way.
        QVERIFY(typeOver(box, before));
        placeCursor(box, cursor);
        QVERIFY(zelmora::testing::chooseFromContextMenu(box, QStringLiteral("Pegar")));
        QCOMPARE(box->text(), after);
        // The cursor ends after the pasted part, that is, the text length less the characters that
        // were after the cursor. For "12abcdefghij345" that is 15 − (5 − 2) = 12.
        QCOMPARE(box->cursorPosition(), after.size() - (before.size() - cursor));
    }

    // 123456789012345 km² are that number times 1E12 mm², written as 1.23456789012345E+26. That is
    // 20 characters, beyond the typing limit, so the box shrinks its font below 26.25 points to
    // show the text whole.
    void longResultsAreShownWhole() {
        QVERIFY(chooseSquareKilometresToMillimetres(w));
        QVERIFY(typeOver(control<ConverterBox>(w, "txtCajaA"), "123456789012345"));
        QTest::keyClick(control<ConverterBox>(w, "txtCajaA"), Qt::Key_Return);
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->text(),
                 QStringLiteral("1.23456789012345E+26"));
        QVERIFY(showsWhole(control<ConverterBox>(w, "txtCajaB")));
        QVERIFY(control<ConverterBox>(w, "txtCajaB")->font().pointSizeF() < 26.25);
        // The long text converts like any other.
        QVERIFY(enter(control<ConverterBox>(w, "txtCajaB")));
        QCOMPARE(control<ConverterBox>(w, "txtCajaA")->text(), QStringLiteral("123456789012345"));
        // The user cannot add to it, but may shorten it.
        QTest::keyClick(control<ConverterBox>(w, "txtCajaB"), Qt::Key_End);
        QTest::keyClicks(control<ConverterBox>(w, "txtCajaB"), "9");
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->text(),
                 QStringLiteral("1.23456789012345E+26"));
        // Backspace shortens it to 19 characters. A typed "6" is still refused because the text
        // remains over 15.
        QTest::keyClick(control<ConverterBox>(w, "txtCajaB"), Qt::Key_Backspace);
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->text(),
                 QStringLiteral("1.23456789012345E+2"));
        QTest::keyClicks(control<ConverterBox>(w, "txtCajaB"), "6");
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->text(),
                 QStringLiteral("1.23456789012345E+2"));
        // Typing over the whole text gives a short number, and the font returns to the full 26.25
        // points.
        QVERIFY(typeOver(control<ConverterBox>(w, "txtCajaB"), "7"));
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->text(), QStringLiteral("7"));
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->font().pointSizeF(), 26.25);
    }

    // Texts no user can type, written as the converter writes its results.
    void theLongestResultsAreShownWhole_data() {
        // writeText puts texts into a box beyond the typing limit: signed exponents, the overflow
        // word, and fifteen digits that become seventeen once converted.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("centimetres");  // the text in box B, in metres, into box A
        const auto row = [](const char* tag, const char* text, const char* centimetres) {
            QTest::newRow(tag) << QString(text) << QString(centimetres);
        };
        row("21 characters", "-1.23456789012345E+15", "-1.23456789012345E+17");
        row("22 characters", "-1.23456789012345E-100", "-1.23456789012345E-98");
        row("overflow", "Desbordamiento", "Desbordamiento");
        // 123456789012345 m are 12345678901234500 cm, written as 1.23456789012345E+16.
        row("fifteen digits", "123456789012345", "1.23456789012345E+16");
    }
    // Writes each text into both boxes and checks it is shown whole at 14 points or more. Then it
    // converts box B, in metres, into box A, in centimetres.
    void theLongestResultsAreShownWhole() {
        QFETCH(QString, text);
        QFETCH(QString, centimetres);
        for (ConverterBox* box :
             {control<ConverterBox>(w, "txtCajaA"), control<ConverterBox>(w, "txtCajaB")}) {
            box->writeText(text);
            QCOMPARE(box->text(), text);
            QVERIFY(showsWhole(box));
            QVERIFY(box->font().pointSizeF() >= 14);
        }
        // Converted from, it reads as the number it shows.
        QVERIFY(enter(control<ConverterBox>(w, "txtCajaB")));
        QCOMPARE(control<ConverterBox>(w, "txtCajaA")->text(), centimetres);
    }

    // typed is the square kilometres put into box A, and base is what the hidden label shows.
    // 1E300 km² are 1E+306 m², while box B's 1E+312 mm² overflows. 1E308 km² overflow even as m².
    // ±1E400 overflow as soon as they are read.
    void overflowShowsTheWord_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("base");
        const auto row = [](const char* tag, const char* typed, const char* base) {
            QTest::newRow(tag) << QString(typed) << QString(base);
        };
        row("1E308 square kilometres", "1E308", "Desbordamiento");
        row("second step", "1E300", "1E+306");
        row("1E400 typed", "1E400", "Desbordamiento");
        row("-1E400 typed", "-1E400", "Desbordamiento");
    }
    // In km² against mm² every row turns box B into the overflow word. Box A keeps the text typed.
    void overflowShowsTheWord() {
        QFETCH(QString, typed);
        QFETCH(QString, base);
        QVERIFY(chooseSquareKilometresToMillimetres(w));
        QVERIFY(typeOver(control<ConverterBox>(w, "txtCajaA"), typed));
        QTest::keyClick(control<ConverterBox>(w, "txtCajaA"), Qt::Key_Return);
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->text(), QStringLiteral("Desbordamiento"));
        QCOMPARE(control<ConverterBox>(w, "txtCajaA")->text(), typed);
        QCOMPARE(control<QLabel>(w, "lblSafe")->text(), base);
        // Box B's arrow converts its overflow into box A, never as a 0.
        click(control<QPushButton>(w, "cmdDerB"));
        click(control<QPushButton>(w, "cmdDerB"));
        QCOMPARE(control<QLabel>(w, "lblUnidad2")->text(), QStringLiteral("Decímetros cuadrados"));
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->text(), QStringLiteral("Desbordamiento"));
        QCOMPARE(control<ConverterBox>(w, "txtCajaA")->text(), QStringLiteral("Desbordamiento"));
        // The window goes on working.
        QVERIFY(typeOver(control<ConverterBox>(w, "txtCajaA"), "2"));
        QTest::keyClick(control<ConverterBox>(w, "txtCajaA"), Qt::Key_Return);
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->text(), QStringLiteral("200000000"));
    }

    // A second window keeps its own family, units, active box and numbers, and closing it leaves
    // the first window as it was.
    void twoWindowsAreIndependent() {
        QPointer<frmConvert> second = new frmConvert;
        QVERIFY(zelmora::testing::showActive(second));
        // Its box A is active at once: the family converts from it.
        QTest::keyClicks(control<ConverterBox>(second, "txtCajaA"), "7");
        click(control<QRadioButton>(second, "Option3"));
        QCOMPARE(control<ConverterBox>(second, "txtCajaB")->text(), QStringLiteral("0.007"));
        click(control<QPushButton>(second, "cmdDerA"));
        QCOMPARE(control<QLabel>(second, "lblUnidad1")->text(), QStringLiteral("Centilitros"));
        QVERIFY(control<QRadioButton>(w, "Option2")->isChecked());
        QCOMPARE(control<QLabel>(w, "lblUnidad1")->text(), QStringLiteral("Centímetros"));
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->text(), QStringLiteral("0"));
        QCOMPARE(face(control<QRadioButton>(w, "Option3")), kNotChosen);
        // The first window must be active again before typing, so the keys reach its box A.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QVERIFY(typeOver(control<ConverterBox>(w, "txtCajaA"), "5"));
        QTest::keyClick(control<ConverterBox>(w, "txtCajaA"), Qt::Key_Return);
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->text(), QStringLiteral("0.05"));
        QCOMPARE(control<ConverterBox>(second, "txtCajaB")->text(), QStringLiteral("0.07"));
        QCOMPARE(control<ConverterBox>(second, "txtCajaA")->text(), QStringLiteral("7"));
        // close() on a window with WA_DeleteOnClose deletes it later. QTRY_VERIFY waits until the
        // QPointer turns null.
        QVERIFY(second->close());
        QTRY_VERIFY(second.isNull());
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->text(), QStringLiteral("0.05"));
        // This window's "Volumen" still remembers Mililitros for box A, not the other's step.
        click(control<QRadioButton>(w, "Option3"));
        QCOMPARE(control<QLabel>(w, "lblUnidad1")->text(), QStringLiteral("Mililitros"));
        QCOMPARE(control<ConverterBox>(w, "txtCajaB")->text(), QStringLiteral("0.005"));
    }

    // The support helper runs its own check over frmConvert windows. The lambda passed to it types
    // 3 into box A and takes it from cm to dm, and returns true only when box B then shows 0.3 m.
    void closedWindowsFreeThemselves() {
        QVERIFY(zelmora::testing::closedWindowsFreeThemselves<frmConvert>(
            200, [](frmConvert* converter) {
                // Box A's "0" is selected: the 3 replaces it.
                QTest::keyClicks(control<ConverterBox>(converter, "txtCajaA"), "3");
                click(control<QPushButton>(converter, "cmdDerA"));  // 3 dm
                return control<ConverterBox>(converter, "txtCajaA")->text() ==
                           QStringLiteral("3") &&
                       control<ConverterBox>(converter, "txtCajaB")->text() ==
                           QStringLiteral("0.3");
            }));
    }
};

// QTEST_MAIN builds the application and runs every private slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(FrmConvertTest)
#include "tst_frmconvert.moc"

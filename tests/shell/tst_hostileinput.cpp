/*
 * Puts each row's hostile text, typed and then pasted, into the text boxes of three calculator
 * windows, the solver, the converter and the menu's decimals box, and requires every number a
 * window then shows to be the overflow text or a text the program's own formatter would write.
 * initTestCase opens every window once for the whole suite, so each data row starts from whatever
 * state the row before left behind. A separate bystander area window is given "3" and answered
 * ("9") before any hostile text is used, and the last checks of every row prove it never changed.
 * Each window is made active before its boxes are used, so focus and keys reach it as they would
 * for a user.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <cmath>

#include "calculators/calculatorwindows.h"
#include "common/basvar.h"
#include "common/numbertext.h"
#include "converter/frmconvert.h"
#include "shell/frmmenuprincipal.h"
#include "solver/frmpitagoras.h"
#include "tests/support/modal.h"
#include "tests/support/windowsuite.h"

namespace {

using zelmora::testing::control;

// What a window may show where it writes a number: the overflow word or a number text that the
// program itself could have written.
bool isShownNumber(const QString& text) {
    // A round trip: leadingNumber reads the number at the start of the text and generalNumberText
    // formats it again, so any shown text with trailing junk, or with a form the formatter would
    // not write for that value, fails unless it is exactly the overflow text.
    const std::string s = text.toStdString();
    return s == zelmora::kOverflowText ||
           zelmora::generalNumberText(zelmora::leadingNumber(s)) == s;
}

// The window the user works in is the active one, so that focus moves as it does for a user.
bool activate(QWidget* window) {
    // activateWindow only asks the window system; the wait returns false on timeout, so the
    // caller's QVERIFY fails instead of typing into an inactive window.
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Puts a text into a box as a user can: typing is limited by the box, pasting is not always.
void putText(QLineEdit* box, const QString& text, bool paste) {
    // Selecting everything first makes both insert and paste replace the box's old text rather
    // than add to it; pasting also overwrites the system clipboard.
    box->setFocus();
    box->selectAll();
    if (paste) {
        QGuiApplication::clipboard()->setText(text);
        box->paste();
    } else {
        box->insert(text);
    }
}

void click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton);
}

// Steps a drop-down list to the item with the arrow keys, as a user does.
bool stepTo(QComboBox* box, int index) {
    box->setFocus();
    // The 2 * count bound stops the loop when the index cannot be reached; for example, with 4
    // items, going from 0 to 3 takes three Down presses and at most 8 are tried, and the return
    // value tells the caller whether the box arrived.
    for (int keys = 0; keys < 2 * box->count() && box->currentIndex() != index; ++keys) {
        QTest::keyClick(box, box->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    }
    return box->currentIndex() == index;
}

}  // namespace

// Hostile texts in every text box of every window: the program never stops, never shows inf or
// nan, and no window disturbs another.
class HostileInputTest : public QObject {
    Q_OBJECT
  private:
    // Raw pointers to windows created in initTestCase, shared by every data row and deleted only
    // in cleanupTestCase.
    QList<QWidget*> calculators;
    zelmora::frmPitagoras* solver = nullptr;
    zelmora::frmConvert* converter = nullptr;
    zelmora::frmMenuPrincipal* menu = nullptr;
    // Never touched after initTestCase, so its answer, input and button text must still be what
    // that set-up left.
    zelmora::frmArea* bystander = nullptr;

  private slots:
    void initTestCase() {
        zelmora::testing::setUpWindowTests();
        calculators = {new zelmora::frmArea, new zelmora::frmPerimetro, new zelmora::frmVolumen};
        solver = new zelmora::frmPitagoras;
        converter = new zelmora::frmConvert;
        menu = new zelmora::frmMenuPrincipal;
        // With delete-on-close on, closing the menu would delete it and leave this raw pointer
        // dangling before cleanupTestCase deletes it again.
        menu->setAttribute(Qt::WA_DeleteOnClose, false);
        bystander = new zelmora::frmArea;
        for (QWidget* window :
             std::initializer_list<QWidget*>{calculators[0], calculators[1], calculators[2], solver,
                                             converter, menu, bystander}) {
            window->show();
        }
        QVERIFY(activate(bystander));
        QTest::keyClicks(control<QLineEdit>(bystander, "Text1"), "3");
        click(control<QPushButton>(bystander, "cmdAnswer"));
        // The bystander's state after one real answer; the same three values are checked again at
        // the end of every row.
        QCOMPARE(control<QLineEdit>(bystander, "txtAnswer")->text(), QStringLiteral("9"));
    }

    void cleanupTestCase() {
        // Disarms any message-box answer a failed row may have left armed, before the windows go
        // away.
        zelmora::testing::stopAnswering();
        qDeleteAll(calculators);
        delete solver;
        delete converter;
        delete menu;
        delete bystander;
    }
    void hostileTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("paste");
        const QList<QPair<const char*, QString>> texts = {
            {"very long", QString(5000, QLatin1Char('9'))},
            {"very long exponent", QStringLiteral("1E") + QString(400, QLatin1Char('9'))},
            {"beyond a double", QStringLiteral("1E400")},
            {"negative beyond a double", QStringLiteral("-1E400")},
            {"tiny", QStringLiteral("1E-400")},
            {"largest double", QStringLiteral("1.7976931348623157E308")},
            {"hexadecimal beyond 32 bits", QStringLiteral("&HFFFFFFFFFF")},
            {"octal beyond 32 bits", QStringLiteral("&O77777777777")},
            {"control characters", QStringLiteral("\x01\x02\x7f\t\r\x1b[2J3")},
            {"non-Latin digits", QStringLiteral("١٢٣ ٣ 三 𝟓")},
            {"emoji and right-to-left", QStringLiteral("😀שלום٫5")},
            {"line breaks", QStringLiteral("12\n34\r\n56")},
            {"words the parse must not read", QStringLiteral("inf nan Infinity NaN")},
            {"null character", QString(QChar(0)) + QStringLiteral("5")},
        };
        // Each text gives two rows, one typed and one pasted, so the fourteen texts make 28 rows.
        for (const auto& [name, text] : texts) {
            QTest::addRow("%s typed", name) << text << false;
            QTest::addRow("%s pasted", name) << text << true;
        }
    }

    void hostileTexts() {
        QFETCH(QString, text);
        QFETCH(bool, paste);

        for (QWidget* calculator : calculators) {
            QVERIFY(activate(calculator));
            const auto answer = control<QLineEdit>(calculator, "txtAnswer");
            const auto button = control<QPushButton>(calculator, "cmdAnswer");
            const auto answerUnit = control<QComboBox>(calculator, "Combo4");
            // The number of figures comes from the window's radio buttons, which are then clicked
            // by the names Option1 to OptionN.
            const int figures = static_cast<int>(calculator->findChildren<QRadioButton*>().size());
            for (int figure = 1; figure <= figures; ++figure) {
                click(control<QRadioButton>(calculator, QStringLiteral("Option%1").arg(figure)));
                for (const char* name : {"Text1", "Text2", "Text3"}) {
                    putText(control<QLineEdit>(calculator, name), text, paste);
                }
                click(button);
                QVERIFY2(isShownNumber(answer->text()), qPrintable(answer->text()));
                // After the first answer, every unit of Combo4 is chosen in turn and the answer
                // shown in each must still be a program-written number.
                for (int unit = 0; unit < answerUnit->count(); ++unit) {
                    QVERIFY(stepTo(answerUnit, unit));
                    QVERIFY2(isShownNumber(answer->text()), qPrintable(answer->text()));
                }
                click(button);
            }
        }

        QVERIFY(activate(solver));
        const auto rounding = control<QCheckBox>(solver, "Check1");
        // Each of the seven txtZ boxes takes a turn holding "0" while the others hold the hostile
        // text; boxes 0 to 2 use cmdShow1 and 3 to 6 use cmdShow2, so with missing = 4, txtZ(4)
        // holds "0" and cmdShow2 is clicked.
        for (int missing = 0; missing < 7; ++missing) {
            QPushButton* solve =
                control<QPushButton>(solver, missing < 3 ? "cmdShow1" : "cmdShow2");
            for (bool rounded : {true, false}) {
                if (rounding->isChecked() != rounded) {
                    click(rounding);
                }
                QStringList before;
                for (int box = 0; box < 7; ++box) {
                    QLineEdit* z = control<QLineEdit>(solver, QStringLiteral("txtZ(%1)").arg(box));
                    putText(z, box == missing ? QStringLiteral("0") : text, paste);
                    before << z->text();
                }
                // The button is enabled by the window's timer while its calculator has a "0".
                QTRY_VERIFY(solve->isEnabled());
                // The answer must be armed before the click, since a modal box would otherwise
                // block the click; afterwards either no box is up or the armed answer closed it.
                const auto seen = zelmora::testing::answerNextMessageBox();
                click(solve);
                QVERIFY(!zelmora::testing::messageBoxIsUp() || zelmora::testing::answerNow(seen));
                zelmora::testing::stopAnswering();
                for (int box = 0; box < 7; ++box) {
                    const QString shown =
                        control<QLineEdit>(solver, QStringLiteral("txtZ(%1)").arg(box))->text();
                    // Each box may keep what was put in it, be emptied, or show a number the
                    // program wrote; anything else fails and is printed.
                    QVERIFY2(shown == before[box] || shown.isEmpty() || isShownNumber(shown),
                             qPrintable(shown));
                }
            }
        }

        QVERIFY(activate(converter));
        const auto boxA = control<QLineEdit>(converter, "txtCajaA");
        const auto boxB = control<QLineEdit>(converter, "txtCajaB");
        for (QLineEdit* box : {boxA, boxB}) {
            QLineEdit* other = box == boxA ? boxB : boxA;
            putText(box, text, paste);
            // Whether typed or pasted, the box keeps at most 15 characters.
            QVERIFY(box->text().size() <= 15);
            const QString typed = box->text();
            QTest::keyClick(box, Qt::Key_Return);
            // Return must leave the box it was pressed in exactly as it was and write only into
            // the other box.
            QCOMPARE(box->text(), typed);
            QVERIFY2(isShownNumber(other->text()), qPrintable(other->text()));
            // Each change of family converts again, so the other box is checked after each of the
            // three.
            for (const char* family : {"Option1", "Option3", "Option2"}) {
                click(control<QRadioButton>(converter, family));
                QVERIFY2(isShownNumber(other->text()), qPrintable(other->text()));
            }
            // An arrow converts from its own box into the other one.
            click(control<QPushButton>(converter, "cmdIzqA"));
            QVERIFY2(isShownNumber(boxB->text()), qPrintable(boxB->text()));
            click(control<QPushButton>(converter, "cmdDerB"));
            QVERIFY2(isShownNumber(boxA->text()), qPrintable(boxA->text()));
        }

        QVERIFY(activate(menu));
        const auto gear = control<QAbstractButton>(menu, "imgConf");
        // The gear shows the panel holding txtFormat; after the hostile text, Pi must stay finite
        // and lblPi must show exactly that value, and the gear is clicked again to hide the panel.
        click(gear);
        putText(control<QLineEdit>(menu, "txtFormat"), text, paste);
        QVERIFY(std::isfinite(basVar::Pi));
        QCOMPARE(basVar::Pi,
                 zelmora::leadingNumber(control<QLabel>(menu, "lblPi")->text().toStdString()));
        click(gear);

        // The other windows are untouched.
        QCOMPARE(control<QLineEdit>(bystander, "txtAnswer")->text(), QStringLiteral("9"));
        QCOMPARE(control<QLineEdit>(bystander, "Text1")->text(), QStringLiteral("3"));
        QCOMPARE(control<QPushButton>(bystander, "cmdAnswer")->text(), QStringLiteral("Limpiar"));
    }
};

QTEST_MAIN(HostileInputTest)
#include "tst_hostileinput.moc"

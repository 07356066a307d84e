/*
 * Checks that number reading and writing, the figure calculator and the unit conversion all use a
 * point as decimal mark after setUpApplication has run on a real QApplication, with the C
 * library's number locale set from the user's. It also checks that Qt's own button and
 * context-menu texts come out in Spanish. initTestCase must pass first, because without the
 * requested locale in force every later result would prove nothing.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "calculators/figuretable.h"
#include "common/bridge.h"
#include "common/numbertext.h"
#include "common/windowstyle.h"
#include "shell/application.h"
#include "tests/support/localecheck.h"

// The number texts once the Qt application object exists, with the C library's number locale the
// user's, as Qt makes it on Unix: under a Spanish locale, nothing may change.
class NumberLocaleTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        zelmora::setUpApplication(*qApp);
        // Fails the whole run unless the locale was really switched, so a green result cannot come
        // from a machine that ignored the request.
        QVERIFY2(zelmora::testing::userLocaleInForce(), "the requested locale is not in force");
    }

    void parseIgnoresTheLocale_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("point") << "2.5" << 2.5;
        // The comma ends the number instead of acting as a decimal mark, so "2,5" reads as 2.
        QTest::newRow("comma") << "2,5" << 2.0;
        QTest::newRow("exponent") << "1E-06" << 0.000001;
        // The point is always the decimal mark, never grouping, and the comma stops reading:
        // 1.234.
        QTest::newRow("grouping") << "1.234,5" << 1.234;
        // Blanks inside the digits are skipped, so "1 2.5" reads as 12.5.
        QTest::newRow("blanks") << "1 2.5" << 12.5;
    }
    void parseIgnoresTheLocale() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(zelmora::leadingNumber(text.toStdString()), value);
    }

    void textIgnoresTheLocale_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("fraction") << 6.25 << "6.25";
        // Fifteen significant digits at most, with no trailing noise from the double.
        QTest::newRow("third") << 1.0 / 3 << "0.333333333333333";
        // Small values switch to a capital E with a signed two-digit exponent.
        QTest::newRow("small") << 0.00001 << "1E-05";
        QTest::newRow("large") << 1234567.5 << "1234567.5";
        QTest::newRow("exponent") << 1.52415787501905E+22 << "1.52415787501905E+22";
    }
    void textIgnoresTheLocale() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(zelmora::toQString(zelmora::generalNumberText(value)), text);
    }

    void calculatorIgnoresTheLocale() {
        const zelmora::FigureAnswer circle =
            zelmora::computeFigure(zelmora::areaTable(), 7, "1.5", "0", "0", 3.141592654);
        // 1.5² × 3.141592654 = 2.25 × 3.141592654 = 7.0685834715; a locale comma would show up in
        // this text.
        QCOMPARE(circle.text, std::string("7.0685834715"));
        // Dividing by 10^4 turns 7.0685834715 into 0.00070685834715; value_or turns a missing
        // conversion into a failed comparison instead of an exception.
        QCOMPARE(zelmora::convertedAnswerText(zelmora::areaTable(), "cm", "m²", circle.respuesta)
                     .value_or("none"),
                 std::string("0.00070685834715"));
    }

    // Standard texts are Spanish whatever the system's language.
    void standardButtonsAreSpanish() {
        QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No);
        QCOMPARE(buttons.button(QDialogButtonBox::Yes)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Sí"));
        QCOMPARE(buttons.button(QDialogButtonBox::No)->text().remove(QLatin1Char('&')),
                 QStringLiteral("No"));
        QLineEdit box;
        // The caller owns the menu that createStandardContextMenu returns, so unique_ptr deletes
        // it.
        std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        QStringList items;
        for (QAction* action : menu->actions()) {
            // Drops the mnemonic ampersands and any shortcut after the tab, so only the bare item
            // text is compared.
            items << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        }
        QVERIFY2(items.contains(QStringLiteral("Deshacer")), qPrintable(items.join(", ")));
        QVERIFY2(items.contains(QStringLiteral("Pegar")), qPrintable(items.join(", ")));
    }
};

QTEST_MAIN(NumberLocaleTest)
#include "tst_numberlocale.moc"

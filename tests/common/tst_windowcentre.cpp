#include <QApplication>
#include <QScreen>
#include <QtTest>
#include <functional>
#include <memory>

#include "calculators/calculatorwindows.h"
#include "common/windowstyle.h"
#include "converter/frmconvert.h"
#include "shell/application.h"
#include "shell/frmabout.h"
#include "shell/frmmenuprincipal.h"
#include "solver/frmpitagoras.h"

namespace {
using WindowMaker = std::function<QWidget*()>;
}

Q_DECLARE_METATYPE(WindowMaker)

namespace {

// Every window of the program that has a frame.
void windowsWithAFrame() {
    QTest::addColumn<WindowMaker>("make");
    QTest::newRow("frmMenuPrincipal") << WindowMaker([] { return new zelmora::frmMenuPrincipal; });
    QTest::newRow("frmArea") << WindowMaker([] { return new zelmora::frmArea; });
    QTest::newRow("frmPerimetro") << WindowMaker([] { return new zelmora::frmPerimetro; });
    QTest::newRow("frmVolumen") << WindowMaker([] { return new zelmora::frmVolumen; });
    QTest::newRow("frmAbout") << WindowMaker([] { return new zelmora::frmAbout(nullptr); });
    QTest::newRow("frmPitagoras") << WindowMaker([] { return new zelmora::frmPitagoras; });
    QTest::newRow("frmConvert") << WindowMaker([] { return new zelmora::frmConvert; });
}

}  // namespace

// Windows open with their frame, not only their client area, in the centre of the screen. The
// offscreen platform draws a frame of 2 pixels on every
// side, so a window centred without its frame would sit 2 pixels off towards the bottom right.
// Their frames are of fixed size, with no button to maximise them.
class WindowCentreTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { zelmora::setUpApplication(*qApp); }

    void frameInTheCentre_data() { windowsWithAFrame(); }

    void frameInTheCentre() {
        QFETCH(WindowMaker, make);
        const std::unique_ptr<QWidget> window(make());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QRect frame = window->frameGeometry();
        QVERIFY(frame.contains(window->geometry()) && frame != window->geometry());
        // Twice the centres, so that an odd size leaves no half pixel.
        const QRect screen = window->screen()->availableGeometry();
        const QPoint offset = (frame.topLeft() + frame.bottomRight() + QPoint(1, 1)) -
                              (screen.topLeft() + screen.bottomRight() + QPoint(1, 1));
        QVERIFY2(
            std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1,
            qPrintable(QStringLiteral("twice the offset: %1, %2").arg(offset.x()).arg(offset.y())));
    }

    // A window of fixed size offers no maximise button: maximised, its frame would fill the
    // screen around an area that the window never paints.
    void fixedSizeWithoutAMaximiseButton_data() { windowsWithAFrame(); }

    void fixedSizeWithoutAMaximiseButton() {
        QFETCH(WindowMaker, make);
        const std::unique_ptr<QWidget> window(make());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(window->isWindow());
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->size(), window->maximumSize());
        QVERIFY(window->windowFlags().testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // A fixed frame: Windows gives a window with a resizable one to the window manager to
        // maximise, with or without the button.
        QVERIFY(window->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
        // What the window system was asked for.
        QVERIFY(!window->windowHandle()->flags().testFlag(Qt::WindowMaximizeButtonHint));
    }
};

QTEST_MAIN(WindowCentreTest)
#include "tst_windowcentre.moc"

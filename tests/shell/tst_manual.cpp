/*
 * Calls openManual through a fake desktop for a web address, an installed page and a missing page,
 * each with the network and the browser up or down, and checks how many times the network is
 * asked, which message box appears with its exact text, icon, title, modality and buttons, and
 * what address reaches the browser. initTestCase creates an empty page in a temporary folder whose
 * name holds a space and "ñ", so that path must survive being turned into an address and back. A
 * separate test compares builtInManual's search list with the places built from the program's
 * folder.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "common/windowstyle.h"
#include "shell/application.h"
#include "shell/desktopservices.h"
#include "shell/manual.h"
#include "tests/support/modal.h"

namespace {

// A desktop whose network and browser the test decides; it counts the connection checks.
class FakeDesktop final : public zelmora::DesktopServices {
  public:
    bool networkUp = false;
    bool browserWorks = true;
    // Counts calls to networkIsUp, so the rows can prove that an installed or missing page never
    // asks for a connection.
    int networkChecks = 0;
    // Grows only while browserWorks is true, so a failed browser leaves it empty.
    QStringList opened;

    void showAbout(QWidget*) override {}
    bool networkIsUp() override {
        ++networkChecks;
        return networkUp;
    }
    bool openInBrowser(const QString& address) override {
        if (browserWorks) {
            opened << address;
        }
        return browserWorks;
    }
};

const QString kWebAddress = QStringLiteral("https://quimbel.example/zelmora-help.html");
const QString kNoConnection =
    QStringLiteral("Se requiere una conexión a Internet, intente más tarde.");
const QString kNoPage = QStringLiteral(
    "No se encuentra el manual de Zelmora en este equipo. Vuelva a instalar el programa para "
    "recuperarlo.");
// Ends with a line break because the address that could not be opened is appended to it, the web
// address or the installed path.
const QString kNoBrowser = QStringLiteral(
    "No se pudo abrir el navegador web para mostrar el manual. Puede abrirlo usted mismo en esta "
    "dirección:\n");

// Web sets only a web address; Installed and Missing set two page paths, the first of which never
// exists.
enum class Page { Web, Installed, Missing };

}  // namespace

// The menu's "?" through a fake desktop: the web address, the installed page and their failures.
class ManualTest : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir scratch;
    QString installedPage;  // in a folder whose name needs encoding in an address

  private slots:
    void initTestCase() {
        zelmora::setUpApplication(*qApp);
        QVERIFY(scratch.isValid());
        QVERIFY(QDir(scratch.path()).mkpath(QStringLiteral("Zelmora ñ/manual")));
        installedPage = scratch.filePath(QStringLiteral("Zelmora ñ/manual/zelmora-help.html"));
        // Opening for writing creates the page as an empty file; the rows only check the address
        // handed to the browser.
        QFile page(installedPage);
        QVERIFY(page.open(QIODevice::WriteOnly));
    }

    // Runs after every row, so an answer armed for a box that never appeared cannot answer a later
    // row's box.
    void cleanup() { zelmora::testing::stopAnswering(); }

    // With no web address, the default, the page is looked for beside the installed program
    // (../share/zelmora/manual/) and then beside the program in its build folder (manual/).
    void theInstalledPageIsFoundFromTheProgram() {
        const zelmora::ManualSource source = zelmora::builtInManual();
        QCOMPARE(source.webAddress, QString());
        const QDir program(QCoreApplication::applicationDirPath());
        // Where the installation puts the page, then beside the program; on Windows, where the
        // installation puts it beside the program, only there.
        QStringList expected;
        // cleanPath resolves the "..", and a place that cleans to a path already listed is
        // skipped, so the expected list holds one or two entries in search order.
        for (const char* place : {ZELMORA_INSTALLED_MANUAL, "manual/zelmora-help.html"}) {
            const QString path = QDir::cleanPath(program.filePath(QLatin1String(place)));
            if (!expected.contains(path)) {
                expected << path;
            }
        }
        QStringList found;
        for (const QString& path : source.pagePaths) {
            found << QDir::cleanPath(path);
        }
        QCOMPARE(found, expected);
    }

    void questionMark_data() {
        QTest::addColumn<Page>("page");
        QTest::addColumn<bool>("networkUp");
        QTest::addColumn<bool>("browserWorks");
        QTest::addColumn<int>("networkChecks");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QMessageBox::Icon>("icon");

        using enum Page;
        const auto info = QMessageBox::Information;
        const auto error = QMessageBox::Critical;
        const auto none = QMessageBox::NoIcon;
        // Web rows ask the network once; installed and missing rows ask it zero times, so an
        // installed page opens even offline.
        QTest::newRow("web, connected") << Web << true << true << 1 << true << QString() << none;
        QTest::newRow("web, no connection")
            << Web << false << true << 1 << false << kNoConnection << info;
        QTest::newRow("web, no browser")
            << Web << true << false << 1 << false << kNoBrowser + kWebAddress << error;
        QTest::newRow("installed, offline")
            << Installed << false << true << 0 << true << QString() << none;
        QTest::newRow("installed, no browser")
            << Installed << true << false << 0 << false << QString(kNoBrowser) << error;
        QTest::newRow("missing") << Missing << true << true << 0 << false << kNoPage << error;
    }

    void questionMark() {
        QFETCH(Page, page);
        QFETCH(bool, networkUp);
        QFETCH(bool, browserWorks);
        QFETCH(int, networkChecks);
        QFETCH(bool, opens);
        QFETCH(QString, message);
        QFETCH(QMessageBox::Icon, icon);

        // Never created, so the first search path always fails and the installed page is only
        // found as the second; Missing uses it twice.
        const QString elsewhere = scratch.filePath(QStringLiteral("nowhere/zelmora-help.html"));
        zelmora::ManualSource source;
        if (page == Page::Web) {
            source.webAddress = kWebAddress;
        } else {
            source.pagePaths = {elsewhere, page == Page::Installed ? installedPage : elsewhere};
        }
        // The row data cannot know the temporary path, so the installed page's path is appended to
        // the expected message here.
        if (page == Page::Installed && message == kNoBrowser) {
            message += installedPage;
        }
        FakeDesktop desktop;
        desktop.networkUp = networkUp;
        desktop.browserWorks = browserWorks;
        // A shown, active window to own the message box, since openManual takes a parent widget.
        QWidget owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowActive(&owner));

        // Armed before the call because the box is application modal and would otherwise block the
        // test inside openManual.
        const auto seen = zelmora::testing::answerNextMessageBox(QMessageBox::Ok);
        zelmora::openManual(desktop, &owner, source);

        QCOMPARE(desktop.networkChecks, networkChecks);
        QCOMPARE(zelmora::testing::messageBoxIsUp(), !message.isEmpty());
        if (!message.isEmpty()) {
            QVERIFY(zelmora::testing::answerNow(seen));
            QCOMPARE(seen->text, message);
            QCOMPARE(seen->icon, icon);
            QCOMPARE(seen->title, QStringLiteral("Zelmora"));
            QCOMPARE(seen->modality, Qt::ApplicationModal);
            QCOMPARE(seen->buttons, QStringList{QStringLiteral("Aceptar")});
            QCOMPARE(seen->defaultButton, QStringLiteral("Aceptar"));
        }
        QCOMPARE(desktop.opened.size(), opens ? 1 : 0);
        if (opens) {
            // The browser may get a file address or a plain path; a file address is turned back
            // into a local path so the folder with "ñ" compares as written.
            const QUrl url(desktop.opened.first());
            QCOMPARE(url.isLocalFile() ? url.toLocalFile() : url.toString(),
                     page == Page::Web ? kWebAddress : installedPage);
        }
    }
};

QTEST_MAIN(ManualTest)
#include "tst_manual.moc"

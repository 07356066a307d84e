#include "shell/application.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "common/accessibility.h"
#include "common/bridge.h"
#include "common/windowplacement.h"
#include "common/windowstyle.h"
#include "shell/frminicio.h"
#include "shell/menupictures.h"
#include "shell/shelltexts.h"

namespace zelmora {
namespace {

// The program is drawn to Calibri's measures. Where the system has no Calibri (Wine, a browser,
// a Windows without Office fonts), a build that carries Carlito among its resources (:/fonts)
// puts it in Calibri's place: Carlito has Calibri's metrics, so every caption fits as designed
// instead of a wider fallback face cutting it. Debian's package takes Carlito from the system's
// fonts, which already stand in for Calibri there.
void useCarriedFonts() {
    const QDir carried(QStringLiteral(":/fonts"));
    if (carried.isEmpty() || QFontDatabase::hasFamily(QStringLiteral("Calibri"))) {
        return;
    }
    for (const QString& file : carried.entryList(QDir::Files)) {
        QFontDatabase::addApplicationFont(carried.filePath(file));
    }
    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
}

}  // namespace

void setUpApplication(QApplication& app) {
    installWindowAccessibility();
    useCarriedFonts();
    applyProgramLook();
    // Only texts are translated; numbers never go through the locale.
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

void startApplication(QApplication& app) {
    // Before the first window: the window system reads these when a window is created.
    QApplication::setApplicationName(kAppTitle);
    QApplication::setOrganizationName(toQString(kMakerName));
    // A Wayland desktop, which ignores window icons, finds the icon through the installed
    // launcher of this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZELMORA_APP_ID));
    auto* splash = new frmInicio([&app] {
        setUpApplication(app);
        // Every window shows the program's icon.
        QApplication::setWindowIcon(appIcon());
    });
    showInPlace(splash);
}

}  // namespace zelmora

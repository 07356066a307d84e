// The browser has no fonts of its own to give the program: the page carries Carlito, the font
// with Calibri's metrics that a Linux desktop puts in Calibri's place through fontconfig, and this
// registers it as soon as the application object exists, before the splash measures its text.
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace {

void registerPageFonts() {
    const QDir folder(QStringLiteral(":/zelmora/fonts"));
    for (const QString& name : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
        if (QFontDatabase::addApplicationFont(folder.filePath(name)) < 0) {
            qWarning("zelmora: the font %s could not be loaded", qPrintable(name));
        }
    }
    // The windows ask for Calibri by name, as they do on Windows.
    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
}

}  // namespace

// Called by QGuiApplication's constructor once the window system (and its font database) is up.
Q_COREAPP_STARTUP_FUNCTION(registerPageFonts)

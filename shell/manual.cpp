/*
 * Works out where the manual lives and opens it in the browser. builtInManual lists the candidate
 * local pages, and openManual tries the sources in a fixed order: first the web address, then the
 * page beside the program, then the first local path that exists as a file. Each way it can fail
 * (no network, no page found, no browser) ends in a message box rather than silence.
 */
#include "shell/manual.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "common/bridge.h"
#include "common/messages.h"
#include "common/windowstyle.h"
#include "shell/desktopservices.h"
#include "shell/manualsettings.h"
#include "shell/shelltexts.h"

namespace zelmora {

ManualSource builtInManual() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    // Where the installation puts it, then beside the program as in the build folder; on Windows
    // the two are one.
    QStringList paths;
    for (const QString& folder :
         {QString::fromUtf8(kManualInstalledFolder), QStringLiteral("manual")}) {
        const QString path =
            QDir::cleanPath(programFolder.filePath(folder + u'/' + kManualPageName));
        // When the installed folder and "manual" resolve to the same cleaned path, it is listed
        // once, so the search does not check the same file twice.
        if (!paths.contains(path)) {
            paths << path;
        }
    }
    return {QString::fromUtf8(kManualWebAddress), paths, QString::fromUtf8(kManualBesidePage)};
}

void openManual(DesktopServices& services, QWidget* owner, const ManualSource& source) {
    QString address;
    QString shownAddress;
    if (!source.webAddress.isEmpty()) {
        // The connection is checked before the browser is asked, so being offline gives the
        // information box and the browser is never started.
        if (!services.networkIsUp()) {
            showInformation(owner, toQString(kNoConnection));
            return;
        }
        address = shownAddress = source.webAddress;
    } else if (!source.besidePage.isEmpty()) {
        // Shipped with the page, it is there whenever the page is, offline too.
        address = shownAddress = source.besidePage;
    } else {
        for (const QString& path : source.pagePaths) {
            if (QFileInfo(path).isFile()) {
                shownAddress = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
                // The plain path is kept for the error text, and the percent-encoded file URL is
                // what the browser receives.
                address = QUrl::fromLocalFile(shownAddress).toString(QUrl::FullyEncoded);
                break;
            }
        }
        if (address.isEmpty()) {
            showError(owner, QStringLiteral("No se encuentra el manual de Zelmora en este equipo. "
                                            "Vuelva a instalar el programa para recuperarlo."));
            return;
        }
    }
    if (!services.openInBrowser(address)) {
        // The message includes the address, so the user can open the manual without the browser
        // launch.
        showError(owner, QStringLiteral("No se pudo abrir el navegador web para mostrar el manual. "
                                        "Puede abrirlo usted mismo en esta dirección:\n") +
                             shownAddress);
    }
}

}  // namespace zelmora

#include <QDesktopServices>
#include <QUrl>

#include "shell/systemdesktopservices.h"

namespace zelmora {

bool SystemDesktopServices::openInBrowser(const QString& address) {
    // The desktop starts the browser in its own process (on Windows, through the shell); nothing
    // here waits for the page.
    return QDesktopServices::openUrl(QUrl(address));
}

DesktopServices& systemDesktopServices() {
    static SystemDesktopServices services;
    return services;
}

}  // namespace zelmora

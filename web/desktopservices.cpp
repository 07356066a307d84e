// The browser's services, in desktopservices_unix.cpp's place: the program's own About box, as on
// Linux, and the connection as the browser knows it. A page has no network interfaces to read:
// emscripten's getifaddrs asks a netlink socket that the browser does not have, so the Linux check
// would always answer "no connection". The browser itself is the web browser (desktopservices.cpp):
// QDesktopServices opens an address in a new tab.
#include <emscripten.h>

#include "shell/frmabout.h"
#include "shell/systemdesktopservices.h"

namespace zelmora {

void SystemDesktopServices::showAbout(QWidget* owner) {
    // Modal, waiting for its close as on the desktop: Asyncify lets the browser go on meanwhile.
    frmAbout about(owner);
    about.exec();
}

bool SystemDesktopServices::networkIsUp() {
    // navigator.onLine is false only when the browser knows it has no connection at all.
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
}

}  // namespace zelmora

// The browser's services: the program's own About box, as on Linux, and the connection as the
// browser knows it. A page has no network interfaces to read (emscripten's getifaddrs asks a
// netlink socket that the browser does not have). The browser itself opens addresses, in a new
// tab (desktopservices.cpp).
#include <emscripten.h>

#include "common/messages.h"
#include "shell/frmabout.h"
#include "shell/systemdesktopservices.h"

namespace zelmora {

void SystemDesktopServices::showAbout(QWidget* owner) {
    showModal(new frmAbout(owner));
}

bool SystemDesktopServices::networkIsUp() {
    // navigator.onLine is false only when the browser knows it has no connection at all.
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
}

}  // namespace zelmora

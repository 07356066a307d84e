// A Linux desktop's services: the program's own About box, and the kernel's network interfaces.
#include <ifaddrs.h>
#include <net/if.h>

#include "common/messages.h"
#include "shell/frmabout.h"
#include "shell/systemdesktopservices.h"

namespace zelmora {

void SystemDesktopServices::showAbout(QWidget* owner) {
    showModal(new frmAbout(owner));
}

bool SystemDesktopServices::networkIsUp() {
    ifaddrs* interfaces = nullptr;
    // If the interface list cannot be read, the answer is that the network is down.
    if (getifaddrs(&interfaces) != 0) {
        return false;
    }
    bool up = false;
    // The loop stops at the first interface that qualifies; reaching the end leaves up false.
    for (const ifaddrs* i = interfaces; i != nullptr && !up; i = i->ifa_next) {
        const bool running = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING);
        const bool loopback = i->ifa_flags & IFF_LOOPBACK;
        const bool hasAddress = i->ifa_addr != nullptr && (i->ifa_addr->sa_family == AF_INET ||
                                                           i->ifa_addr->sa_family == AF_INET6);
        // A loopback interface never counts, and neither does an interface with no IPv4 or IPv6
        // address.
        up = running && !loopback && hasAddress;
    }
    freeifaddrs(interfaces);
    return up;
}

}  // namespace zelmora

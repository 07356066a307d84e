#pragma once

#include "shell/desktopservices.h"

namespace zelmora {

// The services of the desktop the program runs on. The About box and the connection check are
// the platform's own, one file for each platform, which the platform's room adds to the build
// (systemdesktopservices_unix.cpp, systemdesktopservices_win.cpp); the browser is the desktop's
// default one on every platform (desktopservices.cpp).
class SystemDesktopServices final : public DesktopServices {
  public:
    void showAbout(QWidget* owner) override;
    bool networkIsUp() override;
    bool openInBrowser(const QString& address) override;
};

}  // namespace zelmora

#include "shell/desktopservices.h"

// Windows' own services, as the program's design names them: the system About box of shell32 and
// the connection check of SENSAPI.
#include <windows.h>
// After windows.h, which they build on.
#include <sensapi.h>
#include <shellapi.h>

#include <string>

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

#include "common/bridge.h"
#include "common/windowstyle.h"
#include "shell/shelltexts.h"

namespace zelmora {
namespace {

// The icon the program's resources carry (windows/zelmora.rc): the one Explorer shows for it.
constexpr wchar_t kIconResource[] = L"IDI_ICON1";

class SystemDesktopServices final : public DesktopServices {
  public:
    void showAbout(QWidget* owner) override {
        // A window that exists on no screen (the offscreen platform's) has no handle to own the
        // box.
        HWND ownerHandle = nullptr;
        if (owner != nullptr) {
            const auto handle = reinterpret_cast<HWND>(owner->window()->winId());
            ownerHandle = IsWindow(handle) ? handle : nullptr;
        }
        const std::wstring name = kAppTitle.toStdWString();
        const std::wstring lines =
            (toQString(kMakerName) + QStringLiteral("\r\n") + toQString(kProductName))
                .toStdWString();
        ShellAboutW(ownerHandle, name.c_str(), lines.c_str(),
                    LoadIconW(GetModuleHandleW(nullptr), kIconResource));
    }

    bool networkIsUp() override {
        DWORD kind = 0;
        return IsNetworkAlive(&kind) != FALSE;
    }

    bool openInBrowser(const QString& address) override {
        // The user's default browser, through the shell, in a process of its own.
        return QDesktopServices::openUrl(QUrl(address));
    }
};

}  // namespace

DesktopServices& systemDesktopServices() {
    static SystemDesktopServices services;
    return services;
}

}  // namespace zelmora

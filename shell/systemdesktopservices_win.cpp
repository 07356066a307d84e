// Windows' own services, as the program's design names them: the system About box of shell32 and
// the connection check of SENSAPI.
#include <windows.h>
// After windows.h, which they build on.
#include <sensapi.h>
#include <shellapi.h>

#include <QWidget>
#include <string>

#include "common/bridge.h"
#include "common/windowstyle.h"
#include "shell/shelltexts.h"
#include "shell/systemdesktopservices.h"

namespace zelmora {
namespace {

// The icon the program's resources carry (windows/zelmora.rc.in): the one Explorer shows for it.
constexpr wchar_t kIconResource[] = L"IDI_ICON1";

}  // namespace

void SystemDesktopServices::showAbout(QWidget* owner) {
    // A window that exists on no screen (the offscreen platform's) has no handle to own the box.
    HWND ownerHandle = nullptr;
    if (owner != nullptr) {
        const auto handle = reinterpret_cast<HWND>(owner->window()->winId());
        ownerHandle = IsWindow(handle) ? handle : nullptr;
    }
    const std::wstring name = kAppTitle.toStdWString();
    const std::wstring lines =
        (toQString(kMakerName) + QStringLiteral("\r\n") + toQString(kProductName)).toStdWString();
    ShellAboutW(ownerHandle, name.c_str(), lines.c_str(),
                LoadIconW(GetModuleHandleW(nullptr), kIconResource));
}

bool SystemDesktopServices::networkIsUp() {
    DWORD kind = 0;
    return IsNetworkAlive(&kind) != FALSE;
}

}  // namespace zelmora

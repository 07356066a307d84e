// What the program asks of Windows itself, checked on Windows (under Wine in the Debian build):
// the system About box, the connection check, and what Explorer and the Start menu read from
// the program file (its icon, version, maker and kind).
// Windows sockets before windows.h, for the adapters' addresses (a block of its own, so that the
// includes' sorting keeps it first).
#include <winsock2.h>

#include <windows.h>
// After windows.h, which they build on.
#include <iphlpapi.h>
#include <winver.h>

#include <QCoreApplication>
#include <QDir>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "shell/desktopservices.h"
#include "tests/support/windowsuite.h"

namespace {

// What the watcher saw of the About box before it closed it.
struct SeenBox {
    QString title;
    QStringList texts;
    HICON icon = nullptr;
};

struct Search {
    HWND box = nullptr;
};

BOOL CALLBACK findOwnDialog(HWND window, LPARAM data) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    if (process == GetCurrentProcessId() && IsWindowVisible(window) &&
        QString::fromWCharArray(className) == QLatin1String("#32770")) {
        reinterpret_cast<Search*>(data)->box = window;
        return FALSE;
    }
    return TRUE;
}

QString windowText(HWND window) {
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, 1024);
    return QString::fromWCharArray(text);
}

BOOL CALLBACK readChild(HWND child, LPARAM data) {
    auto* seen = reinterpret_cast<SeenBox*>(data);
    const QString text = windowText(child);
    if (!text.isEmpty()) {
        seen->texts << text;
    }
    if (const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0))) {
        seen->icon = icon;
    }
    return TRUE;
}

// Waits on a thread of its own for the process's dialog box, reads it and closes it with its
// default button; the test's thread meanwhile sits in the box's modal loop.
SeenBox watchAndClose(std::atomic<bool>& found) {
    SeenBox seen;
    Search search;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (search.box == nullptr && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EnumWindows(findOwnDialog, reinterpret_cast<LPARAM>(&search));
    }
    if (search.box != nullptr) {
        seen.title = windowText(search.box);
        EnumChildWindows(search.box, readChild, reinterpret_cast<LPARAM>(&seen));
        found = true;
        PostMessageW(search.box, WM_COMMAND, IDOK, 0);
    }
    return seen;
}

// A string of the program file's version resource, in Spanish (Spain), Unicode.
QString versionString(const std::vector<char>& info, const wchar_t* name) {
    const std::wstring path = std::wstring(L"\\StringFileInfo\\0c0a04b0\\") + name;
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), path.c_str(), &value, &length) || length == 0) {
        return {};
    }
    return QString::fromWCharArray(static_cast<const wchar_t*>(value));
}

// The sides of the pictures in the program file's icon, as its icon group lists them.
#pragma pack(push, 2)
struct IconGroupEntry {
    BYTE width;
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

QList<int> iconSides(HMODULE program) {
    QList<int> sides;
    HRSRC found = FindResourceW(program, L"IDI_ICON1", MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
    if (found == nullptr) {
        return sides;
    }
    const auto* group = static_cast<const WORD*>(LockResource(LoadResource(program, found)));
    const WORD count = group[2];
    const auto* entries = reinterpret_cast<const IconGroupEntry*>(group + 3);
    for (WORD i = 0; i < count; ++i) {
        sides << (entries[i].width == 0 ? 256 : entries[i].width);
    }
    return sides;
}

QString programPath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("zelmora.exe"));
}

class WindowsPlatformTest : public zelmora::testing::WindowSuite {
    Q_OBJECT
  private slots:
    // "!" shows Windows' own About box: the program's name, the maker over the product, and the
    // program's icon; it returns when the user closes the box.
    void theAboutBoxIsTheSystemOne() {
        std::atomic<bool> found = false;
        SeenBox seen;
        std::thread watcher([&] { seen = watchAndClose(found); });
        zelmora::systemDesktopServices().showAbout(nullptr);
        watcher.join();
        QVERIFY2(found, "no About box came up");
        QVERIFY2(seen.title.contains(QStringLiteral("Zelmora")), qPrintable(seen.title));
        const QString lines = QStringLiteral("Quimbel\r\nZelmora");
        QVERIFY2(seen.texts.contains(lines), qPrintable(seen.texts.join(QStringLiteral(" | "))));
        QVERIFY(seen.icon != nullptr);
        QCOMPARE(seen.icon, LoadIconW(GetModuleHandleW(nullptr), L"IDI_ICON1"));
    }

    // The connection check answers as the network adapters Windows reports: up when one other
    // than the loopback is up.
    void theConnectionCheckFollowsTheAdapters() {
        ULONG size = 16 * 1024;
        std::vector<char> buffer(size);
        auto* adapters = reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data());
        QCOMPARE(GetAdaptersAddresses(AF_UNSPEC, 0, nullptr, adapters, &size),
                 ULONG(ERROR_SUCCESS));
        bool anyUp = false;
        for (auto* adapter = adapters; adapter != nullptr; adapter = adapter->Next) {
            anyUp = anyUp || (adapter->OperStatus == IfOperStatusUp &&
                              adapter->IfType != IF_TYPE_SOFTWARE_LOOPBACK);
        }
        QCOMPARE(zelmora::systemDesktopServices().networkIsUp(), anyUp);
    }

    // Explorer, the Start menu and "Apps & features" read these from the program file.
    void theProgramFileNamesItsMakerVersionAndIcon() {
        const std::wstring path = programPath().toStdWString();
        const DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
        QVERIFY2(size > 0, "zelmora.exe has no version resource");
        std::vector<char> info(size);
        QVERIFY(GetFileVersionInfoW(path.c_str(), 0, size, info.data()));
        QCOMPARE(versionString(info, L"CompanyName"), QStringLiteral(ZELMORA_MAKER));
        QCOMPARE(versionString(info, L"ProductName"), QStringLiteral("Zelmora"));
        QCOMPARE(versionString(info, L"ProductVersion"), QStringLiteral(ZELMORA_VERSION));
        QCOMPARE(versionString(info, L"FileVersion"), QStringLiteral(ZELMORA_VERSION));

        HMODULE program = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        QVERIFY(program != nullptr);
        const QList<int> sides = iconSides(program);
        FreeLibrary(program);
        for (const int side : {16, 20, 24, 32, 40, 48, 64, 256}) {
            QVERIFY2(sides.contains(side),
                     qPrintable(QStringLiteral("no %1 px picture").arg(side)));
        }
    }

    // A program for the desktop: started from the Start menu, it opens no console window.
    void theProgramIsAGuiProgram() {
        QFile file(programPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(4096);
        const auto headerAt = *reinterpret_cast<const LONG*>(head.constData() + 0x3c);
        QVERIFY(headerAt > 0 && headerAt + 0x60 < head.size());
        const auto* headers =
            reinterpret_cast<const IMAGE_NT_HEADERS64*>(head.constData() + headerAt);
        QCOMPARE(headers->Signature, DWORD(IMAGE_NT_SIGNATURE));
        QCOMPARE(headers->FileHeader.Machine, WORD(IMAGE_FILE_MACHINE_AMD64));
        QCOMPARE(headers->OptionalHeader.Subsystem, WORD(IMAGE_SUBSYSTEM_WINDOWS_GUI));
    }
};

}  // namespace

QTEST_MAIN(WindowsPlatformTest)
#include "tst_windowsplatform.moc"

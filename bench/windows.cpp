// What the tool windows cost: the time to open one from the menu, the memory each open window
// adds, the processor time of idle windows, and a soak of opening and closing them.
//   zelmora-bench-windows open [REPEATS]
//   zelmora-bench-windows open-kind KIND [REPEATS]   (one row of `open`, in a process of its own)
//   zelmora-bench-windows idle [WINDOWS_PER_KIND [SECONDS]]
//   zelmora-bench-windows soak [CYCLES [KIND]]
// Runs under the offscreen platform unless another one is chosen.
#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/windowstyle.h"
#include "shell/application.h"
#include "shell/frmmenuprincipal.h"
#include "tests/support/toolwindows.h"

namespace {

using zelmora::frmMenuPrincipal;

using zelmora::testing::openFromMenu;
using zelmora::testing::ToolKind;
using zelmora::testing::toolKinds;

double heapInUseKiB() {
    return static_cast<double>(mallinfo2().uordblks) / 1024.0;
}

double residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4.0;
}

double processorSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Runs the event loop for a while; quitting the application would close every window.
void runFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void freeClosed() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class PaintWatch : public QObject {
  public:
    bool painted = false;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

// Opens a tool window from the menu and waits for its first paint; returns it, or nothing when
// none opened. The times are from the request to the window shown and to its first paint.
QWidget* openAndPaint(QWidget* menu, const ToolKind& kind, double* shownMs, double* paintedMs) {
    QElapsedTimer clock;
    clock.start();
    QWidget* window = openFromMenu(menu, kind);
    *shownMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (window == nullptr) {
        std::fprintf(stderr, "%s: no window opened\n", kind.name);
        return nullptr;
    }
    PaintWatch watch;
    window->installEventFilter(&watch);
    while (!watch.painted) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    *paintedMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    window->removeEventFilter(&watch);
    return window;
}

// One row of the `open` table, for one kind of window, in a process that has opened nothing else.
//
// How the memory is charged: the first window that a process opens pays for what any first
// window pays once, whatever its kind: the fonts it loads, the style's first drawings, the
// caches that fill. That is shown apart, as "first window", measured in the process's resident
// set before the kind's first window is opened and once it has painted. The program is then
// warmed up with one open window of every other kind, which stay open, so that nothing they
// loaded is freed and no freed memory is lent to the windows measured. Memory that earlier work
// left free but resident is given back to the system (malloc_trim), so that the windows measured
// do not reuse it for free. Then REPEATS windows of the kind are opened and kept open; each is
// charged the growth of the heap in use and of the resident set (heap and pixels alike: on X11 a
// window's backing store is shared memory, counted in the resident set) divided by REPEATS.
// Every kind is measured the same way in a process of its own, so that no kind benefits from
// the memory that another kind measured before it freed.
int openKind(QWidget* menu, const ToolKind& measured, int repeats) {
    const double residentCold = residentKiB();
    double shownMs = 0;
    double paintedMs = 0;
    if (openAndPaint(menu, measured, &shownMs, &paintedMs) == nullptr) {
        return 1;
    }
    const double firstWindow = residentKiB() - residentCold;
    for (const ToolKind& kind : toolKinds()) {
        if (&kind != &measured && openAndPaint(menu, kind, &shownMs, &paintedMs) == nullptr) {
            return 1;
        }
    }
    freeClosed();
    malloc_trim(0);

    std::vector<double> shown;
    std::vector<double> painted;
    const double heapBefore = heapInUseKiB();
    const double residentBefore = residentKiB();
    for (int i = 0; i < repeats; ++i) {
        if (openAndPaint(menu, measured, &shownMs, &paintedMs) == nullptr) {
            return 1;
        }
        shown.push_back(shownMs);
        painted.push_back(paintedMs);
    }
    const double heapPerWindow = (heapInUseKiB() - heapBefore) / repeats;
    const double residentPerWindow = (residentKiB() - residentBefore) / repeats;
    std::sort(shown.begin(), shown.end());
    std::sort(painted.begin(), painted.end());
    std::printf("%-10s %12.2f %12.2f %11.0f KiB %11.0f KiB %11.0f KiB\n", measured.name,
                shown[shown.size() / 2], painted[painted.size() / 2], heapPerWindow,
                residentPerWindow, firstWindow);
    return 0;
}

// The `open` table: each row from a process of its own (see openKind), run one after another.
int openTimes(const char* self, int repeats) {
    std::printf("%-10s %12s %12s %15s %15s %15s\n", "window", "shown (ms)", "painted (ms)",
                "heap/window", "RSS/window", "first window");
    std::fflush(stdout);
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    for (const ToolKind& kind : toolKinds()) {
        const std::string command =
            "'" + program + "' open-kind " + kind.name + " " + std::to_string(repeats);
        std::FILE* row = popen(command.c_str(), "r");
        if (row == nullptr) {
            std::perror(self);
            return 1;
        }
        char line[256];
        while (std::fgets(line, sizeof line, row) != nullptr) {
            std::fputs(line, stdout);
        }
        if (pclose(row) != 0) {
            std::fprintf(stderr, "%s: measuring %s failed\n", self, kind.name);
            return 1;
        }
    }
    std::printf(
        "(medians of %d openings; memory per window from the heap in use and the resident set "
        "once\n"
        " one window of every kind is open, each kind in a process of its own; first window: the\n"
        " resident set that the kind's first window added to the fresh process)\n",
        repeats);
    return 0;
}

int idle(QWidget* menu, int perKind, int seconds) {
    for (const ToolKind& kind : toolKinds()) {
        for (int i = 0; i < perKind; ++i) {
            kind.open(menu);
        }
    }
    runFor(500);  // first paints and activation settle
    QElapsedTimer wall;
    wall.start();
    const double before = processorSeconds();
    runFor(seconds * 1000);
    const double share =
        100.0 * (processorSeconds() - before) / (static_cast<double>(wall.nsecsElapsed()) / 1e9);
    std::printf("%d idle windows (%d of each kind) and the menu for %d s: %.2f %% of one core\n",
                perKind * static_cast<int>(toolKinds().size()), perKind, seconds, share);
    return 0;
}

int soak(QWidget* menu, int cycles, const std::string& only) {
    const auto windowCount = [] { return QApplication::allWidgets().size(); };
    const auto widgetsAtStart = windowCount();
    std::printf("%8s %10s %14s %14s\n", "cycle", "widgets", "heap (KiB)", "RSS (KiB)");
    std::printf("%8d %10lld %14.0f %14.0f\n", 0, static_cast<long long>(widgetsAtStart),
                heapInUseKiB(), residentKiB());
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        for (const ToolKind& kind : toolKinds()) {
            if (!only.empty() && only != kind.name) {
                continue;
            }
            QWidget* window = openFromMenu(menu, kind);
            kind.computeAnAnswer(window);
            QCoreApplication::processEvents();
            window->close();
            freeClosed();
        }
        if (cycle % (cycles / 10 > 0 ? cycles / 10 : 1) == 0) {
            std::printf("%8d %10lld %14.0f %14.0f\n", cycle, static_cast<long long>(windowCount()),
                        heapInUseKiB(), residentKiB());
        }
    }
    return windowCount() == widgetsAtStart ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string mode = argc > 1 ? argv[1] : "open";
    const auto number = [&](int index, int fallback) {
        return argc > index ? std::atoi(argv[index]) : fallback;
    };
    if (mode == "open") {
        // Before any application exists: every row is measured in a child process.
        return openTimes(argv[0], number(2, 50));
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    zelmora::setUpApplication(app);
    QApplication::setQuitOnLastWindowClosed(false);
    auto* menu = new frmMenuPrincipal;
    menu->setAttribute(Qt::WA_DeleteOnClose, false);
    menu->show();
    runFor(200);

    int result = 2;
    const std::string only = argc > 2 ? argv[2] : "";
    const auto chosen = std::find_if(toolKinds().begin(), toolKinds().end(),
                                     [&](const ToolKind& kind) { return only == kind.name; });
    if (mode == "open-kind" && chosen != toolKinds().end()) {
        result = openKind(menu, *chosen, number(3, 50));
    } else if (mode == "idle") {
        result = idle(menu, number(2, 20), number(3, 10));
    } else if (mode == "soak") {
        result = soak(menu, number(2, 500), argc > 3 ? argv[3] : "");
    } else {
        std::fprintf(stderr,
                     "usage: zelmora-bench-windows open|open-kind|idle|soak [N [SECONDS]]\n");
    }
    delete menu;
    return result;
}

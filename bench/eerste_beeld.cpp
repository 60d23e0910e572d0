// Times a program's start from outside: from the moment just before exec to the first MapNotify
// and the first Expose of its first top-level window, seen on the X display named by DISPLAY.
//
//   bench_eerste_beeld program [args...]
//
// Prints one line "map_ms expose_ms cpu_ms peak_rss_kib" and then kills the program. cpu_ms is
// the CPU time the program (all its threads) had used when its window was mapped, peak_rss_kib its
// VmHWM then. expose_ms is -1 when the Expose was not seen: a window mapped before we could ask
// for its Expose events. The display should have no window manager, so that the program's windows
// are children of the root window.
#include <X11/Xlib.h>

#include <dirent.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

double nuMs()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

long piekRss(pid_t pid)
{
    char pad[64];
    std::snprintf(pad, sizeof pad, "/proc/%d/status", static_cast<int>(pid));
    std::FILE* f = std::fopen(pad, "r");
    if (!f)
        return -1;
    char regel[256];
    long kib = -1;
    while (std::fgets(regel, sizeof regel, f))
        if (std::strncmp(regel, "VmHWM:", 6) == 0)
            kib = std::strtol(regel + 6, nullptr, 10);
    std::fclose(f);
    return kib;
}

// CPU time of all threads of a living process, from their schedstat (nanoseconds).
double cpuMs(pid_t pid)
{
    char pad[64];
    std::snprintf(pad, sizeof pad, "/proc/%d/task", static_cast<int>(pid));
    DIR* map = opendir(pad);
    if (!map)
        return -1;
    double som = 0;
    while (dirent* e = readdir(map)) {
        if (e->d_name[0] == '.')
            continue;
        char bestand[320];
        std::snprintf(bestand, sizeof bestand, "/proc/%d/task/%s/schedstat", static_cast<int>(pid), e->d_name);
        std::FILE* f = std::fopen(bestand, "r");
        if (!f)
            continue;
        unsigned long long ns = 0;
        if (std::fscanf(f, "%llu", &ns) == 1)
            som += static_cast<double>(ns) / 1e6;
        std::fclose(f);
    }
    closedir(map);
    return som;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s program [args...]\n", argv[0]);
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);

    const double begin = nuMs();
    pid_t pid = fork();
    if (pid == 0) {
        close(ConnectionNumber(d));
        execv(argv[1], argv + 1);
        _exit(127);
    }

    Window venster = None;
    double map = -1, expose = -1, cpu = -1;
    long rss = -1;
    const int fd = ConnectionNumber(d);
    for (;;) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            const double t = nuMs() - begin;
            if (e.type == CreateNotify && e.xcreatewindow.parent == root && !e.xcreatewindow.override_redirect) {
                XSelectInput(d, e.xcreatewindow.window, ExposureMask);
            } else if (e.type == MapNotify && e.xmap.event == root && !e.xmap.override_redirect
                       && venster == None) {
                venster = e.xmap.window;
                map = t;
                cpu = cpuMs(pid);
                rss = piekRss(pid);
            } else if (e.type == Expose && e.xexpose.window == venster && expose < 0) {
                expose = t;
            }
        }
        const double nu = nuMs() - begin;
        if (expose >= 0 || (map >= 0 && nu - map > 1000) || nu > 30000)
            break;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        timeval tv { 0, 20000 };
        select(fd + 1, &fds, nullptr, nullptr, &tv);
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = -1;
            break;
        }
    }
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    XCloseDisplay(d);
    std::printf("%.2f %.2f %.2f %ld\n", map, expose, cpu, rss);
    return map >= 0 ? 0 : 1;
}

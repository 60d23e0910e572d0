/*
 * Starts Xvfb and a window manager as child processes and reads the window manager's view through
 * the xprop, xwininfo and xdotool tools. Each child is launched by begin, which ties it to this
 * process's death. uitvoer runs one tool to completion and returns its standard output, and the
 * query functions parse that text. Scherm::start must succeed first, since it points DISPLAY at
 * the new server that the later tools inherit.
 */
#include "Bureaublad.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bureaublad {

namespace {

// A child that ends with this process, whatever way this process ends.
pid_t begin(const std::vector<std::string>& args, int uitFd, bool stil)
{
    const pid_t ouder = getpid();
    // When fork fails, -1 goes back to the caller.
    const pid_t kind = fork();
    if (kind != 0)
        return kind;
    // The child gets SIGTERM when this process dies. If the parent already died before this call,
    // the signal would never come; the child then has another parent, and the check below exits.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != ouder)
        _exit(127);
    if (uitFd >= 0)
        dup2(uitFd, STDOUT_FILENO);
    // Quiet children send stderr, and stdout unless it goes to a pipe, to /dev/null.
    if (stil) {
        const int niets = ::open("/dev/null", O_WRONLY);
        if (niets >= 0) {
            if (uitFd < 0)
                dup2(niets, STDOUT_FILENO);
            dup2(niets, STDERR_FILENO);
        }
    }
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

// Asks the child to end with SIGTERM, then polls up to 200 times 10 ms apart (2 s). After that it
// sends SIGKILL and waits blocking, so the child is always reaped. The pid becomes -1, so a second
// call, such as the destructor after stop, does nothing.
void eindig(pid_t& pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    // Give it a moment to go; then it is killed.
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = -1;
            return;
        }
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

// Parses a window id written in hex; text that fails to parse gives 0, which the callers skip.
quint64 alsVenster(const QString& tekst)
{
    bool ok = false;
    const quint64 id = tekst.trimmed().toULongLong(&ok, 16);
    return ok ? id : 0;
}

QString alsTekst(const std::string& s)
{
    return QString::fromLocal8Bit(s.c_str());
}

std::string id(const QWidget* venster)
{
    return std::to_string(venster->winId());
}

} // namespace

bool Scherm::start(const std::string& windowManager)
{
    // Xvfb writes its display number to the pipe once it accepts connections.
    int pijp[2];
    if (pipe(pijp) != 0) {
        fout = "no pipe";
        return false;
    }
    m_xvfb = begin({ "Xvfb", "-displayfd", std::to_string(pijp[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp" },
                   -1, true);
    // The parent closes its write end so that, if Xvfb dies, the read side sees end of file
    // instead of waiting out the timeout.
    close(pijp[1]);
    std::string nummer;
    pollfd p { pijp[0], POLLIN, 0 };
    // Reads one byte at a time until the newline after the display number, end of file, or 30 s
    // without data.
    while (poll(&p, 1, 30000) > 0) {
        char c = 0;
        if (read(pijp[0], &c, 1) != 1 || c == '\n')
            break;
        nummer += c;
    }
    close(pijp[0]);
    if (m_xvfb < 0 || nummer.empty()) {
        fout = "Xvfb could not be started (Debian package xvfb)";
        stop();
        return false;
    }
    // Set in this process's environment so that Qt and every later child tool use the new display,
    // e.g. ":1" for display number 1.
    setenv("DISPLAY", (":" + nummer).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    if (windowManager.empty())
        return true;

    std::vector<std::string> wm { windowManager };
    if (windowManager == "openbox")
        wm.push_back("--sm-disable");
    m_wm = begin(wm, -1, true);
    // The window manager is ready once it names its check window on the root window.
    QElapsedTimer klok;
    klok.start();
    // Polls every 50 ms for up to 30 s; a window manager that exits ends the wait early, and on
    // failure both servers are stopped.
    while (klok.elapsed() < 30000) {
        if (uitvoer({ "xprop", "-root", "_NET_SUPPORTING_WM_CHECK" }).find("window id #") != std::string::npos)
            return true;
        if (waitpid(m_wm, nullptr, WNOHANG) == m_wm) {
            m_wm = -1;
            break;
        }
        usleep(50000);
    }
    fout = windowManager + " did not start (and xprop, Debian package x11-utils, is needed)";
    stop();
    return false;
}

void Scherm::stop()
{
    eindig(m_wm);
    eindig(m_xvfb);
}

std::string uitvoer(const std::vector<std::string>& args, int timeoutMs)
{
    int pijp[2];
    if (pipe(pijp) != 0)
        return std::string();
    const pid_t kind = begin(args, pijp[1], true);
    close(pijp[1]);
    std::string uit;
    QElapsedTimer klok;
    klok.start();
    bool klaar = false;
    // Each poll waits only for the time left until the deadline; end of file sets klaar.
    while (!klaar) {
        const int over = timeoutMs - static_cast<int>(klok.elapsed());
        if (over <= 0)
            break;
        pollfd p { pijp[0], POLLIN, 0 };
        if (poll(&p, 1, over) <= 0)
            break;
        char buf[4096];
        const ssize_t n = read(pijp[0], buf, sizeof buf);
        if (n <= 0)
            klaar = true;
        else
            uit.append(buf, static_cast<std::size_t>(n));
    }
    close(pijp[0]);
    if (kind > 0) {
        // A child still running at the deadline is killed and then reaped. A timeout or a nonzero
        // exit status gives the empty text.
        if (!klaar)
            kill(kind, SIGKILL);
        int status = 0;
        waitpid(kind, &status, 0);
        if (!klaar || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return std::string();
    }
    return uit;
}

bool wachtTot(const std::function<bool()>& klaar, int timeoutMs)
{
    QElapsedTimer klok;
    klok.start();
    // QTest::qWait processes events between checks; after the timeout, klaar() is asked once more
    // and its answer returned.
    while (!klaar()) {
        if (klok.elapsed() > timeoutMs)
            return klaar();
        QTest::qWait(25);
    }
    return true;
}

QList<quint64> stapel()
{
    // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x200007, 0x400003"
    const QString uit = alsTekst(uitvoer({ "xprop", "-root", "_NET_CLIENT_LIST_STACKING" }));
    QList<quint64> vensters;
    const qsizetype hekje = uit.indexOf(QLatin1Char('#'));
    if (hekje < 0)
        return vensters;
    for (const QString& deel : uit.mid(hekje + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (const quint64 v = alsVenster(deel))
            vensters.append(v);
    return vensters;
}

quint64 actiefVenster()
{
    const QString uit = alsTekst(uitvoer({ "xprop", "-root", "_NET_ACTIVE_WINDOW" }));
    const qsizetype hekje = uit.indexOf(QLatin1Char('#'));
    // Only the first id after the '#' counts; 0 when the property is absent.
    return hekje < 0 ? 0 : alsVenster(uit.mid(hekje + 1).section(QLatin1Char(','), 0, 0));
}

QRect kader(const QWidget* venster)
{
    // The inner area's place on the screen, and the frame's edges around it.
    const QString info = alsTekst(uitvoer({ "xwininfo", "-id", id(venster) }));
    const QRegularExpressionMatch x = QRegularExpression(QStringLiteral("Absolute upper-left X:\\s*(-?\\d+)")).match(info);
    const QRegularExpressionMatch y = QRegularExpression(QStringLiteral("Absolute upper-left Y:\\s*(-?\\d+)")).match(info);
    const QRegularExpressionMatch b = QRegularExpression(QStringLiteral("Width:\\s*(\\d+)")).match(info);
    const QRegularExpressionMatch h = QRegularExpression(QStringLiteral("Height:\\s*(\\d+)")).match(info);
    // A window that is not viewable, or output lacking any of the four values, gives an empty
    // rectangle.
    if (!info.contains(QStringLiteral("IsViewable")) || !x.hasMatch() || !y.hasMatch() || !b.hasMatch() || !h.hasMatch())
        return QRect();
    // "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 20, 1": left, right, top, bottom
    // A window manager that draws no frame may leave the property out.
    const QString randen = alsTekst(uitvoer({ "xprop", "-id", id(venster), "_NET_FRAME_EXTENTS" }));
    const qsizetype is = randen.indexOf(QLatin1Char('='));
    QStringList r = is < 0 ? QStringList() : randen.mid(is + 1).split(QLatin1Char(','));
    if (r.size() != 4)
        r = QStringList({ QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0") });
    const int links = r[0].trimmed().toInt(), rechts = r[1].trimmed().toInt(), boven = r[2].trimmed().toInt(),
              onder = r[3].trimmed().toInt();
    // Example: an inner area at (100, 120) of 300 x 200 with extents 1, 1, 20, 1 gives the frame
    // (99, 100, 302, 221).
    return QRect(x.captured(1).toInt() - links, y.captured(1).toInt() - boven, b.captured(1).toInt() + links + rechts,
                 h.captured(1).toInt() + boven + onder);
}

QStringList staat(const QWidget* venster)
{
    // "_NET_WM_STATE(ATOM) = _NET_WM_STATE_SKIP_TASKBAR, _NET_WM_STATE_SKIP_PAGER"
    const QString uit = alsTekst(uitvoer({ "xprop", "-id", id(venster), "_NET_WM_STATE" }));
    const qsizetype is = uit.indexOf(QLatin1Char('='));
    QStringList namen;
    if (is >= 0)
        for (const QString& naam : uit.mid(is + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            namen.append(naam.trimmed());
    return namen;
}

QString eigenschap(const QWidget* venster, const char* naam)
{
    // "WM_TRANSIENT_FOR(WINDOW): window id # 0x..." or "_NET_WM_WINDOW_TYPE(ATOM) = ..."; without
    // the property: "WM_TRANSIENT_FOR:  not found."
    const QString uit = alsTekst(uitvoer({ "xprop", "-id", id(venster), naam })).trimmed();
    if (uit.isEmpty() || uit.endsWith(QStringLiteral("not found.")))
        return QString();
    const qsizetype is = uit.indexOf(QLatin1Char('='));
    // The value after '=', otherwise everything after the first ':'.
    return (is >= 0 ? uit.mid(is + 1) : uit.section(QLatin1Char(':'), 1)).trimmed();
}

int laag(const QWidget* venster)
{
    // QList::indexOf gives -1 for a window that is not in the stacking list.
    return static_cast<int>(stapel().indexOf(static_cast<quint64>(venster->winId())));
}

void klik(QPoint globaal)
{
    // Without --sync: xdotool would wait long for a pointer that is already in place.
    uitvoer({ "xdotool", "mousemove", std::to_string(globaal.x()), std::to_string(globaal.y()), "click", "1" });
}

void typ(const QString& tekst)
{
    uitvoer({ "xdotool", "type", "--delay", "30", tekst.toStdString() });
}

void toets(const QString& naam)
{
    uitvoer({ "xdotool", "key", naam.toStdString() });
}

} // namespace bureaublad

#pragma once

// A real X11 desktop of its own for the desktop tests and the start-up
// benchmark: a temporary HOME and XDG folders, Xvfb on a free display,
// openbox, and a session bus started with that environment. Every process
// it starts is ended by its own pid.

#include "tests/support/desktopprobe.h"
#include "tests/support/screencapture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <list>
#include <memory>

namespace tolvane::test {

class DesktopSession
{
public:
    DesktopSession()
    {
        m_env = QProcessEnvironment::systemEnvironment();
        const QString home = m_home.path();
        m_env.insert(QStringLiteral("HOME"), home);
        const std::pair<const char *, const char *> dirs[] = { { "XDG_CONFIG_HOME", "/.config" }, { "XDG_DATA_HOME", "/.local/share" },
            { "XDG_CACHE_HOME", "/.cache" }, { "XDG_STATE_HOME", "/.local/state" }, { "XDG_RUNTIME_DIR", "/runtime" } };
        for (const auto &[name, suffix] : dirs) {
            QDir().mkpath(home + QLatin1String(suffix));
            m_env.insert(QLatin1String(name), home + QLatin1String(suffix));
        }
        QFile::setPermissions(home + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));

        QProcess &xvfb = start(QStringLiteral("Xvfb"),
            { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x800x24"),
                QStringLiteral("-nolisten"), QStringLiteral("tcp") });
        const QString display = readLine(xvfb);
        if (display.isEmpty())
            return;
        m_env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + display);
        QProcess &bus = start(QStringLiteral("dbus-daemon"),
            { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1") });
        const QString address = readLine(bus);
        if (address.isEmpty())
            return;
        m_env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        // openbox is up once it has claimed the screen's window-manager selection; on a
        // loaded machine that can take a while, and one that ended early is started again.
        QProcess *openbox = &start(QStringLiteral("openbox"), {});
        bool restarted = false;
        m_ready = waitFor(
            [this, &openbox, &restarted] {
                if (run(QStringLiteral("xprop"), { QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK") })
                        .contains(QStringLiteral("window id")))
                    return true;
                if (openbox->state() == QProcess::NotRunning && !restarted) {
                    restarted = true;
                    openbox = &start(QStringLiteral("openbox"), {});
                }
                return false;
            },
            30000);
    }

    ~DesktopSession()
    {
        // Newest first: the application before openbox, the bus and the X server.
        for (auto it = m_processes.rbegin(); it != m_processes.rend(); ++it) {
            if (it->state() != QProcess::NotRunning) {
                it->terminate();
                if (!it->waitForFinished(3000)) {
                    it->kill();
                    it->waitForFinished();
                }
            }
        }
    }

    bool isReady() const { return m_ready; }
    const QProcessEnvironment &environment() const { return m_env; }
    QString home() const { return m_home.path(); }
    QString display() const { return m_env.value(QStringLiteral("DISPLAY")); }

    // Starts a long-running process in the session; it is ended with the session.
    QProcess &start(const QString &program, const QStringList &arguments, const QString &folder = {}, const QString &errorFile = {})
    {
        QProcess &process = m_processes.emplace_back();
        process.setProcessEnvironment(m_env);
        if (!errorFile.isEmpty())
            process.setStandardErrorFile(errorFile);
        if (!folder.isEmpty())
            process.setWorkingDirectory(folder);
        process.start(program, arguments);
        process.waitForStarted();
        return process;
    }

    // Runs a short command to its end; its standard output.
    QString run(const QString &program, const QStringList &arguments, int *exitCode = nullptr, const QString &folder = {}) const
    {
        QProcess process;
        process.setProcessEnvironment(m_env);
        if (!folder.isEmpty())
            process.setWorkingDirectory(folder);
        process.start(program, arguments);
        process.waitForFinished(20000);
        if (exitCode)
            *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

    // Ids of the mapped windows whose title matches the regular expression.
    QStringList visibleWindows(const QString &titlePattern) const
    {
        return run(QStringLiteral("xdotool"), { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titlePattern })
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The window's frame-less client area in root coordinates.
    QRect geometry(const QString &window) const { return geometryFromWindowInfo(run(QStringLiteral("xwininfo"), { QStringLiteral("-id"), window })); }

    QString activeWindow() const { return run(QStringLiteral("xdotool"), { QStringLiteral("getactivewindow") }).trimmed(); }

    // The screen, and a window's client area as the screen shows it (ScreenCapture).
    QImage screen() const { return ScreenCapture(display()).screen(); }
    QImage window(const QString &window) const { return ScreenCapture(display()).window(window); }
    bool screenshot(const QString &path) const { return ScreenCapture(display()).saveScreen(path); }
    // A press, moves in steps and the release, in root coordinates.
    void drag(QPoint from, QPoint to, int steps = 8) const
    {
        QStringList arguments { QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()), QStringLiteral("sleep"),
            QStringLiteral("0.05"), QStringLiteral("mousedown"), QStringLiteral("1") };
        for (int i = 1; i <= steps; ++i) {
            const QPoint p = from + (to - from) * i / steps;
            arguments << QStringLiteral("sleep") << QStringLiteral("0.03") << QStringLiteral("mousemove") << QString::number(p.x()) << QString::number(p.y());
        }
        arguments << QStringLiteral("sleep") << QStringLiteral("0.05") << QStringLiteral("mouseup") << QStringLiteral("1");
        run(QStringLiteral("xdotool"), arguments);
        QThread::msleep(150);
    }
    void click(QPoint at) const
    {
        run(QStringLiteral("xdotool"), { QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("sleep"), QStringLiteral("0.05"),
            QStringLiteral("click"), QStringLiteral("1") });
        QThread::msleep(200);
    }

    template<typename Predicate> static bool waitFor(Predicate done, int timeoutMs, int pollMs = 20)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > timeoutMs)
                return false;
            QThread::msleep(pollMs);
        }
        return true;
    }

private:
    static QString readLine(QProcess &process)
    {
        QElapsedTimer timer;
        timer.start();
        while (!process.canReadLine() && timer.elapsed() < 10000)
            process.waitForReadyRead(100);
        return QString::fromLocal8Bit(process.readLine()).trimmed();
    }

    QTemporaryDir m_home;
    QProcessEnvironment m_env;
    std::list<QProcess> m_processes;
    bool m_ready = false;
};

} // namespace tolvane::test

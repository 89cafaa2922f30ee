#pragma once

// Small probes of a desktop session for the tests that run inside
// tests/support/desktop-session.sh (DISPLAY is the session's), the process
// of the application such a test starts, and what counts as a fault on the
// application's stderr.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>

namespace tolvane::test {

// Runs xdotool to its end; its standard output, trimmed.
inline QString xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

inline QString activeWindowTitle()
{
    return xdotool({ QStringLiteral("getactivewindow"), QStringLiteral("getwindowname") });
}

// Ids of the mapped windows whose title matches the regular expression.
inline QStringList visibleWindows(const QString &titlePattern)
{
    return xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titlePattern })
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The first mapped window of Thunar; empty when there is none.
inline QString thunarWindow()
{
    return xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"), QStringLiteral("Thunar") })
        .section(QLatin1Char('\n'), 0, 0);
}

// Activates the window until the active window is titled title; a busy
// machine may lose an activation request. False when it never held.
inline bool activateUntilTitled(const QString &window, const QString &title)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), window });
        const QDeadlineTimer deadline(1000);
        while (true) {
            if (activeWindowTitle() == title)
                return true;
            if (deadline.hasExpired())
                break;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(10);
        }
    }
    return false;
}

// A window's frame-less client area in root coordinates, from what xwininfo
// printed of it; -1 where a figure is missing.
inline QRect geometryFromWindowInfo(const QString &info)
{
    auto number = [&info](const char *label) {
        const QRegularExpressionMatch match = QRegularExpression(QLatin1String(label) + QStringLiteral(":\\s+(-?\\d+)")).match(info);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    };
    return { number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"), number("Height") };
}

inline QRect windowGeometry(const QString &window)
{
    QProcess process;
    process.start(QStringLiteral("xwininfo"), { QStringLiteral("-id"), window });
    process.waitForFinished(10000);
    return geometryFromWindowInfo(QString::fromUtf8(process.readAllStandardOutput()));
}

// A program a test starts in the session, its stderr in a log file; ended
// (terminated, then killed after graceMs) when the test's fixture goes.
class SessionProcess : public QProcess
{
public:
    explicit SessionProcess(const QString &logFile, int graceMs = 5000) : m_log(logFile), m_graceMs(graceMs) { setStandardErrorFile(logFile); }
    ~SessionProcess() override
    {
        if (state() != QProcess::NotRunning) {
            terminate();
            if (!waitForFinished(m_graceMs)) {
                kill();
                waitForFinished();
            }
        }
    }

    // Also reaps the process when it has ended.
    bool isRunning() { return !waitForFinished(0) && state() != QProcess::NotRunning; }

    // What it wrote to stderr from offset on.
    QString log(qint64 offset = 0) const
    {
        QFile file(m_log);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
            return {};
        return QString::fromLocal8Bit(file.readAll());
    }
    qint64 logSize() const { return QFile(m_log).size(); }

private:
    QString m_log;
    int m_graceMs;
};

// The lines of an application's stderr that tell of a fault, whatever the
// file: a stalled GUI thread, a script error of our pages, a Qt warning
// about a widget, object or painter, a sanitizer's report, a failed decode.
inline QStringList faultLinesIn(const QString &log)
{
    static const QList<QRegularExpression> patterns {
        QRegularExpression(QStringLiteral("GUI thread blocked")),
        QRegularExpression(QStringLiteral("(Uncaught|SyntaxError|TypeError|ReferenceError|RangeError)")),
        QRegularExpression(QStringLiteral("^(QWidget|QObject|QPainter|QPixmap|QImage|QLayout|QTextCursor|QAction|QFont)[^ ]*: ")),
        QRegularExpression(QStringLiteral("(ASSERT|AddressSanitizer|runtime error:|Segmentation|Aborted)")),
        QRegularExpression(QStringLiteral("(libpng error|Corrupt JPEG|Premature end of JPEG|QSvgHandler)")),
    };
    QStringList found;
    for (const QString &line : log.split(u'\n', Qt::SkipEmptyParts)) {
        for (const QRegularExpression &pattern : patterns) {
            if (pattern.match(line).hasMatch()) {
                found << line.left(300);
                break;
            }
        }
    }
    return found;
}

} // namespace tolvane::test

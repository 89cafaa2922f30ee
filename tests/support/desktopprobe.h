#pragma once

// Small probes of a desktop session for the tests that run inside
// tests/support/desktop-session.sh (DISPLAY is the session's), and what
// counts as a fault on the application's stderr.

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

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

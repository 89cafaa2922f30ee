/*
 * Turns the start of a program at login on and off by writing, reading and removing one desktop
 * entry in the user's autostart folder. That file is the whole state; nothing is cached, so each
 * question reads it anew. enable writes what entryText builds, isEnabled reads it back through
 * isHiddenEntry, and disable deletes it. On failure enable and disable write to error without a
 * null check, so it must point to a string.
 */
#include "platform/autostart/autostartentry.h"

#include "platform/userfiles/userfileopen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

namespace tolvane::platform {

namespace {

// Characters that make an Exec argument need quotes (Desktop Entry Specification, "The Exec key").
bool needsQuoting(QChar c)
{
    // The percent sign is not listed, as execArgument deals with it by doubling.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    return reserved.contains(c);
}

// A string value of a desktop entry escapes backslashes and control characters.
QString escapeStringValue(const QString &value)
{
    QString escaped;
    for (const QChar c : value) {
        if (c == QLatin1Char('\\'))
            escaped += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            escaped += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            escaped += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            escaped += QLatin1String("\\r");
        else
            escaped += c;
    }
    return escaped;
}

} // namespace

AutostartEntry::AutostartEntry(const QString &fileName, QString applicationName, QString executablePath)
    : m_entryPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1String("/autostart/") + fileName)
    , m_applicationName(std::move(applicationName))
    , m_executablePath(std::move(executablePath))
{ }

QString AutostartEntry::execArgument(const QString &executablePath)
{
    // Field codes start with %; a literal percent sign is doubled in every case.
    QString argument = executablePath;
    argument.replace(QLatin1Char('%'), QLatin1String("%%"));
    if (!std::any_of(argument.cbegin(), argument.cend(), needsQuoting))
        return argument;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        // These four keep a meaning inside double quotes and take a backslash: /opt/My $App
        // becomes "/opt/My \$App".
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    return quoted + QLatin1Char('"');
}

QByteArray AutostartEntry::entryText(const QString &applicationName, const QString &executablePath)
{
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=");
    text += escapeStringValue(applicationName);
    text += QStringLiteral("\nExec=");
    // The order matters, as a reader of the entry undoes the string escapes first and the quoting
    // second. One backslash in a path becomes two in execArgument and four here.
    text += escapeStringValue(execArgument(executablePath));
    text += QStringLiteral("\nTerminal=false\nStartupNotify=false\n");
    return text.toUtf8();
}

bool AutostartEntry::isHiddenEntry(const QByteArray &text)
{
    bool inMainGroup = false;
    for (const QByteArray &rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[')) {
            // A Hidden key in another group, such as that of an action, does not count.
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inMainGroup || line.startsWith('#'))
            continue;
        const qsizetype equals = line.indexOf('=');
        // The first Hidden key decides. "Hidden = true" hides the entry, "Hidden=True" does not,
        // as the comparison is case-sensitive.
        if (equals > 0 && line.left(equals).trimmed() == "Hidden")
            return line.mid(equals + 1).trimmed() == "true";
    }
    return false;
}

bool AutostartEntry::isEnabled(QString *error) const
{
    // A pipe or a device standing in the entry's place is refused, not waited on.
    const std::optional<QByteArray> text = readUserFile(m_entryPath, 1 << 20, error);
    // An entry that cannot be read and one that is hidden both give false.
    return text && !isHiddenEntry(*text);
}

bool AutostartEntry::enable(QString *error) const
{
    const QString folder = QFileInfo(m_entryPath).absolutePath();
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("Cannot create the folder %1").arg(folder);
        return false;
    }
    // What is not a file in the entry's place goes first: a save through a
    // link would write where it leads.
    if (!holdsNoStandIn(m_entryPath) && !QFile::remove(m_entryPath)) {
        *error = QStringLiteral("Cannot replace %1").arg(m_entryPath);
        return false;
    }
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failed write
    // leaves a regular entry as it was. The new text has no Hidden key, so replacing a hidden
    // entry enables it.
    QSaveFile file(m_entryPath);
    const QByteArray text = entryText(m_applicationName, m_executablePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush() || file.error() != QFileDevice::NoError || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool AutostartEntry::disable(QString *error) const
{
    // exists() follows links and is false for one whose target is gone, so isSymLink is asked too;
    // remove deletes the link, not its target. An entry that is not there counts as disabled.
    QFile file(m_entryPath);
    if (!QFileInfo(m_entryPath).exists() && !QFileInfo(m_entryPath).isSymLink())
        return true;
    if (!file.remove()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace tolvane::platform

#pragma once

#include <QByteArray>
#include <QString>

namespace tolvane::platform {

// An XDG autostart entry ($XDG_CONFIG_HOME/autostart/<file name>) that starts
// one executable when the user logs in. GUI thread: the file is small and
// local, and what is not a file in its place is refused without waiting.
class AutostartEntry
{
public:
    // fileName: "io.brevix.Brevix.desktop"; executablePath: absolute.
    AutostartEntry(const QString &fileName, QString applicationName, QString executablePath);

    QString entryPath() const { return m_entryPath; }

    // The entry exists and is not marked Hidden=true. When it cannot be read
    // (missing, or not a file), false with the reason in error.
    bool isEnabled(QString *error = nullptr) const;

    // Writes the entry atomically; false with the reason in error.
    bool enable(QString *error) const;
    // Removes the entry; succeeds when there is none.
    bool disable(QString *error) const;

    // The text of an entry that runs executablePath without arguments.
    static QByteArray entryText(const QString &applicationName, const QString &executablePath);
    // executablePath as one argument of an Exec key, quoted and escaped where needed.
    static QString execArgument(const QString &executablePath);
    // Whether the group [Desktop Entry] of an entry's text says Hidden=true.
    static bool isHiddenEntry(const QByteArray &text);

private:
    QString m_entryPath;
    QString m_applicationName;
    QString m_executablePath;
};

} // namespace tolvane::platform

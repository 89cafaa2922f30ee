#pragma once

// A short form of the usage events the image viewer logs, for comparing
// whole sequences: the event name, then result, feature and the output and
// failure parameters when present.

#include <QString>
#include <QStringList>

namespace tolvane::test {

inline QString briefEvent(const QString &line)
{
    const QStringList parts = line.split(QLatin1Char(' '));
    QString brief = parts.value(1);
    for (const char *key : { "result", "feature", "output_action", "output_format", "failure_stage", "failure_kind" }) {
        const QString prefix = QString::fromLatin1(key) + QLatin1Char('=');
        for (const QString &part : parts) {
            if (part.startsWith(prefix))
                brief += QLatin1Char(' ') + part;
        }
    }
    return brief;
}

inline QStringList briefEvents(const QStringList &lines)
{
    QStringList brief;
    for (const QString &line : lines)
        brief.append(briefEvent(line));
    return brief;
}

} // namespace tolvane::test

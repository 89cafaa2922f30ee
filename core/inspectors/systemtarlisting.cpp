#include "core/inspectors/systemtarlisting.h"

#include "core/inspectors/inspectionerror.h"
#include "core/inspectors/archivepathrules.h"
#include "core/inspectors/archivetext_p.h"
#include "core/inspectors/inspectorsupport_p.h"

#include <QStringView>

namespace tolvane {

namespace {

const QString symbolicMarker = QStringLiteral(" -> ");
const QString hardMarker = QStringLiteral(" link to ");

[[noreturn]] void unreadable()
{
    throw InspectionError(QStringLiteral("archive.unreadable"));
}

struct ListingLine
{
    QStringView parts[8];
    QStringView name;
    int count = 0;
};

bool isSeparator(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Eight parts separated by runs of spaces and tabs, then the rest of the line whole.
ListingLine splitLine(QStringView line)
{
    ListingLine result;
    qsizetype i = 0;
    while (result.count < 8) {
        while (i < line.size() && isSeparator(line[i]))
            ++i;
        if (i >= line.size())
            return result;
        const qsizetype start = i;
        while (i < line.size() && !isSeparator(line[i]))
            ++i;
        result.parts[result.count++] = line.sliced(start, i - start);
    }
    // The single separator that ends the eighth part.
    if (i + 1 < line.size()) {
        result.name = line.sliced(i + 1);
        result.count = 9;
    }
    return result;
}

const QString *markerOf(QChar type)
{
    if (type == QLatin1Char('l'))
        return &symbolicMarker;
    if (type == QLatin1Char('h'))
        return &hardMarker;
    return nullptr;
}

} // namespace

QString systemArchiveTool()
{
    return QStringLiteral("/usr/bin/bsdtar");
}

QString escapedMemberPattern(const QString &name)
{
    QString escaped;
    escaped.reserve(name.size());
    for (const QChar c : name) {
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('[') || c == QLatin1Char(']'))
            escaped.append(QLatin1Char('\\'));
        escaped.append(c);
    }
    return escaped;
}

bool tarListingHasAmbiguousLinks(const QString &text)
{
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const ListingLine parts = splitLine(line);
        if (parts.count != 9 || parts.parts[0].isEmpty())
            continue;
        if (const QString *marker = markerOf(parts.parts[0].front()); marker && parts.name.count(*marker) > 1)
            return true;
    }
    return false;
}

std::vector<ArchiveEntry> parseTarListing(const QString &text, const QStringList &names, std::stop_token stop)
{
    const QList<QStringView> lines = QStringView(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const bool useNames = !names.isEmpty() && names.size() == lines.size();
    std::vector<ArchiveEntry> entries;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        throwIfCancelled(stop);
        const ListingLine line = splitLine(lines[index]);
        if (line.count != 9)
            unreadable();
        const std::optional<qint64> bytes = parseInteger(line.parts[4].toUtf8(), 10);
        if (!bytes || *bytes < 0)
            unreadable();
        const QChar type = line.parts[0].front();
        if (type != QLatin1Char('-') && type != QLatin1Char('d') && !markerOf(type))
            throw InspectionError(QStringLiteral("archive.links"));
        QString name = line.name.toString();
        if (const QString *marker = markerOf(type)) {
            const qsizetype at = name.indexOf(*marker);
            if (at < 0)
                unreadable();
            const QString &known = useNames ? names[index] : QString();
            if (!known.isEmpty() && known.size() > at && name.startsWith(known + *marker))
                name = known;
            else
                name.truncate(at);
        }
        const QString path = safeArchivePath(name);
        if (path.isEmpty())
            continue;
        ArchiveEntry entry;
        entry.path = path;
        entry.isDirectory = type == QLatin1Char('d') || name.endsWith(QLatin1Char('/'));
        entry.isLink = markerOf(type) != nullptr;
        if (!entry.isDirectory)
            entry.bytes = *bytes;
        entry.modified = QStringList { line.parts[5].toString(), line.parts[6].toString(), line.parts[7].toString() }.join(QLatin1Char(' '));
        entry.source = name;
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace tolvane

#include "core/inspectors/systemtarlisting.h"

#include "core/files/pathname.h"
#include "core/files/fileerror.h"
#include "core/inspectors/inspectionerror.h"
#include "core/inspectors/archivepathrules.h"
#include "core/inspectors/archivetext_p.h"
#include "core/inspectors/inspectorsupport_p.h"

#include <QHash>
#include <QStringView>

#include <string_view>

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

// The bytes of a name as the tool prints it: a backslash as "\\", the controls
// \a \b \f \n \r \t \v as those escapes, any other byte it cannot print as a
// backslash and three octal digits.
QByteArray unescapedToolName(QStringView shown)
{
    static constexpr std::string_view escapes = "abfnrtv";
    static constexpr std::string_view controls = "\a\b\f\n\r\t\v";
    const QByteArray text = shown.toUtf8();
    QByteArray bytes;
    bytes.reserve(text.size());
    const auto isOctal = [](char c) { return c >= '0' && c <= '7'; };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 >= text.size()) {
            bytes += text[i];
            continue;
        }
        const char next = text[i + 1];
        if (next == '\\') {
            bytes += '\\';
            ++i;
        } else if (const std::size_t at = escapes.find(next); at != std::string_view::npos) {
            bytes += controls[at];
            ++i;
        } else if (i + 3 < text.size() && isOctal(next) && isOctal(text[i + 2]) && isOctal(text[i + 3])) {
            bytes += char(((next - '0') << 6) | ((text[i + 2] - '0') << 3) | (text[i + 3] - '0'));
            i += 3;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}


// A hard link to a file listed before it is that file under a second name.
// Tar stores the data with the first name and the link has none; newc cpio
// stores it with the last name, so the earlier names listed empty take the
// link's data and read it under the link's name.
void joinHardLink(ArchiveEntry &link, std::size_t target, std::vector<ArchiveEntry> &entries, QHash<QString, std::vector<std::size_t>> &sharing)
{
    link.isLink = false;
    link.sharesData = true;
    ArchiveEntry &file = entries[target];
    file.sharesData = true;
    if (link.bytes.value_or(0) == 0) {
        link.bytes = file.bytes;
        link.source = file.source;
        return;
    }
    if (file.bytes.value_or(0) != 0)
        return;
    const std::vector<std::size_t> names = sharing.take(file.source);
    for (const std::size_t index : names) {
        entries[index].bytes = link.bytes;
        entries[index].source = link.source;
    }
    sharing[link.source].insert(sharing[link.source].end(), names.begin(), names.end());
}

} // namespace

QString systemArchiveTool()
{
    return QStringLiteral("/usr/bin/bsdtar");
}

InspectionCommand runSystemArchiveTool(
    const QStringList &arguments, std::chrono::milliseconds timeout, qint64 limit, const InspectionCommand::OutputTarget &target, std::stop_token stop)
{
    return InspectionCommand::run(systemArchiveTool(), arguments, timeout, limit, target, std::move(stop), systemArchiveToolAddressSpace);
}

QString escapedMemberPattern(const QString &name)
{
    QString escaped;
    escaped.reserve(name.size());
    for (const QChar c : name) {
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('[') || c == QLatin1Char(']') || c == QLatin1Char('\\'))
            escaped.append(QLatin1Char('\\'));
        escaped.append(c);
    }
    return escaped;
}

QStringList memberSelection(const QString &name, QTemporaryFile &list)
{
    const QByteArray bytes = archiveNameBytes(name);
    if (QByteArrayView(bytes).isValidUtf8())
        return { QStringLiteral("--"), escapedMemberPattern(QString::fromUtf8(bytes)) };
    QByteArray pattern;
    pattern.reserve(bytes.size() + 1);
    for (const char c : bytes) {
        if (c == '*' || c == '?' || c == '[' || c == ']' || c == '\\')
            pattern += '\\';
        pattern += c;
    }
    pattern += '\0';
    if (!list.open() || list.write(pattern) != pattern.size() || !list.flush())
        throw FileError(FileErrorCode::fileWriteUnknown, list.fileName());
    return { QStringLiteral("--null"), QStringLiteral("-T"), list.fileName() };
}

bool tarListingHasAmbiguousLinks(const QString &text)
{
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const ListingLine parts = splitLine(line);
        if (parts.count != 9 || parts.parts[0].isEmpty())
            continue;
        if (const QString *marker = markerOf(parts.parts[0].front()); marker && parts.name.count(*marker) > 1)
            return true;
        // A hard link of a plain file is listed as a file; its name may hold the marker too.
        if (parts.parts[0].front() == QLatin1Char('-') && parts.name.contains(hardMarker))
            return true;
    }
    return false;
}

std::vector<ArchiveEntry> parseTarListing(const QString &text, const QStringList &names, std::stop_token stop)
{
    const QList<QStringView> lines = QStringView(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const bool useNames = !names.isEmpty() && names.size() == lines.size();
    std::vector<ArchiveEntry> entries;
    // Path of each file listed so far, for the hard links that name it.
    QHash<QString, std::size_t> files;
    // The files that read their data under each source name.
    QHash<QString, std::vector<std::size_t>> sharing;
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
        const QString *marker = markerOf(type);
        const QString &known = useNames ? names[index] : QString();
        // A hard link to a plain file is a file line with the marker; only the
        // plain listing tells it from a file whose name holds the marker.
        if (type == QLatin1Char('-') && !known.isEmpty() && known.size() < name.size() && name.startsWith(known + hardMarker))
            marker = &hardMarker;
        QString target;
        if (marker) {
            const qsizetype at = name.indexOf(*marker);
            if (at < 0)
                unreadable();
            if (!known.isEmpty() && known.size() > at && name.startsWith(known + *marker)) {
                target = name.mid(known.size() + marker->size());
                name = known;
            } else {
                target = name.mid(at + marker->size());
                name.truncate(at);
            }
        }
        // A name that is not UTF-8 is checked by its bytes and listed with them marked.
        const QByteArray storedBytes = unescapedToolName(name);
        const QString path = safeArchivePathOfBytes(storedBytes);
        const QString stored = displayName(storedBytes);
        if (path.isEmpty())
            continue;
        ArchiveEntry entry;
        entry.path = path;
        entry.isDirectory = type == QLatin1Char('d') || stored.endsWith(QLatin1Char('/'));
        entry.isLink = marker != nullptr;
        if (!entry.isDirectory)
            entry.bytes = *bytes;
        entry.modified = QStringList { line.parts[5].toString(), line.parts[6].toString(), line.parts[7].toString() }.join(QLatin1Char(' '));
        entry.source = stored;
        if (marker == &hardMarker && !entry.isDirectory) {
            const auto found = files.constFind(safeArchivePathOfBytes(unescapedToolName(target)));
            if (found != files.cend())
                joinHardLink(entry, *found, entries, sharing);
        }
        if (!entry.isDirectory && !entry.isLink) {
            files.insert(entry.path, entries.size());
            sharing[entry.source].push_back(entries.size());
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace tolvane

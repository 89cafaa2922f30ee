#include "shared-views/filesystem/pathtree.h"

#include "core/base/cancellationerror.h"
#include "core/files/fileinfosummary.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace tolvane {

namespace {

const QChar separator = QLatin1Char('/');

// Numeric collation needs a real locale; the C locale sorts as English.
QLocale nameOrderLocale()
{
    const QLocale system;
    return system.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : system;
}

// Leading separators name no folder of their own: "/usr/bin" is "usr/bin".
QString withoutLeadingSeparators(const QString &path)
{
    qsizetype start = 0;
    while (start < path.size() && path.at(start) == separator)
        ++start;
    return start == 0 ? path : path.mid(start);
}

struct SortedRow
{
    PathTree::Row row;
    QCollatorSortKey key;
};

} // namespace

QString PathTree::Row::tooltip() const
{
    QString text = path;
    if (entry && entry->modified)
        text += QStringLiteral(" \u00B7 ") + *entry->modified;
    if (!directory && entry && entry->compressedBytes)
        return qtTrId("archive.details").arg(text, formattedByteCount(*entry->compressedBytes));
    return text;
}

PathTree PathTree::build(const std::vector<ArchiveEntry> &entries, const QStringList &paths, const std::stop_token &stop)
{
    QHash<QString, const ArchiveEntry *> entryForPath;
    QSet<QString> folders;
    QSet<QString> all;
    QStringList plain;
    plain.reserve(paths.size());
    for (const QString &path : paths) {
        QString relative = withoutLeadingSeparators(path);
        if (!relative.isEmpty())
            plain.append(std::move(relative));
    }
    all.reserve(qsizetype(entries.size()) + plain.size());
    for (const QString &path : plain)
        all.insert(path);

    for (const ArchiveEntry &entry : entries) {
        throwIfCancelled(stop);
        const QString path = withoutLeadingSeparators(entry.path);
        if (path.isEmpty())
            continue;
        all.insert(path);
        entryForPath.insert(path, &entry);
        if (entry.isDirectory)
            folders.insert(path);
    }

    for (const QString &path : plain) {
        throwIfCancelled(stop);
        QString current = path;
        for (;;) {
            const qsizetype cut = current.lastIndexOf(separator);
            if (cut <= 0)
                break;
            current.truncate(cut);
            if (folders.contains(current))
                break;
            folders.insert(current);
        }
    }
    for (const QString &folder : std::as_const(folders))
        all.insert(folder);

    QHash<QString, std::vector<Row>> children;
    for (const QString &path : std::as_const(all)) {
        throwIfCancelled(stop);
        const QStringList parts = path.split(separator, Qt::SkipEmptyParts);
        if (parts.isEmpty())
            continue;
        Row row;
        row.path = path;
        row.name = parts.last();
        row.directory = folders.contains(path);
        row.depth = int(parts.size()) - 1;
        if (const ArchiveEntry *entry = entryForPath.value(path))
            row.entry = *entry;
        const QString parent = parts.size() < 2 ? QString() : parts.mid(0, parts.size() - 1).join(separator);
        children[parent].push_back(std::move(row));
    }

    QCollator collator(nameOrderLocale());
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<SortedRow> sorted;
    for (auto it = children.begin(); it != children.end(); ++it) {
        throwIfCancelled(stop);
        std::vector<Row> &list = it.value();
        sorted.clear();
        sorted.reserve(list.size());
        for (Row &row : list) {
            QCollatorSortKey key = collator.sortKey(row.name);
            sorted.push_back({ std::move(row), std::move(key) });
        }
        std::stable_sort(sorted.begin(), sorted.end(), [](const SortedRow &a, const SortedRow &b) {
            if (a.row.directory != b.row.directory)
                return a.row.directory;
            return a.key.compare(b.key) < 0;
        });
        list.clear();
        for (SortedRow &row : sorted)
            list.push_back(std::move(row.row));
    }

    PathTree tree;
    tree.m_children = std::move(children);
    return tree;
}

std::vector<PathTree::Row> PathTree::rows(const Filter &filter, const std::stop_token &stop) const
{
    std::vector<Row> result;
    const QString query = filter.query.toLower();
    std::vector<const Row *> stack;
    const auto push = [&](const QString &key) {
        const auto it = m_children.constFind(key);
        if (it == m_children.constEnd())
            return;
        for (auto row = it->rbegin(); row != it->rend(); ++row)
            stack.push_back(&*row);
    };
    push(QString());
    while (!stack.empty()) {
        const Row *row = stack.back();
        stack.pop_back();
        if (stop.stop_requested())
            return {};
        if (query.isEmpty() || row->path.toLower().contains(query))
            result.push_back(*row);
        if (!row->directory)
            continue;
        const bool descend = query.isEmpty() ? filter.expanded.contains(row->path) : !filter.collapsedMatches.contains(row->path);
        // A folder never lists itself, whatever keys the input made.
        if (descend && !row->path.isEmpty())
            push(row->path);
    }
    return result;
}

QSet<QString> PathTree::defaultExpanded() const
{
    const auto it = m_children.constFind(QString());
    if (it == m_children.constEnd() || it->size() != 1 || !it->front().directory)
        return {};
    return { it->front().path };
}

} // namespace tolvane

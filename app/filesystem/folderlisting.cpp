#include "app/filesystem/folderlisting.h"

#include "core/base/cancellationerror.h"
#include "core/files/fileinfosummary.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace tolvane {

namespace {

// Numeric collation needs a real locale; the C locale sorts as English.
QLocale nameOrderLocale()
{
    const QLocale system;
    return system.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : system;
}

// Canonically equivalent texts compare equal; others by code point.
int compareKinds(const QString &a, const QString &b)
{
    const QList<uint> left = a.normalized(QString::NormalizationForm_C).toUcs4();
    const QList<uint> right = b.normalized(QString::NormalizationForm_C).toUcs4();
    if (std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end()))
        return -1;
    return left == right ? 0 : 1;
}

} // namespace

FolderListing::Order::Order() : m_collator(std::make_unique<QCollator>(nameOrderLocale()))
{
    m_collator->setNumericMode(true);
    m_collator->setCaseSensitivity(Qt::CaseInsensitive);
}

FolderListing::Order::~Order() = default;

bool FolderListing::Order::precedes(const FolderScanner::Item &a, const FolderScanner::Item &b, FileColumn column) const
{
    return precedes(a, b, column, [&] { return m_collator->compare(a.name, b.name) < 0; });
}

QCollatorSortKey FolderListing::Order::key(const QString &name) const
{
    return m_collator->sortKey(name);
}

template<typename ByName>
bool FolderListing::Order::precedes(const FolderScanner::Item &a, const FolderScanner::Item &b, FileColumn column, const ByName &byName)
{
    switch (column) {
    case FileColumn::name:
        return byName();
    case FileColumn::kind:
        if (const int order = compareKinds(a.kind, b.kind))
            return order < 0;
        return byName();
    case FileColumn::size: {
        const qint64 left = a.size.value_or(-1);
        const qint64 right = b.size.value_or(-1);
        return left != right ? left < right : byName();
    }
    case FileColumn::modified:
        if (a.modified == b.modified)
            return byName();
        if (!a.modified)
            return true;
        if (!b.modified)
            return false;
        return *a.modified < *b.modified;
    }
    return byName();
}

void FolderListing::append(std::vector<FolderScanner::Item> items, int depth, const QString &query, const QSet<QUrl> &expanded, FileColumn sort,
    bool descending, const Cache &previous, const std::stop_token &stop, const Reader &reader, const Order &order)
{
    if (!query.isEmpty()) {
        std::erase_if(items, [&](const FolderScanner::Item &item) { return !expanded.contains(item.url) && !item.name.toLower().contains(query); });
    }
    // Sort keys once per item: a 10,000-entry folder compares its names about 130,000 times.
    struct Keyed
    {
        FolderScanner::Item item;
        QCollatorSortKey key;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(items.size());
    for (FolderScanner::Item &item : items) {
        QCollatorSortKey key = order.key(item.name);
        keyed.push_back({ std::move(item), std::move(key) });
    }
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed &a, const Keyed &b) {
        const Keyed &first = descending ? b : a;
        const Keyed &second = descending ? a : b;
        return Order::precedes(first.item, second.item, sort, [&] { return first.key.compare(second.key) < 0; });
    });
    for (Keyed &entry : keyed) {
        FolderScanner::Item &item = entry.item;
        throwIfCancelled(stop);
        const bool open = item.category == FileCategory::folder && expanded.contains(item.url);
        rows.push_back({ item, depth });
        if (!open)
            continue;
        const auto known = previous.constFind(item.url);
        std::vector<FolderScanner::Item> children = known != previous.constEnd() ? *known : reader(item.url, stop);
        cache.insert(item.url, children);
        const std::size_t before = rows.size();
        append(std::move(children), depth + 1, query, expanded, sort, descending, previous, stop, reader, order);
        // Kept only because it is open: without a matching child it goes again.
        if (!query.isEmpty() && rows.size() == before && !item.name.toLower().contains(query))
            rows.erase(rows.begin() + std::ptrdiff_t(before) - 1);
    }
}

FolderListing FolderListing::rebuild(
    const std::vector<FolderScanner::Item> &items, const Filter &filter, const Cache &previous, const std::stop_token &stop, const Reader &reader)
{
    FolderListing listing;
    const Order order;
    listing.append(items, 0, filter.query.toLower(), filter.expanded, filter.sort, filter.descending, previous, stop, reader ? reader : defaultReader(), order);
    listing.hasFolders = std::any_of(listing.rows.begin(), listing.rows.end(), [](const Row &row) { return row.item.category == FileCategory::folder; });
    throwIfCancelled(stop);
    return listing;
}

FolderListing::Reader FolderListing::defaultReader()
{
    return [](const QUrl &folder, const std::stop_token &stop) { return FolderScanner::directory(folder, stop).items; };
}

RowIndentation rowIndentation(double nameWidth, int depth, bool hasFolders)
{
    RowIndentation result;
    result.indentation = std::min(double(depth) * 14.0, std::max(nameWidth - 110.0, 0.0));
    result.reserve = result.indentation + (hasFolders ? 22.0 : 0.0);
    return result;
}

std::vector<QUrl> drillPath(const std::vector<QUrl> &path, const QUrl &shownFolder, const QUrl &folder)
{
    const auto components = [](const QUrl &url) { return url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts).size(); };
    std::vector<QUrl> between { folder };
    QUrl parent = folder.adjusted(QUrl::RemoveFilename | QUrl::StripTrailingSlash);
    const qsizetype shownDepth = components(shownFolder);
    while (components(parent) > shownDepth) {
        between.insert(between.begin(), parent);
        parent = parent.adjusted(QUrl::RemoveFilename | QUrl::StripTrailingSlash);
    }
    std::vector<QUrl> result = path;
    result.insert(result.end(), between.begin(), between.end());
    return result;
}

QString folderDateText(const std::optional<QDateTime> &modified, double columnWidth)
{
    if (!modified)
        return QStringLiteral("\u2014");
    const QLocale locale = nameOrderLocale();
    const QDateTime local = modified->toLocalTime();
    QString text = locale.toString(local.date(), QLocale::ShortFormat);
    if (columnWidth >= 128)
        text += QLatin1Char(' ') + locale.toString(local.time(), QLocale::ShortFormat);
    return text;
}

QString folderSizeText(const FolderScanner::Totals &totals)
{
    const QString size = formattedByteCount(totals.bytes);
    //: %1 is a size such as "9.22 EB", which the files' total passes.
    return totals.bytesSaturated ? qtTrId("folder.size_more_than").arg(size) : size;
}

QString folderSubtitle(const FolderScanner::Totals &totals)
{
    const int count = totals.items();
    const QString size = folderSizeText(totals);
    QString text = count == 1 ? qtTrId("folder.one_item").arg(size) : qtTrId("folder.subtitle").arg(QLocale().toString(count), size);
    if (totals.isPartial)
        text += QStringLiteral(" \u00B7 ") + qtTrId("file.partial");
    return text;
}

QString gitChangeText(const std::optional<int> &changes)
{
    if (!changes)
        return {};
    if (*changes == 0)
        return qtTrId("folder.clean");
    if (*changes == 1)
        return qtTrId("folder.one_change");
    return qtTrId("folder.changes").arg(QLocale().toString(*changes));
}

} // namespace tolvane

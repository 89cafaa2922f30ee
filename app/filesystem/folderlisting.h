#pragma once

#include "app/chrome/filecolumntable.h"
#include "core/inspectors/folderscanner.h"

#include <QHash>
#include <QSet>
#include <QUrl>

#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

class QCollator;
class QCollatorSortKey;

namespace tolvane {

// The entries a folder page shows: the folder's items in sort order with the
// expanded folders' items in place below them, filtered by a query, and the
// one-level listings of the expanded folders it read. A plain value; the
// rebuild blocks and takes a stop token, so callers run it off the GUI thread.
struct FolderListing
{
    struct Row
    {
        FolderScanner::Item item;
        int depth = 0;
        const QUrl &id() const { return item.url; }
    };

    struct Filter
    {
        bool loaded = false;
        // As typed.
        QString query;
        FileColumn sort = FileColumn::name;
        bool descending = false;
        QSet<QUrl> expanded;
        bool operator==(const Filter &) const = default;
    };

    using Cache = QHash<QUrl, std::vector<FolderScanner::Item>>;
    // A folder's one-level items; throws what the folder scanner throws.
    using Reader = std::function<std::vector<FolderScanner::Item>(const QUrl &, const std::stop_token &)>;

    std::vector<Row> rows;
    bool hasFolders = false;
    Cache cache;

    // The ascending order of one column; ties and the name column use the
    // file-manager order of names (numeric, case-insensitive, current locale).
    class Order
    {
    public:
        Order();
        ~Order();
        bool precedes(const FolderScanner::Item &a, const FolderScanner::Item &b, FileColumn column) const;
        QCollatorSortKey key(const QString &name) const;
        // The column's rule with byName() deciding ties.
        template<typename ByName> static bool precedes(const FolderScanner::Item &a, const FolderScanner::Item &b, FileColumn column, const ByName &byName);

    private:
        std::unique_ptr<QCollator> m_collator;
    };

    // Appends items (one folder level) at depth, filtered by the lower-cased
    // query, sorted, with every expanded folder's items below it (from
    // previous when it holds them). Throws CancellationError and the reader's errors.
    void append(std::vector<FolderScanner::Item> items, int depth, const QString &query, const QSet<QUrl> &expanded, FileColumn sort, bool descending,
        const Cache &previous, const std::stop_token &stop, const Reader &reader, const Order &order);

    // The listing for filter over the shown folder's items. Throws as append().
    static FolderListing rebuild(
        const std::vector<FolderScanner::Item> &items, const Filter &filter, const Cache &previous, const std::stop_token &stop, const Reader &reader = {});

    // The folder scanner's one-level listing.
    static Reader defaultReader();
};

// Leading indentation of a table row and the width its name cell gives up.
struct RowIndentation
{
    double indentation = 0;
    double reserve = 0;
    bool operator==(const RowIndentation &) const = default;
};
RowIndentation rowIndentation(double nameWidth, int depth, bool hasFolders);

// The navigation stack after entering folder, shown several levels below
// shownFolder: every folder between them, then folder itself, after path.
std::vector<QUrl> drillPath(const std::vector<QUrl> &path, const QUrl &shownFolder, const QUrl &folder);

// The modified column's text: the locale's short date, and its short time
// when the column is at least 128 wide; "—" without a date.
QString folderDateText(const std::optional<QDateTime> &modified, double columnWidth);

// The subtitle of running totals: "folder.one_item" or "folder.subtitle", then
// the partial mark.
QString folderSubtitle(const FolderScanner::Totals &totals);
// The files' total size; "More than …" where the sum reached its largest value.
QString folderSizeText(const FolderScanner::Totals &totals);

// The change part of the branch badge; empty without a count.
QString gitChangeText(const std::optional<int> &changes);

} // namespace tolvane

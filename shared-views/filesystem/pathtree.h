#pragma once

#include "core/inspectors/archiveentry.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>
#include <stop_token>
#include <vector>

namespace tolvane {

// Archive members or plain relative paths as an immutable folder tree, and the
// flat list of rows a list view shows for a filter. Both operations block and
// take a stop token, so callers run them off the GUI thread.
class PathTree
{
public:
    struct Row
    {
        // As the input gave it (a leading "/" removed): identity, children key and search text.
        QString path;
        QString name;
        bool directory = false;
        int depth = 0;
        // The member listed under exactly this path; none for implied folders and plain paths.
        std::optional<ArchiveEntry> entry;

        const QString &id() const { return path; }
        // The path and the entry's date, or for a file with a stored size the
        // "archive.details" text with that size.
        QString tooltip() const;
        bool operator==(const Row &) const = default;
    };

    struct Filter
    {
        QString query;
        QSet<QString> expanded;
        QSet<QString> collapsedMatches;
        bool operator==(const Filter &) const = default;
    };

    // The tree of entries and plain paths. Throws CancellationError.
    static PathTree build(const std::vector<ArchiveEntry> &entries, const QStringList &paths, const std::stop_token &stop = {});

    // The visible rows in display order; empty when stop was requested meanwhile.
    std::vector<Row> rows(const Filter &filter, const std::stop_token &stop = {}) const;

    // The single top-level folder when the top level holds only that; else empty.
    QSet<QString> defaultExpanded() const;

    // Folder key ("" for the top level) to its rows in display order; folders
    // without children have no key.
    const QHash<QString, std::vector<Row>> &children() const { return m_children; }
    bool isEmpty() const { return m_children.isEmpty(); }

private:
    QHash<QString, std::vector<Row>> m_children;
};

} // namespace tolvane

#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <stop_token>

namespace tolvane {

class ZipArchive;

// One relationship of an Office Open XML part: what kind of part it points at
// and which package member that is. Lookups resolve every target to a member
// path inside the same package: external targets are skipped, and targets
// that carry a scheme or climb above the package root are refused, so no
// reference ever leaves the package.
struct OfficeRelationship
{
    // The last non-empty "/" segment of the relationship's Type URI ("worksheet").
    QString kind;
    // In every result: the member path, relative, normalised, never empty.
    QString path;

    bool operator==(const OfficeRelationship &) const = default;

    // The relationships of the wanted kinds that the part at source (a member
    // path such as "xl/workbook.xml") declares in its "_rels/<name>.rels"
    // part, keyed by relationship Id as written; empty when that part does not
    // exist. All or nothing. Throws InspectionError "office.invalid_links"
    // (malformed part, a wanted relationship without Id or Target or with a
    // repeated Id, a target that cannot be resolved), "archive.invalid_path",
    // the archive's read errors, PreviewLimitError (over 1 MiB in the Quick
    // Look scope, 4 MiB in the application scope) and CancellationError.
    // Blocking; checks stop once, after parsing.
    static QHash<QString, OfficeRelationship> relationships(const QString &source, const ZipArchive &archive, const QSet<QString> &kinds,
        std::stop_token stop = {});

    // raw with its target (path as written in the part) resolved against
    // folder, the source part's folder. Throws InspectionError
    // "office.invalid_links" or "archive.invalid_path".
    static OfficeRelationship resolve(const OfficeRelationship &raw, const QString &folder);
};

} // namespace tolvane

#pragma once

#include "core/base/previewscope.h"
#include "core/inspectors/ziparchive.h"

#include <QString>
#include <QUrl>
#include <QUuid>

#include <memory>
#include <stop_token>
#include <utility>
#include <vector>

namespace tolvane {

// An opened spreadsheet (an Office Open XML workbook): its worksheet tabs and
// shared strings, with the archive kept for reading the worksheets later, one
// at a time. Immutable once opened; copies are cheap and may be used from any
// thread. Formulas are shown as written, never evaluated.
class XLSXParser
{
public:
    // One worksheet entry.
    struct Tab
    {
        // The sheet's name exactly as the workbook writes it.
        QString name;
        // The worksheet part's member path, always under "xl/".
        QString id;

        bool operator==(const Tab &) const = default;
    };

    // The export text formats.
    enum class Format {
        csv,
        markdown,
    };

    // One stored cell: a column index and its non-empty text.
    struct Cell
    {
        int column = 0;
        QString text;
    };
    // One row with at least one stored cell; cells ascend by column, one per column.
    struct Row
    {
        int index = 0;
        std::vector<Cell> cells;
    };
    // Rows ascend by index, one per index.
    using Rows = std::vector<Row>;

    // What one XML part of the package yields.
    struct Contents
    {
        // (sheet name, relationship id) from the workbook part.
        std::vector<std::pair<QString, QString>> names;
        // The shared-string table.
        std::vector<QString> strings;
        Rows rows;
        // One more than the largest column index of any cell element met.
        int width = 0;
        // One more than the largest row index met.
        int height = 0;
    };

    class Sheet;

    // Opens the workbook at url (a local file). Throws the archive's errors,
    // PreviewLimitError, InspectionError ("sheet.invalid", "sheet.bad_path",
    // "sheet.empty", "office.invalid_links", "archive.invalid_path") and
    // CancellationError. Blocking; run it off the GUI thread.
    static XLSXParser open(const QUrl &url, PreviewScope scope, std::stop_token stop = {});

    const std::vector<Tab> &tabs() const { return m_tabs; }

    // Parses the worksheet of tab anew, with a fresh identity. Throws
    // PreviewLimitError, InspectionError ("sheet.invalid" and the archive's
    // keys) and CancellationError. Blocking; any number may run at once.
    Sheet sheet(const Tab &tab, std::stop_token stop = {}) const;

    // Reads one XML part of the package (workbook, shared strings or a
    // worksheet) under the archive's scope, with shared as the table that
    // shared-string cells index. Throws PreviewLimitError (over 12 MiB in the
    // Quick Look scope, 128 MiB in the application scope), InspectionError
    // "sheet.invalid" (malformed, or a count limit reached), the archive's
    // errors and CancellationError. Never returns partial contents.
    static Contents readSheet(const QString &path, const std::vector<QString> &shared, const ZipArchive &archive, std::stop_token stop = {});

    // Spreadsheet column letters of a column index: 0 is A, 26 is AA, 16383
    // is XFD; empty for a negative index.
    static QString columnName(int index);

private:
    class Reader;

    XLSXParser(ZipArchive archive, std::vector<Tab> tabs, std::vector<QString> shared);

    std::vector<Tab> m_tabs;
    std::shared_ptr<const ZipArchive> m_archive;
    std::shared_ptr<const std::vector<QString>> m_shared;
};

// One parsed worksheet: a sparse table of cell texts. Immutable; copies share
// their cells.
class XLSXParser::Sheet
{
public:
    // The sheet the part reader's contents make in scope: the Quick Look
    // scope shows at most 1000 rows and 64 columns.
    static Sheet fromContents(Contents contents, PreviewScope scope);

    const QUuid &id() const { return m_id; }
    int rowCount() const { return m_rowCount; }
    int columnCount() const { return m_columnCount; }
    // False when the worksheet reaches beyond the rows or columns shown.
    bool isComplete() const { return m_isComplete; }

    // The text of a cell; empty for cells never stored and indices outside the sheet.
    QString operator()(int row, int column) const;

    // Indices of the rows (after the header row when firstRowIsHeader) with a
    // cell containing text, ascending; ignores case, compares canonically
    // equivalent texts as equal and matches whole characters only. An empty
    // text gives every row. Throws CancellationError only; checks stop per row.
    std::vector<int> matchingRows(const QString &text, bool firstRowIsHeader, std::stop_token stop = {}) const;

    // rows, in the order given, as CSV or Markdown text, columnCount cells a
    // line. Throws InspectionError "sheet.export_large" for more than
    // 5,000,000 cells or more than 64 MiB of UTF-8 text, and
    // CancellationError; checks stop per row.
    QString exportRows(Format format, const std::vector<int> &rows, bool firstRowIsHeader, std::stop_token stop = {}) const;

private:
    Sheet() = default;

    QUuid m_id;
    int m_rowCount = 0;
    int m_columnCount = 0;
    bool m_isComplete = true;
    std::shared_ptr<const Rows> m_rows;
};

} // namespace tolvane

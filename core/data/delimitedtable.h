#pragma once

#include "core/base/previewscope.h"
#include "core/base/tolvaneerror.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stop_token>

namespace tolvane {

struct DelimitedTableReadResult;

// A comma- or tab-separated table: display names, the raw header record,
// ragged data rows, a completeness flag and the delimiter byte. A value type;
// tables come only from the readers below.
//
// The table keeps the UTF-8 text it was read from (shared, never copied when
// given as a QByteArray) and one 64-bit reference per cell into it; a cell
// becomes a QString only when it is asked for. Edited cells live beside the
// text. Copies are cheap: storage is implicitly shared.
//
// The readers work on the UTF-8 bytes of text the caller already decoded.
// They block; callers run them off the GUI thread and cancel through the token,
// which is checked before every 1,024th record.
class DelimitedTable
{
public:
    // An unterminated quoted field, or a closing quote followed by something
    // other than the delimiter, a line break or the end of the text.
    class ParseError : public TolvaneError
    {
    public:
        ParseError() : TolvaneError(QStringLiteral("table.invalid_quotes")) { }
    };

    struct Sort
    {
        qsizetype column = 0;
        bool ascending = true;
        bool operator==(const Sort &) const = default;
    };

    static constexpr qint64 unlimited = std::numeric_limits<qint64>::max();
    static constexpr std::uint8_t tab = 9;
    static constexpr std::uint8_t comma = 44;

    // Reads a table file's text: the delimiter comes from the URL's extension,
    // the limits from the scope and the initial flag. Never throws.
    static DelimitedTableReadResult read(QByteArrayView utf8, const QUrl &url, bool initial, PreviewScope scope, std::stop_token token = {});
    static DelimitedTableReadResult read(const QString &text, const QUrl &url, bool initial, PreviewScope scope, std::stop_token token = {});
    // Keeps a reference to the bytes instead of a copy when most of them are read.
    static DelimitedTableReadResult read(const QByteArray &utf8, const QUrl &url, bool initial, PreviewScope scope, std::stop_token token = {});

    // Throw ParseError or CancellationError. The row limit counts data rows.
    static DelimitedTable parse(QByteArrayView utf8, std::uint8_t delimiter, qint64 limit = unlimited, std::stop_token token = {});
    static DelimitedTable parse(const QString &text, std::uint8_t delimiter, qint64 limit = unlimited, std::stop_token token = {});
    static DelimitedTable parse(const QByteArray &utf8, std::uint8_t delimiter, qint64 limit = unlimited, std::stop_token token = {});
    static DelimitedTable decode(QByteArrayView utf8, std::uint8_t delimiter, qint64 limit, qint64 columnLimit, std::stop_token token = {});
    static DelimitedTable decode(const QByteArray &utf8, std::uint8_t delimiter, qint64 limit, qint64 columnLimit, std::stop_token token = {});

    const QStringList &headers() const { return m_headers; }
    const QStringList &originalHeaders() const { return m_originalHeaders; }
    // Every row as text: builds a string per cell, so views read rows one at a
    // time through rowCount(), row() and value() instead.
    QList<QStringList> rows() const;
    void setRows(const QList<QStringList> &rows);
    qsizetype rowCount() const { return m_rowStarts.size() - 1; }
    // The cells of one existing row.
    QStringList row(qsizetype row) const;
    bool isComplete() const { return m_isComplete; }
    std::uint8_t delimiter() const { return m_delimiter; }

    // The cell's text; empty past the end of a short row. row must exist and
    // column must not be negative.
    QString value(qsizetype row, qsizetype column) const;

    // Editing. Out-of-range indices make these do nothing.
    void setValue(const QString &text, qsizetype row, qsizetype column);
    void setHeader(const QString &name, qsizetype column);
    void moveColumn(qsizetype from, qsizetype to);
    void insertColumn(qsizetype at, const QString &name);
    void removeColumn(qsizetype at);
    // name receives 1-based column numbers.
    void appendColumns(qsizetype to, const std::function<QString(qsizetype)> &name);

    // Row edits. A copy of the table shares the cells: removing or inserting
    // rows copies the cell references and row starts, never the cells' text.
    // Gives an existing row exactly these cells (a short row stays short).
    void replaceRow(qsizetype row, const QStringList &cells);
    // at is clamped to 0 up to rowCount().
    void insertRows(qsizetype at, const QList<QStringList> &rows);
    // Removes the rows of [at, at + count) that exist.
    void removeRows(qsizetype at, qsizetype count);

    // One delimited record without line terminator.
    static QString record(const QStringList &fields, std::uint8_t delimiter);
    // The raw header and every row, each line ending in CR LF.
    QString serialized() const;

    // Row indices in display order, or nothing for "every row in file order".
    std::optional<QList<qsizetype>> projectedRows(const QString &query, std::optional<Sort> sort) const;
    // The same, cancellable; throws CancellationError.
    std::optional<QList<qsizetype>> indices(const QString &query, std::optional<Sort> sort, std::stop_token token = {}) const;

    // Pretty JSON (sorted keys) or a Markdown table of the given rows, every row
    // when none are given. Throws CancellationError.
    QString exportRows(bool asJSON, const std::optional<QList<qsizetype>> &indices = std::nullopt, std::stop_token token = {}) const;

    // Display names for a raw header over width columns: empty names become
    // "#n", repeated ones get " (k)".
    static QStringList displayNames(const QStringList &rawHeaders, qsizetype width);

private:
    // Where one row's cells sit in m_cells.
    struct RowSpan
    {
        qsizetype first = 0;
        qsizetype count = 0;
    };
    RowSpan span(qsizetype row) const { return { m_rowStarts.at(row), m_rowStarts.at(row + 1) - m_rowStarts.at(row) }; }

    DelimitedTable() = default;

    static DelimitedTableReadResult readText(
        QByteArrayView utf8, const QByteArray *owner, const QUrl &url, bool initial, PreviewScope scope, std::stop_token token);
    static DelimitedTable decode(QByteArrayView utf8, const QByteArray *owner, std::uint8_t delimiter, qint64 limit, qint64 columnLimit, std::stop_token token);
    static void reserveForRest(DelimitedTable &table, qsizetype read, qsizetype size, qint64 limit);
    void extendRawHeader();
    void recomputeHeaders(qsizetype width);
    std::optional<QList<qsizetype>> project(const QString &query, std::optional<Sort> sort, const std::stop_token *token) const;

    QString cellText(quint64 cell) const;
    // The raw bytes of a read cell, doubled quotes still doubled.
    QByteArrayView cellBytes(quint64 cell) const;
    bool cellContains(quint64 cell, const QString &needle, const QByteArray &asciiNeedle) const;
    std::optional<double> cellNumber(quint64 cell) const;
    quint64 editedCell(const QString &text);
    // Rewrites every row through change, which edits one row's cell list.
    void rebuildRows(const std::function<void(QList<quint64> &)> &change);

    QStringList m_headers;
    QStringList m_originalHeaders;
    // The UTF-8 text the cells point into.
    QByteArray m_text;
    // One reference per cell: an edited cell is an index into m_edited, a read
    // one the offset and length of its value in m_text (inside the quotes) and
    // whether it holds doubled quotes. Rows own consecutive runs of it.
    QList<quint64> m_cells;
    // Where each row's cells start, and one past the last row's end.
    QList<qsizetype> m_rowStarts { 0 };
    QStringList m_edited;
    bool m_isComplete = true;
    std::uint8_t m_delimiter = comma;
};

// Either the table or the error of a read.
struct DelimitedTableReadResult
{
    std::optional<DelimitedTable> table;
    std::shared_ptr<const TolvaneError> error;
};

} // namespace tolvane

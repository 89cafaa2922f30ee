#pragma once

#include "shared-views/textviews/codeediting.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <stop_token>
#include <vector>

namespace tolvane {

// The scans of the code view that run off the GUI thread, and the mapping
// between a text and the LF-only form a QTextDocument holds.
namespace SourceScan {

// UTF-16 offsets at which lines begin: 0, then after every LF and after every
// CR not followed by LF. Checks stop every 8,192 units and then returns an
// empty list.
std::vector<qsizetype> lineStarts(QStringView text, std::stop_token stop = {});

// The width of the line-number margin for a number of lines.
int rulerThickness(qsizetype lineCount);

// Every occurrence of query, literal and case-insensitive, scanning on from
// the end of the previous match. Empty for an empty query or text, and when
// stop is requested (checked before each search).
QList<TextRange> findMatches(QStringView text, const QString &query, std::stop_token stop = {});

} // namespace SourceScan

// A text with CRLF and lone CR line breaks beside its LF-only document form,
// mapping offsets both ways and rebuilding edited document text with the
// text's own line breaks.
class LineEndingMap
{
public:
    explicit LineEndingMap(const QString &source = {});

    // The text with every CRLF and lone CR turned into LF.
    const QString &documentText() const { return m_document; }
    qsizetype toDocument(qsizetype sourceOffset) const;
    qsizetype toSource(qsizetype documentOffset) const;
    TextRange toDocument(TextRange sourceRange) const;
    // Edited document text with the source's line break: the first one it
    // used, else LF.
    QString restore(const QString &documentText) const;

private:
    QString m_document;
    QString m_lineBreak = QStringLiteral("\n");
    // Source offsets of the CR of every CRLF, ascending.
    std::vector<qsizetype> m_pairs;
};

} // namespace tolvane

#pragma once

#include "shared-views/textviews/codeediting.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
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
// text's own line breaks. Lines longer than a piece length may be cut into
// pieces by soft breaks, LFs of the document that stand for no bytes.
class LineEndingMap
{
public:
    enum class Break : std::uint8_t {
        lf,
        crlf,
        cr,
        soft,
    };

    // pieceLength 0 cuts no line.
    explicit LineEndingMap(const QString &source = {}, qsizetype pieceLength = 0);

    // The text with every CRLF and lone CR turned into LF, long lines cut.
    const QString &documentText() const { return m_document; }
    qsizetype toDocument(qsizetype sourceOffset) const;
    qsizetype toSource(qsizetype documentOffset) const;
    TextRange toDocument(TextRange sourceRange) const;
    // The break of every LF of the document, in order.
    const std::vector<Break> &breaks() const { return m_breaks; }
    // The break a new line takes: the first one the source used, else LF.
    Break newBreak() const { return m_newBreak; }
    // Some line was cut into pieces.
    bool hasSoftBreaks() const { return m_softBreaks; }
    // Edited document text with the source's line breaks: the breaks of the
    // unchanged head and tail as read, every other the new break.
    QString restore(QStringView documentText) const;
    // Document text whose k-th LF stands for breaks[k]; LFs past the list take newBreak.
    static QString assemble(QStringView documentText, const std::vector<Break> &breaks, Break newBreak);

private:
    // From document offset doc on, a source offset is the document offset plus shift;
    // source offsets from source on map back the same way.
    struct Shift
    {
        qsizetype document;
        qsizetype source;
        qsizetype shift;
    };

    QString m_document;
    std::vector<Break> m_breaks;
    std::vector<Shift> m_shifts;
    Break m_newBreak = Break::lf;
    bool m_softBreaks = false;
    bool m_plain = true;
};

// What of a document may differ from the text it was given, tracked through
// its edits: equal head and tail lengths, so that telling whether the text is
// back to the given one compares only the span between. Document offsets.
class EditSpan
{
public:
    explicit EditSpan(qsizetype length = 0) { reset(length); }

    void reset(qsizetype length);
    // An edit at position that removed and added units.
    void edit(qsizetype position, qsizetype removed, qsizetype added);
    // The given and the current text both grew by the same units at their ends.
    void extend(qsizetype units);
    bool edited() const { return m_edited; }
    qsizetype length() const { return m_length; }
    qsizetype givenLength() const { return m_givenLength; }
    // The span that may differ, in the current text; the same start in the given text.
    TextRange current() const;
    TextRange given() const;

private:
    qsizetype m_givenLength = 0;
    qsizetype m_length = 0;
    qsizetype m_head = 0;
    qsizetype m_tail = 0;
    bool m_edited = false;
};

} // namespace tolvane

#pragma once

#include "core/imaging/smartmosaictextline.h"
#include "platform/textchecking/textrange.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringView>

#include <optional>

// Values that a line break split: tokens, e-mail addresses and IBANs joined
// across up to three lines, and PEM private-key blocks followed from their
// begin line to their end line. Pure; any thread.
namespace tolvane::SmartMosaicTextEngine {

using platform::TextRange;

// One piece of a joined text: where it comes from and where it lies in the join.
struct StitchedSegment
{
    qsizetype lineIndex = 0;
    // UTF-16 offset of the piece in its line's text.
    qsizetype sourceStart = 0;
    TextRange joinedRange;
};

// Adds private-key blocks and split tokens and e-mail addresses to drafts, and
// the pieces of split IBANs to ibanRanges (one list per line).
void scanAcrossLines(const QList<SmartMosaicTextLine> &lines, QList<QList<TextRange>> &ibanRanges, QList<DraftRegion> &drafts);

// The index of the line that continues box below it, or none.
std::optional<qsizetype> nextLineIndex(const QRectF &box, const QList<SmartMosaicTextLine> &lines, bool relaxed);

// The position of the first ":", "：" or "=" of text.
std::optional<qsizetype> firstSeparatorIndex(QStringView text);

void matchPrivateKeyBlock(qsizetype start, const QList<SmartMosaicTextLine> &lines, QList<DraftRegion> &drafts);

void matchJoinedText(const QString &joined, const QList<StitchedSegment> &segments, const QList<SmartMosaicTextLine> &lines, QList<QList<TextRange>> &ibanRanges,
                     QList<DraftRegion> &drafts);

// Whether the join at segment inside the e-mail match of joined must not be believed.
bool isFalseEmailJoin(const StitchedSegment &segment, QStringView joined, TextRange match);

} // namespace tolvane::SmartMosaicTextEngine

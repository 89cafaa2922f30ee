#pragma once

// Helpers that every stage of the sensitive-text engine uses to turn a range
// of a line into a finding.

#include "core/imaging/smartmosaic/phoneaddressmatchers.h"
#include "core/imaging/smartmosaic/smartmosaictext_p.h"
#include "core/imaging/smartmosaictextline.h"

#include <QList>

namespace tolvane::SmartMosaicTextEngine {

using Drafts = QList<DraftRegion>;
using Lines = QList<SmartMosaicTextLine>;

// Appends a finding for range of line; a range that splits a character is skipped.
inline void appendDraft(Drafts &drafts, const SmartMosaicTextLine &line, TextRange range, SmartMosaicCategory category, double confidence, QString matchedText,
                        QString reason)
{
    if (!smartmosaic::isGraphemeRange(line.text, range))
        return;
    drafts.append({ line.boundingBox(range), category, confidence, std::move(matchedText), std::move(reason) });
}

// The text of range, which must lie inside line.
inline QString textOf(const SmartMosaicTextLine &line, TextRange range)
{
    return line.text.mid(range.start, range.length);
}

inline void appendFindings(Drafts &drafts, const SmartMosaicTextLine &line, const QList<LineFinding> &found)
{
    for (const LineFinding &finding : found)
        appendDraft(drafts, line, finding.range, finding.category, finding.confidence, finding.matchedText, finding.reason);
}

// The range of view inside text, when view is a slice of text.
inline TextRange rangeIn(const QString &text, QStringView view)
{
    return { view.data() - text.constData(), view.size() };
}

} // namespace tolvane::SmartMosaicTextEngine

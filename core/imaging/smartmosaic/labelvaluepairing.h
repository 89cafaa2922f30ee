#pragma once

#include "core/imaging/smartmosaiccategory.h"
#include "core/imaging/smartmosaictextline.h"
#include "platform/textchecking/textrange.h"

#include <QList>
#include <QString>

// Level 2 of the sensitive-text engine: values named by a field label on the
// same line, to the right or below, accepted when their shape fits the label's
// kind. Pure; any thread.
namespace tolvane::SmartMosaicTextEngine {

void pairLabelsAndValues(const QList<SmartMosaicTextLine> &lines, QList<DraftRegion> &drafts);
void pairLabelsOnSameLine(const SmartMosaicTextLine &line, QList<DraftRegion> &drafts);

// The four placements: each appends at most one draft for value, whose range
// lies in line's text; they differ in the placement named by the reason.
void classifyValueOnSameLine(SmartMosaicLabelKind kind, const QString &value, platform::TextRange range, const SmartMosaicTextLine &line, QList<DraftRegion> &drafts);
void classifyValueAfterLeadingLabel(SmartMosaicLabelKind kind, const QString &value, platform::TextRange range, const SmartMosaicTextLine &line,
                                    QList<DraftRegion> &drafts);
void classifyValueRightOfLabel(SmartMosaicLabelKind kind, const QString &value, platform::TextRange range, const SmartMosaicTextLine &line,
                               QList<DraftRegion> &drafts);
void classifyValueBelowLabel(SmartMosaicLabelKind kind, const QString &value, platform::TextRange range, const SmartMosaicTextLine &line, QList<DraftRegion> &drafts);

} // namespace tolvane::SmartMosaicTextEngine

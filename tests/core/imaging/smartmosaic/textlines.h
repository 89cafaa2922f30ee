#pragma once

#include "core/imaging/smartmosaictextline.h"
#include "tests/core/imaging/smartmosaic/qstringprint.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

// Recognised lines without a recogniser behind them, for the engine's stages.
namespace tolvane::test {

inline QString u8(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

inline SmartMosaicTextLine textLine(const char *text, double x, double y, double width, double height)
{
    return { u8(text), QRectF(x, y, width, height), {} };
}

// A column of lines at the left margin, one line height apart.
inline QList<SmartMosaicTextLine> column(std::initializer_list<const char *> texts, double x = 0.1, double top = 0.1, double width = 0.5, double height = 0.03,
                                         double spacing = 0.01)
{
    QList<SmartMosaicTextLine> lines;
    double y = top;
    for (const char *text : texts) {
        lines.append(textLine(text, x, y, width, height));
        y += height + spacing;
    }
    return lines;
}

inline platform::TextRange rangeOf(const QString &text, const char *part)
{
    const QString needle = u8(part);
    const qsizetype start = text.indexOf(needle);
    EXPECT_GE(start, 0) << part;
    return { start, needle.size() };
}

inline QStringList matchedTexts(const QList<SmartMosaicTextEngine::DraftRegion> &drafts)
{
    QStringList texts;
    for (const auto &draft : drafts)
        texts.append(draft.matchedText);
    return texts;
}

inline QStringList reasons(const QList<SmartMosaicTextEngine::DraftRegion> &drafts)
{
    QStringList texts;
    for (const auto &draft : drafts)
        texts.append(draft.reason);
    return texts;
}

} // namespace tolvane::test

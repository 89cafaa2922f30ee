#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

namespace tolvane {

// A recognised text block: its text, its box in normalised image coordinates
// (0...1, origin top left) and, once translated, its translation.
struct OverlayTranslationBlock
{
    QString text;
    QRectF boundingBox;
    std::optional<QString> translatedText;

    friend bool operator==(const OverlayTranslationBlock &, const OverlayTranslationBlock &) = default;
};

// The blocks paired by position with texts, up to the shorter of the two,
// each carrying its text as the translation.
QList<OverlayTranslationBlock> translatedBlocks(const QList<OverlayTranslationBlock> &blocks, const QStringList &texts);

} // namespace tolvane

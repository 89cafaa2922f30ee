#pragma once

#include "core/imaging/overlaytranslationblock.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QWidget>

class QPainter;

namespace tolvane {

// One translated block as the overlay sets it, in canvas units (origin top-left).
struct TranslatedOverlayCard
{
    QList<QRectF> covers;
    double inset = 0;
    QRectF card;
    QColor fill;
    QColor ink;
    QString text;
    // The size the text is set at, shrunk from the layout's to fit.
    double fontSize = 0;
    int maxLines = 2;
};

namespace translatedoverlay {

// Lines a translation may take: one more than the source, at least two.
int maxLines(int estimatedLineCount);

// The largest size from startSize down to 0.45 of it, in steps of 0.94, at
// which text wraps into at most maxLines lines of width and fits height; the
// smallest size tried when none does. startSize for a non-positive area.
double fittedFontSize(const QString &text, double startSize, double width, double height, int maxLines);

// The cards to draw: none while showOriginal or translating, on a canvas
// without area, or for a block without translation, whose card lies outside
// the canvas or is no wider than twice its inset.
QList<TranslatedOverlayCard> cards(const QList<OverlayTranslationBlock> &blocks, const QSizeF &canvasSize, bool showOriginal, bool isTranslating);

// Paints the cards in order, each block's covers before its text.
void paint(QPainter &painter, const QList<TranslatedOverlayCard> &cards);

} // namespace translatedoverlay

// The translated blocks drawn over the picture: opaque covers in each block's
// sampled background over its source text, the translation on top. Exactly
// canvasSize large; mouse events pass through to the picture below.
class TranslatedTextOverlayView : public QWidget
{
    Q_OBJECT

public:
    explicit TranslatedTextOverlayView(QWidget *parent = nullptr);

    void setBlocks(const QList<OverlayTranslationBlock> &blocks);
    void setCanvasSize(const QSizeF &size);
    void setShowOriginal(bool showOriginal);
    void setTranslating(bool isTranslating);

    const QList<OverlayTranslationBlock> &blocks() const { return m_blocks; }
    const QSizeF &canvasSize() const { return m_canvasSize; }
    // What a paint draws now.
    QList<TranslatedOverlayCard> cards() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<OverlayTranslationBlock> m_blocks;
    QSizeF m_canvasSize;
    bool m_showOriginal = false;
    bool m_isTranslating = false;
};

} // namespace tolvane

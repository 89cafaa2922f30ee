#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QUuid>

namespace tolvane {

// An sRGB colour, each component 0 to 1.
struct OverlayRGBColor
{
    double r = 0;
    double g = 0;
    double b = 0;

    friend bool operator==(const OverlayRGBColor &, const OverlayRGBColor &) = default;
};

// One paragraph of recognised text over an image or a PDF page, with its
// translation. Rectangles are fractions of the picture, origin top-left.
class OverlayTranslationBlock
{
public:
    // Where and how a block's translation is set, in the units of the picture
    // size it was laid out for (origin top-left).
    struct Layout
    {
        QRectF card;
        double inset = 0;
        double fontSize = 0;
        QList<QRectF> covers;
    };

    // sourceLines start empty; the line count is at least 1.
    OverlayTranslationBlock(QUuid id, const QRectF &normalizedRect, QString sourceText, QString translatedText, OverlayRGBColor backgroundColor,
        OverlayRGBColor textColor, int estimatedLineCount);

    QUuid id() const { return m_id; }
    const QRectF &normalizedRect() const { return m_normalizedRect; }
    const QString &sourceText() const { return m_sourceText; }
    const QString &translatedText() const { return m_translatedText; }
    void setTranslatedText(QString text) { m_translatedText = std::move(text); }
    OverlayRGBColor backgroundColor() const { return m_backgroundColor; }
    OverlayRGBColor textColor() const { return m_textColor; }
    int estimatedLineCount() const { return m_estimatedLineCount; }

    // The normalised rectangles of the recognised lines, top to bottom. Set
    // only by the framework's block builder.
    const QList<QRectF> &sourceLines() const { return m_sourceLines; }
    void setSourceLines(QList<QRectF> lines) { m_sourceLines = std::move(lines); }

    // The block laid out on a picture of size, measuring the translation in
    // the system font.
    Layout layout(const QSizeF &size) const;
    // The same with the translation's one-line width per point of font size
    // given (the measured width at 100 points divided by 100).
    Layout layout(const QSizeF &size, double widthPerPoint) const;

    // All eight fields; rectangles compare in their standardised form.
    friend bool operator==(const OverlayTranslationBlock &a, const OverlayTranslationBlock &b);

private:
    QUuid m_id;
    QRectF m_normalizedRect;
    QString m_sourceText;
    QString m_translatedText;
    OverlayRGBColor m_backgroundColor;
    OverlayRGBColor m_textColor;
    int m_estimatedLineCount;
    QList<QRectF> m_sourceLines;
};

} // namespace tolvane

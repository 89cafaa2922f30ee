#pragma once

#include <QColor>
#include <QHashFunctions>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringView>
#include <QUuid>

#include <array>
#include <optional>

namespace tolvane {

// What a drawn annotation is.
enum class ImageAnnotationKind { arrow, rectangle, pen, highlight, mosaic, text };

inline constexpr std::array<ImageAnnotationKind, 6> allImageAnnotationKinds = {
    ImageAnnotationKind::arrow,
    ImageAnnotationKind::rectangle,
    ImageAnnotationKind::pen,
    ImageAnnotationKind::highlight,
    ImageAnnotationKind::mosaic,
    ImageAnnotationKind::text,
};

QString toRaw(ImageAnnotationKind kind);
std::optional<ImageAnnotationKind> imageAnnotationKindFromRaw(QStringView raw);
inline QString id(ImageAnnotationKind kind)
{
    return toRaw(kind);
}
inline size_t qHash(ImageAnnotationKind kind, size_t seed = 0)
{
    return qHash(toRaw(kind), seed);
}

// How a mosaic annotation masks its region.
enum class ImageMosaicStyle { pixelate, blur };

inline constexpr std::array<ImageMosaicStyle, 2> allImageMosaicStyles = { ImageMosaicStyle::pixelate, ImageMosaicStyle::blur };

QString toRaw(ImageMosaicStyle style);
std::optional<ImageMosaicStyle> imageMosaicStyleFromRaw(QStringView raw);
inline QString id(ImageMosaicStyle style)
{
    return toRaw(style);
}
inline size_t qHash(ImageMosaicStyle style, size_t seed = 0)
{
    return qHash(toRaw(style), seed);
}

// One drawn annotation of the image editor. Points are fractions of the
// image's width and height, origin at the top-left corner, y downward.
// lineWidth is a stroke width in reference units for arrow, rectangle, pen
// and highlight, a size factor for text and the strength for mosaic.
// Deliberately without equality: two items are the same only by id.
class ImageAnnotationItem
{
public:
    ImageAnnotationItem(QUuid id, ImageAnnotationKind kind, double red, double green, double blue, double alpha, double lineWidth, QList<QPointF> points,
        std::optional<QString> text, ImageMosaicStyle mosaicStyle);

    QUuid id() const { return m_id; }
    ImageAnnotationKind kind() const { return m_kind; }
    double red() const { return m_red; }
    double green() const { return m_green; }
    double blue() const { return m_blue; }
    double alpha() const { return m_alpha; }
    double lineWidth() const { return m_lineWidth; }

    const QList<QPointF> &points() const { return m_points; }
    void setPoints(QList<QPointF> points) { m_points = std::move(points); }
    const std::optional<QString> &text() const { return m_text; }
    void setText(std::optional<QString> text) { m_text = std::move(text); }
    ImageMosaicStyle mosaicStyle() const { return m_mosaicStyle; }
    void setMosaicStyle(ImageMosaicStyle style) { m_mosaicStyle = style; }

    // A new sRGB colour of the item's components, made on every call.
    QColor cgColor() const;

private:
    QUuid m_id;
    ImageAnnotationKind m_kind;
    double m_red;
    double m_green;
    double m_blue;
    double m_alpha;
    double m_lineWidth;
    QList<QPointF> m_points;
    std::optional<QString> m_text;
    ImageMosaicStyle m_mosaicStyle;
};

} // namespace tolvane

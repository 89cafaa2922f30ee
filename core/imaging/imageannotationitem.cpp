#include "core/imaging/imageannotationitem.h"

#include "core/base/rawvalue.h"

#include <algorithm>
#include <string_view>

namespace tolvane {

namespace {

constexpr std::array<std::string_view, 6> kindValues = { "arrow", "rectangle", "pen", "highlight", "mosaic", "text" };
constexpr std::array<std::string_view, 2> styleValues = { "pixelate", "blur" };

} // namespace

QString toRaw(ImageAnnotationKind kind)
{
    return rawvalue::text(kindValues, kind);
}

std::optional<ImageAnnotationKind> imageAnnotationKindFromRaw(QStringView raw)
{
    return rawvalue::match<ImageAnnotationKind>(kindValues, raw);
}

QString toRaw(ImageMosaicStyle style)
{
    return rawvalue::text(styleValues, style);
}

std::optional<ImageMosaicStyle> imageMosaicStyleFromRaw(QStringView raw)
{
    return rawvalue::match<ImageMosaicStyle>(styleValues, raw);
}

ImageAnnotationItem::ImageAnnotationItem(QUuid id, ImageAnnotationKind kind, double red, double green, double blue, double alpha, double lineWidth,
    QList<QPointF> points, std::optional<QString> text, ImageMosaicStyle mosaicStyle)
    : m_id(id)
    , m_kind(kind)
    , m_red(red)
    , m_green(green)
    , m_blue(blue)
    , m_alpha(alpha)
    , m_lineWidth(lineWidth)
    , m_points(std::move(points))
    , m_text(std::move(text))
    , m_mosaicStyle(mosaicStyle)
{ }

QColor ImageAnnotationItem::cgColor() const
{
    // QColor keeps RGB as sRGB; components outside 0 to 1 are clamped.
    auto unit = [](double v) { return float(std::clamp(v, 0.0, 1.0)); };
    return QColor::fromRgbF(unit(m_red), unit(m_green), unit(m_blue), unit(m_alpha));
}

} // namespace tolvane

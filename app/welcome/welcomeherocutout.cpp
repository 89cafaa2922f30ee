#include "app/welcome/botanicalleaf.h"
#include "app/welcome/herodrawing.h"
#include "app/welcome/welcomeherocard.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/chrome/symbols.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tolvane::HeroCutout {

using namespace herodrawing;

namespace {

constexpr QRectF box(0, 0, width, height);
const QString sampleAddress = QStringLiteral("ada@mail.io");

// The leaf's silhouette blurred for a shadow radius, made once per radius and
// device pixel ratio.
const QImage &leafShadow(qreal radius, qreal devicePixelRatio)
{
    static QHash<quint64, QImage> cache;
    const quint64 key = (quint64(std::lround(radius * 10)) << 16) | quint64(std::lround(devicePixelRatio * 100));
    auto found = cache.find(key);
    if (found != cache.end())
        return *found;
    constexpr qreal margin = 12;
    QImage image(QSize(int(std::ceil((width + 2 * margin) * devicePixelRatio)), int(std::ceil((height + 2 * margin) * devicePixelRatio))),
        QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(devicePixelRatio, devicePixelRatio);
        painter.translate(margin, margin);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawPath(BotanicalLeaf::outline());
        painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(18, 137), QPointF(25, 115));
    }
    heroBlurAlpha(image, radius / 2 * devicePixelRatio);
    image.setDevicePixelRatio(devicePixelRatio);
    return *cache.insert(key, image);
}

void checkerboard(QPainter &painter, bool dark)
{
    painter.fillRect(box, dark ? srgbColor(0x263141) : QColor(Qt::white));
    const QColor square = dark ? QColor::fromRgbF(1, 1, 1, 0.09f) : srgbColor(0xE4E9EC);
    for (int r = 0; r < 24; ++r) {
        for (int n = 0; n < 9; ++n)
            painter.fillRect(QRectF(6 * (r % 2) + 12 * n, 6 * r, 6, 6), square);
    }
}

void pill(QPainter &painter, const HeroPhaseLevels &levels)
{
    const QRectF frame((width - 96) / 2, height - 5 - 20, 96, 20);
    painter.save();
    painter.translate(frame.center());
    const qreal scale = mix(0.94, 1, levels.lift);
    painter.scale(scale, scale);
    painter.translate(-frame.center());
    // Shadow, background and border of the capsule.
    painter.setPen(Qt::NoPen);
    for (int k = 3; k >= 1; --k) {
        painter.setBrush(QColor::fromRgbF(0, 0, 0, float(0.22 / 3)));
        painter.drawRoundedRect(frame.translated(0, 1.5).adjusted(-k * 0.6, -k * 0.6, k * 0.6, k * 0.6), 10 + k * 0.6, 10 + k * 0.6);
    }
    capsule(painter, frame, srgbColor(0x113B32, 0.9));
    innerBorder(painter, frame, 10, QColor::fromRgbF(1, 1, 1, 0.45f), 0.6);

    const QRectF content = frame.adjusted(7, 0, -7, 0);
    const QRectF symbolBox(content.left(), content.top(), 10, content.height());
    if (levels.finish < 1) {
        painter.save();
        painter.setOpacity(painter.opacity() * (1 - levels.finish));
        Symbols::paint(painter, symbolBox, "envelope.fill"_sym, 8.5, Qt::white, true);
        painter.restore();
    }
    if (levels.finish > 0) {
        painter.save();
        painter.setOpacity(painter.opacity() * levels.finish);
        Symbols::paint(painter, symbolBox, "lock.fill"_sym, 8.5, srgbColor(0x5ADCB0), true);
        painter.restore();
    }
    const QFont addressFont = font(10, QFont::Medium, Face::mono);
    const qreal textWidthNow = std::min(textWidth(addressFont, sampleAddress), content.width() - 14);
    const QRectF textBox(content.left() + 14, frame.center().y() - 7, textWidthNow, 14);
    text(painter, textBox, Qt::AlignLeft | Qt::AlignVCenter, addressFont, Qt::white, sampleAddress);
    if (levels.edit > 0) {
        // The address mosaic, wiped in from the leading edge.
        static const QColor tones[5] = { srgbColor(0x3F6559), srgbColor(0x9CB9A6), srgbColor(0x658B7D), srgbColor(0xE1E8CF), srgbColor(0xBCDCCF) };
        painter.save();
        QPainterPath clip;
        clip.addRoundedRect(textBox, 2.5, 2.5);
        painter.setClipPath(clip, Qt::IntersectClip);
        painter.setClipRect(QRectF(textBox.left(), textBox.top(), textBox.width() * levels.edit, textBox.height()), Qt::IntersectClip);
        const int columns = int(textBox.width() * 0.25);
        const int rows = int(textBox.height() * 0.25);
        for (int i = 0; i <= columns; ++i) {
            for (int j = 0; j <= rows; ++j)
                painter.fillRect(QRectF(textBox.left() + 4 * i, textBox.top() + 4 * j, 4, 4), tones[(i * i + 3 * j + i * j) % 5]);
        }
        painter.restore();
    }
    painter.restore();
}

void swatch(QPainter &painter, qreal opacity)
{
    if (opacity <= 0)
        return;
    static constexpr int table[25] = { 0, 1, 2, 4, 3, 1, 0, 3, 4, 2, 0, 1, 3, 2, 0, 1, 2, 3, 0, 1, 0, 3, 2, 1, 0 };
    const QColor colours[5]
        = { QColor::fromRgbF(1, 1, 1, 0.31f), QColor::fromRgbF(1, 1, 1, 0.09f), srgbColor(0xB9D7A2), srgbColor(0x87AE73), srgbColor(0x457A4B) };
    const QRectF frame(5, height - 5 - 30, 30, 30);
    painter.save();
    painter.setOpacity(painter.opacity() * opacity);
    QPainterPath clip;
    clip.addRoundedRect(frame, 5, 5);
    painter.setClipPath(clip, Qt::IntersectClip);
    painter.fillRect(frame, QColor::fromRgbF(1, 1, 1, 0.35f));
    for (int n = 0; n < 25; ++n) {
        painter.save();
        painter.setOpacity(painter.opacity() * 0.82);
        painter.fillRect(QRectF(frame.left() + 6 * (n % 5), frame.top() + 6 * (n / 5), 6, 6), colours[table[n]]);
        painter.restore();
    }
    painter.setClipping(false);
    innerBorder(painter, frame, 5, QColor::fromRgbF(1, 1, 1, 0.82f), 0.7);
    painter.restore();
}

} // namespace

void paint(QPainter &painter, const HeroPhaseLevels &levels, qreal picture, bool dark, HeroCardDensity density)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(box, 6, 6);
    painter.save();
    painter.setClipPath(frame, Qt::IntersectClip);

    QLinearGradient backdrop(box.topLeft(), box.bottomRight());
    backdrop.setColorAt(0, srgbColor(0xB2D9EA));
    backdrop.setColorAt(1, srgbColor(0xF6E7C8));
    painter.fillRect(box, backdrop);
    if (picture > 0) {
        painter.save();
        painter.setClipRect(QRectF(0, 0, width, height * picture), Qt::IntersectClip);
        checkerboard(painter, dark);
        painter.restore();
    }

    // The leaf, lifted off the picture with its shadow.
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const qreal scale = mix(0.87, 0.94, picture);
    const QPointF offset(0, mix(-3, -7, picture));
    painter.save();
    painter.translate(box.center() + offset);
    painter.scale(scale, scale);
    painter.translate(-box.center());
    const QRectF shadowRect(-12, -12, width + 24, height + 24);
    const QPointF shadowOffset(2, mix(1, 6, picture));
    const auto tinted = [&](qreal radius, qreal alpha) {
        if (alpha <= 0)
            return;
        painter.save();
        painter.setOpacity(painter.opacity() * alpha);
        painter.drawImage(shadowRect.translated(shadowOffset), leafShadow(radius, dpr));
        painter.restore();
    };
    // The shadow's colour #0A321C is close to black at these opacities.
    tinted(1, 0.12 * (1 - picture));
    tinted(5, 0.32 * picture);
    BotanicalLeaf::paint(painter);
    painter.restore();

    if (picture > 0 && picture < 1) {
        // The light band, seen only while it sweeps.
        const qreal y = height / 2 - 6 + mix(-80, 80, picture);
        QLinearGradient band(0, y, 0, y + 12);
        band.setColorAt(0, QColor::fromRgbF(1, 1, 1, 0));
        band.setColorAt(1.0 / 3, QColor::fromRgbF(1, 1, 1, 0.65f));
        band.setColorAt(2.0 / 3, Qt::white);
        band.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0));
        painter.fillRect(QRectF(0, y, width, 12), band);
    }
    painter.restore();
    innerBorder(painter, box, 6, QColor::fromRgbF(0, 0, 0, 0.14f), 0.6);

    if (density == HeroCardDensity::minimal)
        swatch(painter, levels.finish);
    else
        pill(painter, levels);
    painter.restore();
}

} // namespace tolvane::HeroCutout

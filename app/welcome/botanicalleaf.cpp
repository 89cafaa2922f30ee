#include "app/welcome/botanicalleaf.h"

#include "app/chrome/trimmedpath.h"
#include "shared-views/chrome/palette.h"

#include <QLinearGradient>
#include <QPainter>

namespace tolvane {

namespace {

QLinearGradient evenGradient(QPointF from, QPointF to, std::initializer_list<quint32> colours)
{
    QLinearGradient gradient(from, to);
    const auto count = qsizetype(colours.size());
    qsizetype i = 0;
    for (quint32 colour : colours)
        gradient.setColorAt(count > 1 ? qreal(i++) / qreal(count - 1) : 0, srgbColor(colour));
    return gradient;
}

} // namespace

QPainterPath BotanicalLeaf::outline()
{
    QPainterPath path(QPointF(25, 115));
    path.cubicTo(QPointF(-14, 37), QPointF(62, 34), QPointF(90, 9));
    path.cubicTo(QPointF(86, 43), QPointF(122, 96), QPointF(25, 115));
    return path;
}

QPainterPath BotanicalLeaf::midrib()
{
    QPainterPath path(QPointF(25, 115));
    path.cubicTo(QPointF(36, 76), QPointF(73, 65), QPointF(90, 9));
    return path;
}

QPainterPath BotanicalLeaf::veins()
{
    const MeasuredPath rib(midrib());
    QPainterPath path;
    for (int k = 1; k <= 10; ++k) {
        const std::optional<QPointF> at = rib.pointAt(qreal(k) / 12);
        if (!at)
            continue;
        const QPointF p = *at;
        const qreal d = 95 - p.x();
        path.moveTo(p);
        path.quadTo(QPointF(p.x() + 0.7 * d, p.y() - 7), QPointF(p.x() + d, p.y() - 0.5 * d - 8));
        path.moveTo(p);
        path.quadTo(QPointF(p.x() - 9, p.y() - 18), QPointF(p.x() - 5, p.y() - 54));
    }
    return path;
}

void BotanicalLeaf::paint(QPainter &painter)
{
    static const QPainterPath leaf = outline();
    static const QPainterPath rib = midrib();
    static const QPainterPath veinPath = veins();
    static const QPainterPath rightHalf = [] {
        QPainterPath path = midrib();
        path.cubicTo(QPointF(86, 43), QPointF(122, 96), QPointF(25, 115));
        return path;
    }();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(evenGradient({ 33, 22 }, { 60, 105 }, { 0xCADF6C, 0x68AA47, 0x238355, 0x084D43 }));
    painter.drawPath(leaf);
    painter.setBrush(evenGradient({ 25, 115 }, { 97, 53 }, { 0x124E31, 0x368348, 0x96C958 }));
    painter.drawPath(rightHalf);

    painter.save();
    painter.setClipPath(leaf, Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(srgbColor(0x000000, 0.08), 2));
    painter.drawPath(veinPath);
    painter.setPen(QPen(srgbColor(0xFFFFFF, 0.3), 0.65));
    painter.drawPath(veinPath);
    painter.restore();

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(srgbColor(0xE2EE9C, 0.82), 1.2));
    painter.drawPath(rib);
    painter.setPen(QPen(srgbColor(0x448043), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(18, 137), QPointF(25, 115));
    painter.restore();
}

} // namespace tolvane

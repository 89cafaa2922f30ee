#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QString>

#include <memory>

namespace tolvane::bench {

// A 1600x1000 screenshot of 30 lines of dark text on a light page.
inline std::shared_ptr<const QImage> textScreenshot()
{
    auto image = std::make_shared<QImage>(1600, 1000, QImage::Format_RGB32);
    image->fill(QColor(250, 250, 252));
    QPainter painter(image.get());
    painter.setPen(QColor(20, 20, 24));
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 20));
    for (int line = 0; line < 30; ++line)
        painter.drawText(QPointF(60, 40 + line * 32), QStringLiteral("Line %1: the quick brown fox jumps over the lazy dog near the river bank.").arg(line + 1));
    return image;
}

} // namespace tolvane::bench

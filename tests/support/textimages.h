#pragma once

// Pictures of text drawn with the system's DejaVu and WenQuanYi fonts, with the
// ink box of every line, for the recognition tests and benchmarks.

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>

namespace tolvane::test {

struct DrawnLine
{
    QString text;
    QRect inkBox;
};

struct TextPicture
{
    QImage image;
    QList<DrawnLine> lines;
};

// The family of a font file, loaded once; empty when the file is missing.
inline QString fontFamily(const QString &path)
{
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.front();
}

inline QString latinFamily()
{
    static const QString family = fontFamily(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    return family;
}

inline QString cjkFamily()
{
    static const QString family = fontFamily(QStringLiteral("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"));
    return family;
}

// The smallest rectangle inside band holding pixels darker than the background.
inline QRect inkBounds(const QImage &image, const QRect &band)
{
    QRect ink;
    const QRect area = band.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(row[x]) < 128)
                ink = ink.united(QRect(x, y, 1, 1));
        }
    }
    return ink;
}

// Lines of dark text on a light background, the first at top, each pixelSize
// high and lineStep apart, starting at left.
inline TextPicture drawTextLines(const QSize &size, const QStringList &texts, int pixelSize, int left, int top, int lineStep,
    const QString &family = latinFamily(), const QColor &background = Qt::white)
{
    TextPicture picture { QImage(size, QImage::Format_RGB32), {} };
    picture.image.fill(background);
    QPainter painter(&picture.image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(family);
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(QColor(20, 20, 20));
    QList<QRect> bands;
    for (int i = 0; i < texts.size(); ++i) {
        const QRect band(left, top + i * lineStep, size.width() - left, lineStep);
        painter.drawText(band, Qt::AlignLeft | Qt::AlignTop, texts[i]);
        bands.append(band);
    }
    painter.end();
    for (int i = 0; i < texts.size(); ++i)
        picture.lines.append({ texts[i], inkBounds(picture.image, bands[i]) });
    return picture;
}

// A 1920 x 1080 screenshot-like picture of eight lines of English.
inline TextPicture screenshotPicture()
{
    const QStringList texts { QStringLiteral("Quarterly report for the northern region"), QStringLiteral("Revenue grew by twelve percent in March"),
        QStringLiteral("The meeting moved to Thursday afternoon"), QStringLiteral("Please review the attached budget figures"),
        QStringLiteral("Shipping costs fell after the new contract"), QStringLiteral("Support tickets closed within two days"),
        QStringLiteral("Hiring plans stay unchanged until autumn"), QStringLiteral("Next review is scheduled for early June") };
    return drawTextLines(QSize(1920, 1080), texts, 36, 120, 120, 100);
}

// A dense 2400 x 1500 page of forty lines.
inline TextPicture densePagePicture()
{
    QStringList texts;
    const QStringList words { QStringLiteral("alpha"), QStringLiteral("river"), QStringLiteral("station"), QStringLiteral("garden"), QStringLiteral("number"),
        QStringLiteral("window"), QStringLiteral("market"), QStringLiteral("silver"), QStringLiteral("yellow"), QStringLiteral("planet"),
        QStringLiteral("forest"), QStringLiteral("bridge") };
    for (int i = 0; i < 40; ++i) {
        QStringList line;
        for (int w = 0; w < 14; ++w)
            line << words[(i * 5 + w * 7) % words.size()];
        texts << line.join(QLatin1Char(' '));
    }
    return drawTextLines(QSize(2400, 1500), texts, 26, 60, 20, 36);
}

} // namespace tolvane::test

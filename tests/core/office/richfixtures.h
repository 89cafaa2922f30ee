/*
 * Reduces documents to strings and counts that tests can compare, and makes picture bytes for them
 * to embed. dumpFormats and imageCount both walk a document block by block and fragment by
 * fragment without changing it, while pngOf encodes in memory and needs no file.
 */
#pragma once

// Helpers of the rich-document tests: a readable dump of a document's text
// and formats, and small pictures.

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>

namespace tolvane::fixtures {

// One line per block: alignment, then each fragment as text<formats>.
inline QString dumpFormats(const QTextDocument &document)
{
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString line;
        const Qt::Alignment alignment = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        // Left is what remains when no other flag matches. A centred block with "hi" in bold 12
        // point and no family set dumps as C|hi<b,12>.
        line += alignment & Qt::AlignHCenter ? u'C' : alignment & Qt::AlignRight ? u'R' : alignment & Qt::AlignJustify ? u'J' : u'L';
        line += u'|';
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat f = fragment.charFormat();
            QStringList traits;
            if (f.fontWeight() >= QFont::DemiBold)
                traits << QStringLiteral("b");
            if (f.fontItalic())
                traits << QStringLiteral("i");
            if (f.fontUnderline())
                traits << QStringLiteral("u");
            if (f.fontStrikeOut())
                traits << QStringLiteral("s");
            // A size that was not set reads as 0 and is left out.
            if (f.fontPointSize() > 0)
                traits << QString::number(f.fontPointSize());
            const QStringList families = f.fontFamilies().toStringList();
            if (!families.isEmpty())
                traits << families.first();
            // Tests for the property, not the colour, so explicit black is listed while uncoloured
            // text is not.
            if (f.hasProperty(QTextFormat::ForegroundBrush))
                traits << f.foreground().color().name();
            if (f.isImageFormat())
                traits << QStringLiteral("image");
            line += fragment.text() + u'<' + traits.join(u',') + u'>';
        }
        lines << line;
    }
    return lines.join(u'\n');
}

inline QByteArray pngOf(int width, int height, QColor colour = Qt::red)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

inline int imageCount(const QTextDocument &document)
{
    int count = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            count += it.fragment().charFormat().isImageFormat() ? int(it.fragment().length()) : 0;
    return count;
}

} // namespace tolvane::fixtures

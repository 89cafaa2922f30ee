// Writes every fragment as its own group with its full format, so no state
// leaks from one run into the next.
#include "core/office/rtfwriter.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextList>
#include <QUrl>

#include <cmath>
#include <vector>

namespace tolvane {

namespace {

int twips(double points)
{
    return int(std::lround(std::clamp(points, -1584.0, 1584.0 * 10) * 20));
}

class Writer
{
public:
    Writer(const QTextDocument &document, const RtfWriter::AttachmentSink &attachments) : m_document(document), m_attachments(attachments) { }

    QByteArray run(const RichDocumentAttributes &attributes)
    {
        QByteArray body;
        bool first = true;
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
            if (!first)
                body += "\\par\n";
            first = false;
            body += paragraph(block);
        }
        // Font 0 has no name, so runs without a family stay without one.
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl{\\f0\\fnil ;}";
        for (qsizetype i = 0; i < m_fonts.size(); ++i)
            out += "{\\f" + QByteArray::number(i + 1) + "\\fnil " + escaped(m_fonts[i]) + ";}";
        out += "}\n{\\colortbl;";
        for (const QColor &colour : m_colours)
            out += "\\red" + QByteArray::number(colour.red()) + "\\green" + QByteArray::number(colour.green()) + "\\blue" + QByteArray::number(colour.blue())
                + ";";
        out += "}\n";
        if (attributes.paperSize)
            out += "\\paperw" + QByteArray::number(twips(attributes.paperSize->width())) + "\\paperh"
                + QByteArray::number(twips(attributes.paperSize->height()));
        if (attributes.margins)
            out += "\\margl" + QByteArray::number(twips(attributes.margins->left())) + "\\margr" + QByteArray::number(twips(attributes.margins->right()))
                + "\\margt" + QByteArray::number(twips(attributes.margins->top())) + "\\margb" + QByteArray::number(twips(attributes.margins->bottom()));
        out += "\n" + body + "}\n";
        return out;
    }

private:
    QByteArray paragraph(const QTextBlock &block)
    {
        const QTextBlockFormat format = block.blockFormat();
        QByteArray out = "\\pard";
        const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
        if (alignment & Qt::AlignHCenter)
            out += "\\qc";
        else if (alignment & Qt::AlignRight)
            out += "\\qr";
        else if (alignment & Qt::AlignJustify)
            out += "\\qj";
        double left = format.leftMargin();
        if (QTextList *list = block.textList())
            left += 18 * list->format().indent();
        const std::pair<const char *, double> spacing[] = { { "\\li", left }, { "\\ri", format.rightMargin() }, { "\\fi", format.textIndent() },
            { "\\sb", format.topMargin() }, { "\\sa", format.bottomMargin() } };
        for (const auto &[word, points] : spacing)
            if (twips(points) != 0)
                out += word + QByteArray::number(twips(points));
        out += ' ';
        if (QTextList *list = block.textList())
            out += "{\\pntext " + escaped(list->itemText(block)) + "\\tab}";
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid())
                out += run(fragment);
        }
        return out;
    }

    QByteArray run(const QTextFragment &fragment)
    {
        const QTextCharFormat format = fragment.charFormat();
        const QByteArray words = charFormat(format);
        // The space ends the last control word; without one it would be text.
        QByteArray out = "{" + words + (words.isEmpty() ? "" : " ");
        if (format.isImageFormat()) {
            const QString text = fragment.text();
            for (qsizetype i = 0; i < text.size(); ++i)
                out += image(format.toImageFormat());
        } else {
            out += escaped(fragment.text());
        }
        return out + '}';
    }

    QByteArray charFormat(const QTextCharFormat &format)
    {
        QByteArray out;
        const QStringList families = format.fontFamilies().toStringList();
        if (!families.isEmpty() && !families.first().trimmed().remove(u';').isEmpty())
            out += "\\f" + QByteArray::number(fontIndex(families.first()));
        if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > 0)
            out += "\\fs" + QByteArray::number(std::clamp(int(std::lround(format.fontPointSize() * 2)), 2, 3276));
        if (format.fontWeight() >= QFont::DemiBold)
            out += "\\b";
        if (format.fontItalic())
            out += "\\i";
        if (format.fontUnderline())
            out += "\\ul";
        if (format.fontStrikeOut())
            out += "\\strike";
        if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            out += "\\super";
        else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
            out += "\\sub";
        if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush)
            out += "\\cf" + QByteArray::number(colourIndex(format.foreground().color()));
        if (format.hasProperty(QTextFormat::BackgroundBrush) && format.background().style() != Qt::NoBrush)
            out += "\\cb" + QByteArray::number(colourIndex(format.background().color()));
        return out;
    }

    QByteArray image(const QTextImageFormat &format)
    {
        const QVariant resource = m_document.resource(QTextDocument::ImageResource, QUrl(format.name()));
        QImage picture = resource.value<QImage>();
        if (picture.isNull())
            picture = resource.value<QPixmap>().toImage();
        if (picture.isNull())
            return {};
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        const double width = format.width() > 0 ? format.width() : picture.width();
        const double height = format.height() > 0 ? format.height() : picture.height();
        if (m_attachments) {
            const QString name = QStringLiteral("Attachment %1.png").arg(++m_attachmentCount);
            m_attachments(name, png);
            return "{{\\NeXTGraphic " + escaped(name) + " \\width" + QByteArray::number(twips(width)) + " \\height" + QByteArray::number(twips(height))
                + "}\\'ac}";
        }
        return "{\\pict\\pngblip\\picw" + QByteArray::number(picture.width()) + "\\pich" + QByteArray::number(picture.height()) + "\\picwgoal"
            + QByteArray::number(twips(width)) + "\\pichgoal" + QByteArray::number(twips(height)) + "\n" + png.toHex() + "}";
    }

    int fontIndex(QString family)
    {
        // A ";" would end the font table entry.
        family.remove(u';');
        family = family.trimmed();
        qsizetype index = m_fonts.indexOf(family);
        if (index < 0) {
            index = m_fonts.size();
            m_fonts.append(family);
        }
        return int(index + 1);
    }

    int colourIndex(const QColor &colour)
    {
        const QColor rgb = colour.toRgb();
        const QColor opaque(rgb.red(), rgb.green(), rgb.blue());
        qsizetype index = m_colours.indexOf(opaque);
        if (index < 0) {
            index = m_colours.size();
            m_colours.append(opaque);
        }
        return int(index + 1);
    }

    // ASCII as it stands, RTF's specials escaped, everything else as \u with a "?" fallback.
    static QByteArray escaped(const QString &text)
    {
        QByteArray out;
        out.reserve(text.size());
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u == '\\' || u == '{' || u == '}') {
                out += '\\';
                out += char(u);
            } else if (u == '\t') {
                out += "\\tab ";
            } else if (u == QChar::LineSeparator || u == '\n') {
                out += "\\line ";
            } else if (u == QChar::ParagraphSeparator) {
                out += "\\par ";
            } else if (u >= 0x20 && u < 0x7f) {
                out += char(u);
            } else if (u < 0x20) {
                continue;
            } else {
                out += "\\u" + QByteArray::number(qint16(u)) + '?';
            }
        }
        return out;
    }

    const QTextDocument &m_document;
    const RtfWriter::AttachmentSink &m_attachments;
    QStringList m_fonts;
    QList<QColor> m_colours;
    int m_attachmentCount = 0;
};

} // namespace

QByteArray RtfWriter::write(const QTextDocument &document, const RichDocumentAttributes &attributes, const AttachmentSink &attachments)
{
    Writer writer(document, attachments);
    return writer.run(attributes);
}

} // namespace tolvane

#include "app/pdfedit/pdffontmetrics.h"

#include "app/pdfedit/pdfbytedocument.h"
#include "app/pdfedit/pdfreaderror.h"

namespace tolvane {

namespace {

[[noreturn]] void invalidFont(qint64 offset)
{
    throw PDFReadError(PDFReadErrorCase::invalidFont, QStringLiteral("offset %1").arg(offset));
}

} // namespace

PDFFontMetrics::PDFFontMetrics(const PDFToken &font, PDFByteDocument &document)
{
    const std::optional<PDFToken> baseFont = font.entry("BaseFont");
    if (baseFont && baseFont->kind == PDFToken::Kind::name) {
        // Only the first "+" splits; empty pieces are dropped.
        const QByteArray &text = baseFont->text;
        const qsizetype plus = text.indexOf('+');
        QByteArray kept = text;
        if (plus >= 0) {
            const QByteArray after = text.mid(plus + 1);
            kept = after.isEmpty() ? text.left(plus) : after;
        }
        name = QString::fromLatin1(kept);
    }
    const std::optional<PDFToken> subtype = font.entry("Subtype");
    if (subtype && subtype->isName("Type0"))
        readComposite(font, document);
    else
        readSimple(font, document);
}

void PDFFontMetrics::readComposite(const PDFToken &font, PDFByteDocument &document)
{
    const std::optional<PDFToken> encodingEntry = document.resolve(font.entry("Encoding"));
    if (!encodingEntry || !encodingEntry->isName("Identity-H"))
        invalidFont(font.start);
    const std::optional<PDFToken> descendants = document.resolve(font.entry("DescendantFonts"));
    if (!descendants || descendants->kind != PDFToken::Kind::array || descendants->elements->empty())
        invalidFont(font.start);
    const std::optional<PDFToken> descendant = document.resolve(descendants->elements->front());
    codeSize = 2;
    defaultWidth = 1000;
    if (const std::optional<PDFToken> dw = document.resolve(descendant->entry("DW"))) {
        if (const std::optional<double> value = dw->numberValue())
            defaultWidth = *value;
    }
    const std::optional<PDFToken> w = document.resolve(descendant->entry("W"));
    if (!w || w->kind != PDFToken::Kind::array)
        return;
    const std::vector<PDFToken> &list = *w->elements;
    std::size_t k = 0;
    while (k < list.size()) {
        const std::optional<qint64> first = list[k].intValue();
        if (!first || *first < 0 || *first > 65535 || k + 1 >= list.size())
            invalidFont(list[k].start);
        const std::optional<PDFToken> next = document.resolve(list[k + 1]);
        if (next && next->kind == PDFToken::Kind::array) {
            const std::vector<PDFToken> &values = *next->elements;
            for (std::size_t i = 0; i < values.size(); ++i) {
                const qint64 code = *first + qint64(i);
                if (const std::optional<double> value = values[i].numberValue())
                    widths.insert(code, *value);
                else
                    widths.remove(code);
            }
            k += 2;
            continue;
        }
        const std::optional<qint64> last = list[k + 1].intValue();
        if (!last || *last < *first || k + 2 >= list.size())
            invalidFont(list[k + 1].start);
        const std::optional<double> value = list[k + 2].numberValue();
        if (!value)
            invalidFont(list[k + 2].start);
        ranges.push_back({ *first, *last, *value });
        k += 3;
    }
}

void PDFFontMetrics::readSimple(const PDFToken &font, PDFByteDocument &document)
{
    codeSize = 1;
    const std::optional<PDFToken> widthsEntry = document.resolve(font.entry("Widths"));
    if (widthsEntry && widthsEntry->kind == PDFToken::Kind::array) {
        const std::optional<PDFToken> firstChar = font.entry("FirstChar");
        const std::optional<qint64> first = firstChar ? firstChar->intValue() : std::nullopt;
        if (!first || *first < 0 || *first > 255)
            invalidFont(font.start);
        const std::vector<PDFToken> &values = *widthsEntry->elements;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const qint64 code = *first + qint64(i);
            if (const std::optional<double> value = values[i].numberValue())
                widths.insert(code, *value);
            else
                widths.remove(code);
        }
        if (const std::optional<PDFToken> descriptor = document.resolve(font.entry("FontDescriptor"))) {
            const std::optional<PDFToken> missing = descriptor->entry("MissingWidth");
            defaultWidth = missing ? missing->numberValue().value_or(0) : 0;
        }
        return;
    }
    if (name.isEmpty())
        invalidFont(font.start);
    usesStandardFont = true;
    standardFont = PDFStandardFont::open(name.toLatin1());
    const std::optional<PDFToken> encodingEntry = font.entry("Encoding");
    if (encodingEntry && encodingEntry->isName("MacRomanEncoding"))
        encoding = PDFTextEncoding::macRoman;
}

double PDFFontMetrics::width(qint64 code) const
{
    const auto explicitWidth = widths.constFind(code);
    if (explicitWidth != widths.constEnd())
        return *explicitWidth;
    if (standardFont && code >= 0 && code <= 255) {
        if (const std::optional<double> advance = standardFont->advance(encoding, static_cast<unsigned char>(code)))
            return *advance;
    }
    for (const Range &range : ranges) {
        if (code >= range.first && code <= range.last)
            return range.width;
    }
    return defaultWidth;
}

} // namespace tolvane

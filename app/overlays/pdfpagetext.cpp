/*
 * Turns one PDF page into the two inputs of overlay translation: a bitmap on white, and the text
 * layer as short positioned runs. Both functions start from the same geometry, the rotated crop
 * box in shown coordinates, so a run's normalised rectangle lands on the matching part of the
 * bitmap. They differ on a page without usable geometry: drawing throws, while text extraction
 * returns an empty list.
 */
#include "app/overlays/pdfpagetext.h"

#include "core/base/cancellationerror.h"
#include "core/files/fileerror.h"
#include "platform/pdf/pdfdocument.h"

#include <cmath>

namespace tolvane {

namespace {

struct Geometry
{
    QTransform shown;
    QRectF box; // the rotated crop box in shown coordinates, at the origin
};

// Empty when the document gives no crop box or no display transform for the page. A box without
// area is still returned, so callers must test its size before dividing by it.
std::optional<Geometry> geometry(platform::PdfDocument &document, int page)
{
    const std::optional<QRectF> crop = document.cropBox(page);
    const std::optional<QTransform> shown = document.displayTransform(page);
    if (!crop || !shown)
        return std::nullopt;
    return Geometry { *shown, shown->mapRect(*crop) };
}

} // namespace

QImage renderPDFPageImage(platform::PdfDocument &document, int page, int maxDimension)
{
    const std::optional<Geometry> g = geometry(document, page);
    // Missing geometry becomes a zero size and so takes the same error path as an empty or
    // non-finite box.
    const double w = g ? g->box.width() : 0;
    const double h = g ? g->box.height() : 0;
    if (!std::isfinite(w) || !std::isfinite(h) || w <= 0 || h <= 0 || maxDimension <= 0)
        throw FileError(FileErrorCode::fileReadCorruptFile);
    // With maxDimension 1600, a 600 by 800 box gets scale 2 and becomes 1200 by 1600 pixels; a 100
    // by 200 box would need 8, is held at 3 and becomes 300 by 600.
    const double scale = std::min(double(maxDimension) / std::max(w, h), 3.0);
    // Rounding up keeps a very narrow page at least one pixel wide; the cap stops floating-point
    // error from pushing the longer side one pixel over the limit.
    const int pixelWidth = std::min(int(std::ceil(w * scale)), maxDimension);
    const int pixelHeight = std::min(int(std::ceil(h * scale)), maxDimension);
    QImage image(pixelWidth, pixelHeight, QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull())
        throw FileError(FileErrorCode::fileReadCorruptFile);
    image.fill(Qt::white);
    // Applied left to right: page to shown coordinates, the box's corner to the origin, then
    // points to pixels. The scale comes from the rounded pixel sizes, so the box fills the image
    // to its edges.
    const QTransform toPixels = g->shown * QTransform::fromTranslate(-g->box.left(), -g->box.top()) * QTransform::fromScale(pixelWidth / w, pixelHeight / h);
    if (!document.renderPage(page, image, toPixels))
        throw FileError(FileErrorCode::fileReadCorruptFile);
    return image.convertToFormat(QImage::Format_RGBX8888);
}

QList<OverlayTranslationEngine::InputLine> pdfPageTextLines(platform::PdfDocument &document, int page, std::stop_token stop)
{
    QList<OverlayTranslationEngine::InputLine> lines;
    const std::optional<platform::PdfDocument::PageText> text = document.pageText(page);
    const std::optional<Geometry> g = geometry(document, page);
    if (!text || text->text.isEmpty() || !g || g->box.isEmpty())
        return lines;
    const QRectF box = g->box;

    // Character rectangles in shown coordinates, by text position.
    QList<QRectF> glyphs(text->text.size());
    // A position without a character keeps a null rectangle, which the word loop below skips.
    // Taking the bounds of the mapped quad gives an upright rectangle for rotated glyphs too.
    for (const platform::PdfDocument::TextCharacter &character : text->characters) {
        if (character.position >= 0 && character.position < glyphs.size())
            glyphs[character.position] = g->shown.map(character.quad).boundingRect();
    }

    // A half-open range of text positions and the union of its word rectangles.
    struct Run
    {
        qsizetype start = -1, end = -1;
        QRectF rect;
        bool isEmpty() const { return start < 0; }
    };
    // Ends the run and resets it even when nothing is appended. The rectangle is clipped to the
    // crop box, so a run wholly outside is dropped, while one partly outside keeps its full text.
    // In a 600 by 800 box, a run 60 from the left, 80 from the top, 300 wide and 20 high becomes
    // 0.1, 0.1, 0.5, 0.025.
    auto flush = [&](Run &run) {
        if (run.isEmpty())
            return;
        const QString runText = text->text.mid(run.start, run.end - run.start);
        const QRectF rect = run.rect.intersected(box);
        run = Run {};
        if (rect.isEmpty() || runText.isEmpty())
            return;
        lines.append({ runText,
            QRectF(
                (rect.left() - box.left()) / box.width(), (rect.top() - box.top()) / box.height(), rect.width() / box.width(), rect.height() / box.height()) });
    };

    const QString &all = text->text;
    for (const platform::PdfDocument::TextLine &line : text->lines) {
        throwIfCancelled(stop);
        if (line.start < 0 || line.start + line.length > all.size())
            continue;
        const qsizetype end = line.start + line.length;
        Run run;
        qsizetype position = line.start;
        while (true) {
            qsizetype wordStart = position;
            while (wordStart < end && all[wordStart].isSpace())
                ++wordStart;
            if (wordStart >= end)
                break;
            qsizetype wordEnd = wordStart + 1;
            while (wordEnd < end && !all[wordEnd].isSpace())
                ++wordEnd;
            position = wordEnd;
            QRectF word;
            for (qsizetype i = wordStart; i < wordEnd; ++i) {
                if (!glyphs[i].isNull())
                    word = word.isNull() ? glyphs[i] : word.united(glyphs[i]);
            }
            // A word without a usable rectangle neither starts nor extends a run. Its text still
            // appears when words on both sides of it join the same run, because the run's text is
            // cut from first to last position.
            if (word.isEmpty())
                continue;
            if (!run.isEmpty()) {
                // The gap is positive whichever side the word lies on, and negative where the two
                // overlap in that direction. For heights 10 and 12 the limit across is 12.5; for
                // heights of 4 it would be 5, so the minimum of 6 applies.
                const double across = std::max(word.left() - run.rect.right(), run.rect.left() - word.right());
                const double down = std::max(word.top() - run.rect.bottom(), run.rect.top() - word.bottom());
                if (across > std::max(1.25 * std::min(word.height(), run.rect.height()), 6.0)
                    || down > std::max(1.25 * std::min(word.width(), run.rect.width()), 6.0))
                    flush(run);
            }
            if (run.isEmpty()) {
                run.start = wordStart;
                run.rect = word;
            } else {
                run.rect = run.rect.united(word);
            }
            run.end = wordEnd;
        }
        flush(run);
    }
    return lines;
}

} // namespace tolvane

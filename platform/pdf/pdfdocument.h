#pragma once

#include <QByteArray>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <memory>
#include <optional>

class QImage;

namespace tolvane::platform {

// A PDF document opened from bytes, over the PDF engine. Pages are rendered
// into caller-owned images, so that a caller can draw a page piece by piece.
// Not thread-safe: one thread uses a document at a time.
class PdfDocument
{
public:
    // One character of a page's text: where it starts in PageText::text
    // (UTF-16 units; characters outside the BMP take two) and its quad in PDF
    // user space, corners in the order lower left, lower right, upper right,
    // upper left of the glyph as written.
    struct TextCharacter
    {
        qsizetype position = 0;
        QPolygonF quad;
    };

    // A line of a page's text: a range of PageText::text.
    struct TextLine
    {
        qsizetype start = 0;
        qsizetype length = 0;
    };

    // A page's text layer in the engine's reading order: lines separated by
    // line feeds, text blocks by a further line feed.
    struct PageText
    {
        QString text;
        QList<TextCharacter> characters;
        QList<TextLine> lines;
    };

    // Null when the bytes are not a PDF the engine can open.
    static std::unique_ptr<PdfDocument> open(const QByteArray &data);

    ~PdfDocument();
    PdfDocument(const PdfDocument &) = delete;
    PdfDocument &operator=(const PdfDocument &) = delete;

    int pageCount() const;

    // The page's media box in PDF user space (points, y upward), without its
    // rotation; empty when the page cannot be loaded.
    std::optional<QRectF> mediaBox(int index);

    // The page's visible box in PDF user space: its crop box (inherited, or
    // the media box without one) clipped to the media box, without rotation.
    std::optional<QRectF> cropBox(int index);

    // The page's rotation entry normalised to 0, 90, 180 or 270 degrees
    // clockwise; 0 when the page cannot be loaded.
    int rotation(int index);

    // Maps PDF user space to the page as shown: rotated, in points, with the
    // origin at the top-left corner of the rotated crop box and y downward.
    std::optional<QTransform> displayTransform(int index);

    // The page's structured text; none when the page cannot be loaded, an
    // empty text for a page without a text layer.
    std::optional<PageText> pageText(int index);

    // Draws the page over target (Format_RGBA8888_Premultiplied), whose
    // pixels are kept where the page leaves them. userToDevice maps PDF user
    // space to target pixels (y downward); the page's rotation entry is not
    // applied, and nothing outside its crop box is drawn. Returns false when
    // the page cannot be loaded or drawn.
    bool renderPage(int index, QImage &target, const QTransform &userToDevice);

private:
    struct Engine;
    explicit PdfDocument(std::unique_ptr<Engine> engine);
    const std::unique_ptr<Engine> m_engine;
};

} // namespace tolvane::platform

#pragma once

#include <QByteArray>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <cstddef>
#include <memory>
#include <optional>

class QImage;

namespace tolvane::platform {

struct PdfAnnotationKey;

// Set from any thread to stop a drawing under way.
class PdfCookie
{
public:
    PdfCookie();
    ~PdfCookie();
    PdfCookie(const PdfCookie &) = delete;
    PdfCookie &operator=(const PdfCookie &) = delete;
    void abort();
    bool aborted() const;

private:
    friend class PdfDocument;
    struct Impl;
    const std::unique_ptr<Impl> m_impl;
};

// A PDF document opened from bytes, over the PDF engine. Pages are rendered
// into caller-owned images, so that a caller can draw a page piece by piece.
// Thread-safe: one mutex guards every call into the document, and a page's
// recorded display list draws outside it, on any thread.
class PdfDocument
{
public:
    // A page's content recorded once; draws on any thread without the document.
    class DisplayList;

    // A link on a page: its area in the page as shown (see displayTransform),
    // and either a page of this document (page >= 0, target in the target
    // page's shown coordinates) or the URI the file gives.
    struct Link
    {
        QRectF area;
        int page = -1;
        QPointF target;
        QString uri;
    };

    // An entry of the document's outline, depth-first; depth 0 at the root.
    struct OutlineItem
    {
        QString title;
        int page = -1;
        int depth = 0;
    };

    // One hit of a search: the quads it covers on the page as shown (a hit
    // across lines has one per line).
    using Match = QList<QPolygonF>;

    // One character of a page's text: where it starts in PageText::text
    // (UTF-16 units; characters outside the BMP take two) and its quad in PDF
    // user space, corners in the order lower left, lower right, upper right,
    // upper left of the glyph as written.
    struct TextCharacter
    {
        qsizetype position = 0;
        QPolygonF quad;
        // The characters the glyph stands for: a ligature's glyph carries all
        // of them, and the zero-width characters after it carry none.
        QString text;
        // The font's name as the file gives it, its size in points and the
        // fill colour as 0xRRGGBB.
        QString fontName;
        double fontSize = 0;
        quint32 color = 0;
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

    // The engine's allocations one call may make to record, draw, read the
    // text of or search a page: past them the call fails as for a page that
    // cannot be read, so that a page whose content never ends fails in bounded time.
    static constexpr quint64 defaultWorkLimit = 10'000'000;
    // The bytes the engine may hold at once for a document a reader or a
    // window opens from a file.
    static constexpr std::size_t readerAllocationBudget = std::size_t(512) << 20;

    // Null when the bytes are not a PDF the engine can open, or when they
    // need a password other than the empty one. allocationBudget, when not
    // 0, bounds the bytes the engine holds at once; workLimit bounds each
    // call's work on a page.
    static std::unique_ptr<PdfDocument> open(const QByteArray &data, std::size_t allocationBudget = 0, quint64 workLimit = defaultWorkLimit);

    ~PdfDocument();
    PdfDocument(const PdfDocument &) = delete;
    PdfDocument &operator=(const PdfDocument &) = delete;

    int pageCount() const;
    // Whether the page's recording, drawing or text failed other than by a
    // stop (its content broken, past its work or the memory budget): every
    // later call for it fails at once, without the engine. Any thread.
    bool pageFailed(int index) const;
    // The bytes the document was opened from.
    const QByteArray &bytes() const;

    // The page's media box in PDF user space (points, y upward), without its
    // rotation; empty when the page cannot be loaded.
    std::optional<QRectF> mediaBox(int index);

    // The page's visible box in PDF user space: its crop box (inherited, or
    // the media box without one) clipped to the media box, without rotation.
    std::optional<QRectF> cropBox(int index);

    // The page's rotation entry normalised to 0, 90, 180 or 270 degrees
    // clockwise; 0 when the page cannot be loaded.
    int rotation(int index);
    // Writes degrees (a multiple of 90, taken modulo 360) as the page's own
    // rotation entry in memory; the bytes stay as they were. False when the
    // page cannot be loaded or degrees is no multiple of 90.
    bool setRotation(int index, int degrees);

    // Maps PDF user space to the page as shown: rotated, in points, with the
    // origin at the top-left corner of the rotated crop box and y downward.
    std::optional<QTransform> displayTransform(int index);

    // cropBox and displayTransform of every page, in order, read in one pass
    // over a page tree indexed once; none for a page that cannot be loaded.
    struct PageBox
    {
        QRectF cropBox;
        QTransform displayTransform;
        // As rotation() gives it.
        int rotation = 0;
    };
    QList<std::optional<PageBox>> pageBoxes();

    // The page's structured text; none when the page cannot be loaded or
    // cookie stopped the reading, an empty text for a page without a text layer.
    std::optional<PageText> pageText(int index, PdfCookie *cookie = nullptr);

    // Draws the page over target (Format_RGBA8888_Premultiplied), whose
    // pixels are kept where the page leaves them. userToDevice maps PDF user
    // space to target pixels (y downward); the page's rotation entry is not
    // applied, and nothing outside its crop box is drawn. Returns false when
    // the page cannot be loaded or drawn.
    bool renderPage(int index, QImage &target, const QTransform &userToDevice);

    // The page's content, recorded in PDF user space; null when the page
    // cannot be loaded or cookie stopped the recording.
    std::shared_ptr<DisplayList> displayList(int index, PdfCookie *cookie = nullptr);
    // As displayList, without the page's annotations that hidden names.
    std::shared_ptr<DisplayList> displayList(int index, const QList<PdfAnnotationKey> &hidden, PdfCookie *cookie = nullptr);

    // Draws list as renderPage draws its page, without taking the document's
    // lock; false when drawing failed or cookie stopped it.
    static bool render(const DisplayList &list, QImage &target, const QTransform &userToDevice, PdfCookie *cookie = nullptr);

    // The page's links, as the file gives them; nothing is followed here.
    QList<Link> links(int index);

    // Every hit of needle on the page, in reading order; the engine ignores
    // case (also of letters beyond ASCII). None once cookie stopped it.
    QList<Match> search(int index, const QString &needle, PdfCookie *cookie = nullptr);

    QList<OutlineItem> outline();

private:
    friend struct PdfDocumentAccess;
    struct Engine;
    explicit PdfDocument(std::shared_ptr<Engine> engine);
    const std::shared_ptr<Engine> m_engine;
};

} // namespace tolvane::platform

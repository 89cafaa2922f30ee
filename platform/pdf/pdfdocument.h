#pragma once

#include <QByteArray>
#include <QRectF>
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
    // Null when the bytes are not a PDF the engine can open.
    static std::unique_ptr<PdfDocument> open(const QByteArray &data);

    ~PdfDocument();
    PdfDocument(const PdfDocument &) = delete;
    PdfDocument &operator=(const PdfDocument &) = delete;

    int pageCount() const;

    // The page's media box in PDF user space (points, y upward), without its
    // rotation; empty when the page cannot be loaded.
    std::optional<QRectF> mediaBox(int index);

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

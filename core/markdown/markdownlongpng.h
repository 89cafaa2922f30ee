#pragma once

#include "core/base/tolvaneerror.h"

#include <QByteArray>
#include <QColor>
#include <QFuture>
#include <QHashFunctions>
#include <QImage>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <stop_token>

namespace tolvane {

// Turns a rendered page of any height into one PNG, band by band, so that the
// whole bitmap is never held at once. Both paths render at twice the point
// size and write straight (unpremultiplied) 8-bit RGBA.
namespace MarkdownLongPNG {

// The image would exceed what PNG can describe, or a size was out of range.
class ImageError : public TolvaneError
{
public:
    enum class Case {
        dimensions,
    };

    explicit ImageError(Case errorCase = Case::dimensions) : TolvaneError(QStringLiteral("markdown.png_dimensions")), m_case(errorCase) { }

    Case errorCase() const noexcept { return m_case; }
    QString description() const override;

    friend bool operator==(const ImageError &a, const ImageError &b) noexcept { return a.m_case == b.m_case; }
    friend size_t qHash(const ImageError &error, size_t seed = 0) noexcept { return ::qHash(int(error.m_case), seed); }

private:
    Case m_case;
};

// Renders every page of the PDF, top to bottom and left-aligned, over
// background, at scale pixels per point. Blocking; checks token before each
// band. Throws FileError (fileReadCorruptFile, fileWriteUnknown), ImageError
// or CancellationError.
QByteArray encode(const QByteArray &pdf, const QColor &background, std::stop_token token = {}, double scale = 2);

// Returns the image of a rectangle of the page, in page points with y from the
// top. Called on the application's GUI thread; its future may finish later
// and may carry an exception, which ends the export.
using Snapshot = std::function<QFuture<QImage>(const QRectF &rect)>;

// Asks snapshot for the page tile by tile. Blocking: runs on a worker thread,
// never on the GUI thread, which must keep its event loop running. Checks
// token before each tile. Throws ImageError, FileError (fileWriteUnknown),
// CancellationError or what the snapshot carries.
QByteArray encode(int width, int height, const QSizeF &tileSize, const Snapshot &snapshot, std::stop_token token = {});

} // namespace MarkdownLongPNG

} // namespace tolvane

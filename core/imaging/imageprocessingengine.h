#pragma once

#include "core/imaging/imageannotationitem.h"
#include "core/imaging/imageexportformat.h"
#include "core/imaging/overlaytranslationblock.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>
#include <stop_token>

class QPainter;
class QSvgRenderer;

// Stateless still-image operations. Every operation may run on any thread, at
// the same time as others; failures give a null image (or false), except
// encode(), which throws. Images made here are Format_RGBA8888_Premultiplied
// in sRGB unless an operation says otherwise.
namespace tolvane::ImageProcessingEngine {

// One recognised line of text. bounds is normalised to the image with the
// origin at the bottom-left corner, y upward; flip it (y' = 1 - maxY) to draw.
struct TextLine
{
    QString text;
    QRectF bounds;
};

// How thoroughly previewTextLines() reads: fast reads English only.
enum class TextRecognitionLevel { fast, accurate };

// Largest SVG document read, and the longest side an SVG is rendered at.
inline constexpr qint64 maximumVectorImageBytes = 8 * 1024 * 1024;
inline constexpr int maximumVectorPixelSize = 4096;
// The decoders' allocation limit, set once for the process by thumbnail().
inline constexpr int decoderAllocationLimitMiB = 1024;

// An upright image of the file whose longer side is at most maxPixelSize,
// decoded at that size where the codec can; the first frame of an animation.
// SVG files (by extension, in any letter case) are rendered at exactly
// maxPixelSize (1 to 4096) on the longer side. Blocking. A triggered stop
// token gives a null image.
QImage thumbnail(const QUrl &url, int maxPixelSize, std::stop_token stop = {});

// True when the file holds more than one frame (or top-level HEIF image).
bool isAnimatedImage(const QUrl &url);

// The part of image inside normalizedRect (0 to 1, origin top-left), clipped
// to the image; null when the clipped rectangle keeps 1 % or less of a side.
QImage crop(const QImage &image, const QRectF &normalizedRect);

// The image turned a quarter turn clockwise.
QImage rotateClockwise90(const QImage &image);

// The image in square blocks of blockScale pixels (default: longer side / 42,
// within 12 to 48); same size as the input.
QImage makePixelatedImage(const QImage &image, std::optional<double> blockScale = std::nullopt, std::stop_token stop = {});

// The image blurred with a Gaussian of the given radius (default: longer
// side / 52, within 10 to 36), edges extended; same size as the input.
QImage makeBlurredImage(const QImage &image, std::optional<double> radius = std::nullopt, std::stop_token stop = {});

// The image itself when it is 8 bits per component in sRGB and its longer side
// is at most maxPixelDimension; otherwise an 8-bit sRGB copy scaled down to
// fit (never enlarged). Never null for a non-null input.
QImage normalizedForVision(const QImage &image, double maxPixelDimension);

// The SVG document in data when it parses and has a finite, positive size;
// null otherwise (also for any raster image, and above 8 MiB).
std::unique_ptr<QSvgRenderer> vectorRepresentation(const QByteArray &data);

// Renders a vector image with its longer side maxPixelSize (1 to 4096) pixels,
// over a transparent background.
QImage rasterizedVectorImage(QSvgRenderer &renderer, int maxPixelSize);

// A copy of base with the annotations burnt in: mosaic regions first, then
// strokes and texts in list order. With no annotations, base itself.
QImage renderComposite(const QImage &base, const QList<ImageAnnotationItem> &annotations, std::stop_token stop = {});

// Where the type of a text mark lies on an image, in the image's pixels. The
// editor's canvas shows this layout scaled to the displayed size and the
// composite burns it in, so that what is saved is what was shown.
struct TextMarkLayout
{
    // The type at its design size, set under scale.
    QFont font;
    double scale = 1;
    // The top-left corner of the text.
    QPointF origin;
    // The box of the text's lines, from origin.
    QRectF bounds;
};
// The type size of a text mark in reference units (one pixel of an image 800
// pixels wide, growing with wider images): max(5.2 x lineWidth, 16).
double textMarkTypeSize(double lineWidth);
TextMarkLayout textMarkLayout(const ImageAnnotationItem &item, const QSize &imagePixelSize);
// Draws text at layout; the painter's coordinates are the image's pixels.
void drawTextMark(QPainter &painter, const TextMarkLayout &layout, const QString &text, const QColor &color);

// The bytes of an image file of image in format. overlayBlocks are burnt in
// first; scaleFactor strictly between 0.05 and 0.999 scales down; JPEG is
// flattened onto white; quality (0.1 to 1) applies to JPEG and HEIC. Unless
// stripMetadata, the descriptive Exif, GPS, IPTC and TIFF metadata of the file
// at sourceURL is carried over, with orientation 1, the written pixel size and
// no embedded thumbnail. Throws FileError fileWriteUnknown on any failure and
// CancellationError when stop is triggered.
QByteArray encode(const QImage &image, ImageExportFormat format, double quality, double scaleFactor, bool stripMetadata, const std::optional<QUrl> &sourceURL,
    const QList<OverlayTranslationBlock> &overlayBlocks, std::stop_token stop = {});

// Recognised lines for Live Text, pinned to the CPU, language correction off.
// The accurate level reads Chinese (simplified, traditional) and English; it
// gives no lines when none of them is installed. Blocking; a triggered stop
// cancels the recognition and throws CancellationError, a failure throws
// VisionError.
QList<TextLine> previewTextLines(const QImage &image, TextRecognitionLevel level, std::stop_token stop = {});

// All recognised text of the image (reduced to 2400 pixels), lines joined by
// line feeds and trimmed at both ends; "" for an image without text. Blocking.
// Throws CancellationError, VisionError, or FileError fileReadUnknown when no
// recogniser could run.
QString recognizeText(const QImage &image, std::stop_token stop = {});

// Whether the image shows a subject (a face, or a subject label that no
// document label outweighs) rather than a document, so that cutting out its
// subject is worth offering. Never fails: an analysis failure gives false.
bool shouldPromoteCutout(const QImage &image);

} // namespace tolvane::ImageProcessingEngine

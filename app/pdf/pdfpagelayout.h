#pragma once

#include "app/pdf/pdfpaper.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include <array>
#include <list>
#include <utility>

namespace tolvane {

// A page as the view shows it: its size in points after the crop box and the
// page's rotation, and the map from PDF user space to those points.
struct PDFPageGeometry
{
    QSizeF size;
    QTransform userToShown;
    // The page's rotation entry, 0, 90, 180 or 270, as a save writes it.
    int rotation = 0;
};

// Continuous pages in one column, centred, in logical pixels at a scale.
class PDFPageLayout
{
public:
    static constexpr double margin = 12;
    static constexpr double spacing = 10;
    static constexpr double minimumScale = 0.1;
    static constexpr double maximumScale = 10;
    static constexpr double zoomStep = 1.25;

    void setPages(QList<QSizeF> sizes);
    void layout(double scale, double viewportWidth);

    int pageCount() const { return int(m_sizes.size()); }
    double scale() const { return m_scale; }
    QRectF pageRect(int index) const;
    QSizeF documentSize() const { return m_documentSize; }
    // The page whose rectangle or the gap after it holds y; -1 without pages.
    int pageAt(double y) const;
    // First and last page meeting [top, bottom]; first > last when none.
    std::pair<int, int> pagesIn(double top, double bottom) const;
    // The scale at which the widest page fills the viewport's width.
    double fitWidthScale(double viewportWidth) const;

    static double clampScale(double scale);
    static double zoomedIn(double scale) { return clampScale(scale * zoomStep); }
    static double zoomedOut(double scale) { return clampScale(scale / zoomStep); }

private:
    QList<QSizeF> m_sizes;
    QList<double> m_tops;
    double m_scale = 1;
    double m_viewportWidth = 0;
    QSizeF m_documentSize;
};

// Tiles of at most tileSize device pixels covering the part wanted of a page
// of pagePixels; each is its rectangle in the page's device pixels.
inline constexpr int pdfTileSize = 512;
QList<QRect> pdfTilesFor(const QSize &pagePixels, const QRect &wanted);

// Which tile: page, zoom in thousandths of a device pixel per point, origin.
struct PDFTileKey
{
    int page = 0;
    int zoom = 0;
    int x = 0;
    int y = 0;
    bool operator==(const PDFTileKey &) const = default;
};

inline size_t qHash(const PDFTileKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.page, key.zoom, key.x, key.y);
}

// Drawn tiles, the least recently used dropped beyond a byte budget.
class PDFTileCache
{
public:
    explicit PDFTileCache(qsizetype budgetBytes) : m_budget(budgetBytes) { }

    // Null when absent; a hit becomes the most recent.
    QImage find(const PDFTileKey &key);
    void insert(const PDFTileKey &key, const QImage &tile);
    void clear();
    // Drops every tile of one page.
    void removePage(int page);
    qsizetype bytes() const { return m_bytes; }
    qsizetype count() const { return m_index.size(); }
    qsizetype budget() const { return m_budget; }

private:
    using Entry = std::pair<PDFTileKey, QImage>;
    std::list<Entry> m_order;
    QHash<PDFTileKey, std::list<Entry>::iterator> m_index;
    qsizetype m_bytes = 0;
    qsizetype m_budget;
};

// The reading tint as one table per channel: the paper's colour matrix
// applied in linear light to 8-bit sRGB values.
using PDFPaperTable = std::array<std::array<uchar, 256>, 3>;
PDFPaperTable pdfPaperTable(PDFPaper paper);
// Tints an opaque image (Format_RGBA8888_Premultiplied) in place.
void applyPaperTable(QImage &image, const PDFPaperTable &table);
QColor tinted(const QColor &color, const PDFPaperTable &table);

} // namespace tolvane

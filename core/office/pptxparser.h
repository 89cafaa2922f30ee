#pragma once

#include "core/base/previewscope.h"
#include "core/inspectors/ziparchive.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>
#include <stop_token>
#include <variant>
#include <vector>

class QPainter;

namespace tolvane {

// The value model of a read deck (PPTXParser's nested types).
namespace pptxmodel {

struct Run
{
    // A line break is a run whose text is a single line feed.
    QString text;
    // Points, within 1...4000.
    qreal size = 18;
    bool bold = false;
    bool italic = false;
    quint32 color = 0;
};

struct Paragraph
{
    enum class Alignment { left, center, right, justified };

    std::vector<Run> runs;
    // A bullet character or an automatic number such as "3.".
    std::optional<QString> bullet;
    // 0...8.
    int level = 0;
    Alignment alignment = Alignment::left;
    // Points.
    qreal spacingAfter = 0;

    // The bullet and one space when there is a bullet, then every run's text.
    QString text() const;
};

struct TextBox
{
    enum class Anchor { top, center, bottom };

    std::vector<Paragraph> paragraphs;
    Anchor anchor = Anchor::top;
    // Insets from the frame's edges, in points.
    qreal left = 7.2;
    qreal top = 3.6;
    qreal right = 7.2;
    qreal bottom = 3.6;

    // The paragraphs' texts joined with line feeds.
    QString text() const;
};

struct Shape
{
    enum class Geometry { rectangle, rounded, ellipse };

    Geometry geometry = Geometry::rectangle;
    std::optional<quint32> fill;
    std::optional<quint32> stroke;
    TextBox text;
};

struct Table
{
    struct Cell
    {
        TextBox text;
        std::optional<quint32> fill;
    };

    // Fractions of the frame's width, summing to 1; never empty.
    std::vector<qreal> columns;
    // Fractions of the frame's height, one per row, summing to 1; never empty.
    std::vector<qreal> heights;
    // A row holds at most as many cells as there are columns.
    std::vector<std::vector<Cell>> rows;
};

// A package member path under "ppt/media/".
struct Picture
{
    QString path;
};

struct Element
{
    using Content = std::variant<Shape, Table, Picture>;

    // Inside the unit square, never empty.
    QRectF frame;
    // Degrees, clockwise, about the frame's centre.
    qreal rotation = 0;
    Content content;
};

struct Slide
{
    quint32 background = 0xFFFFFF;
    // Back to front.
    std::vector<Element> elements;
    QString notes;

    // The copyable text: shape texts that are not empty, and every table
    // as tab-separated rows, joined with line feeds. Never the notes.
    QString text() const;
};

} // namespace pptxmodel

// An opened presentation deck (an Office Open XML .pptx package) as a flat
// drawing model: layouts, masters and themes are resolved while reading, so
// nothing here refers to XML. Frames are fractions of the slide (origin top
// left), text lengths are points, colours are 0xRRGGBB in the low 24 bits.
// Immutable once opened; copies share the package and may be used from any
// thread, and any number of renders may run at once.
class PPTXParser
{
public:
    using Run = pptxmodel::Run;
    using Paragraph = pptxmodel::Paragraph;
    using TextBox = pptxmodel::TextBox;
    using Shape = pptxmodel::Shape;
    using Table = pptxmodel::Table;
    using Picture = pptxmodel::Picture;
    using Element = pptxmodel::Element;
    using Slide = pptxmodel::Slide;

    // Reads the deck at url (a local file). Throws the archive's and the
    // relationship reader's errors, PreviewLimitError, InspectionError
    // ("presentation.invalid", "office.invalid_links") and CancellationError.
    // Blocking; run it off the GUI thread.
    static PPTXParser open(const QUrl &url, PreviewScope scope, std::stop_token stop = {});

    // Slide size in points.
    QSizeF size() const { return m_size; }
    // In presentation order; never empty.
    const std::vector<Slide> &slides() const { return *m_slides; }
    PreviewScope scope() const { return m_archive->scope(); }

    // The bytes of a picture member. Throws InspectionError
    // "office.invalid_links" for a path outside "ppt/media/", and the
    // archive's errors (PreviewLimitError over 12 MiB in the Quick Look
    // scope, 64 MiB in the application scope).
    QByteArray imageData(const QString &path, std::stop_token stop = {}) const;

    // slide drawn into an image whose longer side is maxDimension pixels (at
    // most 4096), Format_ARGB32_Premultiplied at 72 dpi. Throws
    // InspectionError ("presentation.invalid", "presentation.image",
    // "office.invalid_links"), the archive's errors and CancellationError;
    // checks stop first and before each element.
    QImage render(const Slide &slide, int maxDimension, std::stop_token stop = {}) const;

    // Every slide as one page of a PDF document whose media boxes are the
    // slide size. All or nothing: throws what render throws (checked before
    // each page), and FileError fileWriteUnknown when no PDF can be written.
    QByteArray pdf(std::stop_token stop = {}) const;

    // Draws slide over painter, whose user space is the slide in points with
    // the origin top left; scale is device pixels per point and chooses only
    // the decoded size of pictures. Restores the painter's state on every path.
    void drawSlide(const Slide &slide, QPainter &painter, qreal scale, std::stop_token stop = {}) const;

    // Drawing of text boxes and tables into rect of slide space; never throw.
    static void drawTextBox(const TextBox &box, const QRectF &rect, QPainter &painter);
    static void drawTable(const Table &table, const QRectF &rect, QPainter &painter);

private:
    PPTXParser(QSizeF size, std::vector<Slide> slides, std::shared_ptr<const ZipArchive> archive);

    QSizeF m_size;
    std::shared_ptr<const std::vector<Slide>> m_slides;
    std::shared_ptr<const ZipArchive> m_archive;
};

} // namespace tolvane

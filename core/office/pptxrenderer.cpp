// Drawing of slides into images and of the deck into a PDF, with QPainter in
// slide points.
#include "core/base/cancellationerror.h"
#include "core/files/fileerror.h"
#include "core/inspectors/inspectionerror.h"
#include "core/office/pptxrenderer_p.h"
#include "platform/pdf/pdfpagesize.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>

// The resolution Qt's text layout scales tab positions by (exported by QtGui).
Q_GUI_EXPORT int qt_defaultDpiY();

namespace tolvane {

namespace {

// Caps both the longer side of a rendered slide and the longer side a picture is decoded to, so a
// huge maxDimension cannot ask for an unbounded image.
constexpr int largestSide = 4096;
// Stored pixels of a picture decoded at most, as for rich documents.
constexpr qint64 quickLookPicturePixels = 16 << 20;
// 64 << 20 is 67,108,864 pixels. A 5000 by 4000 picture holds 20,000,000, which is over the Quick
// Look budget of 16,777,216 but within this one.
constexpr qint64 applicationPicturePixels = 64 << 20;
constexpr qreal pdfPictureScale = 3;
// 72 dots per inch: one device pixel per point at scale 1.
constexpr int pointDotsPerMeter = 2835;
// Fills of cells that name none: this one for the first row, the next for the rows below.
constexpr quint32 headerCellFill = 0xE7E9EB;
constexpr quint32 cellFill = 0xFFFFFF;
constexpr quint32 gridColor = 0xC8CCCF;

[[noreturn]] void invalid()
{
    throw InspectionError(QStringLiteral("presentation.invalid"));
}

// Splits 0xRRGGBB, so 0xFF8000 becomes 255, 128, 0. Bits above the lowest 24 are dropped.
QColor colorOf(quint32 value)
{
    return QColor(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}

Qt::Alignment alignmentOf(PPTXParser::Paragraph::Alignment alignment)
{
    switch (alignment) {
    case PPTXParser::Paragraph::Alignment::center:
        return Qt::AlignHCenter;
    case PPTXParser::Paragraph::Alignment::right:
        return Qt::AlignRight;
    case PPTXParser::Paragraph::Alignment::justified:
        return Qt::AlignJustify;
    case PPTXParser::Paragraph::Alignment::left:
        break;
    }
    return Qt::AlignLeft;
}

QTextCharFormat formatOf(const PPTXParser::Run &run)
{
    QFont font;
    font.setPointSizeF(run.size);
    font.setWeight(run.bold ? QFont::Bold : QFont::Normal);
    font.setStyle(run.italic ? QFont::StyleOblique : QFont::StyleNormal);
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(colorOf(run.color));
    return format;
}

// Restores the painter however an element's drawing ends.
class SavedState
{
public:
    explicit SavedState(QPainter &painter) : m_painter(painter) { m_painter.save(); }
    ~SavedState() { m_painter.restore(); }
    SavedState(const SavedState &) = delete;
    SavedState &operator=(const SavedState &) = delete;

private:
    QPainter &m_painter;
};

// The picture's bytes, readable until a stop is requested: the decoder then
// meets the end of its data and gives up.
// Set on a thread whose decoder was denied the rest of its data by a stop.
thread_local bool t_decodeStopped = false;
std::atomic<QtMessageHandler> s_previousHandler = nullptr;

// A decoder cut off by a stop complains of a truncated file ("Corrupt JPEG
// data"); the file is fine, so those lines are dropped.
void quietStoppedDecodes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The flag belongs to the thread, so messages from other threads still go through while this
    // one's decoder is being cut off.
    if (t_decodeStopped)
        return;
    if (const QtMessageHandler previous = s_previousHandler.load())
        previous(type, context, message);
    else
        qt_message_output(type, context, message);
}

// Sits on top of whatever handler is installed now, tests' ones among them.
void installStoppedDecodeFilter()
{
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    const QtMessageHandler previous = qInstallMessageHandler(quietStoppedDecodes);
    // Keeps the older link when the filter was already on top; storing the filter as its own
    // predecessor would make it call itself without end.
    if (previous != quietStoppedDecodes)
        s_previousHandler = previous;
}

class StoppableBuffer : public QIODevice
{
public:
    // libpng prints its read errors to stderr itself, past any message
    // handler, so a PNG is read to its end and the stop is looked at after.
    StoppableBuffer(const QByteArray &bytes, const std::stop_token &stop)
        : m_bytes(bytes), m_stop(bytes.startsWith("\x89PNG") ? std::stop_token() : stop)
    {
        installStoppedDecodeFilter();
        // Without a buffer of QIODevice's own, the decoder's reads reach readData, and with it the
        // stop check.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // Messages on this thread pass again. decodePicture declares the buffer before the reader, so
    // the reader is destroyed first and anything it logs while closing is still dropped.
    ~StoppableBuffer() override { t_decodeStopped = false; }

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_bytes.size(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_stop.stop_requested()) {
            t_decodeStopped = true;
            return -1;
        }
        const qint64 count = std::clamp<qint64>(m_bytes.size() - pos(), 0, maxSize);
        std::memcpy(data, m_bytes.constData() + pos(), size_t(count));
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    // A reference, not a copy: the byte array must outlive the buffer.
    const QByteArray &m_bytes;
    const std::stop_token m_stop;
};

// Office suites write PNG pictures that stop after their last image data,
// without the closing chunk; other readers show them, libpng stops at the
// missing chunk. Such a picture gets its closing chunk back.
QByteArray withClosingPngChunk(const QByteArray &bytes)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    // The length is given because the literal starts with zero bytes; without it, the array would
    // end before the first one.
    static const QByteArray closing("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    if (!bytes.startsWith(signature) || bytes.right(64).contains("IEND"))
        return bytes;
    return bytes + closing;
}

} // namespace

namespace pptx {

QImage decodePicture(const QByteArray &data, int pixels, PreviewScope scope, const std::stop_token &stop)
{
    throwIfCancelled(stop);
    const QByteArray bytes = withClosingPngChunk(data);
    StoppableBuffer buffer(bytes, stop);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    // Every stored pixel is inflated even for a scaled read: refuse a picture
    // over the budget before decoding it.
    const qint64 budget = scope == PreviewScope::quickLook ? quickLookPicturePixels : applicationPicturePixels;
    // The product is taken in 64 bits, since two int sides can multiply past an int.
    if (stored.isValid() && qint64(stored.width()) * qint64(stored.height()) > budget)
        throw PreviewLimitError();
    // Shrinks, but does not enlarge: with pixels at 800, a 4000 by 3000 picture is read at 800 by
    // 600. A 10000 by 1 strip at 100 would scale to a height of 0, which expandedTo lifts to 1.
    if (stored.isValid() && std::max(stored.width(), stored.height()) > pixels)
        reader.setScaledSize(stored.scaled(pixels, pixels, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    const QImage image = reader.read();
    // Must come before the null check: a decoder starved by a stop also returns a null image, and
    // that has to surface as a cancellation, not as a broken picture.
    throwIfCancelled(stop);
    if (image.isNull())
        throw InspectionError(QStringLiteral("presentation.image"));
    return image;
}

std::unique_ptr<QTextDocument> textDocument(const PPTXParser::TextBox &box, qreal width, QPaintDevice *device)
{
    auto document = std::make_unique<QTextDocument>();
    document->setUndoRedoEnabled(false);
    document->setDocumentMargin(0);
    if (device)
        document->documentLayout()->setPaintDevice(device);
    document->setTextWidth(width);
    // On a 72 dpi device with a default of 96 the factor is 0.75: a stop wanted at 24.3 points is
    // passed as 32.4, which the layout scales back to 24.3.
    const qreal tabScale = device ? qreal(device->logicalDpiY()) / qt_defaultDpiY() : 1.0;
    QTextCursor cursor(document.get());
    // Format of the last run written. insertBlock hands it to the next block, so a paragraph
    // without runs takes its line height from the text before it.
    QTextCharFormat previous;
    for (std::size_t i = 0; i < box.paragraphs.size(); ++i) {
        const PPTXParser::Paragraph &paragraph = box.paragraphs[i];
        const qreal size0 = paragraph.runs.empty() ? 12 : paragraph.runs.front().size;
        const qreal firstLine = paragraph.level * size0;
        // A bulleted paragraph at level 1 with an 18 point first run has its bullet at 18 and its
        // text at 18 + 24.3 = 42.3. The text indent of -24.3 pulls the first line back, the tab
        // stop pushes its text out again, and wrapped lines start at 42.3.
        const qreal head = paragraph.bullet ? firstLine + 1.35 * size0 : firstLine;
        QTextBlockFormat block;
        block.setAlignment(alignmentOf(paragraph.alignment));
        block.setLeftMargin(head);
        block.setTextIndent(firstLine - head);
        block.setBottomMargin(paragraph.spacingAfter);
        // Qt places tab stops from the line's start, in units of the default
        // resolution rather than the device's.
        block.setTabPositions({ QTextOption::Tab((head - firstLine) / tabScale, QTextOption::LeftTab) });
        // A new document already holds one empty block; inserting another for the first paragraph
        // would leave a blank line on top.
        if (i == 0)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block, previous);
        for (std::size_t j = 0; j < paragraph.runs.size(); ++j) {
            const PPTXParser::Run &run = paragraph.runs[j];
            previous = formatOf(run);
            if (j == 0 && paragraph.bullet)
                cursor.insertText(*paragraph.bullet + QLatin1Char('\t'), previous);
            if (run.text == QLatin1String("\n"))
                cursor.insertBlock(block, previous);
            else
                cursor.insertText(run.text, previous);
        }
    }
    return document;
}

} // namespace pptx

// Lays the text out at the width inside the insets, shrinks it evenly if it is still too wide or
// too high, then places it by the anchor. The text is not wrapped again after shrinking.
void PPTXParser::drawTextBox(const TextBox &box, const QRectF &rect, QPainter &painter)
{
    if (box.paragraphs.empty())
        return;
    const QRectF inner(rect.x() + box.left, rect.y() + box.top, rect.width() - box.left - box.right, rect.height() - box.top - box.bottom);
    // Written as a negation so that a NaN side is turned away along with zero and negative ones.
    if (!(inner.width() > 0) || !(inner.height() > 0))
        return;
    const std::unique_ptr<QTextDocument> document = pptx::textDocument(box, inner.width(), painter.device());
    const QSizeF measured = document->documentLayout()->documentSize();
    // At most 1, so text is not enlarged. If the width fits and the height is 100 points, a text
    // of 125 gives 0.8 and leaves nothing free; one of 60 keeps 1 and leaves 40, so a centred
    // anchor moves it down by 20.
    const qreal shrink = std::min({ 1.0, inner.width() / std::max(measured.width(), 1.0), inner.height() / std::max(measured.height(), 1.0) });
    const qreal free = std::max(inner.height() - measured.height() * shrink, 0.0);
    const qreal offset = box.anchor == TextBox::Anchor::center ? free / 2 : box.anchor == TextBox::Anchor::bottom ? free : 0;

    SavedState saved(painter);
    // Set while the painter still works in the coordinates of rect; after the translation and
    // scaling below, rect would mean another area. Intersecting keeps any clip already there.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.translate(inner.x(), inner.y() + offset);
    painter.scale(shrink, shrink);
    document->drawContents(&painter, QRectF(0, 0, inner.width(), measured.height() + 1));
}

void PPTXParser::drawTable(const Table &table, const QRectF &rect, QPainter &painter)
{
    SavedState saved(painter);
    painter.setPen(QPen(colorOf(gridColor), 0.5));
    painter.setBrush(Qt::NoBrush);
    qreal y = rect.y();
    for (std::size_t r = 0; r < table.rows.size() && r < table.heights.size(); ++r) {
        const qreal height = rect.height() * table.heights[r];
        qreal x = rect.x();
        // The two bounds cover rows with fewer cells than columns; such a row ends early, and
        // nothing is drawn in the rest of it.
        for (std::size_t c = 0; c < table.rows[r].size() && c < table.columns.size(); ++c) {
            const Table::Cell &cell = table.rows[r][c];
            const QRectF box(x, y, rect.width() * table.columns[c], height);
            painter.fillRect(box, colorOf(cell.fill.value_or(r == 0 ? headerCellFill : cellFill)));
            painter.drawRect(box);
            drawTextBox(cell.text, box, painter);
            x = box.right();
        }
        y += height;
    }
}

// scale is the number of pixels per slide point and decides how finely pictures are decoded. It
// does not transform the painter, which the caller must already have set to slide points.
void PPTXParser::drawSlide(const Slide &slide, QPainter &painter, qreal scale, std::stop_token stop) const
{
    SavedState saved(painter);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.fillRect(QRectF(QPointF(0, 0), m_size), colorOf(slide.background));
    // Frames are fractions of the slide: on a 960 by 540 slide, (0.25, 0.5, 0.5, 0.25) becomes
    // (240, 270, 480, 135).
    const QTransform slideTransform = QTransform::fromScale(m_size.width(), m_size.height());
    for (const Element &element : slide.elements) {
        throwIfCancelled(stop);
        const QRectF rect = slideTransform.mapRect(element.frame);
        SavedState elementState(painter);
        if (!(element.rotation == 0)) {
            painter.translate(rect.center());
            painter.rotate(element.rotation);
            painter.translate(-rect.center());
        }
        if (const auto *shape = std::get_if<Shape>(&element.content)) {
            QPainterPath path;
            switch (shape->geometry) {
            case Shape::Geometry::rectangle:
                path.addRect(rect);
                break;
            case Shape::Geometry::rounded: {
                const qreal radius = std::min(rect.width(), rect.height()) / 6;
                path.addRoundedRect(rect, radius, radius);
                break;
            }
            case Shape::Geometry::ellipse:
                path.addEllipse(rect);
                break;
            }
            if (shape->fill)
                painter.fillPath(path, colorOf(*shape->fill));
            if (shape->stroke)
                painter.strokePath(path, QPen(colorOf(*shape->stroke), 1.0));
            drawTextBox(shape->text, rect, painter);
        } else if (const auto *table = std::get_if<Table>(&element.content)) {
            drawTable(*table, rect, painter);
        } else if (const auto *picture = std::get_if<Picture>(&element.content)) {
            // A rect of 400 by 300 at scale 2 asks for 800 pixels. The clamp comes before the
            // cast, so a huge product cannot overflow the int.
            const int pixels = int(std::clamp(std::ceil(std::max(rect.width(), rect.height()) * scale), 1.0, double(largestSide)));
            const QImage image = pptx::decodePicture(imageData(picture->path, stop), pixels, m_archive->scope(), stop);
            painter.drawImage(rect, image);
        }
    }
}

QImage PPTXParser::render(const Slide &slide, int maxDimension, std::stop_token stop) const
{
    throwIfCancelled(stop);
    if (maxDimension <= 0)
        invalid();
    const qreal width = m_size.width();
    const qreal height = m_size.height();
    // A 960 by 540 slide at maxDimension 1920 gives a factor of 2 and an image of 1920 by 1080.
    const qreal factor = qreal(std::min(maxDimension, largestSide)) / std::max(width, height);
    const int pixelWidth = std::max(1, int(std::lround(width * factor)));
    const int pixelHeight = std::max(1, int(std::lround(height * factor)));
    QImage image(pixelWidth, pixelHeight, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        invalid();
    image.setDotsPerMeterX(pointDotsPerMeter);
    image.setDotsPerMeterY(pointDotsPerMeter);
    QPainter painter(&image);
    // Each axis uses its rounded pixel count rather than factor, so the slide still fills the
    // image to its edges after rounding.
    painter.scale(pixelWidth / width, pixelHeight / height);
    drawSlide(slide, painter, factor, stop);
    painter.end();
    return image;
}

QByteArray PPTXParser::pdf(std::stop_token stop) const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // At 72 dots per inch one writer unit is one point, the unit drawSlide works in.
    writer.setResolution(72);
    writer.setCreator(QString());
    writer.setPageLayout(QPageLayout(QPageSize(m_size, QPageSize::Point, QString(), QPageSize::ExactMatch), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer))
        throw FileError(FileErrorCode::fileWriteUnknown);
    for (std::size_t i = 0; i < m_slides->size(); ++i) {
        throwIfCancelled(stop);
        // begin already opens the first page, so a new one is asked for from the second slide on.
        if (i > 0 && !writer.newPage())
            throw FileError(FileErrorCode::fileWriteUnknown);
        drawSlide((*m_slides)[i], painter, pdfPictureScale, stop);
    }
    // Ending the painter finishes the document, so the buffer may be read only after this.
    if (!painter.end())
        throw FileError(FileErrorCode::fileWriteUnknown);
    // The writer rounds page sizes to whole points; the engine puts the exact
    // size back without scaling the drawing.
    if (m_size.width() == std::round(m_size.width()) && m_size.height() == std::round(m_size.height()))
        return buffer.data();
    QByteArray exact = platform::withPageSize(buffer.data(), m_size);
    if (exact.isEmpty())
        throw FileError(FileErrorCode::fileWriteUnknown);
    return exact;
}

} // namespace tolvane

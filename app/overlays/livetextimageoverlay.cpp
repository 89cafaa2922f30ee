/*
 * Lays selectable, invisible text over a picture. Once the picture has settled, the view prepares
 * a copy-or-original for the recognisers on a worker and hands it to two consumers: a delayed
 * quick recogniser and the full analysis, whose lines replace the quick ones. One stop source
 * covers a whole run, and callbacks test its token before touching the view, so a result for an
 * earlier picture is dropped. The line widgets are children of the host, not of the view, so the
 * view holds them through guarded pointers and deletes them itself. A line with the focus outlives
 * a replacement until it loses that focus.
 */
#include "app/overlays/livetextimageoverlay.h"

#include "platform/workerpool.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/textviews/futurereply.h"

#include <QAction>
#include <QClipboard>
#include <QColorSpace>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace livetext {

// Flips the vertical axis: in the bottom-left system r.bottom(), the larger y, is the upper edge
// of the line. Bounds (0.1, 0.7, 0.5 x 0.1) in a picture at (10, 20) of 200 x 100 give left 10 +
// 0.1 * 200 = 30, top 20 + (1 - 0.8) * 100 = 40 and size 100 x 10.
QRectF lineRect(const QRectF &bounds, const QRectF &imageRect)
{
    const QRectF r = bounds.normalized();
    const double width = imageRect.width();
    const double height = imageRect.height();
    return QRectF(imageRect.left() + r.left() * width, imageRect.top() + (1 - r.bottom()) * height, r.width() * width, r.height() * height);
}

} // namespace livetext

PreviewTextLine::PreviewTextLine(const ImageProcessingEngine::TextLine &line, QWidget *parent)
    : QWidget(parent)
    , m_text(line.text)
    , m_region(line.bounds)
    , m_layout(line.text, chromeFont(textPointSize))
    , m_copy(new QAction(qtTrId("edit.copy"), this))
{
    const QFontMetricsF metrics(chromeFont(textPointSize));
    m_textSize = QSizeF(std::ceil(metrics.horizontalAdvance(m_text)) + 2, std::ceil(metrics.height()) + 2);
    m_layout.beginLayout();
    QTextLine textLine = m_layout.createLine();
    if (textLine.isValid())
        textLine.setPosition(QPointF(0, 0));
    m_layout.endLayout();

    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::IBeamCursor);
    setAccessibleName(m_text);
    // The key is the window's Copy: shown in the menu, never bound here.
    m_copy->setText(qtTrId("edit.copy") + QLatin1Char('\t') + QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText));
    // Nothing is selected yet; setSelection() switches the action on and off from here.
    m_copy->setEnabled(false);
    connect(m_copy, &QAction::triggered, this, &PreviewTextLine::copy);
    addAction(m_copy);
}

// Anchor and cursor may stand in either order: anchor 5 and cursor 2 give mid(2, 3), the same text
// as a drag from 2 to 5.
QString PreviewTextLine::selectedText() const
{
    const int start = std::min(m_anchor, m_cursor);
    return m_text.mid(start, std::abs(m_cursor - m_anchor));
}

// Start becomes the anchor and end the cursor, so end may lie before start. Both are clamped to
// the text: (-1, 9) on five characters selects 0 to 5.
void PreviewTextLine::setSelection(int start, int end)
{
    m_anchor = std::clamp(start, 0, int(m_text.size()));
    m_cursor = std::clamp(end, 0, int(m_text.size()));
    m_copy->setEnabled(hasSelection());
    update();
}

void PreviewTextLine::performEditCommand(EditCommand command)
{
    if (command == EditCommand::copy)
        copy();
    else if (command == EditCommand::selectAll)
        selectAll();
}

// An empty selection leaves the clipboard as it was.
void PreviewTextLine::copy() const
{
    if (hasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

void PreviewTextLine::selectAll()
{
    setSelection(0, int(m_text.size()));
}

// Maps a widget position to a gap between characters by undoing the scale paintEvent() applies.
// With a natural width of 400 and a widget 100 wide, x = 25 becomes 100 in the layout. The width
// test keeps the division from meeting zero.
int PreviewTextLine::positionAt(const QPointF &point) const
{
    if (m_layout.lineCount() == 0 || width() <= 0)
        return 0;
    const double x = point.x() * m_textSize.width() / width();
    return m_layout.lineAt(0).xToCursor(x, QTextLine::CursorBetweenCharacters);
}

// Paints the highlight and never the text, since the picture already shows it. The painter is
// scaled so that drawing can use layout coordinates, the same ones positionAt() maps into.
void PreviewTextLine::paintEvent(QPaintEvent *)
{
    if (!hasSelection() || m_layout.lineCount() == 0 || width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    painter.scale(width() / m_textSize.width(), height() / m_textSize.height());
    const QTextLine line = m_layout.lineAt(0);
    const double from = line.cursorToX(std::min(m_anchor, m_cursor));
    const double to = line.cursorToX(std::max(m_anchor, m_cursor));
    QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
    highlight.setAlphaF(float(highlightAlpha));
    painter.fillRect(QRectF(from, 0, to - from, m_textSize.height()), highlight);
}

void PreviewTextLine::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        // Kept here: the picture under the line would take the focus and with it the selection.
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int position = positionAt(event->position());
    // Shift keeps the old anchor and moves the cursor: with the anchor at 2, a shift-click at 7
    // selects 2 to 7. A plain click puts both at one place, which clears the selection.
    setSelection(event->modifiers() & Qt::ShiftModifier ? m_anchor : position, position);
}

void PreviewTextLine::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        setSelection(m_anchor, positionAt(event->position()));
}

void PreviewTextLine::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        setSelection(0, int(m_text.size()));
}

// Drops the selection when the focus really moves on. A popup, such as this line's own context
// menu, or a change of the active window keeps it, so that Copy still has something to act on.
void PreviewTextLine::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
        m_anchor = m_cursor;
        update();
    }
    if (m_removeOnResign) {
        const QPointer<PreviewTextLine> self(this);
        // Deletion waits for the event loop because this handler is still running on the object.
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->deleteLater();
        });
    }
}

void PreviewTextLine::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(m_copy);
    menu->popup(event->globalPos());
}

LiveTextImageView::LiveTextImageView(QWidget *host, LiveTextAnalysis &analysis)
    : QObject(host)
    , m_host(host)
    , m_analysis(analysis)
    , m_temporary([](const QImage &image, std::stop_token stop) {
        return ImageProcessingEngine::previewTextLines(image, ImageProcessingEngine::TextRecognitionLevel::fast, stop);
    })
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, &LiveTextImageView::start);
}

LiveTextImageView::~LiveTextImageView()
{
    // The lines belong to the host and would otherwise stay on it after the view is gone.
    reset();
}

// Takes a new picture, or moves the lines when the pointer is the same one; a resize therefore
// restarts neither the timer nor the recognition. The source is stored in both cases.
void LiveTextImageView::configure(const std::shared_ptr<const QImage> &image, const std::optional<FileInfoSummary> &source, const QRectF &imageRect)
{
    // Nothing was shown and nothing is to be shown: leaving here spares a linesChanged() from
    // reset().
    if (!image && !m_image && m_lines.isEmpty())
        return;
    const bool sameImage = image && image == m_image;
    m_source = source;
    m_imageRect = imageRect;
    if (sameImage) {
        layoutLines();
        return;
    }
    // This has to come before the assignment, because reset() clears m_image.
    reset();
    m_image = image;
    if (!image)
        return;
    // A cached result is shown at once, without the settle delay or any worker.
    if (const std::optional<LiveTextResult> cached = m_analysis.cachedResult(source)) {
        applyAnalysis(*cached);
        return;
    }
    m_settle.start();
}

// Ends a run at any stage: the timer that has not fired, the workers and callbacks through the
// stop token, and the lines on screen. It emits linesChanged() even when there were no lines.
void LiveTextImageView::reset()
{
    m_settle.stop();
    if (m_stop) {
        m_stop->request_stop();
        m_stop.reset();
    }
    for (const QPointer<PreviewTextLine> &line : std::as_const(m_lines))
        delete line.data();
    m_lines.clear();
    m_ready = false;
    m_image.reset();
    Q_EMIT linesChanged();
}

void LiveTextImageView::start()
{
    if (!m_image)
        return;
    // A fresh stop source per run, as a stop once requested cannot be taken back.
    m_stop.emplace();
    const std::stop_token stop = m_stop->get_token();
    // The worker's own share keeps the pixels alive if reset() lets go of m_image meanwhile.
    const std::shared_ptr<const QImage> image = m_image;
    const std::optional<FileInfoSummary> source = m_source;
    const QFuture<QImage> normalized = QtConcurrent::run(platform::workerPool(), [image] { return recognisersPicture(*image); });
    whenFinished(this, normalized, [this, stop, source](const QFuture<QImage> &done) {
        if (stop.stop_requested())
            return;
        const QImage picture = done.result();
        startTemporaryLines(picture, stop);
        m_analysis.analysis(picture, source, this, stop, [this, stop](const std::optional<LiveTextResult> &result) {
            // Without a result m_ready stays false, so temporary lines may stay or still appear.
            if (!stop.stop_requested() && result)
                applyAnalysis(*result);
        });
    });
}

// Returns the picture itself, sharing its pixels, when format, colour space and size all fit; a
// missing colour space counts as fitting. An RGB32 picture of 1600 x 900 passes as it is, one 1601
// wide is normalised.
QImage LiveTextImageView::recognisersPicture(const QImage &image)
{
    // The recognisers read these as they are; a copy would cost more than their whole look for text.
    const bool opaque = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_RGB888;
    const QColorSpace space = image.colorSpace();
    if (opaque && (!space.isValid() || space == QColorSpace::SRgb) && std::max(image.width(), image.height()) <= maxPixelDimension)
        return image;
    return ImageProcessingEngine::normalizedForVision(image, maxPixelDimension);
}

void LiveTextImageView::startTemporaryLines(const QImage &normalized, std::stop_token stop)
{
    // Copied so that the worker does not read the member, which the setter may replace.
    const LineRecognizer recognizer = m_temporary;
    using Lines = QList<ImageProcessingEngine::TextLine>;
    const QFuture<Lines> future = QtConcurrent::run(platform::workerPool(), [normalized, stop, recognizer]() -> Lines {
        // Waits 450 ms in 18 steps of 25, looking for a stop before each. If the analysis finishes
        // first, applyAnalysis() requests that stop and the quick pass is usually never run.
        for (int waited = 0; waited < temporaryLinesDelayMs; waited += 25) {
            if (stop.stop_requested())
                return {};
            QThread::msleep(25);
        }
        try {
            return recognizer(normalized, stop);
        } catch (const std::exception &) {
            // The analysis still runs; the quick lines are only a head start.
            return {};
        }
    });
    whenFinished(this, future, [this, stop](const QFuture<Lines> &done) {
        if (stop.stop_requested() || m_ready)
            return;
        const Lines lines = done.result();
        if (!lines.isEmpty())
            showLines(lines, true);
    });
}

// The focus decides, not the selection: a line that was just clicked counts even with nothing
// marked.
bool LiveTextImageView::isSelecting() const
{
    for (const QPointer<PreviewTextLine> &line : m_lines)
        if (line && line->hasFocus())
            return true;
    return false;
}

void LiveTextImageView::showLines(const QList<ImageProcessingEngine::TextLine> &lines, bool temporary)
{
    if (!m_host)
        return;
    // Temporary lines must not disturb a line in use; the analysis may replace the others around
    // it.
    if (temporary && isSelecting())
        return;
    QList<QPointer<PreviewTextLine>> kept;
    for (const QPointer<PreviewTextLine> &line : std::as_const(m_lines)) {
        if (!line)
            continue;
        if (line->hasFocus()) {
            // The focused line stays with its old text and is deleted by its own focusOutEvent();
            // m_lines then holds a null pointer for it, hence the null tests in the loops.
            line->setRemoveOnResign(true);
            kept.append(line);
        } else {
            delete line.data();
        }
    }
    m_lines = kept;
    for (const ImageProcessingEngine::TextLine &recognised : lines) {
        auto *line = new PreviewTextLine(recognised, m_host);
        m_lines.append(line);
    }
    layoutLines();
    for (const QPointer<PreviewTextLine> &line : std::as_const(m_lines))
        if (line && !line->removeOnResign())
            line->show();
    Q_EMIT linesChanged();
}

// Requests the stop first, so a quick pass still waiting gives up, and sets m_ready, which bars
// temporary lines from replacing these.
void LiveTextImageView::applyAnalysis(const LiveTextResult &result)
{
    if (m_stop) {
        m_stop->request_stop();
        m_stop.reset();
    }
    m_ready = true;
    showLines(result.lines, false);
}

void LiveTextImageView::layoutLines()
{
    for (const QPointer<PreviewTextLine> &line : std::as_const(m_lines)) {
        if (!line)
            continue;
        const QRectF placed = livetext::lineRect(line->region(), m_imageRect);
        // Rounds the edges rather than the size, so lines that share an edge still meet. QRect's
        // second corner is inclusive, hence the -1: edges 10.4 and 50.6 become 10 and 51, stored
        // as 10 to 50, a width of 41.
        const QRect frame(QPoint(qRound(placed.left()), qRound(placed.top())), QPoint(qRound(placed.right()) - 1, qRound(placed.bottom()) - 1));
        line->setGeometry(frame);
        // Lowered in list order, so a kept line, which comes first, ends above the new ones.
        line->lower();
    }
}

} // namespace tolvane

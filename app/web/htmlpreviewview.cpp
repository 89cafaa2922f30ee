/*
 * Lays out and paints the framed web page and switches the source editor and the highlighted
 * listing in and out around it. Session and document signals lead to HTMLPreviewView::refresh,
 * which compares the wanted state with m_editor and m_listing and creates or deletes just what
 * differs. HTMLWebPane derives its geometry from mode and width in relayout, and its paint code
 * and the overlay's read the resulting frame. The viewport belongs to the document and is lent to
 * the pane as a child widget, so the view's destructor has to hand it back.
 */
#include "app/web/htmlpreviewview.h"

#include "app/session/documentsession.h"
#include "app/web/htmldocument.h"
#include "app/web/htmlhighlightedsource.h"
#include "app/web/htmlsourceeditor.h"
#include "app/web/htmlviewport.h"
#include "shared-views/chrome/palette.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSplitter>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace tolvane {

HTMLPageFrame HTMLPageFrame::compute(HTMLViewportMode mode, int availableWidth)
{
    const int w = layoutWidth(mode);
    HTMLPageFrame frame;
    // Desktop needs space to spare, a device just its own width. With w = 400, a pane 400 wide
    // frames a device but shows desktop edge to edge.
    frame.framed = mode == HTMLViewportMode::desktop ? availableWidth > w : availableWidth >= w;
    frame.radius = frame.framed && mode != HTMLViewportMode::desktop ? deviceRadius : 0;
    frame.pageWidth = std::max(0, std::min(w, availableWidth));
    frame.hairline = frame.framed ? 1 : 0;
    return frame;
}

QRect HTMLPageFrame::pageRect(const QSize &pane) const
{
    // For a 400 wide device in a 600 x 800 pane this gives x = 100, y = 14 and height 800 - 28 =
    // 772. A pane lower than both paddings gives height 0, not a negative one.
    const int height = std::max(0, pane.height() - 2 * radius);
    return QRect((pane.width() - pageWidth) / 2, radius, pageWidth, height);
}

namespace {

QPainterPath roundedPath(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

} // namespace

// Above the page: draws the hairline and, while the pane is blocked, takes
// the clicks and wheel turns meant for the page.
class HTMLWebPane::Overlay : public QWidget
{
public:
    explicit Overlay(HTMLWebPane &pane) : QWidget(&pane), m_pane(pane)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const HTMLPageFrame &frame = m_pane.frame();
        if (!frame.hairline)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(dynamicColor(palette(), 0xFFFFFF, 0x09090B, 0.16, 0.15), frame.hairline));
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so the path moves in by half the line width to keep the
        // hairline inside the widget: width 1 and radius 14 draw at inset 0.5 with radius 13.5.
        const qreal half = frame.hairline / 2.0;
        painter.drawPath(roundedPath(QRectF(rect()).adjusted(half, half, -half, -half), std::max<qreal>(0, frame.radius - half)));
    }
    bool event(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            // Accepting ends the event here; an ignored one would be offered to the pane next.
            event->accept();
            return true;
        default:
            return QWidget::event(event);
        }
    }

private:
    HTMLWebPane &m_pane;
};

// The overlay gets a reference to a pane whose later members, m_frame among them, are not
// initialised yet, so its constructor may store the reference but not read through it.
HTMLWebPane::HTMLWebPane(QWidget *parent) : QWidget(parent), m_overlay(new Overlay(*this))
{
    setMinimumWidth(HTMLPreviewView::previewMinimumWidth);
}

void HTMLWebPane::setViewport(HTMLViewport *viewport)
{
    m_viewport = viewport;
    if (viewport) {
        viewport->setParent(this);
        viewport->setTargetWidth(layoutWidth(m_mode));
        viewport->show();
    }
    // A newly parented widget lands on top of its siblings, which would hide the hairline and let
    // the page take the input.
    m_overlay->raise();
    relayout();
}

void HTMLWebPane::setMode(HTMLViewportMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    if (m_viewport)
        m_viewport->setTargetWidth(layoutWidth(mode));
    relayout();
}

void HTMLWebPane::setBlocked(bool blocked)
{
    m_blocked = blocked;
    // The attribute is the actual switch: while it is set, Qt passes mouse input through to the
    // page and Overlay::event does not see it.
    m_overlay->setAttribute(Qt::WA_TransparentForMouseEvents, !blocked);
}

void HTMLWebPane::relayout()
{
    // The frame must be computed first: page rectangle, overlay, mask and paintEvent all depend on
    // it.
    m_frame = HTMLPageFrame::compute(m_mode, width());
    const QRect page = m_frame.pageRect(size());
    m_overlay->setGeometry(page);
    if (m_viewport) {
        m_viewport->setGeometry(page);
        // The mask is in the viewport's own coordinates, hence the origin 0, 0. It has to be
        // cleared for radius 0, or the corners would stay cut to the former shape.
        if (m_frame.radius > 0)
            m_viewport->setMask(QRegion(roundedPath(QRectF(0, 0, page.width(), page.height()), m_frame.radius).toFillPolygon().toPolygon()));
        else
            m_viewport->clearMask();
    }
    m_overlay->raise();
    update();
}

void HTMLWebPane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void HTMLWebPane::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), dynamicColor(palette(), 0x18181B, 0xF4F4F5));
    if (!m_frame.framed)
        return;
    // Black at 12 %, blurred over 12 points, 3 points down: stacked soft rings.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF page = QRectF(m_frame.pageRect(size())).translated(0, 3);
    constexpr int steps = 12;
    // Drawn from the largest ring inwards, so alpha adds up towards the page. The weights average
    // about one half, which the factor 2 makes up for: k = 1 gives int(5.1) = 5, k = 6 gives
    // int(2.975) = 2. The largest ring reaches 6 points beyond the shifted page on each side.
    for (int k = steps; k >= 1; --k) {
        const qreal spread = k;
        painter.setBrush(QColor(0, 0, 0, int(255 * 0.12 * 2.0 / steps * (1.0 - qreal(k - 1) / steps))));
        painter.drawPath(roundedPath(page.adjusted(-spread / 2, -spread / 2, spread / 2, spread / 2), m_frame.radius + spread / 2));
    }
}

HTMLPreviewView::HTMLPreviewView(std::shared_ptr<HTMLDocument> document, DocumentSession &session, QWidget *parent)
    : QWidget(parent)
    , m_document(std::move(document))
    , m_session(&session)
    , m_splitter(new QSplitter(Qt::Horizontal, this))
    , m_pane(new QWidget)
    , m_stack(new QStackedLayout)
    , m_webPane(new HTMLWebPane)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);
    m_splitter->setChildrenCollapsible(false);
    m_pane->setMinimumWidth(previewMinimumWidth);
    m_stack->setStackingMode(QStackedLayout::StackAll);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_pane->setLayout(m_stack);
    m_stack->addWidget(m_webPane);
    m_splitter->addWidget(m_pane);
    m_splitter->setStretchFactor(0, 1);

    // Mode before viewport, so that the viewport gets the right target width at once.
    m_webPane->setMode(session.htmlViewportMode());
    m_webPane->setViewport(&m_document->viewport());
    // Taken from the session so that a view opened in edit mode does not count as just having
    // entered it.
    m_wasEditing = session.isEditing();

    connect(&session, &DocumentSession::htmlViewportModeChanged, this, [this] {
        if (m_session)
            m_webPane->setMode(m_session->htmlViewportMode());
    });
    connect(&session, &DocumentSession::htmlShowingSourceChanged, this, &HTMLPreviewView::refresh);
    connect(&session, &DocumentSession::saveHandlerChanged, this, &HTMLPreviewView::refresh);
    connect(&session, &DocumentSession::editingChanged, this, &HTMLPreviewView::onEditingChanged);
    connect(m_document.get(), &HTMLDocument::sourceChanged, this, [this] {
        if (m_editor)
            m_editor->setText(m_document->source());
        if (m_listing)
            m_listing->setSource(m_document->source());
    });
    connect(m_document.get(), &HTMLDocument::exportingChanged, this, &HTMLPreviewView::updateBlocking);
    refresh();
}

HTMLPreviewView::~HTMLPreviewView()
{
    m_document->close();
    // The document keeps its web view for the next viewer.
    if (m_document->hasViewport()) {
        // The viewport is still a child of m_webPane; without the detaching, ~QWidget would delete
        // it along with this view. The mask goes too, as it fits this pane's size alone.
        HTMLViewport &viewport = m_document->viewport();
        viewport.hide();
        viewport.clearMask();
        viewport.setParent(nullptr);
    }
}

void HTMLPreviewView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_session)
        m_document->attach(*m_session);
}

void HTMLPreviewView::onEditingChanged()
{
    const bool editing = m_session && m_session->isEditing();
    // On entering edit mode the source toggle is cleared, so leaving it later returns to the page
    // and not to the listing.
    if (editing && !m_wasEditing)
        m_session->setHtmlShowingSource(false);
    m_wasEditing = editing;
    refresh();
}

// Safe to call repeatedly: with nothing to change it just updates the blocking. Editing with a
// save handler shows the editor, editing without one shows neither editor nor listing, and the
// listing needs the toggle on and editing off.
void HTMLPreviewView::refresh()
{
    if (!m_session)
        return;
    const bool editing = m_session->isEditing();
    const bool showEditor = editing && bool(m_session->saveHandler());
    if (showEditor && !m_editor) {
        m_editor = new HTMLSourceEditor;
        m_editor->setMinimumWidth(editorMinimumWidth);
        m_editor->setText(m_document->source());
        connect(m_editor, &HTMLSourceEditor::textEdited, this, [this](const QString &text) { m_document->edit(text); });
        m_splitter->insertWidget(0, m_editor);
        m_splitter->setStretchFactor(0, 0);
        m_splitter->setStretchFactor(1, 1);
        // A splitter not laid out yet may be narrower than both parts need. At width 1000 the
        // sizes are 420 and 580; at 300 the total becomes 620, giving 420 and 200.
        const int total = std::max(m_splitter->width(), editorIdealWidth + previewMinimumWidth);
        m_splitter->setSizes({ editorIdealWidth, total - editorIdealWidth });
    } else if (!showEditor && m_editor) {
        // The member is null before the deletion starts, so code reached from the destructor finds
        // no half-destroyed editor.
        delete std::exchange(m_editor, nullptr);
    }
    const bool showSource = m_session->htmlShowingSource() && !editing;
    if (showSource && !m_listing) {
        m_listing = new HTMLHighlightedSource;
        m_listing->setSource(m_document->source());
        connect(m_listing, &HTMLHighlightedSource::failed, this, [this](const QString &message) {
            if (m_session)
                m_session->setErrorMessage(message);
        });
        m_stack->addWidget(m_listing);
        m_listing->raise();
    } else if (!showSource && m_listing) {
        delete std::exchange(m_listing, nullptr);
    }
    updateBlocking();
}

// Two independent reasons block the page, so an export that ends while the listing is shown leaves
// it blocked. refresh calls this last, once m_listing is settled.
void HTMLPreviewView::updateBlocking()
{
    m_webPane->setBlocked(m_document->isExporting() || m_listing != nullptr);
}

} // namespace tolvane

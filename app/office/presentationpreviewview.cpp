/*
 * Shows a presentation as a rail of slide thumbnails next to one large slide canvas. The view
 * opens the deck in a background task and hands the resulting state to the session; the session's
 * change signal then leads back to refresh(), which builds the widgets around that state. Rail,
 * canvas and arrow keys share the one state: a click or key changes its index, and the rail moves
 * its highlight only when the state reports the change. Painting a thumbnail is what creates its
 * rendering, and a pass queued on the event loop drops the ones out of sight. Copy and PDF export
 * read the deck from the same state.
 */
#include "app/office/presentationpreviewview.h"

#include "app/session/dialogprovider.h"
#include "app/session/documentsession.h"
#include "app/toolbars/previewrequests.h"
#include "app/toolbars/readonlytoolbar.h"
#include "core/text/filebytes.h"
#include "core/base/localization.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/inspectionviews.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/office/presentationstate.h"
#include "shared-views/office/slideartwork.h"
#include "shared-views/office/slidecanvas.h"

#include <QAbstractListModel>
#include <QAction>
#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>

namespace tolvane {

namespace {

constexpr int railWide = 172;
constexpr int railCompact = 76;
constexpr int inset = 3;
constexpr int wideGap = 12;
constexpr int compactGap = 9;

class SlideListModel : public QAbstractListModel
{
public:
    SlideListModel(int count, QObject *parent) : QAbstractListModel(parent), m_count(count) { }

    // The list is flat, so a valid parent has no rows of its own.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_count; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        // Rows count from 0 and labels from 1: row 0 of a 12-slide deck passes 1 and 12.
        if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
            return PresentationState::positionLabel(index.row() + 1, m_count);
        if (role == Qt::DisplayRole)
            return QLocale().toString(index.row() + 1);
        return {};
    }

private:
    // Fixed for the model's life. Another presentation state gets a new DeckView, and with it a
    // new rail and model.
    int m_count;
};

// Number, then the slide in its frame with 3 of space and a rounded border.
class ThumbnailDelegate : public QStyledItemDelegate
{
public:
    ThumbnailDelegate(SlideRail *rail, PresentationState *state) : QStyledItemDelegate(rail), m_rail(rail), m_state(state) { }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // Each item carries the gap to its neighbours, half on either side.
        const QSize frame = m_rail->thumbnailSize();
        // The width reserves room for two digits. If "00" fits the 15 minimum, an item is 15 + 5 +
        // 82 + 6 + 9 = 117 wide.
        if (m_rail->isCompact())
            return { numberWidth(QStringLiteral("00")) + 5 + frame.width() + 2 * inset + compactGap, railCompact };
        // The height is 76 + 6 + 12 = 94, and the width is that of the whole rail.
        return { railWide, frame.height() + 2 * inset + wideGap };
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QWidget *widget = option.widget;
        // The highlight follows the state's index and not the view's selection, so a change of
        // index needs a repaint to show.
        const bool current = m_state && m_state->index() == index.row();
        const QString number = index.data().toString();
        const int numberColumn = numberWidth(number);
        const QSize frame = m_rail->thumbnailSize();
        const int contentWidth = numberColumn + 5 + frame.width() + 2 * inset;
        const QRect rect = option.rect;
        // Centres number and frame as one block. In a 172 wide item with a 15 wide number the
        // block takes 15 + 5 + 118 + 6 = 144, so it starts 14 in. The lower bound of 0 keeps the
        // number from starting left of the item when the block is too wide.
        const int left = rect.left() + std::max(0, (rect.width() - contentWidth) / 2);
        // In a 94 high item this gives (94 - 76 - 6) / 2 = 6, half the gap between neighbours.
        const int top = rect.top() + (rect.height() - frame.height() - 2 * inset) / 2;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setFont(numberFont());
        painter->setPen((current ? SwissPalette::ink() : SwissPalette::mutedInk()).resolve(widget));
        painter->drawText(QRect(left, rect.top(), numberColumn, rect.height()), Qt::AlignRight | Qt::AlignVCenter, number);
        const QRectF box(left + numberColumn + 5, top, frame.width() + 2 * inset, frame.height() + 2 * inset);
        const QRectF slideFrame = box.adjusted(inset, inset, -inset, -inset);
        const QRectF card = fittedSlideCard(m_state ? m_state->deck().size() : QSizeF(16, 9), slideFrame);
        // This call creates the rendering if the row has none, so rows that are never painted cost
        // nothing. The reference stays good for the rest of the paint because pruning waits for
        // the event loop.
        const SlideRendering &rendering = m_rail->thumbnail(index.row());
        // The white card stands in for the slide until its image has arrived.
        painter->fillRect(card, Qt::white);
        if (!rendering.image().isNull()) {
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->drawImage(card, rendering.image());
        }
        const qreal line = current ? 1.5 : 1.0;
        painter->setPen(QPen((current ? SwissPalette::ink() : SwissPalette::hairline()).resolve(widget), line));
        painter->setBrush(Qt::NoBrush);
        // A pen draws half its width on either side of the path. Pulling the box in by that half,
        // 0.75 for the 1.5 line, keeps the border inside the frame.
        painter->drawRoundedRect(box.adjusted(line / 2, line / 2, -line / 2, -line / 2), 5, 5);
        painter->restore();
    }

private:
    static QFont numberFont() { return chromeFont(10.5, QFont::Medium); }
    // Rounded up so that a fractional advance is not cut off. The minimum of 15 gives short
    // numbers the same column, which lines up their frames.
    static int numberWidth(const QString &number) { return std::max(15, int(std::ceil(QFontMetricsF(numberFont()).horizontalAdvance(number)))); }

    SlideRail *m_rail;
    // The session holds the state and may let go of it before the rail is gone; the pointer then
    // turns null.
    QPointer<PresentationState> m_state;
};

// The rail's room: the page colour and the end space around the rail.
class RailBox : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), SwissPalette::canvas().resolve(this)); }
};

class Separator : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), SwissPalette::hairline().resolve(this)); }
};

} // namespace

SlideRail::SlideRail(PresentationState &state, QWidget *parent) : QListView(parent), m_state(&state)
{
    setModel(new SlideListModel(state.slideCount(), this));
    setItemDelegate(new ThumbnailDelegate(this, &state));
    // Holds because sizeHint() ignores the index; a size that differs by row would break the
    // layout.
    setUniformItemSizes(true);
    setWrapping(false);
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without focus the list's own arrow-key handling stays out of the way of DeckView's step
    // actions.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setMouseTracking(false);
    // The box around the rail paints the page colour behind it.
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    // A click only changes the state. Highlight, repaint and scrolling follow from indexChanged,
    // so clicks, keys and other sources of a new index take the same path.
    connect(this, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (m_state && index.isValid() && index.row() != m_state->index())
            m_state->setIndex(index.row());
    });
    // The whole viewport is repainted because both the old and the new current row change their
    // border and number colour.
    connect(&state, &PresentationState::indexChanged, this, [this] {
        if (!m_state)
            return;
        setCurrentIndex(model()->index(m_state->index(), 0));
        viewport()->update();
        centreCurrent();
    });
    setCompact(false);
    // Does not write back to the state: only clicked does that.
    setCurrentIndex(model()->index(state.index(), 0));
}

// Defined here because the header only forward-declares SlideRendering, and destroying the map's
// unique_ptrs needs the complete type.
SlideRail::~SlideRail() = default;

void SlideRail::setCompact(bool compact)
{
    // Set first: the layout below asks the delegate for sizes, and those depend on this flag
    // through thumbnailSize().
    m_compact = compact;
    setFlow(compact ? QListView::LeftToRight : QListView::TopToBottom);
    // The gaps are already part of each item's size hint; spacing here would add to them.
    setSpacing(0);
    // Scrolled by wheel and by following the current slide; no bar takes the rail's room.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMinimumSize(0, compact ? railCompact : 0);
    // Only the direction across the flow is limited: the compact rail is exactly 76 high and free
    // in width, the wide one at most 172 wide and free in height.
    setMaximumSize(compact ? QWIDGETSIZE_MAX : railWide, compact ? railCompact : QWIDGETSIZE_MAX);
    // Thumbnails are drawn again at the new frame size.
    m_thumbnails.clear();
    doItemsLayout();
    viewport()->update();
}

QSize SlideRail::thumbnailSize() const
{
    return m_compact ? QSize(82, 52) : QSize(118, 76);
}

// Near either end of the deck the scroll range stops the thumbnail short of the middle.
void SlideRail::centreCurrent()
{
    if (m_state)
        scrollTo(model()->index(m_state->index(), 0), QAbstractItemView::PositionAtCenter);
}

// Called from the delegate's paint. It finds or creates the row's rendering, asks it for the size
// now needed and queues a prune, so the map can briefly hold rows that have left the viewport.
const SlideRendering &SlideRail::thumbnail(int row)
{
    auto found = m_thumbnails.find(row);
    if (found == m_thumbnails.end()) {
        auto rendering = std::make_unique<SlideRendering>(m_state->deck(), row);
        // Repaints just this row when its image changes. The connection ends with the rendering,
        // so a pruned row causes no further updates.
        connect(rendering.get(), &SlideRendering::changed, this, [this, row] { viewport()->update(visualRect(model()->index(row, 0))); });
        found = m_thumbnails.emplace(row, std::move(rendering)).first;
    }
    const QRectF card = fittedSlideCard(m_state->deck().size(), QRectF(QPointF(0, 0), QSizeF(thumbnailSize())));
    // Requested on each call and not only at creation, so a new device pixel ratio is picked up at
    // the next paint. The card is fitted with the same helper as in the delegate, which makes the
    // image match the drawn size.
    found->second->request(slidePixelDimension(card.size(), devicePixelRatioF(), 4096));
    // Pruning right here could erase the rendering whose reference is about to be returned. The
    // flag folds many calls into one pass: painting ten thumbnails in a row queues a single prune.
    if (!m_prunePending) {
        m_prunePending = true;
        QTimer::singleShot(0, this, &SlideRail::prune);
    }
    return *found->second;
}

void SlideRail::prune()
{
    // Cleared before the work, so that a later paint or scroll can queue the next pass.
    m_prunePending = false;
    const QRect visible = viewport()->rect();
    for (auto it = m_thumbnails.begin(); it != m_thumbnails.end();) {
        // A hidden rail keeps nothing. Otherwise, with rows 4 to 7 in view and 2 to 7 in the map,
        // rows 2 and 3 go. The erase returns the next entry, which is why the iterator advances
        // only in the other branch.
        if (!isVisible() || !visualRect(model()->index(it->first, 0)).intersects(visible))
            it = m_thumbnails.erase(it);
        else
            ++it;
    }
}

std::vector<int> SlideRail::renderedRows() const
{
    // The map is ordered by row, so the result is ascending.
    std::vector<int> rows;
    for (const auto &[row, rendering] : m_thumbnails)
        rows.push_back(row);
    return rows;
}

int SlideRail::imageCount() const
{
    // A rendering whose image has not arrived yet is held but not counted.
    return int(std::count_if(m_thumbnails.begin(), m_thumbnails.end(), [](const auto &entry) { return !entry.second->image().isNull(); }));
}

void SlideRail::hideEvent(QHideEvent *event)
{
    QListView::hideEvent(event);
    // Frees the images while the rail is out of sight; the first paint after it is shown again
    // creates them anew.
    m_thumbnails.clear();
}

void SlideRail::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    // A row that has scrolled out is not painted again, so its removal is queued from here as well
    // as from thumbnail().
    if (!m_prunePending) {
        m_prunePending = true;
        QTimer::singleShot(0, this, &SlideRail::prune);
    }
}

void SlideRail::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
}

void SlideRail::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QListView::currentChanged(current, previous);
    // Keeps the selection to the current row alone, also when the current index is set from code.
    if (current.isValid())
        selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
}

// The rail is constructed as a child of its box, so the box must be declared before it in the
// class: members are initialised in declaration order.
DeckView::DeckView(PresentationState &state, QWidget *parent)
    : QWidget(parent)
    , m_state(&state)
    , m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this))
    , m_railBox(new RailBox(this))
    , m_rail(new SlideRail(state, m_railBox))
    , m_separator(new Separator(this))
    , m_canvas(new SlideCanvas(state, false, 4096, this))
    , m_previous(new QAction(this))
    , m_next(new QAction(this))
{
    setFocusPolicy(Qt::StrongFocus);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    auto *railLayout = new QVBoxLayout(m_railBox);
    railLayout->setSpacing(0);
    railLayout->addWidget(m_rail);
    m_layout->addWidget(m_railBox);
    m_layout->addWidget(m_separator);
    // The only stretch factor, so the canvas takes the room that rail and separator leave, or the
    // whole view when they are hidden.
    m_layout->addWidget(m_canvas, 1);
    m_previous->setShortcuts({ QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_Up) });
    m_next->setShortcuts({ QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_Down) });
    for (QAction *action : { m_previous, m_next }) {
        // The arrow keys step only while focus is in the deck or one of its children. The action
        // must also be added to this widget, since the shortcut context is judged by the widgets
        // that hold it.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
    connect(m_previous, &QAction::triggered, this, [this] {
        if (m_state)
            m_state->step(-1);
    });
    connect(m_next, &QAction::triggered, this, [this] {
        if (m_state)
            m_state->step(1);
    });
    connect(&state, &PresentationState::showsThumbnailsChanged, this, &DeckView::updateRail);
    updateRail();
    // The widget may not have its final size yet; a later resizeEvent switches the arrangement if
    // needed.
    arrange();
}

void DeckView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

// The commands are built afresh on each call, so the menu reflects the moment it opens. The caller
// owns the result.
std::unique_ptr<QMenu> DeckView::makeContextMenu() const
{
    if (!m_menuCommands)
        return nullptr;
    auto menu = std::make_unique<QMenu>();
    addCommandsToMenu(*menu, m_menuCommands());
    return menu;
}

void DeckView::contextMenuEvent(QContextMenuEvent *event)
{
    std::unique_ptr<QMenu> menu = makeContextMenu();
    if (!menu) {
        QWidget::contextMenuEvent(event);
        return;
    }
    // popup() returns at once, so the menu must outlive this method. Ownership passes to the
    // parent, and closing the menu deletes it.
    QMenu *shown = menu.release();
    // Setting a parent without flags would turn the popup into an ordinary child widget, so its
    // window flags are passed along.
    shown->setParent(this, shown->windowFlags());
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->popup(event->globalPos());
}

void DeckView::arrange()
{
    // The limit itself counts as wide: 650 gives the rail at the side, 649 the rail above.
    const bool compact = width() < compactBelow;
    // Resizes that stay on one side of the limit stop here, which keeps the thumbnails from being
    // cleared each time. m_arranged lets the first call through even when it is wide, since
    // m_compact starts out false.
    if (m_arranged && compact == m_compact)
        return;
    m_arranged = true;
    m_compact = compact;
    m_layout->setDirection(compact ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_separator->setMinimumSize(compact ? 0 : 1, compact ? 1 : 0);
    m_separator->setMaximumSize(compact ? QWIDGETSIZE_MAX : 1, compact ? 1 : QWIDGETSIZE_MAX);
    m_rail->setCompact(compact);
    // The ends: 14 above and below (wide), 10 left and right (compact), half a gap of it inside the items.
    m_railBox->layout()->setContentsMargins(compact ? 6 : 0, compact ? 0 : 8, compact ? 6 : 0, compact ? 0 : 8);
    // Minimum and maximum agree across the flow, so the layout can neither squeeze nor stretch the
    // box there.
    m_railBox->setMinimumSize(compact ? 0 : railWide, compact ? railCompact : 0);
    m_railBox->setMaximumSize(compact ? QWIDGETSIZE_MAX : railWide, compact ? railCompact : QWIDGETSIZE_MAX);
    m_canvas->setCompact(compact);
    // Deferred so that the new geometry can settle before the scroll position is computed. With
    // the rail as context, the call is dropped if the rail is destroyed first.
    QTimer::singleShot(0, m_rail, &SlideRail::centreCurrent);
}

void DeckView::updateRail()
{
    const bool shown = m_state && m_state->showsThumbnails();
    // Hiding the box hides the rail in it, whose hideEvent then frees its renderings.
    m_railBox->setVisible(shown);
    m_separator->setVisible(shown);
    if (shown)
        QTimer::singleShot(0, m_rail, &SlideRail::centreCurrent);
}

PresentationPreviewView::PresentationPreviewView(const QUrl &url, DocumentSession &session, QWidget *parent)
    : QWidget(parent), m_url(url), m_session(&session), m_stack(new QStackedLayout(this)), m_progress(new officechrome::ProgressPane(16, this))
{
    m_stack->addWidget(m_progress);
    onPreviewRequest(this, session, [this](const PreviewRequest &request, std::stop_token stop) { return handle(request, std::move(stop)); });
    connect(&session, &DocumentSession::presentationChanged, this, &PresentationPreviewView::refresh);
    // Shows the progress pane, or a presentation the session already holds, before the read
    // begins.
    refresh();
    load();
}

PresentationPreviewView::~PresentationPreviewView() = default;

void PresentationPreviewView::load()
{
    // The worker gets its own copy of the URL and touches no member of the view.
    m_loadTask.start([url = m_url](std::stop_token stop) { return PPTXParser::open(url, PreviewScope::application, stop); },
        [this](TaskOutcome<PPTXParser> outcome) {
            if (!m_session)
                return;
            if (!outcome.value) {
                // Stored before refresh(), which chooses between failure and spinner by this
                // value.
                m_error = outcome.error;
                refresh();
                return;
            }
            // There is no refresh() on this path: the view follows the session's
            // presentationChanged signal, as it does for any other change of the presentation.
            m_session->setPresentation(std::make_shared<PresentationState>(std::move(*outcome.value)));
            m_session->setPreviewReady(true);
        });
}

// A presentation in the session wins over an error, and an error over the spinner.
void PresentationPreviewView::refresh()
{
    PresentationState *state = m_session ? m_session->presentation().get() : nullptr;
    if (state) {
        // The same state keeps its DeckView, and with it the scroll position and the rendered
        // thumbnails.
        if (state != m_shown) {
            delete m_deck;
            m_deck = new DeckView(*state, this);
            // The menu builder outlives this call, so it holds a guarded session pointer and a
            // copy of the URL. Once the session is gone it yields an empty set of commands.
            QPointer<DocumentSession> session = m_session;
            m_deck->setMenuCommands([session, url = m_url] { return session ? readOnlyToolbarCommands(*session, url, true, false) : ToolbarCommands(); });
            m_stack->addWidget(m_deck);
            m_shown = state;
        }
        m_stack->setCurrentWidget(m_deck);
        return;
    }
    delete m_deck;
    m_deck = nullptr;
    m_shown = nullptr;
    if (m_error) {
        // Replaces the pane of an earlier failure so that they do not pile up in the stack.
        delete m_failure;
        m_failure = new PreviewFailure(*m_error, this);
        m_stack->addWidget(m_failure);
        m_stack->setCurrentWidget(m_failure);
    } else {
        m_stack->setCurrentWidget(m_progress);
    }
}

void PresentationPreviewView::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), SwissPalette::surface().resolve(this));
}

QString PresentationPreviewView::deckText(const PPTXParser &deck)
{
    // A slide without text still takes its place: "A", "" and "C" are joined with four line breaks
    // between A and C.
    QStringList texts;
    for (const PPTXParser::Slide &slide : deck.slides())
        texts.append(slide.text());
    return texts.join(QStringLiteral("\n\n"));
}

QString PresentationPreviewView::pdfName(const QUrl &url)
{
    const QString file = QFileInfo(url.path()).fileName();
    const qsizetype dot = file.lastIndexOf(u'.');
    // Only the last extension goes: "talk.v2.pptx" becomes "talk.v2.pdf" and "talk" becomes
    // "talk.pdf". A dot in first place is not taken as the start of an extension, so ".pptx"
    // becomes ".pptx.pdf". The result then goes through safeFileName().
    return officechrome::safeFileName((dot > 0 ? file.left(dot) : file) + QStringLiteral(".pdf"));
}

QFuture<void> PresentationPreviewView::handle(const PreviewRequest &request, std::stop_token stop)
{
    // Holding the shared pointer keeps the state alive for this call even if the session replaces
    // its presentation.
    const std::shared_ptr<PresentationState> state = m_session ? m_session->presentation() : nullptr;
    if (!state)
        return QtFuture::makeReadyFuture();
    if (std::holds_alternative<previewrequest::CopyText>(request)) {
        copyTextToPasteboard(deckText(state->deck()), *m_session);
        return QtFuture::makeReadyFuture();
    }
    if (!std::holds_alternative<previewrequest::ExportPDF>(request))
        return QtFuture::makeReadyFuture();
    DialogProvider::SavePanelRequest panel;
    panel.name = pdfName(m_url);
    panel.directory = proposedSaveFolder(m_url);
    panel.mimeTypes = { QStringLiteral("application/pdf") };
    officechrome::RequestCompletion completion;
    QPointer<PresentationPreviewView> self(this);
    // The deck is captured by value, so the export draws the deck of the moment of the request,
    // whatever the session shows by the time a file is chosen.
    officechrome::SaveChooser::shared().choose(panel, window(), [self, deck = state->deck(), stop, completion](std::optional<QUrl> target) {
        // A dismissed chooser or a closed view ends the request without an error.
        if (!target || !self) {
            completion.succeed();
            return;
        }
        officechrome::runOffThread(
            self, stop, completion,
            [deck, path = target->toLocalFile()](std::stop_token stop) {
                const QByteArray pdf = deck.pdf(stop);
                // The last check before writing: an export stopped while it was drawing leaves the
                // target file untouched.
                throwIfCancelled(stop);
                FileBytes::writeAtomically(path, pdf);
                return true;
            },
            [self, completion](bool) {
                if (self->m_session)
                    self->m_session->showStatus(localizedString("status.exported"));
                completion.succeed();
            });
    });
    // Returned while the chooser may still be open; the completion captured above finishes it
    // later.
    return completion.future();
}

} // namespace tolvane

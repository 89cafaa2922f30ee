/*
 * Keeps the header's title row in step with the session and works out what fits in it. Session
 * signals, and signals of the current text, PDF, presentation and media models, lead to refresh,
 * which pushes the name, unsaved state and facts into PreviewTitleRow. The row stores them and
 * computes currentLayout afresh for painting and for tooltips, so both use the same rectangles.
 * The toolbar beside it is a slot whose available width is announced on each resize.
 */
#include "app/preview/previewheaderbar.h"

#include "app/audio/mediaplayback.h"
#include "app/pdf/pdfpreviewstate.h"
#include "app/preview/previewheaderfacts.h"
#include "app/session/documentsession.h"
#include "shared-views/office/presentationstate.h"
#include "shared-views/chrome/chromestyle.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>

namespace tolvane {

namespace {

constexpr qreal rowSpacing = 6;
constexpr qreal dotSize = 6;
constexpr int minimumRowWidth = 88;

QFont nameFont()
{
    return chromeFont(13, QFont::Medium);
}

QFont factsFont()
{
    return chromeFont(11.5);
}

} // namespace

PreviewTitleRow::PreviewTitleRow(QWidget *parent) : TitlebarDragArea(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMouseTracking(false);
}

void PreviewTitleRow::setName(const QString &name)
{
    // refresh runs for many signals and sets everything each time; the comparison in each setter
    // keeps unchanged values from causing a repaint or a new layout pass.
    if (name == m_name)
        return;
    m_name = name;
    updateGeometry();
    update();
}

void PreviewTitleRow::setUnsaved(bool unsaved)
{
    if (unsaved == m_unsaved)
        return;
    m_unsaved = unsaved;
    // No updateGeometry here: sizeHint counts the dot's room whether or not it is shown, so the
    // row does not shift when the file is edited or saved.
    update();
}

void PreviewTitleRow::setDetailAlternatives(const QStringList &alternatives)
{
    if (alternatives == m_alternatives)
        return;
    m_alternatives = alternatives;
    // The alternatives take no part in sizeHint, which measures the full facts line, so a repaint
    // is enough.
    update();
}

void PreviewTitleRow::setFacts(const std::optional<QString> &facts)
{
    if (facts == m_facts)
        return;
    m_facts = facts;
    updateGeometry();
    update();
}

PreviewTitleRow::Layout PreviewTitleRow::currentLayout() const
{
    Layout layout;
    const QFontMetricsF nameMetrics(nameFont());
    const QFontMetricsF factsMetrics(factsFont());
    const qreal width = this->width();
    // Centres the name's ascent and descent in the row: at height 40 with ascent 12 and descent 4
    // the baseline is 20 + 4 = 24 and the text spans 12 to 28. The facts hang from the same
    // baseline, which lines up the two font sizes.
    const qreal baseline = height() / 2.0 + (nameMetrics.ascent() - nameMetrics.descent()) / 2.0;
    const qreal dotWidth = m_unsaved ? rowSpacing + dotSize : 0;

    // The name comes first; the facts take what is left or nothing.
    const qreal nameRoom = std::max<qreal>(0, width - dotWidth);
    // The dot's room is taken off first, so a long name cannot push it out: 200 wide and unsaved
    // leaves 200 - 12 = 188. Eliding in the middle keeps the start of the name and its extension.
    layout.elidedName = nameMetrics.elidedText(m_name, Qt::ElideMiddle, nameRoom);
    const qreal nameWidth = nameMetrics.horizontalAdvance(layout.elidedName);
    layout.nameRect = QRectF(0, baseline - nameMetrics.ascent(), nameWidth, nameMetrics.height());
    qreal x = nameWidth;
    if (m_unsaved) {
        x += rowSpacing;
        // Centred 3.5 above the baseline.
        layout.dotRect = QRectF(x, baseline - 3.5 - dotSize / 2, dotSize, dotSize);
        x += dotSize;
    }
    if (m_facts) {
        // The first text that fits wins, so the alternatives should come in order of preference,
        // longer before shorter. With a width of 300, a name of 120 and the dot, x is 132 and a
        // text may be up to 300 - 132 - 6 = 162 wide. If none fits, showsFacts stays unset;
        // without m_facts the alternatives are not tried.
        QStringList tried { *m_facts };
        tried << m_alternatives;
        for (const QString &text : std::as_const(tried)) {
            if (text.isEmpty())
                continue;
            const qreal factsWidth = factsMetrics.horizontalAdvance(text);
            if (x + rowSpacing + factsWidth <= width) {
                layout.showsFacts = true;
                layout.shownFacts = text;
                layout.factsRect = QRectF(x + rowSpacing, baseline - factsMetrics.ascent(), factsWidth, factsMetrics.height());
                break;
            }
        }
    }
    return layout;
}

QSize PreviewTitleRow::minimumSizeHint() const
{
    // A fixed width, not the name's, lets the row shrink and elide a long name. toolbarRoom sets
    // aside the same width.
    return QSize(minimumRowWidth, PreviewHeaderBar::barHeight);
}

QSize PreviewTitleRow::sizeHint() const
{
    const QFontMetricsF nameMetrics(nameFont());
    // Measures the whole name and facts, before any eliding; this is the width at which nothing
    // has to be shortened.
    qreal width = nameMetrics.horizontalAdvance(m_name) + rowSpacing + dotSize;
    if (m_facts)
        width += rowSpacing + QFontMetricsF(factsFont()).horizontalAdvance(*m_facts);
    return QSize(std::max(minimumRowWidth, int(std::ceil(width))), PreviewHeaderBar::barHeight);
}

bool PreviewTitleRow::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const Layout layout = currentLayout();
        if (layout.dotRect.adjusted(-3, -3, 3, 3).contains(help->pos()))
            QToolTip::showText(help->globalPos(), qtTrId("status.unsaved_changes"), this);
        else if (layout.nameRect.contains(help->pos()))
            // As text: a file's name may read as markup, a picture's included, which Qt would read here.
            QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(m_name, Qt::WhiteSpaceNormal), this);
        else
            QToolTip::hideText();
        return true;
    }
    return TitlebarDragArea::event(event);
}

void PreviewTitleRow::paintEvent(QPaintEvent *)
{
    const Layout layout = currentLayout();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(nameFont());
    painter.setPen(SwissPalette::ink().resolve(this));
    painter.drawText(layout.nameRect, Qt::AlignLeft | Qt::AlignVCenter, layout.elidedName);
    if (m_unsaved) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(SwissPalette::ink().resolve(this));
        painter.drawEllipse(layout.dotRect);
    }
    if (layout.showsFacts) {
        painter.setFont(factsFont());
        painter.setPen(SwissPalette::mutedInk().withOpacity(0.85).resolve(this));
        painter.drawText(layout.factsRect, Qt::AlignLeft | Qt::AlignVCenter, layout.shownFacts);
    }
}

PreviewHeaderBar::PreviewHeaderBar(DocumentSession &session, bool isQuickGlimPanel, QWidget *parent) : QWidget(parent), m_session(session)
{
    setFixedHeight(barHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(leadingInset(isQuickGlimPanel), 0, 14, 0);
    row->setSpacing(8);
    m_titleRow = new PreviewTitleRow;
    m_toolbarSlot = new QWidget;
    m_toolbarSlot->setObjectName("toolbarSlot");
    auto *toolbar = new QHBoxLayout(m_toolbarSlot);
    toolbar->setContentsMargins(0, 0, 0, 0);
    // Maximum stops the slot from growing beyond its size hint, so spare width goes to the title
    // row.
    m_toolbarSlot->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    row->addWidget(m_titleRow, 1);
    row->addWidget(m_toolbarSlot, 0);

    // The loop needs signals of one and the same member pointer type; one with other parameters
    // needs its own connect.
    for (auto signal : { &DocumentSession::fileURLChanged, &DocumentSession::hasUnsavedChangesChanged, &DocumentSession::previewDirectoryChanged,
             &DocumentSession::dynamicSubtitleChanged, &DocumentSession::fileInfoChanged, &DocumentSession::presentationChanged,
             &DocumentSession::imagePixelSizeChanged, &DocumentSession::pdfChanged, &DocumentSession::editingChanged,
             &DocumentSession::htmlViewportModeChanged, &DocumentSession::mediaChanged })
        connect(&session, signal, this, &PreviewHeaderBar::refresh);
    // The table facts come from the text state, which is replaced per file.
    auto watchText = [this] {
        // The previous state may still be held elsewhere, and its signal would then go on
        // refreshing this bar. Disconnecting the empty connection of the first run does no harm.
        disconnect(m_textConnection);
        m_textConnection = connect(m_session.text().get(), &TextPreviewState::tableResultChanged, this, &PreviewHeaderBar::refresh);
        // textChanged is not in the list above, so the new state's facts are fetched here.
        refresh();
    };
    connect(&session, &DocumentSession::textChanged, this, watchText);
    watchText();
    // This and the two lambdas below just move a connection to the new model, which may be null.
    // They need no refresh of their own, as the three change signals are in the list above.
    auto watchPdf = [this] {
        disconnect(m_pdfConnection);
        if (const auto &pdf = m_session.pdf())
            m_pdfConnection = connect(pdf.get(), &PDFPreviewState::pageChanged, this, &PreviewHeaderBar::refresh);
    };
    auto watchPresentation = [this] {
        disconnect(m_presentationConnection);
        if (const auto &presentation = m_session.presentation())
            m_presentationConnection = connect(presentation.get(), &PresentationState::indexChanged, this, &PreviewHeaderBar::refresh);
    };
    auto watchMedia = [this] {
        disconnect(m_mediaConnection);
        if (const auto &media = m_session.media())
            m_mediaConnection = connect(media.get(), &MediaPlayback::summaryChanged, this, &PreviewHeaderBar::refresh);
    };
    connect(&session, &DocumentSession::pdfChanged, this, watchPdf);
    connect(&session, &DocumentSession::presentationChanged, this, watchPresentation);
    connect(&session, &DocumentSession::mediaChanged, this, watchMedia);
    // Models that exist already send no change signal, so they are hooked up here once.
    watchPdf();
    watchPresentation();
    watchMedia();
}

void PreviewHeaderBar::refresh()
{
    m_titleRow->setName(m_session.fileURL().fileName());
    m_titleRow->setUnsaved(m_session.hasUnsavedChanges());
    // One input serves both the facts and the alternatives, so they describe the same state.
    const HeaderFactsInput input = headerFactsInput(m_session);
    const std::optional<QString> facts = headerFactsText(input);
    m_titleRow->setFacts(facts);
    // The first alternative is the facts line itself.
    m_titleRow->setDetailAlternatives(facts ? titleDetailAlternatives(*facts, input).mid(1) : QStringList());
}

void PreviewHeaderBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Q_EMIT toolbarRoomChanged(toolbarRoom());
}

int PreviewHeaderBar::toolbarRoom() const
{
    const QMargins margins = layout()->contentsMargins();
    // What remains when the title row is at its minimum. With a leading margin of 80, a width of
    // 600 gives 600 - 80 - 14 - 8 - 88 = 410. A bar 150 wide gives -40, so receivers of
    // toolbarRoomChanged must cope with negative room.
    return width() - margins.left() - margins.right() - layout()->spacing() - m_titleRow->minimumSizeHint().width();
}

} // namespace tolvane

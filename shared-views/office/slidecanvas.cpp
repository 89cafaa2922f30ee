/*
 * Shows the current slide of a shared PresentationState with its notes below. The state drives the
 * view: a new index rebuilds the artwork and the notes text, and a changed notes flag only updates
 * the panel. The toggle writes to the state, whose signal then comes back to updateNotes. The
 * state is held by a QPointer, because it may be destroyed before the canvas.
 */
#include "shared-views/office/slidecanvas.h"

#include "core/base/localization.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/chrome/symbols.h"
#include "shared-views/office/presentationstate.h"
#include "shared-views/office/slideartwork.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QAbstractButton>
#include <QVBoxLayout>

#include <cmath>

namespace tolvane {

namespace {

// The page colour behind the notes, with a divider line on top.
class NotesPanel : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), SwissPalette::canvas().resolve(this));
        painter.fillRect(QRectF(0, 0, width(), hairlineWidth(this)), SwissPalette::strongHairline().resolve(this));
    }
};

// A disclosure triangle and its title; checked means open.
class DisclosureButton : public QAbstractButton
{
public:
    explicit DisclosureButton(const QString &title, QWidget *parent) : QAbstractButton(parent)
    {
        setText(title);
        setCheckable(true);
        setFont(chromeFont(12, QFont::Medium));
        setCursor(Qt::PointingHandCursor);
    }

    // The text is drawn from 18 on, after the triangle, which leaves 2 spare at its end.
    QSize sizeHint() const override { return { int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text()))) + 20, 22 }; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor ink = SwissPalette::secondaryInk().resolve(this);
        Symbols::paint(painter, QRectF(0, (height() - 12) / 2.0, 12, 12), isChecked() ? "chevron.down"_sym : "chevron.right"_sym, 10, ink);
        painter.setPen(ink);
        painter.drawText(rect().adjusted(18, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    }
};

} // namespace

SlideCanvas::SlideCanvas(PresentationState &state, bool compact, int maxDimension, QWidget *parent)
    : QWidget(parent)
    , m_state(&state)
    , m_compact(compact)
    , m_maxDimension(maxDimension)
    , m_stage(new QWidget(this))
    , m_stageLayout(new QVBoxLayout(m_stage))
    , m_notes(new NotesPanel(this))
    , m_toggle(new DisclosureButton(localizedString("presentation.notes"), m_notes))
    , m_scroll(new QScrollArea(m_notes))
    , m_text(new InkLabel(SwissPalette::secondaryInk()))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_stage, 1);
    layout->addWidget(m_notes, 0);

    m_text->setFont(chromeFont(13));
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::RichText);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    m_text->setContentsMargins(0, 6, 0, 6);
    m_text->setAutoFillBackground(false);
    // The scroll area takes ownership of the label, which was created without a parent.
    m_scroll->setWidget(m_text);
    // setWidget switches background filling on, so it has to be turned off again after that call
    // or the label would cover the panel's colour.
    m_text->setAutoFillBackground(false);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    auto *notesLayout = new QVBoxLayout(m_notes);
    notesLayout->setContentsMargins(16, 9, 16, 9);
    notesLayout->setSpacing(0);
    notesLayout->addWidget(m_toggle, 0, Qt::AlignLeading);
    notesLayout->addWidget(m_scroll);

    connect(m_toggle, &QAbstractButton::toggled, this, [this](bool on) {
        if (m_state)
            m_state->setShowsNotes(on);
    });
    connect(&state, &PresentationState::indexChanged, this, &SlideCanvas::showSlide);
    connect(&state, &PresentationState::showsNotesChanged, this, &SlideCanvas::updateNotes);
    // Builds the first artwork; until this call m_artwork is null.
    showSlide();
}

void SlideCanvas::setCompact(bool compact)
{
    if (compact == m_compact)
        return;
    m_compact = compact;
    updateMargins();
    updateNotes();
}

void SlideCanvas::updateMargins()
{
    const int space = m_compact ? 12 : 24;
    m_stageLayout->setContentsMargins(space, space, space, space);
}

void SlideCanvas::showSlide()
{
    if (!m_state)
        return;
    // Deleting the old artwork also takes it out of the layout and, through its KeyedTask, cancels
    // a rendering still in flight. On the first call the pointer is null and delete does nothing.
    delete m_artwork;
    m_artwork = new SlideArtwork(m_state->deck(), m_state->index(), m_maxDimension, m_stage);
    m_artwork->setBordered(true);
    auto *shadow = new QGraphicsDropShadowEffect(m_artwork);
    shadow->setColor(QColor(0, 0, 0, 20));
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 3);
    m_artwork->setGraphicsEffect(shadow);
    m_artwork->setAccessibleName(m_state->positionLabel());
    m_artwork->setAccessibleDescription(m_state->currentSlide().text());
    m_stageLayout->addWidget(m_artwork);
    updateMargins();
    const QString notes = m_state->currentSlide().notes;
    // Escaping comes before the line breaks are put in; the other way round, the break tags would
    // be escaped too and appear as text.
    QString html = notes.toHtmlEscaped();
    html.replace(u'\n', QStringLiteral("<br>"));
    // The single arg() call replaces only the placeholder in the template, so notes that contain a
    // percent sign and a digit come through unchanged.
    m_text->setText(QStringLiteral("<div style=\"line-height:4px; -qt-line-height-type:line-distance;\">%1</div>").arg(html));
    m_scroll->verticalScrollBar()->setValue(0);
    // Runs even if the flag is unchanged, because the new slide may have notes where the last had
    // none, or the reverse.
    updateNotes();
}

void SlideCanvas::updateNotes()
{
    if (!m_state)
        return;
    // The panel depends on the slide alone and the scroll area also on the flag, so closed notes
    // still leave the toggle on show.
    const bool has = !m_state->currentSlide().notes.isEmpty();
    m_notes->setVisible(has);
    const bool open = m_state->showsNotes();
    {
        // Without the blocker, setChecked would emit toggled and write the value straight back to
        // the state.
        const QSignalBlocker blocker(m_toggle);
        m_toggle->setChecked(open);
    }
    m_toggle->update();
    m_scroll->setVisible(has && open);
    m_scroll->setMaximumHeight(m_compact ? 78 : 124);
    m_scroll->verticalScrollBar()->setValue(0);
}

} // namespace tolvane

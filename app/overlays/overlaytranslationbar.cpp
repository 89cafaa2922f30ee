/*
 * Shows the state of recognition and translation in one bar and passes the user's choices on. What
 * the bar displays is derived in refresh() from the recognition state it was given and the
 * translator's busy flag, error and output, and translator signals as well as the bar's own
 * setters lead there. One status is chosen from these by a fixed precedence, and retry() uses the
 * same status to decide which step to repeat. The switch, drawer button and close button only emit
 * requests; the owner answers by calling the setters.
 */
#include "app/overlays/overlaytranslationbar.h"

#include "app/overlays/overlaybatchtranslator.h"
#include "app/overlays/translationlanguagepair.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/ghostbuttons.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/chrome/symbols.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace tolvane {

namespace {

// Capsule measures in pixels: with an inset of 2 on both sides of a 22 high segment the switch is
// 26 high.
constexpr int segmentHeight = 22;
constexpr int segmentPadding = 9;
constexpr int segmentGap = 2;
constexpr int switchInset = 2;

QFont barFont()
{
    return chromeFont(11.5, QFont::Medium);
}

} // namespace

// The order of the tests is the precedence: running work hides an old failure, recognition comes
// before translation, and a recognition failure hides the translator's error. The last field
// records which of the two failed, for retry().
TranslationStatus TranslationStatus::of(
    bool isRecognizing, bool isTranslating, const std::optional<QString> &recognitionFailure, const std::optional<QString> &translatorError)
{
    if (isRecognizing)
        return { Kind::recognizing, {}, false };
    if (isTranslating)
        return { Kind::translating, {}, false };
    if (recognitionFailure)
        return { Kind::failure, *recognitionFailure, true };
    if (translatorError)
        return { Kind::failure, *translatorError, false };
    return {};
}

QString TranslationStatus::retryToolTip() const
{
    return message + QLatin1Char(' ') + qtTrId("image.translate.retry");
}

// Takes no room, is never painted and lets the mouse through; it ties the translator to a place in
// the widget tree.
OverlayTranslationRunner::OverlayTranslationRunner(OverlayBatchTranslator *translator, QWidget *parent)
    : QWidget(parent)
    , m_translator(translator)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(0, 0);
    hide();
}

TranslationProgressIndicator::TranslationProgressIndicator(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(16, 16);
    m_timer.setInterval(80);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Twelve steps of 80 ms make one turn in 960 ms.
        m_step = (m_step + 1) % 12;
        update();
    });
}

void TranslationProgressIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSpinner(painter, QRectF(rect()).adjusted(1, 1, -1, -1), SwissPalette::mutedInk().resolve(this), m_step);
}

// The timer runs only while the indicator is shown, so showing or hiding it from refresh() is all
// that starts or stops the animation.
void TranslationProgressIndicator::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_timer.start();
}

void TranslationProgressIndicator::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}

SourceTranslationSwitch::SourceTranslationSwitch(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

void SourceTranslationSwitch::setLabels(const QString &source, const QString &translation)
{
    m_labels[0] = source;
    m_labels[1] = translation;
    // The size policy is fixed, so the layout must ask for the size hint again when the label
    // widths change.
    updateGeometry();
    update();
}

// The one place that moves the selection; a click merely asks for it.
void SourceTranslationSwitch::setShowOriginal(bool value)
{
    if (value == m_showOriginal)
        return;
    m_showOriginal = value;
    update();
}

// The text width is rounded up so that the label is not cut: 40.2 becomes 41, plus 9 on each side
// gives 59.
int SourceTranslationSwitch::segmentWidth(int index) const
{
    return int(std::ceil(QFontMetricsF(barFont()).horizontalAdvance(m_labels[index]))) + 2 * segmentPadding;
}

// Used for both painting and hit testing, so the two cannot drift apart. With a first segment 59
// wide the second starts at 2 + 59 + 2 = 63.
QRect SourceTranslationSwitch::segmentRect(int index) const
{
    const int x = switchInset + (index == 0 ? 0 : segmentWidth(0) + segmentGap);
    return { x, switchInset, segmentWidth(index), segmentHeight };
}

// Must agree with segmentRect(): segments of 59 and 71 give 4 + 59 + 2 + 71 = 136 by 26.
QSize SourceTranslationSwitch::sizeHint() const
{
    return { 2 * switchInset + segmentWidth(0) + segmentGap + segmentWidth(1), 2 * switchInset + segmentHeight };
}

void SourceTranslationSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.4);
    painter.fillPath(capsulePath(QRectF(rect())), SwissPalette::hairline().resolve(this));
    painter.setFont(barFont());
    for (int index = 0; index < 2; ++index) {
        // Segment 0 is the original: with m_showOriginal true index 0 matches, with false index 1
        // does.
        const bool selected = (index == 0) == m_showOriginal;
        const QRectF segment = segmentRect(index);
        if (selected)
            painter.fillPath(capsulePath(segment), SwissPalette::raisedSurface().resolve(this));
        painter.setPen((selected ? SwissPalette::ink() : SwissPalette::mutedInk()).resolve(this));
        painter.drawText(segment, Qt::AlignCenter, m_labels[index]);
    }
}

// Asks for the segment under the pointer and leaves m_showOriginal alone. The gap and the inset
// belong to neither segment, so a click there does nothing; the segment already selected still
// emits.
void SourceTranslationSwitch::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    for (int index = 0; index < 2; ++index) {
        if (segmentRect(index).contains(event->position().toPoint())) {
            Q_EMIT showOriginalRequested(index == 0);
            return;
        }
    }
}

void SourceTranslationSwitch::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange)
        update();
}

OverlayTranslationBar::OverlayTranslationBar(OverlayBatchTranslator *translator, QWidget *parent)
    : QWidget(parent)
    , m_translator(translator)
    , m_pair(new TranslationLanguagePair(translator, this))
    , m_progress(new TranslationProgressIndicator(this))
    , m_retry(new GhostIconButton("arrow.clockwise"_sym, 24, false, QString(), this))
    , m_drawerToggle(new GhostIconButton("sidebar.right"_sym, 26, false, qtTrId("pdf.bilingual_drawer"), this))
    , m_switch(new SourceTranslationSwitch(this))
    , m_close(new GhostIconButton("xmark"_sym, 24, false, qtTrId("action.close"), this))
    , m_runner(new OverlayTranslationRunner(translator, this))
{
    setFixedHeight(barHeight);
    setFont(barFont());
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(8);
    row->addWidget(m_pair);
    row->addWidget(m_progress);
    row->addWidget(m_retry);
    row->addStretch(1);
    row->addWidget(m_drawerToggle);
    row->addWidget(m_switch);
    row->addWidget(m_close);
    // Clicking these buttons leaves the keyboard focus where it is.
    for (QWidget *child : std::initializer_list<QWidget *> { m_retry, m_drawerToggle, m_close })
        child->setFocusPolicy(Qt::NoFocus);
    // Hidden until setDrawerTogglePresent(true), which also exchanges the labels set next.
    m_drawerToggle->hide();
    m_switch->setLabels(qtTrId("image.action.original"), qtTrId("image.overlay.translated"));

    connect(m_retry, &QAbstractButton::clicked, this, &OverlayTranslationBar::retry);
    connect(m_close, &QAbstractButton::clicked, this, &OverlayTranslationBar::closeRequested);
    connect(m_drawerToggle, &QAbstractButton::clicked, this, &OverlayTranslationBar::drawerToggleRequested);
    connect(m_switch, &SourceTranslationSwitch::showOriginalRequested, this, &OverlayTranslationBar::showOriginalRequested);
    // The bar can be built without a translator; status(), refresh() and retry() test for that
    // too.
    if (translator) {
        for (auto signal : { &OverlayBatchTranslator::isTranslatingChanged, &OverlayBatchTranslator::errorChanged, &OverlayBatchTranslator::outputChanged })
            connect(translator, signal, this, &OverlayTranslationBar::refresh);
    }
    // Brings the controls in line with the present state, as no signal has come yet and the
    // translator may already be busy.
    refresh();
}

void OverlayTranslationBar::setRecognizing(bool value)
{
    m_isRecognizing = value;
    refresh();
}

void OverlayTranslationBar::setShowOriginal(bool value)
{
    m_switch->setShowOriginal(value);
}

// The presence of the drawer button and the wording of the switch change together, in both
// directions.
void OverlayTranslationBar::setDrawerTogglePresent(bool present)
{
    m_drawerToggle->setVisible(present);
    if (present)
        m_switch->setLabels(qtTrId("image.translate.source_label"), qtTrId("pdf.translated"));
    else
        m_switch->setLabels(qtTrId("image.action.original"), qtTrId("image.overlay.translated"));
}

void OverlayTranslationBar::setDrawerVisible(bool visible)
{
    m_drawerToggle->setActive(visible);
}

// Replaces the failure, or clears it with an empty value; it stays set until then, even while
// recognition runs again and hides it.
void OverlayTranslationBar::setRecognitionFailure(const std::optional<RecognitionFailure> &failure)
{
    m_recognitionFailure = failure;
    refresh();
}

// Computed anew on each call, so there is no stored status that could go stale.
TranslationStatus OverlayTranslationBar::status() const
{
    return TranslationStatus::of(m_isRecognizing, m_translator && m_translator->isTranslating(),
        m_recognitionFailure ? std::optional(m_recognitionFailure->message) : std::nullopt, m_translator ? m_translator->error() : std::nullopt);
}

void OverlayTranslationBar::refresh()
{
    const TranslationStatus current = status();
    // The languages cannot be changed while there is no recognised text to translate. During a
    // translation they stay available, since a new pair simply replaces the running batch.
    m_pair->setEnabled(!m_isRecognizing && !m_recognitionFailure);
    m_progress->setVisible(current.kind == TranslationStatus::Kind::recognizing || current.kind == TranslationStatus::Kind::translating);
    m_progress->setToolTip(qtTrId(current.kind == TranslationStatus::Kind::recognizing ? "image.ocr.scanning" : "image.translate.running"));
    m_retry->setVisible(current.kind == TranslationStatus::Kind::failure);
    if (current.kind == TranslationStatus::Kind::failure)
        m_retry->setHelpText(current.retryToolTip());
    // Follows whether there is an output, even an empty one. Starting a batch clears the output,
    // so the switch is off until the new result arrives.
    m_switch->setEnabled(m_translator && m_translator->output());
}

// Asks for the status again instead of relying on the button: work may have begun since it was
// shown, and then nothing is repeated. A recognition failure goes to the callback that came with
// it, if there is one; a translator error starts a new batch with the current input and pair.
void OverlayTranslationBar::retry()
{
    const TranslationStatus current = status();
    if (current.kind != TranslationStatus::Kind::failure)
        return;
    if (current.isRecognitionFailure) {
        if (m_recognitionFailure && m_recognitionFailure->retry)
            m_recognitionFailure->retry();
    } else if (m_translator) {
        m_translator->start();
    }
}

void OverlayTranslationBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), SwissPalette::surface().resolve(this));
    const qreal rule = 1;
    // The dividing line takes the lowest pixel row, inside the fixed bar height, so the layout
    // needs no extra room for it.
    painter.fillRect(QRectF(0, height() - rule, width(), rule), SwissPalette::hairline().resolve(this));
}

} // namespace tolvane

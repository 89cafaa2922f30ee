#include "app/audio/mediaeditbar.h"

#include "app/audio/clipexport.h"
#include "app/toolbars/mediapopovers.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/symbols.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tolvane {

MediaFillArea::MediaFillArea(const AdaptiveColor &fill, bool capsule, QWidget *parent) : QWidget(parent), m_fill(fill), m_capsule(capsule) { }

void MediaFillArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_capsule) {
        painter.fillRect(rect(), m_fill.resolve(this));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_fill.resolve(this));
    painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
}

MediaCapsuleButton::MediaCapsuleButton(
    QString leading, QString trailing, std::optional<AdaptiveColor> fill, AdaptiveColor ink, int padding, MediaCapsuleStyle style)
    : m_leading(std::move(leading)), m_trailing(std::move(trailing)), m_fill(std::move(fill)), m_ink(ink), m_padding(padding), m_style(style)
{
    setFlat(true);
    setFixedHeight(m_style.height);
    setCursor(Qt::PointingHandCursor);
    applyFont();
}

void MediaCapsuleButton::setLeading(const QString &symbol)
{
    m_leading = symbol;
    updateGeometry();
    update();
}

void MediaCapsuleButton::setActive(bool active)
{
    m_active = active;
    applyFont();
    update();
}

void MediaCapsuleButton::applyFont()
{
    setFont(chromeFont(m_style.textSize, m_active ? m_style.activeWeight : m_style.weight));
}

QSize MediaCapsuleButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    int width = 2 * m_padding + metrics.horizontalAdvance(text());
    if (!m_leading.isEmpty())
        width += m_style.leadingAdvance;
    if (!m_trailing.isEmpty())
        width += 13;
    return { width, m_style.height };
}

void MediaCapsuleButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.45);
    painter.setPen(Qt::NoPen);
    QColor ink = m_ink.resolve(this);
    if (m_chip) {
        if (m_active) {
            painter.setBrush(SwissPalette::accentFill().resolve(this));
            painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
            ink = SwissPalette::onAccent().resolve(this);
        } else {
            ink = SwissPalette::secondaryInk().resolve(this);
            ink.setAlphaF(ink.alphaF() * 0.82f);
        }
    } else if (m_fill) {
        painter.setBrush(m_fill->resolve(this));
        painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    }
    double x = m_padding;
    if (!m_leading.isEmpty()) {
        Symbols::paint(painter, QRectF(x, 0, 11, height()), m_leading, 11, ink, true);
        x += m_style.leadingAdvance;
    }
    painter.setPen(ink);
    const double textWidth = QFontMetricsF(font()).horizontalAdvance(text());
    painter.drawText(QRectF(x, 0, textWidth + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    x += textWidth + 4;
    if (!m_trailing.isEmpty())
        Symbols::paint(painter, QRectF(x, 0, 9, height()), m_trailing, 9, SwissPalette::mutedInk().resolve(this), true);
}

MediaEditBarFrame MediaEditBarFrame::make()
{
    MediaEditBarFrame frame;
    frame.bar = new MediaFillArea(SwissPalette::canvas());
    frame.bar->setObjectName(QStringLiteral("editBar"));
    frame.bar->setFixedHeight(44);
    auto *barLayout = new QVBoxLayout(frame.bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    frame.scroller = new QScrollArea;
    frame.scroller->setObjectName(QStringLiteral("editScroller"));
    frame.scroller->setFrameShape(QFrame::NoFrame);
    frame.scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frame.scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frame.scroller->setWidgetResizable(true);
    frame.scroller->viewport()->setAutoFillBackground(false);
    barLayout->addWidget(frame.scroller);

    frame.row = new QWidget;
    frame.row->setObjectName(QStringLiteral("editRow"));
    frame.row->setAutoFillBackground(false);
    frame.items = new QHBoxLayout(frame.row);
    frame.items->setContentsMargins(14, 9, 14, 9);
    frame.items->setSpacing(10);
    return frame;
}

void MediaEditBarFrame::finish()
{
    scroller->setWidget(row);
    // setWidget fills the row's background; the bar's canvas shows through instead.
    row->setAutoFillBackground(false);
}

QWidget *mediaExportProgressChip(MediaPlayback &media, QProgressBar *&progress)
{
    auto *chip = new MediaFillArea(SwissPalette::surface(), true);
    chip->setObjectName(QStringLiteral("progressChip"));
    chip->setFixedHeight(26);
    auto *progressRow = new QHBoxLayout(chip);
    progressRow->setContentsMargins(10, 0, 10, 0);
    progressRow->setSpacing(8);
    progress = new QProgressBar;
    progress->setRange(0, 1000);
    progress->setTextVisible(false);
    progress->setFixedWidth(72);
    progressRow->addWidget(progress);
    auto *cancel = new QPushButton(qtTrId("alert.unsaved.cancel"));
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setFlat(true);
    cancel->setFont(chromeFont(11.5, QFont::Medium));
    // The chip goes with the view that owns the media.
    QObject::connect(cancel, &QPushButton::clicked, chip, [&media] { MediaClipExport::of(media).cancel(); });
    progressRow->addWidget(cancel);
    return chip;
}

void showMediaExportProgress(QWidget *exportButton, QWidget *chip, QProgressBar *bar, std::optional<double> progress)
{
    exportButton->setVisible(!progress);
    chip->setVisible(progress.has_value());
    bar->setValue(int(std::lround(std::clamp(progress.value_or(0), 0.0, 1.0) * 1000)));
}

namespace {

// Keeps a popup centred below its anchor whenever its size changes.
class PopupPlacement : public QObject
{
public:
    PopupPlacement(QWidget *popup, QWidget *anchor) : QObject(popup), m_anchor(anchor) { popup->installEventFilter(this); }

    static void place(QWidget *popup, const QWidget *anchor)
    {
        popup->move(anchor->mapToGlobal(QPoint(anchor->width() / 2 - popup->width() / 2, anchor->height() + 4)));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize && m_anchor)
            place(static_cast<QWidget *>(watched), m_anchor);
        return false;
    }

private:
    QPointer<QWidget> m_anchor;
};

} // namespace

MediaExportPopoverHost::~MediaExportPopoverHost()
{
    destroy();
}

void MediaExportPopoverHost::toggle(QWidget *owner, QWidget *anchor, const QString &objectName, const std::function<MediaExportPopover *()> &content)
{
    m_state.toggle();
    if (!m_state.isPresented()) {
        if (m_popup)
            m_popup->close();
        return;
    }
    if (m_popup)
        return;
    MediaExportPopover *inside = content();
    if (!inside)
        return;
    auto *popup = new QWidget(owner, Qt::Popup);
    popup->setObjectName(objectName);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    auto *column = new QVBoxLayout(popup);
    column->setContentsMargins(0, 0, 0, 0);
    // The popup follows its content (a GIF has fewer rows than a movie), centred below its button.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(inside);
    new PopupPlacement(popup, anchor);
    QObject::connect(inside, &MediaExportPopover::dismissRequested, popup, [popup] { QMetaObject::invokeMethod(popup, &QWidget::close, Qt::QueuedConnection); });
    QObject::connect(popup, &QObject::destroyed, [self = std::weak_ptr<MediaExportPopoverHost *>(m_self)] {
        // Closed by a click outside, its button or itself: a press right after does not reopen it.
        if (const auto host = self.lock())
            (*host)->m_state.setPresented(false);
    });
    m_popup = popup;
    popup->adjustSize();
    PopupPlacement::place(popup, anchor);
    popup->show();
}

void MediaExportPopoverHost::close()
{
    m_state.dismiss();
    if (m_popup)
        m_popup->close();
}

void MediaExportPopoverHost::destroy()
{
    if (m_popup)
        delete m_popup.data();
}

} // namespace tolvane

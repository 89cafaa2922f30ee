/*
 * Builds the row of mosaic controls: the smart mosaic button, the style and strength segments and
 * the delete button. Clicks on the mosaic controls go to the tool and deletion goes straight to
 * the model; neither handler updates the row. The displayed state is read back from the model in
 * sync(), which the constructor calls once and which has to be called again after the model
 * changes. The buttons paint themselves, and each computes its size from the same font and spacing
 * that it paints with.
 */
#include "app/image/mosaicoptionsrow.h"

#include "app/image/imagemosaictool.h"
#include "app/image/imagepreviewmodel.h"
#include "app/session/documentsession.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/ghostbuttons.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/chrome/symbols.h"

#include <QBoxLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace tolvane {

namespace {

// Ink and plate change together, dark ink on a light plate or light ink on a dark one, so a
// checked segment stays readable.
const AdaptiveColor strongInk { 0x09090B, 0xFAFAFA };
const AdaptiveColor plate { 0xFFFFFF, 0x222226 };

// Shared by the smart button's sizeHint() and paintEvent(); changing a value in only one of them
// would clip or misplace the title.
constexpr qreal symbolSize = 12;
constexpr qreal smartSpacing = 5;
constexpr int smartPadding = 12;

// Saves and restores the painter, so the caller's pen, brush and render hints survive.
void paintCapsule(QPainter &painter, const QRectF &rect, const QColor &fill)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(capsulePath(rect));
    painter.restore();
}

// A capsule in the surface colour behind its segments.
class SegmentGroup : public QWidget
{
public:
    explicit SegmentGroup(QWidget *parent)
        : QWidget(parent)
    {
        auto *layout = new QHBoxLayout(this);
        // The 2 pixel rim around segments 24 high makes the group 28 high, level with the smart
        // button.
        layout->setContentsMargins(2, 2, 2, 2);
        layout->setSpacing(2);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        paintCapsule(painter, QRectF(rect()), SwissPalette::surface().resolve(this));
    }
};

} // namespace

// --- MosaicSegmentButton

MosaicSegmentButton::MosaicSegmentButton(const QString &text, int padding, QWidget *parent)
    : QAbstractButton(parent)
    , m_padding(padding)
{
    setText(text);
    setCheckable(true);
    // Reached by Tab but not by clicking, so choosing a segment leaves the keyboard focus where it
    // was.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(text);
}

QSize MosaicSegmentButton::sizeHint() const
{
    // Measured semibold, so that selecting never widens the row.
    const QFontMetricsF metrics(chromeFont(11, QFont::DemiBold));
    // A text 30.2 wide with a padding of 9 gives 31 + 18 = 49.
    return { int(std::ceil(metrics.horizontalAdvance(text()))) + 2 * m_padding, 24 };
}

void MosaicSegmentButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (isChecked()) {
        QColor fill = plate.resolve(this);
        fill.setAlphaF(0.92f);
        paintCapsule(painter, QRectF(rect()), fill);
    }
    painter.setFont(chromeFont(11, isChecked() ? QFont::DemiBold : QFont::Normal));
    painter.setPen(isChecked() ? strongInk.resolve(this) : SwissPalette::mutedInk().resolve(this));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}

// --- SmartMosaicButton

SmartMosaicButton::SmartMosaicButton(QWidget *parent)
    : QAbstractButton(parent)
    , m_spinner(new QTimer(this))
{
    setFocusPolicy(Qt::TabFocus);
    setToolTip(qtTrId("image.mosaic.smart_hint"));
    setAccessibleName(qtTrId("image.mosaic.smart"));
    // Twelve steps of 83 ms make one turn of the spinner in about a second.
    m_spinner->setInterval(83);
    connect(m_spinner, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % 12;
        update();
    });
}

// Used for both measuring and painting, so the two agree on the text whichever state the button is
// in.
QString SmartMosaicButton::title() const
{
    return qtTrId(m_scanning ? "image.mosaic.scanning" : "image.mosaic.smart");
}

void SmartMosaicButton::setScanning(bool scanning)
{
    // sync() calls this on each run; without the early return, start() would restart the interval
    // every time and frequent syncs could hold the spinner still.
    if (m_scanning == scanning)
        return;
    m_scanning = scanning;
    // Disabled during a scan, so a click cannot start a second one.
    setEnabled(!scanning);
    if (scanning)
        m_spinner->start();
    else
        m_spinner->stop();
    // The two titles differ in width, so the layout has to ask for the size hint again.
    updateGeometry();
    update();
}

QSize SmartMosaicButton::sizeHint() const
{
    const QFontMetricsF metrics(chromeFont(11.5, QFont::DemiBold));
    // For a title 40.3 wide, 12 + 5 + 40.3 rounds up to 58, and the padding of 12 on both sides
    // makes 82.
    return { int(std::ceil(symbolSize + smartSpacing + metrics.horizontalAdvance(title()))) + 2 * smartPadding, 28 };
}

void SmartMosaicButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = SwissPalette::accentFill().resolve(this);
    fill.setAlphaF(0.92f);
    paintCapsule(painter, QRectF(rect()), fill);
    const QColor ink = SwissPalette::onAccent().resolve(this);
    const QFont font = chromeFont(11.5, QFont::DemiBold);
    const QString text = title();
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(text);
    // Centres symbol and title as one group: in a width of 100 with a title of 47 the group takes
    // 64, so the symbol starts at 18 and the title at 35.
    const qreal left = (width() - (symbolSize + smartSpacing + textWidth)) / 2;
    const QRectF symbol(left, (height() - symbolSize) / 2, symbolSize, symbolSize);
    if (m_scanning)
        paintSpinner(painter, symbol.adjusted(1.5, 1.5, -1.5, -1.5), ink, m_step);
    else
        Symbols::paint(painter, symbol, "sparkles"_sym, symbolSize, ink, true);
    painter.setFont(font);
    painter.setPen(ink);
    // The spare pixel keeps rounding from cutting the end of the title.
    painter.drawText(QRectF(symbol.right() + smartSpacing, 0, textWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

// --- MosaicOptionsRow

MosaicOptionsRow::MosaicOptionsRow(ImagePreviewModel &model, ImageMosaicTool &tool, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_smart(new SmartMosaicButton(this))
    , m_delete(new GhostIconButton("trash"_sym, 28, false, qtTrId("edit.delete_selected"), this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(m_smart);
    // The tool is captured by reference here and in the segment handlers, so it must live as long
    // as the row can be clicked.
    connect(m_smart, &QAbstractButton::clicked, this, [&tool] { tool.runSmartMosaic(); });

    auto *styles = new SegmentGroup(this);
    const std::array<const char *, 2> styleKeys { "image.mosaic.style_pixel", "image.mosaic.style_blur" };
    // The index ties the key, the style and the button together, and sync() relies on the same
    // order: 0 is pixelate, 1 is blur.
    for (std::size_t i = 0; i < m_styles.size(); ++i) {
        auto *button = new MosaicSegmentButton(qtTrId(styleKeys[i]), 9, styles);
        const ImageMosaicStyle style = i == 0 ? ImageMosaicStyle::pixelate : ImageMosaicStyle::blur;
        connect(button, &QAbstractButton::clicked, this, [&tool, style] { tool.selectStyle(style); });
        styles->layout()->addWidget(button);
        m_styles[i] = button;
    }
    row->addWidget(styles);

    auto *strengths = new SegmentGroup(this);
    const std::array<const char *, 3> strengthKeys { "image.mosaic.fine", "image.mosaic.medium", "image.mosaic.coarse" };
    for (std::size_t i = 0; i < m_strengths.size(); ++i) {
        auto *button = new MosaicSegmentButton(qtTrId(strengthKeys[i]), 8, strengths);
        // The position is the preset number itself, so reordering the keys would change what each
        // button selects.
        const int preset = int(i);
        connect(button, &QAbstractButton::clicked, this, [&tool, preset] { tool.selectPreset(preset); });
        strengths->layout()->addWidget(button);
        m_strengths[i] = button;
    }
    row->addWidget(strengths);

    m_delete->setFocusPolicy(Qt::TabFocus);
    connect(m_delete, &QAbstractButton::clicked, &model, &ImagePreviewModel::deleteSelectedAnnotation);
    row->addWidget(m_delete);
    // Maximum keeps the row from growing past its size hint when the surrounding layout has width
    // to spare.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    sync();
}

// The segments are not in an exclusive button group, so it is this method that leaves the right
// one checked after a click has toggled a button.
void MosaicOptionsRow::sync()
{
    m_smart->setScanning(m_model.isRunningSmartMosaic());
    m_styles[0]->setChecked(m_model.mosaicStyle() == ImageMosaicStyle::pixelate);
    m_styles[1]->setChecked(m_model.mosaicStyle() == ImageMosaicStyle::blur);
    // Presets above 2 have no button of their own and show as coarse: a preset of 4 checks only
    // the third button.
    for (std::size_t i = 0; i < m_strengths.size(); ++i)
        m_strengths[i]->setChecked(m_model.mosaicPreset() == int(i) || (i == 2 && m_model.mosaicPreset() > 2));
    m_delete->setEnabled(bool(m_model.selectedAnnotationID()));
}

} // namespace tolvane

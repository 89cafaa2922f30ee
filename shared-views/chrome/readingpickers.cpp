#include "shared-views/chrome/readingpickers.h"

#include <QAbstractButton>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolvane {

int smallerReadingFontSize(int size)
{
    return std::max(minimumReadingFontSize, size - 1);
}

int largerReadingFontSize(int size)
{
    return std::min(maximumReadingFontSize, size + 1);
}

bool canDecreaseReadingFontSize(int size)
{
    return size >= minimumReadingFontSize + 1;
}

bool canIncreaseReadingFontSize(int size)
{
    return size < maximumReadingFontSize;
}

ReadingSwatch readingSwatch(ReadingCanvasTheme theme)
{
    switch (theme) {
    case ReadingCanvasTheme::sepia:
        return { QColor(247, 240, 226), QColor(51, 41, 32), "md.appearance.sepia" };
    case ReadingCanvasTheme::green:
        return { QColor(227, 237, 205), QColor(31, 45, 33), "md.appearance.green" };
    case ReadingCanvasTheme::swiss:
        break;
    }
    return { QColor::fromRgbF(0.99f, 0.99f, 0.99f), QColor::fromRgbF(0.12f, 0.12f, 0.12f), "md.appearance.swiss" };
}

namespace {

constexpr qreal captionHeight = 16;
constexpr qreal swatchHeight = 36;
constexpr qreal nameHeight = 16;
constexpr qreal pickerHeight = captionHeight + 8 + swatchHeight + 5 + nameHeight;

} // namespace

// One swatch: the rounded sample over the theme's name.
class ReadingSwatchButton : public QAbstractButton
{
public:
    ReadingSwatchButton(ReadingCanvasTheme theme, ReadingCanvasPicker *picker) : QAbstractButton(picker), m_theme(theme), m_picker(picker)
    {
        setObjectName(toRaw(theme));
        setAccessibleName(qtTrId(readingSwatch(theme).nameKey));
        setFocusPolicy(Qt::TabFocus);
        connect(this, &QAbstractButton::clicked, this, [this] {
            m_picker->m_selection.set(m_theme);
            m_picker->update();
            update();
        });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (!isEnabled())
            painter.setOpacity(0.45);
        const bool selected = m_picker->m_selection.get() == m_theme;
        const ReadingSwatch swatch = readingSwatch(m_theme);
        const QRectF swatchRect(0, 0, width(), swatchHeight);
        QPainterPath shape;
        shape.addRoundedRect(swatchRect, 7, 7);
        painter.fillPath(shape, swatch.fill);
        const qreal line = selected ? 2 : 1;
        QPainterPath outline;
        outline.addRoundedRect(swatchRect.adjusted(line / 2, line / 2, -line / 2, -line / 2), 7 - line / 2, 7 - line / 2);
        painter.strokePath(outline, QPen(selected ? SwissPalette::accentFill().resolve(this) : SwissPalette::strongHairline().resolve(this), line));
        painter.setPen(swatch.sampleInk);
        painter.setFont(chromeFont(14, QFont::DemiBold));
        painter.drawText(swatchRect, Qt::AlignCenter, qtTrId("reading.sample"));
        painter.setPen(selected ? SwissPalette::ink().resolve(this) : SwissPalette::mutedInk().resolve(this));
        painter.setFont(chromeFont(11.5, selected ? QFont::DemiBold : QFont::Normal));
        painter.drawText(QRectF(0, swatchHeight + 5, width(), nameHeight), Qt::AlignHCenter | Qt::AlignVCenter, qtTrId(swatch.nameKey));
    }

private:
    ReadingCanvasTheme m_theme;
    ReadingCanvasPicker *m_picker;
};

ReadingCanvasPicker::ReadingCanvasPicker(Binding<ReadingCanvasTheme> selection, QWidget *parent) : QWidget(parent), m_selection(std::move(selection))
{
    for (ReadingCanvasTheme theme : allReadingCanvasThemes)
        m_swatches[std::size_t(theme)] = new ReadingSwatchButton(theme, this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QAbstractButton *ReadingCanvasPicker::swatchButton(ReadingCanvasTheme theme) const
{
    return m_swatches[std::size_t(theme)];
}

QSize ReadingCanvasPicker::sizeHint() const
{
    return { 248, int(pickerHeight) };
}

QSize ReadingCanvasPicker::minimumSizeHint() const
{
    return { 3 * 40 + 16, int(pickerHeight) };
}

void ReadingCanvasPicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(SwissPalette::mutedInk().resolve(this));
    painter.setFont(chromeFont(11.5, QFont::Medium));
    painter.drawText(QRectF(0, 0, width(), captionHeight), Qt::AlignLeft | Qt::AlignVCenter, qtTrId("md.appearance.canvas"));
    for (QAbstractButton *swatch : m_swatches)
        swatch->update();
}

void ReadingCanvasPicker::resizeEvent(QResizeEvent *)
{
    // Equal shares of the row, 8 apart.
    const qreal share = (width() - 2 * 8.0) / 3;
    for (std::size_t i = 0; i < m_swatches.size(); ++i) {
        const int left = int(std::lround(i * (share + 8)));
        const int right = int(std::lround(i * (share + 8) + share));
        m_swatches[i]->setGeometry(left, int(captionHeight + 8), right - left, int(swatchHeight + 5 + nameHeight));
    }
}

namespace {

// A stepper button: a text label in a 30 × 24 frame.
class StepperButton : public QAbstractButton
{
public:
    StepperButton(const QString &text, qreal points, QWidget *parent) : QAbstractButton(parent), m_points(points)
    {
        setText(text);
        setAccessibleName(text);
        setFocusPolicy(Qt::TabFocus);
        resize(30, 24);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (!isEnabled())
            painter.setOpacity(0.35);
        painter.setPen(SwissPalette::ink().resolve(this));
        painter.setFont(chromeFont(m_points, QFont::Medium));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    qreal m_points;
};

constexpr qreal panelWidth = 276;
constexpr qreal inset = 14;
constexpr qreal stepperHeight = 24;
constexpr qreal stepperWidth = 30 + 2 + 28 + 2 + 30;

} // namespace

ReadingAppearancePicker::ReadingAppearancePicker(Binding<ReadingCanvasTheme> canvasTheme, Binding<int> fontSize, QWidget *parent)
    : QWidget(parent)
    , m_fontSize(std::move(fontSize))
    , m_canvas(new ReadingCanvasPicker(std::move(canvasTheme), this))
    , m_smaller(new StepperButton(qtTrId("reading.smaller"), 11.5, this))
    , m_larger(new StepperButton(qtTrId("reading.larger"), 12.5, this))
{
    setFixedSize(sizeHint());
    connect(m_smaller, &QAbstractButton::clicked, this, [this] {
        m_fontSize.set(smallerReadingFontSize(m_fontSize.get()));
        refresh();
    });
    connect(m_larger, &QAbstractButton::clicked, this, [this] {
        m_fontSize.set(largerReadingFontSize(m_fontSize.get()));
        refresh();
    });
    layoutParts();
    refresh();
}

void ReadingAppearancePicker::refresh()
{
    const int size = m_fontSize.get();
    m_smaller->setEnabled(canDecreaseReadingFontSize(size));
    m_larger->setEnabled(canIncreaseReadingFontSize(size));
    m_canvas->update();
    update();
}

QSize ReadingAppearancePicker::sizeHint() const
{
    // Canvas picker, rule, font-size row, 14 apart, inside 14 of inset.
    return { int(panelWidth), int(inset + pickerHeight + 14 + 1 + 14 + stepperHeight + inset) };
}

QRectF ReadingAppearancePicker::stepperRect() const
{
    const qreal top = inset + pickerHeight + 14 + 1 + 14;
    return { width() - inset - stepperWidth, top, stepperWidth, stepperHeight };
}

void ReadingAppearancePicker::layoutParts()
{
    m_canvas->setGeometry(int(inset), int(inset), int(panelWidth - 2 * inset), int(pickerHeight));
    const QRectF stepper = stepperRect();
    m_smaller->move(int(stepper.left()), int(stepper.top()));
    m_larger->move(int(stepper.right() - 30), int(stepper.top()));
}

void ReadingAppearancePicker::resizeEvent(QResizeEvent *)
{
    layoutParts();
}

void ReadingAppearancePicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal ruleTop = inset + pickerHeight + 14;
    painter.fillRect(QRectF(inset, ruleTop, width() - 2 * inset, 1), SwissPalette::hairline().resolve(this));
    const QRectF stepper = stepperRect();
    painter.setPen(SwissPalette::mutedInk().resolve(this));
    painter.setFont(chromeFont(12, QFont::Medium));
    painter.drawText(
        QRectF(inset, stepper.top(), stepper.left() - inset - 8, stepper.height()), Qt::AlignLeft | Qt::AlignVCenter, qtTrId("md.appearance.font_size"));
    QPainterPath background;
    background.addRoundedRect(stepper, 7, 7);
    painter.fillPath(background, SwissPalette::surface().resolve(this));
    painter.setPen(SwissPalette::ink().resolve(this));
    painter.setFont(chromeFont(11.5, QFont::Medium));
    painter.drawText(QRectF(stepper.left() + 32, stepper.top(), 28, stepper.height()), Qt::AlignCenter, QLocale().toString(m_fontSize.get()));
}

} // namespace tolvane

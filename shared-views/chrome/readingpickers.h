#pragma once

#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/readingcanvastheme.h"

#include <QWidget>

#include <array>

class QAbstractButton;

namespace tolvane {

// The reading font sizes the stepper offers, in points.
inline constexpr int minimumReadingFontSize = 12;
inline constexpr int maximumReadingFontSize = 22;

// One step of the stepper; a size outside 12–22 moves one point at a time.
int smallerReadingFontSize(int size);
int largerReadingFontSize(int size);
bool canDecreaseReadingFontSize(int size);
bool canIncreaseReadingFontSize(int size);

// A theme's swatch: a fixed fill and sample colour, the same in light and dark.
struct ReadingSwatch
{
    QColor fill;
    QColor sampleInk;
    const char *nameKey;
};
ReadingSwatch readingSwatch(ReadingCanvasTheme theme);

// Three swatches that choose a reading theme. It keeps nothing: it shows
// selection.get() and writes selection.set() on each press (also of the theme
// already chosen). Call update() when the bound value changes elsewhere.
class ReadingCanvasPicker : public QWidget
{
    Q_OBJECT

public:
    explicit ReadingCanvasPicker(Binding<ReadingCanvasTheme> selection, QWidget *parent = nullptr);

    QAbstractButton *swatchButton(ReadingCanvasTheme theme) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class ReadingSwatchButton;
    Binding<ReadingCanvasTheme> m_selection;
    std::array<QAbstractButton *, 3> m_swatches {};
};

// The canvas picker above a font-size stepper (12 to 22), one panel 276 wide.
// Bound like the canvas picker; refresh() redraws after an outside change.
class ReadingAppearancePicker : public QWidget
{
    Q_OBJECT

public:
    ReadingAppearancePicker(Binding<ReadingCanvasTheme> canvasTheme, Binding<int> fontSize, QWidget *parent = nullptr);

    void refresh();
    QAbstractButton *smallerButton() const { return m_smaller; }
    QAbstractButton *largerButton() const { return m_larger; }
    ReadingCanvasPicker *canvasPicker() const { return m_canvas; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParts();
    QRectF stepperRect() const;

    Binding<int> m_fontSize;
    ReadingCanvasPicker *m_canvas;
    QAbstractButton *m_smaller;
    QAbstractButton *m_larger;
};

} // namespace tolvane

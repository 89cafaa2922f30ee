#pragma once

#include "core/office/pptxparser.h"
#include "shared-views/office/keyedtask.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace tolvane {

// The pixel size a slide card of size points asks for at scale device pixels
// per point: the longer side rounded up to a multiple of 256, capped at
// maxDimension; 256 (or the cap) for an empty card.
int slidePixelDimension(const QSizeF &card, qreal scale, int maxDimension);

// The card of a slide of slideSize fitted into bounds, centred, undistorted.
QRectF fittedSlideCard(const QSizeF &slideSize, const QRectF &bounds);

// The rendering of one slide at one pixel size: request() renders off the GUI
// thread unless that size is shown or on its way; a result for another size
// or after release() is dropped. GUI thread only.
class SlideRendering : public QObject
{
    Q_OBJECT

public:
    SlideRendering(PPTXParser deck, int slide, QObject *parent = nullptr);

    void request(int pixelDimension);
    // Drops the image and any rendering in flight.
    void release();

    int slide() const { return m_slide; }
    const QImage &image() const { return m_image; }
    const std::optional<QString> &error() const { return m_error; }
    // The size last asked for; 0 after release().
    int pixelDimension() const { return m_dimension; }
    // How many renderings were started, for tests and benchmarks.
    int renderCount() const { return m_renders; }

Q_SIGNALS:
    void changed();

private:
    PPTXParser m_deck;
    int m_slide;
    int m_dimension = 0;
    int m_renders = 0;
    QImage m_image;
    std::optional<QString> m_error;
    KeyedTask m_task;
};

// One rendered slide on a white card of the slide's aspect ratio: the image,
// or the warning symbol with the message as tooltip, or a spinner while it
// renders. Its pixel size follows the card in steps of 256 device pixels;
// hiding releases the image.
class SlideArtwork : public QWidget
{
    Q_OBJECT

public:
    SlideArtwork(PPTXParser deck, int slide, int maxDimension, QWidget *parent = nullptr);

    const SlideRendering &rendering() const { return m_rendering; }
    QRectF card() const;
    // Draw a hairline inside the card's edge.
    void setBordered(bool bordered);

    QSize sizeHint() const override { return { 480, 270 }; }
    bool hasHeightForWidth() const override { return false; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void requestRendering();
    void updateFeedback();

    QSizeF m_slideSize;
    int m_maxDimension;
    bool m_bordered = false;
    int m_spinnerStep = 0;
    QTimer *m_spinner;
    SlideRendering m_rendering;
};

} // namespace tolvane

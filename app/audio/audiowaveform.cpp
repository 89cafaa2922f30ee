#include "app/audio/audiowaveform.h"

#include "app/toolbars/mediapopovers.h"
#include "core/base/cancellationerror.h"
#include "core/base/tolvaneerror.h"
#include "core/media/mediaanalysis.h"
#include "platform/workerpool.h"
#include "shared-views/chrome/chromestyle.h"

#include <QFutureWatcher>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QtMath>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace {

constexpr double handleCornerRadius = 6;
constexpr double edgeClearance = 3;
constexpr double textMargin = 64;
constexpr int frameIntervalMs = 16;

// A rectangle whose leading or trailing two corners are rounded.
QPainterPath handlePath(const QRectF &rect, bool leading)
{
    const double r = std::min({ handleCornerRadius, rect.width(), rect.height() / 2 });
    QPainterPath path;
    if (leading) {
        path.moveTo(rect.right(), rect.top());
        path.lineTo(rect.right(), rect.bottom());
        path.lineTo(rect.left() + r, rect.bottom());
        path.quadTo(rect.left(), rect.bottom(), rect.left(), rect.bottom() - r);
        path.lineTo(rect.left(), rect.top() + r);
        path.quadTo(rect.left(), rect.top(), rect.left() + r, rect.top());
    } else {
        path.moveTo(rect.left(), rect.top());
        path.lineTo(rect.right() - r, rect.top());
        path.quadTo(rect.right(), rect.top(), rect.right(), rect.top() + r);
        path.lineTo(rect.right(), rect.bottom() - r);
        path.quadTo(rect.right(), rect.bottom(), rect.right() - r, rect.bottom());
        path.lineTo(rect.left(), rect.bottom());
    }
    path.closeSubpath();
    return path;
}

} // namespace

// --- Geometry

WaveformLayout::WaveformLayout(QSizeF size, bool editing, double handleWidth, double railThickness, double duration)
    : width(std::max(size.width(), 1.0))
    , height(size.height())
    , band(std::max(size.height() - clockRowHeight, minimumBand))
    , inset(editing ? handleWidth : 0)
    , duration(std::max(duration, 0.001))
    , editing(editing)
    , railThickness(railThickness)
{
    track = std::max(width - 2 * inset, 1.0);
    if (!std::isfinite(this->duration))
        this->duration = 0.001;
}

double WaveformLayout::maximumBarHeight() const
{
    const double peak = editing ? band - (2 * railThickness + 12) : band - 8;
    return std::max(peak, 4.0);
}

std::vector<WaveformBar> waveformBars(const QList<float> &samples, const WaveformLayout &layout)
{
    std::vector<WaveformBar> bars;
    const qsizetype count = samples.size();
    if (count == 0)
        return bars;
    bars.reserve(std::size_t(count));
    const double peak = layout.maximumBarHeight();
    const double pitch = layout.track / double(count);
    const double barWidth = std::max(0.68 * pitch, 1.5);
    const double radius = std::max(pitch / 3, 1.0);
    for (qsizetype i = 0; i < count; ++i) {
        const float sample = samples[i];
        const double level = std::isfinite(sample) ? std::clamp(double(sample), 0.0, 1.0) : 0.0;
        const double h = std::max(level * peak, 2.5);
        const QRectF bar(layout.inset + (double(i) + 0.5) * pitch - 0.34 * pitch, (layout.band - h) / 2, barWidth, h);
        bars.push_back({ bar, std::min({ radius, bar.width() / 2, bar.height() / 2 }) });
    }
    return bars;
}

QPainterPath waveformBarPath(const QList<float> &samples, const WaveformLayout &layout)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const WaveformBar &bar : waveformBars(samples, layout))
        path.addRoundedRect(bar.rect, bar.radius, bar.radius);
    return path;
}

WaveformFills waveformFills(const WaveformLayout &layout, double clipStart, double clipEnd, double position)
{
    WaveformFills fills;
    const double X = layout.x(position);
    const double a = layout.editing ? layout.x(clipStart) : layout.inset;
    const double b = layout.editing ? layout.x(clipEnd) : layout.inset + layout.track;
    if (layout.editing)
        fills.outsideClip = QRectF(0, 0, layout.width, layout.band);
    const double m = std::min(std::max(a, X), b);
    fills.played = QRectF(a, 0, std::max(m - a, 0.0), layout.band);
    fills.unplayed = QRectF(m, 0, std::max(b - m, 0.0), layout.band);
    return fills;
}

double waveformPlayheadX(const WaveformLayout &layout, double position)
{
    return std::min(std::max(layout.x(position), layout.inset + 2), layout.inset + layout.track - 2);
}

std::optional<WaveformHover> waveformHover(const WaveformLayout &layout, double hover, bool scrubbing, double clipStart, double clipEnd)
{
    if (scrubbing || hover < layout.inset || hover > layout.inset + layout.track)
        return std::nullopt;
    WaveformHover readout;
    const bool nearEdge = layout.editing
        && (std::abs(hover - layout.x(clipStart)) <= edgeClearance || std::abs(hover - layout.x(clipEnd)) <= edgeClearance);
    if (!nearEdge) {
        const double h = layout.editing ? std::max(layout.band - 2 * layout.railThickness, 0.0) : layout.band;
        readout.line = QRectF(hover - 0.5, layout.band / 2 - h / 2, 1, h);
    }
    readout.text = mediaTimeText(layout.duration * (hover - layout.inset) / layout.track, layout.editing);
    readout.textCentre = QPointF(std::min(layout.width - textMargin, std::max(hover, textMargin)), layout.height - 8);
    return readout;
}

// --- View

AudioWaveform::AudioWaveform(WaveformModel &model, double handleWidth, double railThickness, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_handleWidth(handleWidth)
    , m_railThickness(railThickness)
    , m_scrubber(new MediaScrubber(model, this))
    , m_frameTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("audioWaveform"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFont(chromeFont(11.5, QFont::Medium));
    m_frameTimer->setInterval(frameIntervalMs);
    connect(m_frameTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    MediaPositionAccessibility::install(this, model, 10);
    rebuild();
}

WaveformLayout AudioWaveform::layout() const
{
    return WaveformLayout(size(), m_editing, m_handleWidth, m_railThickness, m_model.duration());
}

void AudioWaveform::rebuild()
{
    const WaveformLayout geometry = layout();
    m_scrubber->setGeometry(geometry.inset, geometry.track);
    m_barPath = waveformBarPath(m_samples, geometry);
    m_barMask = QImage();
    if (!m_barPath.isEmpty()) {
        const qreal ratio = devicePixelRatioF();
        const QSize pixels(qCeil(geometry.width * ratio), qCeil(geometry.band * ratio));
        m_barMask = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_barMask.setDevicePixelRatio(ratio);
        m_barMask.fill(Qt::transparent);
        QPainter mask(&m_barMask);
        mask.setRenderHint(QPainter::Antialiasing);
        mask.setPen(Qt::NoPen);
        mask.setBrush(Qt::black);
        // Bar by bar: many small shapes fill far faster than one path of them all.
        for (const WaveformBar &bar : waveformBars(m_samples, geometry))
            mask.drawRoundedRect(bar.rect, bar.radius, bar.radius);
        m_frameLayer = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_frameLayer.setDevicePixelRatio(ratio);
    }
    update();
}

void AudioWaveform::setSamples(const QList<float> &samples)
{
    m_samples = samples;
    rebuild();
}

void AudioWaveform::setEditing(bool editing)
{
    if (editing == m_editing)
        return;
    m_editing = editing;
    rebuild();
}

bool AudioWaveform::isAnimating() const
{
    return m_frameTimer->isActive();
}

void AudioWaveform::refresh()
{
    if (m_model.isPlaying() && isVisible())
        m_frameTimer->start();
    else
        m_frameTimer->stop();
    // The track keeps its width; a new duration moves the bars' times, not their places.
    m_scrubber->setGeometry(layout().inset, layout().track);
    update();
}

void AudioWaveform::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    rebuild();
}

void AudioWaveform::mouseMoveEvent(QMouseEvent *event)
{
    m_hover = std::clamp(event->position().x(), 0.0, double(width()));
    update();
    QWidget::mouseMoveEvent(event);
}

void AudioWaveform::leaveEvent(QEvent *event)
{
    m_hover.reset();
    update();
    QWidget::leaveEvent(event);
}

void AudioWaveform::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const WaveformLayout geometry = layout();
    const double rail = m_railThickness;
    const double S = geometry.x(m_model.clipStart());
    const double E = geometry.x(m_model.clipEnd());
    const double position = m_model.currentPosition();

    if (m_editing) {
        painter.fillRect(QRectF(S, rail, std::max(E - S, 0.0), std::max(geometry.band - 2 * rail, 0.0)),
            SwissPalette::ink().withOpacity(0.035).resolve(this));
    }

    if (!m_barPath.isEmpty() && !m_barMask.isNull()) {
        const WaveformFills fills = waveformFills(geometry, m_model.clipStart(), m_model.clipEnd(), position);
        // The three fills go onto a layer that the bar coverage then masks:
        // the same as clipping them to the path, at the cost of a few blits.
        m_frameLayer.fill(Qt::transparent);
        QPainter layer(&m_frameLayer);
        if (m_editing)
            layer.fillRect(fills.outsideClip, SwissPalette::mutedInk().withOpacity(0.16).resolve(this));
        layer.fillRect(fills.played, SwissPalette::ink().resolve(this));
        layer.fillRect(fills.unplayed,
            m_editing ? SwissPalette::secondaryInk().withOpacity(0.42).resolve(this) : SwissPalette::mutedInk().withOpacity(0.24).resolve(this));
        layer.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        layer.drawImage(QPointF(0, 0), m_barMask);
        layer.end();
        painter.drawImage(QPointF(0, 0), m_frameLayer);
    }

    const double playheadHeight = m_editing ? geometry.band - 2 * rail : geometry.band;
    paintMediaPlayhead(painter, palette(), waveformPlayheadX(geometry, position), geometry.band / 2 - playheadHeight / 2, playheadHeight, false);

    if (m_editing) {
        const QColor strong = SwissPalette::accentFill().resolve(this);
        const double clipWidth = std::max(E - S, 0.0);
        painter.fillRect(QRectF(S, 0, clipWidth, rail), strong);
        painter.fillRect(QRectF(S, geometry.band - rail, clipWidth, rail), strong);
        const QColor grip = SwissPalette::onAccent().withOpacity(0.88).resolve(this);
        const double gripHeight = std::min(0.28 * geometry.band, 22.0);
        for (const bool leading : { true, false }) {
            const QRectF handle(leading ? S - m_handleWidth : E, 0, m_handleWidth, geometry.band);
            painter.fillPath(handlePath(handle, leading), strong);
            const QRectF gripRect(handle.center().x() - 1, handle.center().y() - gripHeight / 2, 2, gripHeight);
            painter.setPen(Qt::NoPen);
            painter.setBrush(grip);
            painter.drawRoundedRect(gripRect, 1, 1);
        }
    }

    const QFontMetricsF metrics(font());
    if (m_hover) {
        if (const auto readout = waveformHover(geometry, *m_hover, m_model.isScrubbing(), m_model.clipStart(), m_model.clipEnd())) {
            if (readout->line)
                painter.fillRect(*readout->line, SwissPalette::secondaryInk().withOpacity(0.55).resolve(this));
            const double textWidth = metrics.horizontalAdvance(readout->text);
            painter.setPen(SwissPalette::ink().resolve(this));
            painter.drawText(QRectF(readout->textCentre.x() - textWidth / 2 - 2, readout->textCentre.y() - metrics.height() / 2, textWidth + 4,
                                 metrics.height()),
                Qt::AlignCenter, readout->text);
        }
    }

    // The clock row: the playhead on the left, the duration on the right, lined up with the track.
    painter.setPen(SwissPalette::mutedInk().resolve(this));
    const QRectF row(geometry.inset, geometry.height - WaveformLayout::clockRowHeight, std::max(geometry.width - 2 * geometry.inset, 0.0),
        WaveformLayout::clockRowHeight);
    painter.drawText(row, Qt::AlignLeft | Qt::AlignBottom, mediaTimeText(m_model.playhead(), m_editing));
    painter.drawText(row, Qt::AlignRight | Qt::AlignBottom, mediaTimeText(m_model.duration(), m_editing));
}

// --- Loader

WaveformLoader::WaveformLoader(QObject *parent, Compute compute) : QObject(parent), m_compute(std::move(compute))
{
    if (!m_compute)
        m_compute = [](const QUrl &url, std::stop_token stop) { return MediaAnalysis::waveform(url, stop); };
}

WaveformLoader::~WaveformLoader()
{
    cancel();
}

void WaveformLoader::cancel()
{
    if (m_stop)
        m_stop->request_stop();
    m_stop.reset();
}

void WaveformLoader::start(const QUrl &url)
{
    cancel();
    struct Outcome
    {
        QList<float> peaks;
        std::optional<QString> error;
    };
    auto stop = std::make_shared<std::stop_source>();
    m_stop = stop;
    auto *watcher = new QFutureWatcher<Outcome>(this);
    connect(watcher, &QFutureWatcher<Outcome>::finished, this, [this, watcher, stop] {
        const Outcome outcome = watcher->result();
        watcher->deleteLater();
        // A cancelled or replaced computation writes nothing.
        if (stop->stop_requested() || m_stop != stop)
            return;
        m_stop.reset();
        if (outcome.error)
            Q_EMIT failed(*outcome.error);
        else
            Q_EMIT loaded(outcome.peaks);
    });
    watcher->setFuture(QtConcurrent::run(platform::workerPool(), [compute = m_compute, url, stop]() -> Outcome {
        try {
            return { compute(url, stop->get_token()), std::nullopt };
        } catch (const CancellationError &) {
            return { {}, QString() };
        } catch (const TolvaneError &error) {
            return { {}, error.description() };
        } catch (const std::exception &error) {
            return { {}, QString::fromLocal8Bit(error.what()) };
        }
    }));
}

} // namespace tolvane

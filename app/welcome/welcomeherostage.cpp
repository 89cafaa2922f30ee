#include "app/welcome/welcomeherostage.h"

#include "app/chrome/cadrokit.h"
#include "app/chrome/reducemotion.h"
#include "app/welcome/herodrawing.h"
#include "shared-views/chrome/palette.h"

#include <QKeyEvent>
#include <QMatrix4x4>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tolvane {

using namespace herodrawing;

namespace {

constexpr qreal perspective = 0.45;
constexpr qreal titlePoints = 11;
// The phase values a card is drawn at: steps of 1/cardSteps, mixed between.
constexpr qreal cardSteps = 4;

struct CardStepMix
{
    HeroCardLook low;
    HeroCardLook high;
    qreal highShare = 0;
};

// The phase values of a look that change while it animates.
qreal &phaseValue(HeroCardLook &look, int index)
{
    switch (index) {
    case 0:
        return look.levels.lift;
    case 1:
        return look.levels.edit;
    case 2:
        return look.levels.finish;
    case 3:
        return look.front;
    default:
        return look.picture;
    }
}

// The drawn steps a look is made of: the first value between two steps
// mixed from the two (share of high), every other value taken at its nearest
// step; low alone (share 0) when every value is a step away at most. None
// when look is drawn as it is.
std::optional<CardStepMix> cardStepMix(const HeroCardLook &look)
{
    HeroCardLook low = look;
    std::optional<int> between;
    for (int index = 0; index < 5; ++index) {
        qreal &value = phaseValue(low, index);
        if (value <= 0 || value >= 1)
            continue;
        const qreal steps = value * cardSteps;
        if (!between && std::abs(steps - std::round(steps)) >= 1e-3)
            between = index;
        else
            value = std::round(steps) / cardSteps;
    }
    if (!between)
        return low == look ? std::nullopt : std::optional(CardStepMix { low, low, 0 });
    qreal &value = phaseValue(low, *between);
    const qreal steps = value * cardSteps;
    const qreal below = std::floor(steps);
    HeroCardLook high = low;
    value = below / cardSteps;
    phaseValue(high, *between) = (below + 1) / cardSteps;
    return CardStepMix { low, high, steps - below };
}

// low and high (premultiplied, of one size) mixed channel by channel, share of high.
QImage mixImages(const QImage &low, const QImage &high, qreal share)
{
    QImage mixed(low.size(), QImage::Format_ARGB32_Premultiplied);
    mixed.setDevicePixelRatio(low.devicePixelRatio());
    const quint32 weight = quint32(std::lround(std::clamp(share, 0.0, 1.0) * 256));
    const quint32 rest = 256 - weight;
    const int width = low.width();
    for (int y = 0; y < low.height(); ++y) {
        const auto *from = reinterpret_cast<const quint32 *>(low.constScanLine(y));
        const auto *to = reinterpret_cast<const quint32 *>(high.constScanLine(y));
        auto *out = reinterpret_cast<quint32 *>(mixed.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Two channels at a time, each in 16 bits.
            const quint32 a = from[x];
            const quint32 b = to[x];
            const quint32 redBlue = (((a & 0xff00ff) * rest + (b & 0xff00ff) * weight) >> 8) & 0xff00ff;
            const quint32 alphaGreen = (((a >> 8) & 0xff00ff) * rest + ((b >> 8) & 0xff00ff) * weight) & 0xff00ff00;
            out[x] = redBlue | alphaGreen;
        }
    }
    return mixed;
}

// Card images are drawn at the stage's pixel density; the front card's 3.5 %
// enlargement scales them up that little.
constexpr qreal cardImageHeadroom = 1.0;

// Fewer device rows than the raster engine shares out among its threads.
constexpr qreal bandRows = 64;

QFont titleFont(bool narrow)
{
    QFont font = herodrawing::font(titlePoints, QFont::Normal);
    if (narrow)
        font.setStretch(QFont::Condensed);
    return font;
}

// Measured again only when the titles change: every frame and every hit test asks.
qreal longestTitle(bool narrow)
{
    static QStringList measuredTitles[2];
    static qreal widths[2] = {};
    QStringList titles;
    for (HeroCapability capability : heroCapabilities)
        titles << heroCapabilityTitle(capability);
    const int slot = narrow ? 1 : 0;
    if (titles != measuredTitles[slot]) {
        qreal width = 0;
        for (const QString &title : titles)
            width = std::max(width, textWidth(titleFont(narrow), title));
        widths[slot] = width;
        measuredTitles[slot] = titles;
    }
    return widths[slot];
}

} // namespace

QtHeroScheduler::QtHeroScheduler(QObject *parent) : QObject(parent)
{
    m_clock.start();
}

QtHeroScheduler::~QtHeroScheduler()
{
    for (const auto &[handle, timer] : m_timers)
        delete timer;
}

int QtHeroScheduler::start(int milliseconds, std::function<void()> callback)
{
    const int handle = ++m_next;
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, handle, timer, callback = std::move(callback)] {
        m_timers.erase(handle);
        timer->deleteLater();
        callback();
    });
    m_timers.emplace(handle, timer);
    timer->start(milliseconds);
    return handle;
}

void QtHeroScheduler::stop(int handle)
{
    const auto found = m_timers.find(handle);
    if (found == m_timers.end())
        return;
    found->second->stop();
    found->second->deleteLater();
    m_timers.erase(found);
}

WelcomeHeroStage::WelcomeHeroStage(QWindow *window, QWidget *parent, HeroScheduler *scheduler)
    : QWidget(parent)
    , m_ownScheduler(scheduler ? nullptr : std::make_unique<QtHeroScheduler>())
    , m_scheduler(scheduler ? *scheduler : *m_ownScheduler)
    , m_model(m_scheduler)
{
    installAccessibility();
    // Tab reaches the dots, the arrow keys move among them; a click takes no focus.
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setLayoutDirection(Qt::LeftToRight);
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, &WelcomeHeroStage::animationStep);
    m_model.changed = [this] { modelChanged(); };
    ReduceMotion &reduceMotion = ReduceMotion::shared();
    m_model.setReduceMotion(reduceMotion.isOn());
    connect(&reduceMotion, &ReduceMotion::changed, this, [this] { m_model.setReduceMotion(ReduceMotion::shared().isOn()); });
    attachWindow(window);
}

WelcomeHeroStage::~WelcomeHeroStage()
{
    m_model.changed = nullptr;
}

void WelcomeHeroStage::attachWindow(QWindow *window)
{
    if (!window || window == m_window)
        return;
    m_window = window;
    delete m_activity;
    m_activity = new CadroWindowActivity(
        window,
        [this](bool inFront) {
            m_windowInFront = inFront;
            updateActivity();
        },
        this);
}

void WelcomeHeroStage::setTilt(QSizeF tilt)
{
    m_model.setTilt(tilt);
}

void WelcomeHeroStage::setDropTargeted(bool targeted)
{
    m_model.setDropTargeted(targeted);
}

void WelcomeHeroStage::updateActivity()
{
    m_model.setWindowActive(m_windowInFront && m_shown && m_window);
    if (!m_model.windowActive())
        m_animation.stop();
}

void WelcomeHeroStage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_shown = true;
    if (!m_window && window()->windowHandle())
        attachWindow(window()->windowHandle());
    else if (m_activity)
        m_activity->refresh();
    updateActivity();
}

void WelcomeHeroStage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_shown = false;
    updateActivity();
}

void WelcomeHeroStage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        update();
}

void WelcomeHeroStage::modelChanged()
{
    update();
    const qint64 now = m_scheduler.now();
    if (!m_model.windowActive() || !m_model.isAnimating(now)) {
        m_animation.stop();
        return;
    }
    // One progress over the changes that run; painting reads the values at the clock.
    m_animation.stop();
    m_animation.setDuration(int(std::max<qint64>(m_model.animationEndsAt() - now, 1)));
    m_animation.start();
}

namespace {

// A value as drawn: a spring's last thousandths of a pixel or a degree show nothing.
void addDrawn(QByteArray &key, qreal value)
{
    const qint64 drawn = std::llround(value * 1024);
    key.append(reinterpret_cast<const char *>(&drawn), sizeof drawn);
}

// What a card is drawn from, as bytes to compare.
QByteArray cardKey(const HeroStageFrame::Card &card)
{
    QByteArray key;
    const HeroDeckLayout::Placement &p = card.placement;
    for (qreal value : { qreal(heroRawValue(card.capability)), p.x, p.y, p.rotation, p.scale, p.opacity, qreal(p.z), qreal(int(p.density)), card.levels.lift,
             card.levels.edit, card.levels.finish, card.front, card.picture })
        addDrawn(key, value);
    return key;
}

// Everything a still frame is drawn from, as bytes to compare.
QByteArray stillKey(const HeroStageFrame &frame, QSizeF size, bool dark, qreal devicePixelRatio)
{
    QByteArray key;
    const auto add = [&key](qreal value) { addDrawn(key, value); };
    for (const HeroStageFrame::Card &card : frame.cards)
        key += cardKey(card);
    for (std::size_t i = 0; i < 6; ++i) {
        add(frame.dotActive[i]);
        add(frame.titleOpacity[i]);
    }
    for (qreal value : { frame.leanX, frame.leanY, frame.swell, frame.deckFade, frame.fadingFrom ? qreal(heroRawValue(*frame.fadingFrom)) : -1.0, size.width(),
             size.height(), dark ? 1.0 : 0.0, devicePixelRatio })
        add(value);
    return key;
}

} // namespace

void WelcomeHeroStage::animationStep()
{
    ++m_animationSteps;
    // The clock may not have moved what is drawn: a spring's tail, or a step
    // between two of the clock's ticks.
    const qint64 now = m_scheduler.now();
    if (stillKey(m_model.frameAt(now, HeroDeckLayout::sizing(size()).scale), size(), isDarkPalette(palette()), devicePixelRatioF()) != m_paintedKey)
        update();
}

QTransform WelcomeHeroStage::deckTransform(QSizeF size, const HeroStageFrame &frame) const
{
    const HeroDeckLayout::Sizing sizing = HeroDeckLayout::sizing(size);
    const HeroDeckLayout::Frame place = HeroDeckLayout::frame(size);
    const QPointF centre(HeroDeckLayout::canvasSize.width() / 2, HeroDeckLayout::canvasSize.height() / 2);
    QTransform transform = QTransform::fromTranslate(-centre.x(), -centre.y());
    if (frame.leanX != 0 || frame.leanY != 0) {
        QMatrix4x4 lean;
        lean.rotate(float(frame.leanY), 0, 1, 0);
        lean.rotate(float(frame.leanX), 1, 0, 0);
        transform *= lean.toTransform(float(std::max(HeroDeckLayout::canvasSize.width(), HeroDeckLayout::canvasSize.height()) / perspective));
    }
    const qreal scale = sizing.scale * frame.swell;
    transform *= QTransform::fromScale(scale, scale);
    transform *= QTransform::fromTranslate(place.canvasCentre.x(), place.canvasCentre.y());
    return transform;
}

QTransform WelcomeHeroStage::cardTransform(const HeroDeckLayout::Placement &placement)
{
    QTransform transform = QTransform::fromTranslate(-HeroDeckLayout::cardSize.width() / 2, -HeroDeckLayout::cardSize.height() / 2);
    transform *= QTransform::fromScale(placement.scale, placement.scale);
    transform *= QTransform().rotate(placement.rotation);
    transform *= QTransform::fromTranslate(HeroDeckLayout::canvasSize.width() / 2 + placement.x, HeroDeckLayout::canvasSize.height() / 2 + placement.y);
    return transform;
}

std::optional<HeroCapability> WelcomeHeroStage::cardAt(QPointF point) const
{
    const HeroStageFrame frame = m_model.frameAt(m_scheduler.now());
    const QTransform deck = deckTransform(size(), frame);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(QPointF(0, 0), HeroDeckLayout::cardSize), HeroDeckLayout::cardCornerRadius, HeroDeckLayout::cardCornerRadius);
    for (auto it = frame.paintOrder.rbegin(); it != frame.paintOrder.rend(); ++it) {
        const HeroStageFrame::Card &card = frame.cards[std::size_t(*it)];
        if (!card.clickable)
            continue;
        bool invertible = false;
        const QTransform inverse = (cardTransform(card.placement) * deck).inverted(&invertible);
        if (invertible && outline.contains(inverse.map(point)))
            return card.capability;
    }
    return std::nullopt;
}

WelcomeHeroStage::DotsGeometry WelcomeHeroStage::dotsGeometry(QSizeF size) const
{
    const HeroDeckLayout::Sizing sizing = HeroDeckLayout::sizing(size);
    const HeroDeckLayout::DotsMetrics metrics = HeroDeckLayout::dotsMetrics(sizing.narrow);
    const qreal titleWidth = longestTitle(sizing.narrow);
    const qreal rowWidth = 6 * metrics.dotWidth + metrics.spacing + titleWidth;
    const qreal top = HeroDeckLayout::frame(size).dotsTop;
    const qreal left = (size.width() - rowWidth) / 2;
    DotsGeometry geometry;
    geometry.dotWidth = metrics.dotWidth;
    geometry.dots = QRectF(left, top, 6 * metrics.dotWidth, HeroDeckLayout::dotsRowHeight);
    geometry.title = QRectF(geometry.dots.right() + metrics.spacing, top, titleWidth + 1, HeroDeckLayout::dotsRowHeight);
    return geometry;
}

std::optional<HeroCapability> WelcomeHeroStage::dotAt(QPointF point) const
{
    const DotsGeometry geometry = dotsGeometry(size());
    if (!geometry.dots.contains(point))
        return std::nullopt;
    const int index = std::clamp(int((point.x() - geometry.dots.left()) / geometry.dotWidth), 0, 5);
    return heroCapabilities[std::size_t(index)];
}

const QImage &WelcomeHeroStage::cardImage(const HeroCardLook &look, qreal pixelScale)
{
    if (pixelScale != m_cardPixelScale || m_paintDevicePixelRatio != m_cardDevicePixelRatio) {
        m_cardImages.clear();
        m_cardDevicePixelRatio = m_paintDevicePixelRatio;
        m_previousCardImages.clear();
        m_cardPixelScale = pixelScale;
    }
    const QString key = QString::asprintf("%d %.3f %.3f %.3f %.3f %.3f %d %d", heroRawValue(look.capability), look.front, look.levels.lift, look.levels.edit,
        look.levels.finish, look.picture, int(look.density), look.dark ? 1 : 0);
    auto found = m_cardImages.find(key);
    if (found != m_cardImages.end())
        return *found;
    // A card that looks as in the last frame keeps its image; the rest are dropped.
    auto previous = m_previousCardImages.find(key);
    if (previous != m_previousCardImages.end())
        return *m_cardImages.insert(key, *previous);
    // Between two steps of its phases the card is the mix of the two drawn
    // steps: a blend of two images in place of drawing it anew every frame.
    if (const std::optional<CardStepMix> between = cardStepMix(look)) {
        if (between->highShare == 0)
            return cardImage(between->low, pixelScale);
        const QImage low = cardImage(between->low, pixelScale);
        const QImage high = cardImage(between->high, pixelScale);
        QImage mixed = mixImages(low, high, between->highShare);
        return *m_cardImages.insert(key, mixed);
    }
    const qreal margin = HeroShadowCache::margin;
    const QSizeF logical = HeroDeckLayout::cardSize + QSizeF(2 * margin, 2 * margin);
    QImage image(QSize(int(std::ceil(logical.width() * pixelScale)), int(std::ceil(logical.height() * pixelScale))), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelScale);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(margin, margin);
        const qreal devicePixel = 1 / std::max(m_paintDevicePixelRatio, 1.0);
        WelcomeHeroCard::paint(painter, look, devicePixel, m_shadows);
    }
    return *m_cardImages.insert(key, image);
}

void WelcomeHeroStage::paintDeck(QPainter &painter, const HeroStageFrame &frame, bool dark, qreal pixelScale, qreal opacity, std::size_t first, std::size_t end)
{
    const qreal margin = HeroShadowCache::margin;
    const QTransform base = painter.transform();
    // The images end in their transparent shadow margin: edges need no
    // antialiasing, which would break each turned line into many spans.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (std::size_t order = first; order < std::min(end, frame.paintOrder.size()); ++order) {
        const HeroStageFrame::Card &card = frame.cards[std::size_t(frame.paintOrder[order])];
        if (card.placement.opacity <= 0.001)
            continue;
        HeroCardLook look { card.capability, card.front, card.levels, card.picture, card.placement.density, dark };
        const QImage &image = cardImage(look, pixelScale);
        const QTransform transform = cardTransform(card.placement) * base;
        const QRectF target(-margin, -margin, HeroDeckLayout::cardSize.width() + 2 * margin, HeroDeckLayout::cardSize.height() + 2 * margin);
        painter.setOpacity(opacity * card.placement.opacity);
        // In bands of few device rows: the raster engine shares a blend of many
        // rows out among its threads and waits for them, and waking them for
        // every card of every frame cost more than the blend itself.
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1;
        const QRectF bounds = transform.mapRect(target);
        const qreal band = bandRows / ratio;
        for (qreal top = std::floor(bounds.top() * ratio) / ratio; top < bounds.bottom(); top += band) {
            painter.save();
            painter.setTransform(QTransform());
            painter.setClipRect(QRectF(bounds.left() - 1, top, bounds.width() + 2, band), painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
            painter.setTransform(transform);
            painter.drawImage(target, image);
            painter.restore();
        }
        ++m_cardsDrawn;
    }
    painter.setTransform(base);
    painter.setOpacity(1);
    painter.setRenderHint(QPainter::Antialiasing);
}

void WelcomeHeroStage::paintDots(QPainter &painter, QSizeF size, const HeroStageFrame &frame, bool dark)
{
    const DotsGeometry geometry = dotsGeometry(size);
    const qreal centreY = geometry.dots.center().y();
    for (std::size_t i = 0; i < 6; ++i) {
        const qreal active = std::clamp(frame.dotActive[i], 0.0, 1.2);
        const qreal width = mix(4.5, geometry.dotWidth, active);
        const qreal centreX = geometry.dots.left() + geometry.dotWidth * (qreal(i) + 0.5);
        const QColor idle = withAlpha(CadroPalette::mutedInk().resolve(dark), 0.38);
        const QColor on = withAlpha(CadroPalette::ink().resolve(dark), 0.72);
        const qreal t = std::clamp(active, 0.0, 1.0);
        const QColor colour = QColor::fromRgbF(float(mix(idle.redF(), on.redF(), t)), float(mix(idle.greenF(), on.greenF(), t)),
            float(mix(idle.blueF(), on.blueF(), t)), float(mix(idle.alphaF(), on.alphaF(), t)));
        capsule(painter, QRectF(centreX - width / 2, centreY - 2.25, width, 4.5), colour);
    }
    const bool narrow = HeroDeckLayout::sizing(size).narrow;
    for (std::size_t i = 0; i < 6; ++i) {
        if (frame.titleOpacity[i] <= 0.001)
            continue;
        painter.setOpacity(frame.titleOpacity[i]);
        text(painter, geometry.title, Qt::AlignLeft | Qt::AlignVCenter, titleFont(narrow), CadroPalette::mutedInk().resolve(dark),
            heroCapabilityTitle(heroCapabilities[i]), 0.85);
    }
    painter.setOpacity(1);
}


void WelcomeHeroStage::paintFrame(QPainter &painter, QSizeF size, const HeroStageFrame &frame, bool dark, qreal devicePixelRatio)
{
    m_previousCardImages = std::exchange(m_cardImages, {});
    m_paintDevicePixelRatio = devicePixelRatio;
    m_cardsDrawn = 0;
    const HeroDeckLayout::Sizing sizing = HeroDeckLayout::sizing(size);
    std::array<QByteArray, 6> drawnCards;
    for (std::size_t i = 0; i < 6; ++i)
        drawnCards[i] = cardKey(frame.cards[i]);
    const std::array<QByteArray, 6> lastCards = std::exchange(m_drawnCards, drawnCards);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (sizing.scale > 0) {
        const QTransform outer = painter.transform();
        const QTransform deck = deckTransform(size, frame);
        painter.setTransform(deck, true);
        // Quantised, so a resize does not redraw the cards on every step, finely
        // enough that a card is drawn with few more pixels than it shows.
        const qreal pixelScale = std::ceil(devicePixelRatio * sizing.scale * cardImageHeadroom * 16) / 16;
        // The floor glow under the deck, drawn once per look.
        const QRectF glow(HeroDeckLayout::canvasSize.width() / 2 - 164, HeroDeckLayout::canvasSize.height() / 2 + 91 - 13, 328, 26);
        if (m_glow.isNull() || m_glowDark != dark || m_glow.devicePixelRatio() != pixelScale) {
            m_glow = QImage((glow.size() * pixelScale).toSize(), QImage::Format_ARGB32_Premultiplied);
            m_glow.setDevicePixelRatio(pixelScale);
            m_glow.fill(Qt::transparent);
            m_glowDark = dark;
            QPainter glowPainter(&m_glow);
            glowPainter.setRenderHint(QPainter::Antialiasing);
            QRadialGradient gradient(0.5, 0.5, 0.5);
            gradient.setCoordinateMode(QGradient::ObjectMode);
            gradient.setColorAt(0, withAlpha(CadroPalette::ink().resolve(dark), 0.085));
            gradient.setColorAt(1, withAlpha(CadroPalette::ink().resolve(dark), 0));
            glowPainter.setPen(Qt::NoPen);
            glowPainter.setBrush(gradient);
            glowPainter.drawEllipse(QRectF(QPointF(0, 0), glow.size()));
        }
        if (frame.fadingFrom) {
            painter.drawImage(glow, m_glow);
            const HeroStageFrame old = HeroStageModel::restingFrame(*frame.fadingFrom, sizing.scale);
            paintDeck(painter, old, dark, pixelScale, 1 - frame.deckFade);
            paintDeck(painter, frame, dark, pixelScale, frame.deckFade);
        } else {
            // The cards at the back that drew as in the last frame, while one in
            // front moves, are drawn once into a layer and taken from it after.
            std::size_t settled = 0;
            while (settled < frame.paintOrder.size() && drawnCards[std::size_t(frame.paintOrder[settled])] == lastCards[std::size_t(frame.paintOrder[settled])])
                ++settled;
            if (settled >= 2 && settled < frame.paintOrder.size()) {
                QByteArray key;
                for (qreal value : { frame.leanX, frame.leanY, frame.swell, size.width(), size.height(), dark ? 1.0 : 0.0, devicePixelRatio })
                    addDrawn(key, value);
                for (std::size_t order = 0; order < settled; ++order)
                    key += drawnCards[std::size_t(frame.paintOrder[order])];
                if (key == m_settledKey && !m_settledLayer.isNull()) {
                    // The layer's cards keep their images for the frame that next draws them one by one.
                    for (std::size_t order = 0; order < settled; ++order) {
                        const HeroStageFrame::Card &card = frame.cards[std::size_t(frame.paintOrder[order])];
                        if (card.placement.opacity > 0.001)
                            cardImage({ card.capability, card.front, card.levels, card.picture, card.placement.density, dark }, pixelScale);
                    }
                } else {
                    m_settledLayer = QImage((size * devicePixelRatio).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
                    m_settledLayer.setDevicePixelRatio(devicePixelRatio);
                    m_settledLayer.fill(Qt::transparent);
                    QPainter layer(&m_settledLayer);
                    layer.setRenderHint(QPainter::Antialiasing);
                    layer.setRenderHint(QPainter::SmoothPixmapTransform);
                    layer.setTransform(deck);
                    layer.drawImage(glow, m_glow);
                    paintDeck(layer, frame, dark, pixelScale, 1, 0, settled);
                    m_settledKey = key;
                }
                painter.setTransform(outer);
                painter.drawImage(QRectF(QPointF(0, 0), size), m_settledLayer);
                painter.setTransform(deck * outer);
                paintDeck(painter, frame, dark, pixelScale, 1, settled);
            } else {
                painter.drawImage(glow, m_glow);
                paintDeck(painter, frame, dark, pixelScale, 1);
            }
        }
    }
    painter.restore();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintDots(painter, size, frame, dark);
    painter.restore();
}

void WelcomeHeroStage::paintStage(QPainter &painter, QSizeF size, bool dark, qreal devicePixelRatio)
{
    const qint64 now = m_scheduler.now();
    const HeroStageFrame frame = m_model.frameAt(now, HeroDeckLayout::sizing(size).scale);
    if (m_model.isAnimating(now)) {
        m_paintedKey = stillKey(frame, size, dark, devicePixelRatio);
        paintFrame(painter, size, frame, dark, devicePixelRatio);
        return;
    }
    m_animation.stop();
    const QByteArray key = stillKey(frame, size, dark, devicePixelRatio);
    m_paintedKey = key;
    if (key != m_stillKey || m_stillFrame.isNull()) {
        m_stillFrame = QImage((size * devicePixelRatio).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        m_stillFrame.setDevicePixelRatio(devicePixelRatio);
        m_stillFrame.fill(Qt::transparent);
        QPainter still(&m_stillFrame);
        paintFrame(still, size, frame, dark, devicePixelRatio);
        m_stillKey = key;
    }
    painter.drawImage(QRectF(QPointF(0, 0), size), m_stillFrame);
}

void WelcomeHeroStage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool dark = isDarkPalette(palette());
    paintStage(painter, size(), dark, devicePixelRatioF());
    if (hasFocus()) {
        // The focus rings the active dot.
        const DotsGeometry geometry = dotsGeometry(size());
        const int index = heroRawValue(m_model.active());
        const QRectF dot(geometry.dots.left() + geometry.dotWidth * index, geometry.dots.center().y() - 6, geometry.dotWidth, 12);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(withAlpha(CadroPalette::ink().resolve(dark), 0.72), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(dot.adjusted(-2, 0, 2, 0), 6, 6);
    }
}

void WelcomeHeroStage::keyPressEvent(QKeyEvent *event)
{
    const int count = int(std::size(heroCapabilities));
    const int active = heroRawValue(m_model.active());
    int chosen = active;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        chosen = std::max(active - 1, 0);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        chosen = std::min(active + 1, count - 1);
        break;
    case Qt::Key_Home:
        chosen = 0;
        break;
    case Qt::Key_End:
        chosen = count - 1;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (chosen != active) {
        m_model.select(heroCapabilities[std::size_t(chosen)]);
        announceFocusedDot();
    }
    update();
}

void WelcomeHeroStage::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    m_model.setFocused(true);
    announceFocusedDot();
    update();
}

void WelcomeHeroStage::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    m_model.setFocused(false);
    update();
}

void WelcomeHeroStage::updateHover(QPointF point)
{
    const std::optional<HeroCapability> over = cardAt(point);
    for (HeroCapability capability : heroCapabilities)
        m_model.setCardHovered(capability, over == capability);
    m_model.setHoveringDots(dotsGeometry(size()).dots.contains(point));
}

void WelcomeHeroStage::mouseMoveEvent(QMouseEvent *event)
{
    updateHover(event->position());
    QWidget::mouseMoveEvent(event);
}

void WelcomeHeroStage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressed = cardAt(event->position());
    m_pressedDot = dotAt(event->position());
    event->accept();
}

void WelcomeHeroStage::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    const std::optional<HeroCapability> card = cardAt(event->position());
    const std::optional<HeroCapability> dot = dotAt(event->position());
    if (m_pressed && card == m_pressed)
        m_model.select(*card);
    else if (m_pressedDot && dot == m_pressedDot)
        m_model.select(*dot);
    m_pressed.reset();
    m_pressedDot.reset();
    event->accept();
}

void WelcomeHeroStage::leaveEvent(QEvent *event)
{
    for (HeroCapability capability : heroCapabilities)
        m_model.setCardHovered(capability, false);
    m_model.setHoveringDots(false);
    QWidget::leaveEvent(event);
}

} // namespace tolvane

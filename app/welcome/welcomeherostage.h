#pragma once

#include "app/welcome/herostagemodel.h"
#include "app/welcome/welcomeherocard.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <array>
#include <map>
#include <memory>

class QTimer;
class QWindow;

namespace tolvane {

class CadroWindowActivity;

// Single-shot QTimers on a monotonic clock.
class QtHeroScheduler : public QObject, public HeroScheduler
{
public:
    explicit QtHeroScheduler(QObject *parent = nullptr);
    ~QtHeroScheduler() override;

    qint64 now() const override { return m_clock.elapsed(); }
    int start(int milliseconds, std::function<void()> callback) override;
    void stop(int handle) override;
    // Timers not yet fired or stopped.
    int pendingCount() const { return int(m_timers.size()); }

private:
    QElapsedTimer m_clock;
    std::map<int, QTimer *> m_timers;
    int m_next = 0;
};

// The animated deck of the welcome screens: six capability cards, the page dots
// and the active title. One widget paints it all; the timing lives in
// HeroStageModel. It runs nothing while its window is not in front.
class WelcomeHeroStage : public QWidget
{
    Q_OBJECT

public:
    // window may be absent (the widget's own window is taken when it shows);
    // scheduler, when given, runs the pauses instead of the stage's own timers.
    explicit WelcomeHeroStage(QWindow *window = nullptr, QWidget *parent = nullptr, HeroScheduler *scheduler = nullptr);
    ~WelcomeHeroStage() override;

    // Degrees of lean: width about the vertical axis, height about the horizontal.
    void setTilt(QSizeF tilt);
    void setDropTargeted(bool targeted);

    HeroStageModel &model() { return m_model; }
    const HeroStageModel &model() const { return m_model; }
    // Whether the frame animation runs (it repaints on every step).
    bool isAnimationRunning() const { return m_animation.state() == QAbstractAnimation::Running; }
    // The stage's own timers not yet fired.
    int pendingTimers() const { return m_ownScheduler ? m_ownScheduler->pendingCount() : 0; }
    // Steps of the frame animation so far; a step that draws as the last paint asks for none.
    int animationSteps() const { return m_animationSteps; }
    // The card images drawn one by one in the last frame painted; the settled
    // cards behind the moving ones come from one image.
    int cardsDrawn() const { return m_cardsDrawn; }

    // The capability under point (front to back); nothing over the hidden card.
    std::optional<HeroCapability> cardAt(QPointF point) const;
    std::optional<HeroCapability> dotAt(QPointF point) const;
    // The six dots' hit areas side by side.
    QRectF dotsArea() const { return dotsGeometry(size()).dots; }

    // Paints the stage into painter over size, as the widget does at now.
    void paintStage(QPainter &painter, QSizeF size, bool dark, qreal devicePixelRatio);

    QSize sizeHint() const override { return { 460, 272 }; }

    // Exposes the six dots to accessibility as buttons named by the titles.
    static void installAccessibility();
    // Tells a screen reader the active dot has the focus.
    void announceFocusedDot();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void attachWindow(QWindow *window);
    void updateActivity();
    void modelChanged();
    void animationStep();
    void updateHover(QPointF point);
    // Widget coordinates of the deck's design canvas.
    QTransform deckTransform(QSizeF size, const HeroStageFrame &frame) const;
    static QTransform cardTransform(const HeroDeckLayout::Placement &placement);
    const QImage &cardImage(const HeroCardLook &look, qreal pixelScale);
    // Paints the cards of frame's paint order from first to before end.
    void paintDeck(QPainter &painter, const HeroStageFrame &frame, bool dark, qreal pixelScale, qreal opacity, std::size_t first = 0, std::size_t end = 6);
    void paintDots(QPainter &painter, QSizeF size, const HeroStageFrame &frame, bool dark);
    void paintFrame(QPainter &painter, QSizeF size, const HeroStageFrame &frame, bool dark, qreal devicePixelRatio);
    struct DotsGeometry
    {
        QRectF dots; // the six hit areas side by side
        qreal dotWidth = 14;
        QRectF title;
    };
    DotsGeometry dotsGeometry(QSizeF size) const;

    std::unique_ptr<QtHeroScheduler> m_ownScheduler;
    HeroScheduler &m_scheduler;
    HeroStageModel m_model;
    QPointer<QWindow> m_window;
    CadroWindowActivity *m_activity = nullptr;
    bool m_windowInFront = false;
    bool m_shown = false;
    QVariantAnimation m_animation;
    HeroShadowCache m_shadows;
    // The card images of the last frame and of the one being painted.
    QHash<QString, QImage> m_cardImages;
    QHash<QString, QImage> m_previousCardImages;
    qreal m_cardPixelScale = 0;
    qreal m_paintDevicePixelRatio = 1; // of the frame being painted
    qreal m_cardDevicePixelRatio = 1; // of the card images kept
    // The floor glow under the deck.
    QImage m_glow;
    bool m_glowDark = false;
    // The last still frame, drawn again as it is while nothing moves.
    QImage m_stillFrame;
    QByteArray m_stillKey;
    // What the last paint drew, as stillKey gives it.
    QByteArray m_paintedKey;
    int m_animationSteps = 0;
    // Each card as the last frame drew it, and the glow with the settled cards
    // at the back of the paint order, as one image of the stage's pixels.
    std::array<QByteArray, 6> m_drawnCards;
    QImage m_settledLayer;
    QByteArray m_settledKey;
    int m_cardsDrawn = 0;
    std::optional<HeroCapability> m_pressed;
    std::optional<HeroCapability> m_pressedDot;
};

} // namespace tolvane

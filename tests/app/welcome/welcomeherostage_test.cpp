#include "app/chrome/reducemotion.h"
#include "app/welcome/welcomeherostage.h"
#include "tests/app/welcome/manualscheduler.h"
#include "tests/support/testsupport.h"

#include <QAccessible>
#include <QPainter>
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace tolvane;
using tolvane::test::ManualScheduler;

namespace {

using C = HeroCapability;

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

class StageWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        ReduceMotion::shared().setAnimationsEnabled(true);
        window = std::make_unique<QWidget>();
        window->resize(460, 272);
        auto *column = new QVBoxLayout(window.get());
        column->setContentsMargins(0, 0, 0, 0);
        stage = new WelcomeHeroStage(nullptr, nullptr, manualClock ? &clock : nullptr);
        column->addWidget(stage);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(test::waitUntil([this] { return stage->model().windowActive(); }));
    }

    void TearDown() override { ReduceMotion::shared().setAnimationsEnabled(true); }

    // Whether anything could still wake the stage.
    bool idle() const { return stage->pendingTimers() == 0 && !stage->isAnimationRunning(); }

    // Declared before the window, so the stage never outlives its clock.
    ManualScheduler clock;
    bool manualClock = false;
    std::unique_ptr<QWidget> window;
    WelcomeHeroStage *stage = nullptr;
};

TEST_F(StageWindow, RunsWhileInFrontAndNothingWhileAnotherWindowIs)
{
    EXPECT_TRUE(stage->model().windowActive());
    EXPECT_GT(stage->pendingTimers(), 0);

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(stage->model().windowActive());
    EXPECT_TRUE(idle());
    QApplication::processEvents();
    PaintCounter paints(stage);
    QTest::qWait(450);
    EXPECT_EQ(paints.count, 0);
    EXPECT_EQ(stage->model().phase(), HeroPhase::preview);
}

TEST_F(StageWindow, RunsNothingWhileHidden)
{
    stage->hide();
    EXPECT_FALSE(stage->model().windowActive());
    EXPECT_TRUE(idle());
    stage->show();
    EXPECT_TRUE(stage->model().windowActive());
    EXPECT_GT(stage->pendingTimers(), 0);
}

TEST_F(StageWindow, RunsNothingUnderReduceMotion)
{
    ReduceMotion::shared().setAnimationsEnabled(false);
    EXPECT_TRUE(stage->model().reduceMotion());
    QApplication::processEvents();
    EXPECT_TRUE(idle());
    PaintCounter paints(stage);
    QTest::qWait(450);
    EXPECT_EQ(paints.count, 0);
    ReduceMotion::shared().setAnimationsEnabled(true);
    EXPECT_GT(stage->pendingTimers(), 0);
}

TEST_F(StageWindow, RestsOnceFinishedWhileThePointerIsOnTheDots)
{
    QTest::mouseMove(stage, stage->dotsArea().center().toPoint());
    ASSERT_TRUE(stage->model().hoveringDots());
    ASSERT_TRUE(test::waitUntil([this] { return stage->model().phase() == HeroPhase::finish && idle(); }, 10000));
    PaintCounter paints(stage);
    QTest::qWait(450);
    EXPECT_EQ(paints.count, 0);
    EXPECT_EQ(stage->model().active(), C::pdf);
}

class StageInput : public StageWindow
{
protected:
    void SetUp() override
    {
        manualClock = true;
        StageWindow::SetUp();
    }
};

TEST_F(StageInput, HitTestsCardsFrontToBackAndSkipsTheHiddenOne)
{
    // Canvas centre (230, 118) in a room of 460 by 272.
    EXPECT_EQ(stage->cardAt({ 230, 100 }), C::pdf);
    EXPECT_EQ(stage->cardAt({ 230 - 83, 127 }), C::image);
    EXPECT_EQ(stage->cardAt({ 230 + 83, 127 }), C::code);
    EXPECT_EQ(stage->cardAt({ 230 - 175, 110 }), C::table);
    // Below the front card, where only the hidden markdown card lies.
    EXPECT_EQ(stage->cardAt({ 230, 118 + 14 + 0.76 * 80 - 2 }), std::nullopt);
    EXPECT_EQ(stage->cardAt({ 5, 5 }), std::nullopt);
}

TEST_F(StageInput, ClicksOnCardsAndDotsSelect)
{
    QTest::mouseClick(stage, Qt::LeftButton, {}, QPoint(230 + 83, 127));
    EXPECT_EQ(stage->model().active(), C::code);
    const QRectF dots = stage->dotsArea();
    // The fourth dot is table's.
    const QPoint fourth(int(dots.left() + dots.width() * 3.5 / 6), int(dots.center().y()));
    EXPECT_EQ(stage->dotAt(fourth), C::table);
    QTest::mouseClick(stage, Qt::LeftButton, {}, fourth);
    EXPECT_EQ(stage->model().active(), C::table);
}

TEST_F(StageInput, HoverOverACardStopsTheAdvance)
{
    QTest::mouseMove(stage, QPoint(230 - 83, 127));
    EXPECT_EQ(stage->model().hoveredCards(), (std::set<C> { C::image }));
    EXPECT_FALSE(stage->model().canAutoAdvance());
    QTest::mouseMove(stage, QPoint(5, 5));
    EXPECT_TRUE(stage->model().hoveredCards().empty());
}

// Tab reaches the dots and the arrow keys move among them, stopping at the
// ends; the active dot is the one a screen reader is told has the focus.
TEST_F(StageInput, TheArrowKeysMoveAmongTheDotsOnceTabReachesThem)
{
    EXPECT_TRUE(stage->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(stage->focusPolicy() & Qt::ClickFocus);
    stage->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stage->hasFocus(); }));
    EXPECT_TRUE(stage->model().focused());
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(stage);
    ASSERT_TRUE(accessible);
    const struct
    {
        Qt::Key key;
        C active;
    } presses[] { { Qt::Key_Right, C::image }, { Qt::Key_Right, C::markdown }, { Qt::Key_Left, C::image }, { Qt::Key_End, C::media },
        { Qt::Key_Right, C::media }, { Qt::Key_Home, C::pdf }, { Qt::Key_Left, C::pdf } };
    for (const auto &press : presses) {
        SCOPED_TRACE(QKeySequence(press.key).toString().toStdString());
        QTest::keyClick(stage, press.key);
        EXPECT_EQ(stage->model().active(), press.active);
        QAccessibleInterface *focused = accessible->focusChild();
        ASSERT_TRUE(focused);
        EXPECT_EQ(focused->text(QAccessible::Name), heroCapabilityTitle(press.active));
        EXPECT_TRUE(focused->state().focused);
    }
    stage->clearFocus();
    EXPECT_FALSE(stage->model().focused());
    EXPECT_EQ(accessible->focusChild(), nullptr);
}

TEST_F(StageInput, ExposesTheDotsAsSixButtonsOneSelected)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(stage);
    ASSERT_TRUE(accessible);
    ASSERT_EQ(accessible->childCount(), 6);
    int selected = 0;
    for (int i = 0; i < 6; ++i) {
        QAccessibleInterface *dot = accessible->child(i);
        ASSERT_TRUE(dot);
        EXPECT_EQ(dot->role(), QAccessible::Button);
        EXPECT_EQ(dot->text(QAccessible::Name), heroCapabilityTitle(heroCapabilities[std::size_t(i)]));
        selected += dot->state().selected ? 1 : 0;
    }
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(accessible->child(0)->state().selected);
    accessible->child(4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(stage->model().active(), C::code);
    EXPECT_TRUE(accessible->child(4)->state().selected);
}

TEST_F(StageInput, AnAnimationStepThatMovesNothingDrawnPaintsNothing)
{
    stage->model().select(C::image);
    ASSERT_TRUE(stage->isAnimationRunning());
    QApplication::processEvents();
    PaintCounter paints(stage);
    const int steps = stage->animationSteps();
    // The clock stands still, so every step finds the frame painted last.
    ASSERT_TRUE(test::waitUntil([&] { return stage->animationSteps() >= steps + 3 || !stage->isAnimationRunning(); }, 20000));
    EXPECT_GE(stage->animationSteps(), steps + 3);
    EXPECT_EQ(paints.count, 0);
    clock.advance(100);
    EXPECT_TRUE(test::waitUntil([&] { return paints.count > 0; }, 20000)) << "a step after the clock moved paints";
}

// The largest difference of one channel between two images of one size.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (const int shift : { 0, 8, 16, 24 })
                largest = std::max(largest, std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)));
        }
    }
    return largest;
}

TEST(StageFrames, CardsThatStandStillBehindAMovingOneAreDrawnOnceAndLookTheSame)
{
    ReduceMotion::shared().setAnimationsEnabled(true);
    ManualScheduler clock;
    // One stage paints frame after frame, the other each moment afresh; both follow one clock.
    WelcomeHeroStage layered(nullptr, nullptr, &clock);
    WelcomeHeroStage fresh(nullptr, nullptr, &clock);
    const QSize size(460, 272);
    const auto paint = [&size](WelcomeHeroStage &stage) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        stage.paintStage(painter, size, false, 1);
        return image;
    };
    const auto visibleCards = [](const WelcomeHeroStage &stage, qint64 now) {
        const HeroStageFrame frame = stage.model().frameAt(now);
        return int(std::count_if(frame.cards.begin(), frame.cards.end(), [](const HeroStageFrame::Card &card) { return card.placement.opacity > 0.001; }));
    };
    for (WelcomeHeroStage *stage : { &layered, &fresh })
        stage->model().setWindowActive(true);
    // Into the edit phase, where the front card alone moves.
    clock.advance(1200);
    ASSERT_EQ(layered.model().phase(), HeroPhase::edit);
    ASSERT_TRUE(layered.model().isAnimating(clock.now()));
    paint(layered);
    clock.advance(16);
    paint(layered);
    clock.advance(16);
    const QImage fromLayer = paint(layered);
    EXPECT_EQ(layered.cardsDrawn(), 1);
    const QImage direct = paint(fresh);
    EXPECT_EQ(fresh.cardsDrawn(), visibleCards(fresh, clock.now()));
    EXPECT_LE(largestDifference(fromLayer, direct), 2);

    // A selection moves every card: none is taken from the layer.
    for (WelcomeHeroStage *stage : { &layered, &fresh })
        stage->model().select(C::code);
    clock.advance(120);
    const QImage moving = paint(layered);
    EXPECT_EQ(layered.cardsDrawn(), visibleCards(layered, clock.now()));
    EXPECT_LE(largestDifference(moving, paint(fresh)), 2);
}

} // namespace

/*
 * Tests the controls for reading theme and font size against a small model that stands for the
 * caller. The pickers hold no value of their own here: they read and write through bindings, and
 * the tests look at the model after a click. When the model changes from outside, the picker has
 * to be told with refresh before its buttons match again. The stepping rules are first checked as
 * plain functions, then through the buttons.
 */
#include "platform/appearance/appearance.h"
#include "shared-views/chrome/readingpickers.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// The caller's state the pickers are bound to, with a count of writes.
struct Model
{
    ReadingCanvasTheme theme = ReadingCanvasTheme::swiss;
    int fontSize = 15;
    int themeWrites = 0;

    // Pairs a getter with a setter that both capture this model, so the model must stay in place
    // and outlive the pickers. The count tells a repeated write of the same theme from no write.
    Binding<ReadingCanvasTheme> themeBinding()
    {
        return { [this] { return theme; },
            [this](ReadingCanvasTheme t) {
                theme = t;
                ++themeWrites;
            } };
    }
    Binding<int> sizeBinding()
    {
        return { [this] { return fontSize; }, [this](int s) { fontSize = s; } };
    }
};

// Clicks the centre, so the button needs its final size before this is called. A disabled button
// ignores the click.
void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, button->height() / 2));
}

} // namespace

// The range is 12 to 22, but a stored size may lie outside it. From 30, smaller is 29 while larger
// falls back to 22; from 8, larger is 9 while smaller rises to 12. A button is enabled only if its
// step leads in its own direction.
TEST(ReadingPickersTest, StepperSteps)
{
    const struct
    {
        int from;
        int smaller;
        int larger;
        bool canDecrease;
        bool canIncrease;
    } rows[] = {
        { 12, 12, 13, false, true },
        { 13, 12, 14, true, true },
        { 21, 20, 22, true, true },
        { 22, 21, 22, true, false },
        { 30, 29, 22, true, false },
        { 8, 12, 9, false, true },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.from);
        EXPECT_EQ(smallerReadingFontSize(row.from), row.smaller);
        EXPECT_EQ(largerReadingFontSize(row.from), row.larger);
        EXPECT_EQ(canDecreaseReadingFontSize(row.from), row.canDecrease);
        EXPECT_EQ(canIncreaseReadingFontSize(row.from), row.canIncrease);
    }
}

TEST(ReadingPickersTest, StepperButtonsWriteTheBindingAndDisableAtTheEnds)
{
    Model model;
    // One step below the upper end, so a single click reaches 22 and must disable the larger
    // button without a refresh.
    model.fontSize = 21;
    ReadingAppearancePicker picker(model.themeBinding(), model.sizeBinding());
    picker.show();
    EXPECT_EQ(picker.width(), 276);
    click(picker.largerButton());
    EXPECT_EQ(model.fontSize, 22);
    EXPECT_FALSE(picker.largerButton()->isEnabled());
    EXPECT_TRUE(picker.smallerButton()->isEnabled());
    // An outside value steps one point at a time.
    model.fontSize = 8;
    // The model was changed behind the picker's back, so the buttons still show the state for 22
    // until this call.
    picker.refresh();
    EXPECT_FALSE(picker.smallerButton()->isEnabled());
    click(picker.largerButton());
    // The step is not pulled into the range: 8 goes to 9, although 12 is the lower end.
    EXPECT_EQ(model.fontSize, 9);
    model.fontSize = 12;
    picker.refresh();
    click(picker.smallerButton());
    // At 12 the smaller button is disabled, so the click writes nothing.
    EXPECT_EQ(model.fontSize, 12);
}

TEST(ReadingPickersTest, SwatchesWriteTheirThemeEvenWhenAlreadySelected)
{
    Model model;
    ReadingCanvasPicker picker(model.themeBinding());
    // Gives the picker a size before clicking, because the swatches get their places and widths
    // from it.
    picker.resize(248, picker.sizeHint().height());
    picker.show();
    click(picker.swatchButton(ReadingCanvasTheme::sepia));
    EXPECT_EQ(model.theme, ReadingCanvasTheme::sepia);
    EXPECT_EQ(model.themeWrites, 1);
    click(picker.swatchButton(ReadingCanvasTheme::sepia));
    // A click on the selected swatch writes again, so a caller that counts or reacts to writes
    // sees it.
    EXPECT_EQ(model.themeWrites, 2);
    click(picker.swatchButton(ReadingCanvasTheme::green));
    EXPECT_EQ(model.theme, ReadingCanvasTheme::green);
    // Three equal shares, in theme order.
    EXPECT_LT(picker.swatchButton(ReadingCanvasTheme::swiss)->x(), picker.swatchButton(ReadingCanvasTheme::sepia)->x());
    EXPECT_LT(picker.swatchButton(ReadingCanvasTheme::sepia)->x(), picker.swatchButton(ReadingCanvasTheme::green)->x());
    // The tolerance of one pixel allows for a width that does not divide evenly by three.
    EXPECT_NEAR(picker.swatchButton(ReadingCanvasTheme::swiss)->width(), picker.swatchButton(ReadingCanvasTheme::green)->width(), 1);
}

// A swatch shows the light page colour of its theme in both appearances. The sepia page itself
// turns dark under a dark palette, so the swatch must not resolve its colour in the same way.
TEST(ReadingPickersTest, SwatchFillsStayTheSameInDark)
{
    for (const bool dark : { false, true }) {
        SCOPED_TRACE(dark ? "dark" : "light");
        Model model;
        ReadingCanvasPicker picker(model.themeBinding());
        picker.setPalette(dark ? platform::Appearance::darkPalette() : platform::Appearance::lightPalette());
        picker.resize(248, picker.sizeHint().height());
        QAbstractButton *sepia = picker.swatchButton(ReadingCanvasTheme::sepia);
        const QImage image = sepia->grab().toImage();
        // Inside the swatch, clear of the outline and the sample text.
        EXPECT_EQ(image.pixel(6, 6) & 0xFFFFFF, 0xF7F0E2u);
    }
}

#include "app/chrome/readingpreferencespicker.h"
#include "app/session/appreferences.h"
#include "core/ipc/sharedappearancestore.h"
#include "shared-views/chrome/readingpickers.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

} // namespace

TEST(ReadingPreferencesPickerTest, PickersWriteThePreferencesAndTheSharedAppearance)
{
    QSettings().clear();
    qputenv("XDG_DATA_HOME", test::makeTempDir().toUtf8());
    SharedAppearanceStore store(PreviewScope::application);
    AppPreferences preferences(store);
    preferences.setMarkdownFontSize(21);
    preferences.setMarkdownCanvasTheme(ReadingCanvasTheme::swiss);

    ReadingAppearancePicker *picker = makeReadingAppearancePicker(preferences);
    picker->show();
    click(picker->canvasPicker()->swatchButton(ReadingCanvasTheme::green));
    click(picker->largerButton());
    EXPECT_EQ(preferences.markdownCanvasTheme(), ReadingCanvasTheme::green);
    EXPECT_EQ(preferences.markdownFontSize(), 22);
    EXPECT_FALSE(picker->largerButton()->isEnabled());
    const SharedAppearance shared = store.load();
    EXPECT_EQ(shared.canvasTheme, QStringLiteral("green"));
    EXPECT_EQ(shared.fontSize, 22);

    // A change from elsewhere shows at once.
    preferences.setMarkdownFontSize(12);
    EXPECT_TRUE(picker->largerButton()->isEnabled());
    EXPECT_FALSE(picker->smallerButton()->isEnabled());
    delete picker;
    AppPreferences::waitForSettingsWrites();
    QSettings().clear();
}

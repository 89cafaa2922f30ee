#include "app/chrome/readingpreferencespicker.h"

#include "app/session/appreferences.h"
#include "shared-views/chrome/readingpickers.h"

namespace tolvane {

namespace {

Binding<ReadingCanvasTheme> themeBinding(AppPreferences &preferences)
{
    return { [&preferences] { return preferences.markdownCanvasTheme(); },
        [&preferences](ReadingCanvasTheme theme) { preferences.setMarkdownCanvasTheme(theme); } };
}

} // namespace

ReadingAppearancePicker *makeReadingAppearancePicker(AppPreferences &preferences, QWidget *parent)
{
    auto *picker = new ReadingAppearancePicker(themeBinding(preferences),
        { [&preferences] { return preferences.markdownFontSize(); }, [&preferences](int size) { preferences.setMarkdownFontSize(size); } }, parent);
    QObject::connect(&preferences, &AppPreferences::markdownCanvasThemeChanged, picker, &ReadingAppearancePicker::refresh);
    QObject::connect(&preferences, &AppPreferences::markdownFontSizeChanged, picker, &ReadingAppearancePicker::refresh);
    return picker;
}

ReadingCanvasPicker *makeReadingCanvasPicker(AppPreferences &preferences, QWidget *parent)
{
    auto *picker = new ReadingCanvasPicker(themeBinding(preferences), parent);
    QObject::connect(&preferences, &AppPreferences::markdownCanvasThemeChanged, picker, qOverload<>(&QWidget::update));
    return picker;
}

} // namespace tolvane

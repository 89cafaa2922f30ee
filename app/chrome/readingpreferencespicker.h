#pragma once

class QWidget;

namespace tolvane {

class AppPreferences;
class ReadingAppearancePicker;
class ReadingCanvasPicker;

// The reading pickers bound to the application's reading theme and font size
// (which publish to the shared appearance); they redraw when the preferences
// change from elsewhere.
ReadingAppearancePicker *makeReadingAppearancePicker(AppPreferences &preferences, QWidget *parent = nullptr);
ReadingCanvasPicker *makeReadingCanvasPicker(AppPreferences &preferences, QWidget *parent = nullptr);

} // namespace tolvane

#pragma once

#include <QString>

#include <vector>

class QWidget;

namespace tolvane {

// A shown text that does not fit the room its widget gives it.
struct CutText
{
    QString widget; // class name, with the object name after '#' when it has one
    QString text;
    int needed = 0; // pixels the text needs, across or down
    int available = 0; // pixels the widget gives it
};

// The texts of the shown labels, buttons (with check boxes, radio buttons and
// those that paint their own text) and combo boxes under window (itself included) that do not fit: a line wider than the
// widget's room for it, a wrapped label taller than the label. Text a widget
// elides itself to its width fits.
std::vector<CutText> cutTexts(const QWidget &window);

// One line of the report: `QLabel#title "Allgemein" needs 80 px, has 62 px`.
QString describe(const CutText &cut);

// With BREVIX_TEXT_FIT_CHECK=1 in the environment, reports on stderr each cut
// text of a shown window, once for each widget, text and room, a moment after
// the window shows, resizes or lays itself out again:
// "brevix: text cut in "Settings": QLabel ...". The desktop tests set it.
void startTextFitCheckFromEnvironment();

} // namespace tolvane

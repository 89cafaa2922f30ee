#pragma once

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace tolvane::test {

// Saves a grab when TOLVANE_GRAB_DIR names a folder, for looking at a view.
inline void keepGrab(QWidget &widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("TOLVANE_GRAB_DIR");
    if (folder.isEmpty())
        return;
    // Pending layouts first, so that the grab shows what a user would see.
    QApplication::processEvents();
    if (!folder.isEmpty())
        widget.grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

// A palette that draws the dark appearance.
inline QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x1c, 0x1c, 0x1e));
    dark.setColor(QPalette::Base, QColor(0x11, 0x11, 0x13));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x27, 0x27, 0x2a));
    dark.setColor(QPalette::ButtonText, Qt::white);
    return dark;
}

} // namespace tolvane::test

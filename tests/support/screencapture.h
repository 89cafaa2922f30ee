#pragma once

// Pixels of an X server's screen for the desktop tests, read from the root
// window with XGetImage. A screenshot tool grabs the whole server while it
// reads, which holds up the application's own requests (its first OpenGL
// context among them); a read of the root does not.

#include <QImage>
#include <QRect>
#include <QString>

struct _XDisplay;

namespace tolvane::test {

class ScreenCapture
{
public:
    // The server of the environment's DISPLAY.
    ScreenCapture();
    // The server of display, written as in DISPLAY (":3"); none when it is empty.
    explicit ScreenCapture(const QString &display);
    ~ScreenCapture();
    ScreenCapture(const ScreenCapture &) = delete;
    ScreenCapture &operator=(const ScreenCapture &) = delete;

    bool isOpen() const { return m_display != nullptr; }

    // The whole screen; null when the server is not there.
    QImage screen() const;
    // The window's client area (an X window id, "0x1e00003" or decimal) as
    // the screen shows it, windows above it included, clipped to the screen;
    // null when the window is gone or not mapped.
    QImage window(const QString &id) const;
    // The screen saved as a picture file; false when it could not be read or written.
    bool saveScreen(const QString &path) const;
    // A rectangle of the screen in root coordinates, clipped to it.
    QImage area(const QRect &rect) const;

private:
    _XDisplay *m_display = nullptr;
};

} // namespace tolvane::test

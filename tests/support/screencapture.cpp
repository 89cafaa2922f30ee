#include "tests/support/screencapture.h"

#include <QSysInfo>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tolvane::test {
namespace {

// A window gone between finding and reading it is an error to ignore, not
// the end of the test process; the handler before is put back after the read.
class IgnoredErrors
{
public:
    explicit IgnoredErrors(Display *display) : m_display(display), m_previous(XSetErrorHandler([](Display *, XErrorEvent *) { return 0; })) { }
    ~IgnoredErrors()
    {
        XSync(m_display, False);
        XSetErrorHandler(m_previous);
    }
    IgnoredErrors(const IgnoredErrors &) = delete;
    IgnoredErrors &operator=(const IgnoredErrors &) = delete;

private:
    Display *m_display;
    XErrorHandler m_previous;
};

// The test servers' 24-bit colour, four bytes a pixel in the host's order;
// null for any other layout.
QImage toImage(const XImage *pixels)
{
    const bool hostOrder = (pixels->byte_order == LSBFirst) == (QSysInfo::ByteOrder == QSysInfo::LittleEndian);
    if (pixels->bits_per_pixel != 32 || !hostOrder || pixels->red_mask != 0xff0000 || pixels->green_mask != 0xff00 || pixels->blue_mask != 0xff)
        return {};
    QImage image(pixels->width, pixels->height, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto *from = reinterpret_cast<const quint32 *>(pixels->data + qsizetype(y) * pixels->bytes_per_line);
        auto *to = reinterpret_cast<QRgb *>(image.scanLine(y));
        // The byte beside the colour is padding: the pixel is opaque.
        for (int x = 0; x < image.width(); ++x)
            to[x] = 0xff000000u | (from[x] & 0xffffffu);
    }
    return image;
}

} // namespace

ScreenCapture::ScreenCapture() : m_display(XOpenDisplay(nullptr))
{ }

ScreenCapture::ScreenCapture(const QString &display)
{
    if (!display.isEmpty())
        m_display = XOpenDisplay(display.toLocal8Bit().constData());
}

ScreenCapture::~ScreenCapture()
{
    if (m_display)
        XCloseDisplay(m_display);
}

QImage ScreenCapture::area(const QRect &rect) const
{
    if (!m_display)
        return {};
    const int screen = DefaultScreen(m_display);
    const QRect clipped = rect.intersected(QRect(0, 0, DisplayWidth(m_display, screen), DisplayHeight(m_display, screen)));
    if (clipped.isEmpty())
        return {};
    const IgnoredErrors ignored(m_display);
    XImage *pixels = XGetImage(
        m_display, RootWindow(m_display, screen), clipped.x(), clipped.y(), unsigned(clipped.width()), unsigned(clipped.height()), AllPlanes, ZPixmap);
    if (!pixels)
        return {};
    QImage image = toImage(pixels);
    XDestroyImage(pixels);
    return image;
}

QImage ScreenCapture::screen() const
{
    if (!m_display)
        return {};
    const int screen = DefaultScreen(m_display);
    return area(QRect(0, 0, DisplayWidth(m_display, screen), DisplayHeight(m_display, screen)));
}

QImage ScreenCapture::window(const QString &id) const
{
    if (!m_display)
        return {};
    bool ok = false;
    const Window window = id.trimmed().toULong(&ok, 0);
    if (!ok || window == 0)
        return {};
    QRect rect;
    {
        const IgnoredErrors ignored(m_display);
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_display, window, &attributes) || attributes.map_state != IsViewable)
            return {};
        int x = 0;
        int y = 0;
        Window child = 0;
        if (!XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child))
            return {};
        rect = QRect(x, y, attributes.width, attributes.height);
    }
    return area(rect);
}

bool ScreenCapture::saveScreen(const QString &path) const
{
    const QImage image = screen();
    return !image.isNull() && image.save(path);
}

} // namespace tolvane::test

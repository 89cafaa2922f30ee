// The desktop tests' screen reads on an X server of their own: windows of
// known colours read back as the screen shows them, clipped to the screen,
// and a window that is gone or not mapped reads as nothing without ending
// the process or taking over its X error handler.

#include "tests/support/desktopsession.h"
#include "tests/support/screencapture.h"
#include "tests/support/testsupport.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <X11/Xlib.h>

namespace tolvane {
namespace {

using test::DesktopSession;
using test::ScreenCapture;

constexpr QRgb blue = qRgb(0x33, 0x66, 0xcc);
constexpr QRgb orange = qRgb(0xf0, 0x80, 0x10);

int countedErrors = 0;

class ScreenCaptureDesktop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.isReady()) << "no X server with openbox";
        m_display = XOpenDisplay(desktop.display().toLocal8Bit().constData());
        ASSERT_NE(m_display, nullptr);
        ASSERT_EQ(DefaultDepth(m_display, DefaultScreen(m_display)), 24);
    }

    void TearDown() override
    {
        if (m_display)
            XCloseDisplay(m_display);
    }

    // A window the window manager leaves where it is, filled with rgb by the server.
    Window makeWindow(const QRect &rect, QRgb rgb, bool map = true)
    {
        XSetWindowAttributes attributes {};
        attributes.override_redirect = True;
        attributes.background_pixel = rgb & 0xffffffu;
        const Window window = XCreateWindow(m_display, DefaultRootWindow(m_display), rect.x(), rect.y(), unsigned(rect.width()), unsigned(rect.height()), 0,
            CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
        if (map)
            XMapRaised(m_display, window);
        XSync(m_display, False);
        return window;
    }

    static QString idOf(Window window) { return QStringLiteral("0x%1").arg(qulonglong(window), 0, 16); }

    // The number of pixels of the image that are not rgb.
    static int otherThan(const QImage &image, QRgb rgb)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) != rgb;
        return count;
    }

    DesktopSession desktop;
    Display *m_display = nullptr;
};

TEST_F(ScreenCaptureDesktop, AWindowReadsAsTheScreenShowsItWithTheWindowsAboveIt)
{
    const Window below = makeWindow(QRect(100, 80, 200, 120), blue);
    const ScreenCapture screen(desktop.display());
    ASSERT_TRUE(screen.isOpen());
    ASSERT_TRUE(DesktopSession::waitFor([&] { return otherThan(screen.window(idOf(below)), blue) == 0; }, 5000));
    EXPECT_EQ(screen.window(idOf(below)).size(), QSize(200, 120));
    // Decimal ids, as some tools print them, name the same window.
    EXPECT_EQ(screen.window(QString::number(below)).size(), QSize(200, 120));

    // A window over its right half shows in its read, as on the screen.
    makeWindow(QRect(200, 80, 150, 120), orange);
    ASSERT_TRUE(DesktopSession::waitFor([&] { return screen.window(idOf(below)).pixel(150, 60) == orange; }, 5000));
    const QImage covered = screen.window(idOf(below));
    EXPECT_EQ(covered.pixel(99, 60), blue);
    EXPECT_EQ(covered.pixel(100, 60), orange);

    const QImage whole = screen.screen();
    ASSERT_EQ(whole.size(), QSize(1280, 800));
    EXPECT_EQ(whole.pixel(100, 80), blue);
    EXPECT_EQ(whole.pixel(349, 199), orange);
    EXPECT_EQ(whole.copy(100, 80, 200, 120), covered);

    // Saved, the screen reads back as it was read.
    const QString path = test::makeTempDir() + QStringLiteral("/screen.png");
    ASSERT_TRUE(desktop.screenshot(path));
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32).copy(100, 80, 250, 120), whole.copy(100, 80, 250, 120));
    EXPECT_EQ(desktop.window(idOf(below)), covered);
}

TEST_F(ScreenCaptureDesktop, AWindowPastTheScreenEdgeReadsAsItsShownPart)
{
    const Window window = makeWindow(QRect(1200, 760, 200, 120), orange);
    const ScreenCapture screen(desktop.display());
    ASSERT_TRUE(DesktopSession::waitFor([&] { return otherThan(screen.window(idOf(window)), orange) == 0; }, 5000));
    EXPECT_EQ(screen.window(idOf(window)).size(), QSize(80, 40));
    EXPECT_TRUE(screen.area(QRect(1300, 900, 10, 10)).isNull());
}

TEST_F(ScreenCaptureDesktop, AWindowGoneOrNotShownReadsAsNothingAndTheErrorHandlerStays)
{
    const auto counting = [](Display *, XErrorEvent *) {
        ++countedErrors;
        return 0;
    };
    const XErrorHandler before = XSetErrorHandler(counting);
    const ScreenCapture screen(desktop.display());
    const Window hidden = makeWindow(QRect(10, 10, 50, 50), blue, false);
    const Window gone = makeWindow(QRect(10, 10, 50, 50), blue);
    XDestroyWindow(m_display, gone);
    XSync(m_display, False);
    countedErrors = 0;
    EXPECT_TRUE(screen.window(idOf(hidden)).isNull()) << "not mapped";
    EXPECT_TRUE(screen.window(idOf(gone)).isNull()) << "destroyed";
    EXPECT_TRUE(screen.window(QStringLiteral("not a window")).isNull());
    EXPECT_EQ(countedErrors, 0) << "the read's own errors are its own";
    // The handler the test installed is the process's again.
    EXPECT_EQ(XSetErrorHandler(before), +counting);
    EXPECT_FALSE(screen.screen().isNull()) << "the connection outlives the errors";

    // No display named, nothing is read, and not the environment's display.
    const ScreenCapture none { QString() };
    EXPECT_FALSE(none.isOpen());
    EXPECT_TRUE(none.screen().isNull());
}

} // namespace
} // namespace tolvane

// The image editor on a real desktop, driven by xdotool: one mark of each
// kind, a text typed and edited again, an arrow moved, resized and
// recoloured, a crop applied with Return, and Ctrl+Z back to a clean file
// (closing the window then asks nothing).

#include "tests/support/desktopsession.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <optional>

namespace tolvane {
namespace {

using test::DesktopSession;

const QString brevix = QStringLiteral(BREVIX_EXECUTABLE);

bool near(QRgb pixel, QRgb colour, int tolerance)
{
    return std::abs(qRed(pixel) - qRed(colour)) <= tolerance && std::abs(qGreen(pixel) - qGreen(colour)) <= tolerance
        && std::abs(qBlue(pixel) - qBlue(colour)) <= tolerance;
}

class ImageEditorDesktop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.isReady()) << "no X server with openbox";
        QDir().mkpath(QStringLiteral(DESKTOP_SCREENSHOT_DIR));
        // Grey, with black and white stripes where the mosaic goes.
        QImage picture(900, 600, QImage::Format_RGB32);
        picture.fill(QColor(128, 128, 128));
        QPainter painter(&picture);
        for (int x = 45; x < 360; x += 6)
            painter.fillRect(QRect(x, 420, 3, 150), Qt::black);
        for (int x = 48; x < 360; x += 6)
            painter.fillRect(QRect(x, 420, 3, 150), Qt::white);
        painter.end();
        ASSERT_TRUE(picture.save(m_dir + QStringLiteral("/photo.png")));
    }

    int runBrevix(const QStringList &arguments)
    {
        int exitCode = -1;
        desktop.run(brevix, arguments, &exitCode, m_dir);
        return exitCode;
    }
    bool waitForWindows(const QString &pattern, int count)
    {
        return DesktopSession::waitFor([&] { return desktop.visibleWindows(pattern).size() == count; }, 15000);
    }
    void xdotool(const QStringList &arguments) { desktop.run(QStringLiteral("xdotool"), arguments); }
    QImage screen(const char *name = nullptr)
    {
        QThread::msleep(350);
        const QImage image = desktop.screen();
        if (name)
            image.save(QStringLiteral(DESKTOP_SCREENSHOT_DIR "/editor-") + QLatin1String(name) + QStringLiteral(".png"));
        return image;
    }
    void drag(QPoint from, QPoint to, int steps = 8) { desktop.drag(from, to, steps); }
    void click(QPoint at) { desktop.click(at); }
    void key(const QString &keys) { xdotool({ QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40"), keys }); }

    // The selected tool's dark capsule in the window's top band.
    std::optional<QRect> selectedTool(const QImage &image) const
    {
        QRect found;
        for (int y = m_window.top(); y < m_window.top() + 160; ++y) {
            int run = 0;
            for (int x = m_window.left(); x < m_window.left() + m_window.width() / 2; ++x) {
                run = near(image.pixel(x, y), qRgb(0x18, 0x18, 0x1B), 6) ? run + 1 : 0;
                if (run == 16)
                    found |= QRect(x - 15, y, 16, 1);
                else if (run > 16)
                    found |= QRect(x, y, 1, 1);
            }
        }
        return found.isEmpty() ? std::nullopt : std::optional(found);
    }
    // The grey picture's bounds below the edit row: the rows mostly grey.
    QRect picture(const QImage &image) const
    {
        QRect found;
        for (int y = m_window.top() + 60; y < m_window.bottom(); ++y) {
            QRect row;
            int grey = 0;
            for (int x = m_window.left(); x < m_window.right(); ++x) {
                if (near(image.pixel(x, y), qRgb(128, 128, 128), 3)) {
                    row |= QRect(x, y, 1, 1);
                    ++grey;
                }
            }
            if (grey > 200)
                found |= row;
        }
        return found;
    }
    int countNear(const QImage &image, const QRect &area, QRgb colour, int tolerance) const
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += near(image.pixel(x, y), colour, tolerance) ? 1 : 0;
        return count;
    }
    QPoint at(double x, double y) const { return QPoint(m_picture.left() + int(x * m_picture.width()), m_picture.top() + int(y * m_picture.height())); }
    // Selects the tool after the selected one and returns the new selection.
    std::optional<QRect> nextTool(const QRect &selected)
    {
        click(QPoint(selected.right() + 12, selected.center().y()));
        const std::optional<QRect> now = selectedTool(screen());
        EXPECT_TRUE(now && now->left() > selected.right()) << "the next tool did not take the click";
        return now;
    }

    DesktopSession desktop;
    QString m_dir = test::makeTempDir();
    QString m_logFile = m_dir + QStringLiteral("/brevix.log");
    QRect m_window;
    QRect m_picture;
};

TEST_F(ImageEditorDesktop, EveryKindOfMarkThenUndoBackToACleanFile)
{
    desktop.start(brevix, { QStringLiteral("photo.png") }, m_dir, m_logFile);
    ASSERT_TRUE(waitForWindows(QStringLiteral("^photo\\.png$"), 1));
    const QString window = desktop.visibleWindows(QStringLiteral("^photo\\.png$")).front();
    QThread::msleep(500);
    EXPECT_EQ(runBrevix({ QStringLiteral("brevix://edit?path=") + m_dir + QStringLiteral("/photo.png") }), 0);
    xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), window });
    m_window = desktop.geometry(window);
    QImage image = screen("0-edit-mode");
    const QImage loaded = image;
    std::optional<QRect> tool = selectedTool(image);
    ASSERT_TRUE(tool) << "no selected tool in the edit row";
    m_picture = picture(image);
    ASSERT_GT(m_picture.width(), 300);

    // Arrow (selected at the start), rectangle, pen, highlight, mosaic.
    drag(at(0.1, 0.15), at(0.4, 0.15));
    tool = nextTool(*tool);
    drag(at(0.5, 0.1), at(0.8, 0.35));
    tool = nextTool(*tool);
    drag(at(0.1, 0.45), at(0.4, 0.6));
    tool = nextTool(*tool);
    drag(at(0.5, 0.5), at(0.85, 0.5));
    tool = nextTool(*tool);
    drag(at(0.1, 0.75), at(0.3, 0.9));
    image = screen("1-marks");
    EXPECT_GT(countNear(image, QRect(at(0.1, 0.13), at(0.4, 0.17)), qRgb(237, 66, 66), 40), 100) << "the arrow";
    EXPECT_GT(countNear(image, QRect(at(0.79, 0.1), at(0.81, 0.35)), qRgb(237, 66, 66), 40), 20) << "the rectangle's right side";
    EXPECT_LT(countNear(image, QRect(at(0.12, 0.77), at(0.28, 0.88)), qRgb(0, 0, 0), 8), 20) << "the mosaic hides the black stripes";

    // Text: typed, committed, then opened again and changed.
    tool = nextTool(*tool);
    click(at(0.5, 0.75));
    xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("Hello") });
    key(QStringLiteral("Return"));
    const QRect textArea(at(0.5, 0.74), at(0.75, 0.86));
    const int firstText = countNear(screen("2-text"), textArea, qRgb(237, 66, 66), 40);
    EXPECT_GT(firstText, 30);
    // A click on the mark opens it again.
    click(at(0.5, 0.75) + QPoint(8, 10));
    key(QStringLiteral("End"));
    xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral(" again") });
    key(QStringLiteral("Return"));
    EXPECT_GT(countNear(screen("3-text-edited"), textArea, qRgb(237, 66, 66), 40), firstText + 20) << "the text grew";

    // The arrow: grabbed and moved, then its end dragged while it is selected, then recoloured blue.
    drag(at(0.25, 0.15), at(0.25, 0.25));
    drag(at(0.4, 0.25), at(0.45, 0.3));
    image = screen("4-arrow-moved");
    EXPECT_GT(countNear(image, QRect(at(0.1, 0.23), at(0.3, 0.27)), qRgb(237, 66, 66), 40), 60) << "the arrow moved down";
    // The blue swatch of the options row.
    QRect blue;
    for (int y = m_window.top(); y < m_window.top() + 160; ++y)
        for (int x = m_window.left(); x < m_window.right(); ++x)
            if (near(image.pixel(x, y), qRgb(38, 99, 235), 12))
                blue |= QRect(x, y, 1, 1);
    ASSERT_FALSE(blue.isEmpty()) << "no blue swatch";
    click(blue.center());
    image = screen("5-arrow-blue");
    EXPECT_GT(countNear(image, QRect(at(0.1, 0.23), at(0.45, 0.3)), qRgb(38, 99, 235), 40), 60) << "the arrow is blue";

    // Crop (the tool after text), applied with Return.
    tool = nextTool(*tool);
    key(QStringLiteral("Return"));
    image = screen("6-cropped");
    // Cropped to 0.1…0.9: the rectangle's right side moved from 0.8 to 0.875 across.
    m_picture = picture(image);
    EXPECT_GT(countNear(image, QRect(at(0.865, 0.02), at(0.885, 0.3)), qRgb(237, 66, 66), 40), 20) << "the crop was applied";

    // Back to the loaded picture, then closing asks nothing.
    for (int i = 0; i < 14; ++i)
        key(QStringLiteral("ctrl+z"));
    image = screen("7-undone");
    m_picture = picture(loaded);
    EXPECT_EQ(picture(image), m_picture);
    int changed = 0;
    for (int y = m_picture.top(); y <= m_picture.bottom(); ++y)
        for (int x = m_picture.left(); x <= m_picture.right(); ++x)
            changed += near(image.pixel(x, y), loaded.pixel(x, y), 2) ? 0 : 1;
    EXPECT_EQ(changed, 0) << "the picture is as it was loaded";
    key(QStringLiteral("alt+F4"));
    EXPECT_TRUE(waitForWindows(QStringLiteral("^photo\\.png$"), 0)) << "the window asked before closing";
    EXPECT_TRUE(desktop.visibleWindows(QStringLiteral("^Brevix$")).isEmpty());
}

} // namespace
} // namespace tolvane

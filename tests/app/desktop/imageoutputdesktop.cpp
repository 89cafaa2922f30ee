// The image viewer's outputs on a real desktop, driven by xdotool and found
// on screen by tesseract: a HEIC export whose file has the estimated size, a
// mosaic drawn by hand and a smart mosaic over an e-mail screenshot, the PNG
// on the clipboard and the text drawer, both without what the mosaics hide;
// then a photo tagged to turn a quarter: cut out, marked and saved, and
// written upright without its stale thumbnail.

#include "tests/support/desktopsession.h"
#include "tests/support/testsupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTransform>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tolvane {
namespace {

using test::DesktopSession;

const QString brevix = QStringLiteral(BREVIX_EXECUTABLE);

bool near(QRgb pixel, QRgb colour, int tolerance)
{
    return std::abs(qRed(pixel) - qRed(colour)) <= tolerance && std::abs(qGreen(pixel) - qGreen(colour)) <= tolerance
        && std::abs(qBlue(pixel) - qBlue(colour)) <= tolerance;
}

struct Word
{
    QRect box;
    QString text;
};

class ImageOutputDesktop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.isReady()) << "no X server with openbox";
        QDir().mkpath(QStringLiteral(DESKTOP_SCREENSHOT_DIR));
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
    void key(const QString &keys) { xdotool({ QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40"), keys }); }
    void type(const QString &text) { xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text }); }
    QImage screen(const char *name = nullptr)
    {
        QThread::msleep(350);
        const QImage image = desktop.screen();
        if (name)
            image.save(QStringLiteral(DESKTOP_SCREENSHOT_DIR "/output-") + QLatin1String(name) + QStringLiteral(".png"));
        return image;
    }
    void drag(QPoint from, QPoint to, int steps = 8) { desktop.drag(from, to, steps); }
    void click(QPoint at) { desktop.click(at); }

    // The words tesseract reads in an image, dark on light and light on dark;
    // on a screenshot, only those of the window. Read at twice the size, so
    // that small labels come through.
    QList<Word> words(const QImage &image) const
    {
        const bool isScreen = image.width() > m_window.right() && !m_window.isEmpty();
        const QRect area = isScreen ? m_window : image.rect();
        const QImage large = image.copy(area).scaled(area.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QImage negative = large;
        negative.invertPixels();
        // The header alone as well: beside the page, its labels read poorly.
        const QImage header = isScreen ? large.copy(0, 0, large.width(), 180) : QImage();
        QList<Word> found;
        // Whole-page reading, the same on the negative, and sparse text for toolbars.
        std::vector<std::pair<const QImage *, const char *>> passes = { { &large, "3" }, { &negative, "3" }, { &large, "11" } };
        if (!header.isNull())
            passes.push_back({ &header, "11" });
        for (const auto &[pass, mode] : passes) {
            const QString file = m_dir + QStringLiteral("/ocr.png");
            pass->save(file);
            QProcess tesseract;
            tesseract.start(QStringLiteral("tesseract"), { file, QStringLiteral("stdout"), QStringLiteral("--psm"), QLatin1String(mode), QStringLiteral("tsv") });
            tesseract.waitForFinished(60000);
            const QStringList lines = QString::fromUtf8(tesseract.readAllStandardOutput()).split(QLatin1Char('\n'));
            for (const QString &line : lines) {
                const QStringList fields = line.split(QLatin1Char('\t'));
                if (fields.size() < 12 || fields[11].trimmed().isEmpty() || fields[10].toDouble() < 40)
                    continue;
                const QRect box(fields[6].toInt() / 2, fields[7].toInt() / 2, fields[8].toInt() / 2, fields[9].toInt() / 2);
                found.push_back({ box.translated(area.topLeft()), fields[11].trimmed() });
            }
        }
        return found;
    }
    // Reads the screen again until what it shows satisfies `ready`: the
    // window fills in its controls and results at its own pace.
    template<typename Ready> bool readUntil(QList<Word> &seen, Ready ready, int timeoutMs = 30000)
    {
        return DesktopSession::waitFor(
            [&] {
                seen = words(screen());
                return ready(seen);
            },
            timeoutMs, 200);
    }
    static std::optional<Word> find(const QList<Word> &in, const QString &text, const QRect &within = {})
    {
        for (const Word &word : in) {
            if (word.text.contains(text) && (within.isNull() || within.contains(word.box.center())))
                return word;
        }
        return std::nullopt;
    }
    static bool reads(const QList<Word> &in, const QString &text) { return find(in, text).has_value(); }
    static QString joined(const QList<Word> &in)
    {
        QStringList texts;
        for (const Word &word : in)
            texts << word.text;
        return texts.join(QLatin1Char(' '));
    }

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
    // From the arrow to the mosaic, the fifth tool.
    std::optional<QRect> selectMosaicTool()
    {
        std::optional<QRect> tool;
        DesktopSession::waitFor([&] { return (tool = selectedTool(screen())).has_value(); }, 20000, 200);
        for (int i = 0; tool && i < 4; ++i) {
            const QRect before = *tool;
            click(QPoint(before.right() + 12, before.center().y()));
            tool = selectedTool(screen());
            if (!tool || tool->left() <= before.right())
                return std::nullopt;
        }
        return tool;
    }
    int countNear(const QImage &image, const QRect &area, QRgb colour, int tolerance) const
    {
        int count = 0;
        const QRect clipped = area.intersected(image.rect());
        for (int y = clipped.top(); y <= clipped.bottom(); ++y)
            for (int x = clipped.left(); x <= clipped.right(); ++x)
                count += near(image.pixel(x, y), colour, tolerance) ? 1 : 0;
        return count;
    }
    QRect bounds(const QImage &image, const QRect &area, QRgb colour, int tolerance) const
    {
        QRect found;
        const QRect clipped = area.intersected(image.rect());
        for (int y = clipped.top(); y <= clipped.bottom(); ++y)
            for (int x = clipped.left(); x <= clipped.right(); ++x)
                if (near(image.pixel(x, y), colour, tolerance))
                    found |= QRect(x, y, 1, 1);
        return found;
    }
    QString openWindow(const QString &path, const QString &title)
    {
        if (!m_started) {
            desktop.start(brevix, { path }, m_dir, m_logFile);
            m_started = true;
        } else {
            EXPECT_EQ(runBrevix({ path }), 0);
        }
        EXPECT_TRUE(waitForWindows(title, 1));
        const QStringList windows = desktop.visibleWindows(title);
        if (windows.isEmpty())
            return {};
        QThread::msleep(500);
        // Wide enough for the edit row to show the tool options inline.
        xdotool({ QStringLiteral("windowsize"), QStringLiteral("--sync"), windows.front(), QStringLiteral("1260"), QStringLiteral("760") });
        xdotool({ QStringLiteral("windowmove"), QStringLiteral("--sync"), windows.front(), QStringLiteral("0"), QStringLiteral("0") });
        QThread::msleep(300);
        xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), windows.front() });
        m_window = desktop.geometry(windows.front());
        return windows.front();
    }

    void enterEditing(const QString &path, const QString &window)
    {
        EXPECT_EQ(runBrevix({ QStringLiteral("brevix://edit?path=") + path }), 0);
        xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), window });
        QThread::msleep(300);
    }
    QString exiv2Tags(const QString &path) const { return desktop.run(QStringLiteral("exiv2"), { QStringLiteral("-pt"), path }); }

    DesktopSession desktop;
    QString m_dir = test::makeTempDir();
    QString m_logFile = m_dir + QStringLiteral("/brevix.log");
    bool m_started = false;
    QRect m_window;
};

// An e-mail as a screenshot shows it: the sender's address, a card number and plain lines.
QImage mailScreenshot()
{
    QImage image(900, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(22);
    painter.setFont(font);
    painter.setPen(QColor(32, 32, 32));
    const char *lines[] = { "From: Alice Smith <alice.smith@example.com>", "To: Bob Jones <bob@example.org>", "Subject: Payment details", "",
        "Hi Bob, please charge my card below.", "Card number: 4111 1111 1111 1111", "Thanks, Alice" };
    int y = 60;
    for (const char *line : lines) {
        painter.drawText(40, y, QString::fromLatin1(line));
        y += 45;
    }
    painter.fillRect(QRect(40, 420, 360, 140), QColor(51, 102, 204));
    return image;
}

TEST_F(ImageOutputDesktop, AnEmailScreenshotExportedMosaickedCopiedAndRead)
{
    const QString folder = m_dir + QStringLiteral("/mail");
    QDir().mkpath(folder);
    const QString mail = folder + QStringLiteral("/mail.png");
    ASSERT_TRUE(mailScreenshot().save(mail));
    const QString window = openWindow(mail, QStringLiteral("^mail\\.png$"));
    ASSERT_FALSE(window.isEmpty());

    // Export as HEIC: the file written has the size the sheet estimated.
    QList<Word> seen;
    const QRect header(m_window.topLeft(), QSize(m_window.width(), 90));
    readUntil(seen, [&](const QList<Word> &in) { return find(in, QStringLiteral("Export"), header).has_value(); });
    screen("0-opened");
    const std::optional<Word> exportButton = find(seen, QStringLiteral("Export"), header);
    ASSERT_TRUE(exportButton) << joined(seen).toStdString();
    click(exportButton->box.center());
    ASSERT_TRUE(waitForWindows(QStringLiteral("^Export Image$"), 1));
    readUntil(seen, [&](const QList<Word> &in) { return reads(in, QStringLiteral("HEIC")); });
    const std::optional<Word> heic = find(seen, QStringLiteral("HEIC"));
    ASSERT_TRUE(heic) << joined(seen).toStdString();
    click(heic->box.center());
    // The estimate is the badge beside the title: "15 kB (-66%)". The
    // format's own estimate follows the choice after a short wait.
    QThread::msleep(1500);
    QString estimate;
    readUntil(seen, [&](const QList<Word> &in) {
        estimate.clear();
        for (qsizetype i = 1; i < in.size(); ++i) {
            const bool inBadge = in[i].box.top() < heic->box.top() && in[i].box.top() > heic->box.top() - 160;
            if ((in[i].text == QLatin1String("kB") || in[i].text == QLatin1String("MB")) && inBadge)
                estimate = in[i - 1].text + QLatin1Char(' ') + in[i].text;
        }
        return !estimate.isEmpty();
    });
    screen("1-export-heic");
    ASSERT_FALSE(estimate.isEmpty()) << joined(seen).toStdString();
    key(QStringLiteral("Return"));
    ASSERT_TRUE(waitForWindows(QStringLiteral("^Save As$"), 1));
    QThread::msleep(400);
    const QString exported = folder + QStringLiteral("/exported.heic");
    key(QStringLiteral("ctrl+a"));
    type(exported);
    key(QStringLiteral("Return"));
    ASSERT_TRUE(DesktopSession::waitFor([&] { return QFileInfo(exported).size() > 0; }, 10000));
    EXPECT_TRUE(waitForWindows(QStringLiteral("^Export Image$"), 0)) << "the sheet closes after the write";
    const qint64 size = QFileInfo(exported).size();
    EXPECT_EQ(QLocale::c().formattedDataSize(size, size < 1000 * 1000 ? 0 : 1, QLocale::DataSizeSIFormat), estimate);
    EXPECT_TRUE(desktop.run(QStringLiteral("heif-info"), { exported }).contains(QStringLiteral("900x600")));

    // Editing: the mosaic tool, a hand-drawn region over one line, then smart mosaic.
    enterEditing(mail, window);
    std::optional<QRect> tool = selectMosaicTool();
    ASSERT_TRUE(tool) << "the mosaic tool";
    const QRect picture(m_window.left(), tool->bottom() + 20, m_window.width(), m_window.bottom() - tool->bottom() - 20);
    readUntil(seen, [&](const QList<Word> &in) { return find(in, QStringLiteral("Hi"), picture) && find(in, QStringLiteral("below"), picture); });
    screen("2-mosaic-tool");
    const std::optional<Word> hi = find(seen, QStringLiteral("Hi"), picture);
    const std::optional<Word> below = find(seen, QStringLiteral("below"), picture);
    ASSERT_TRUE(hi && below) << joined(seen).toStdString();
    drag(QPoint(hi->box.left() + 2, hi->box.top() - 4), QPoint(below->box.right() + 6, below->box.bottom() + 6));
    const bool drawn = readUntil(seen, [&](const QList<Word> &in) { return !reads(in, QStringLiteral("please")) && reads(in, QStringLiteral("Subject")); });
    screen("3-mosaic-drawn");
    EXPECT_TRUE(drawn) << "the hand-drawn mosaic hides the line";
    EXPECT_FALSE(reads(seen, QStringLiteral("please")));
    EXPECT_TRUE(reads(seen, QStringLiteral("Subject")));

    // Smart mosaic, the charcoal capsule of the options row.
    const auto smartButton = [&](const QImage &image) {
        // Rows of at least 40 pixels of its colour.
        QRect found;
        for (int y = tool->top() - 20; y < tool->top() + 100; ++y) {
            int run = 0;
            for (int x = m_window.left(); x < m_window.right(); ++x) {
                run = near(image.pixel(x, y), qRgb(0x29, 0x29, 0x2C), 3) ? run + 1 : 0;
                if (run >= 40)
                    found |= QRect(x - run + 1, y, run, 1);
            }
        }
        return found.isEmpty() ? std::nullopt : std::optional(found);
    };
    std::optional<QRect> smart;
    DesktopSession::waitFor([&] { return (smart = smartButton(screen())).has_value(); }, 20000, 200);
    ASSERT_TRUE(smart) << "no smart mosaic button";
    click(smart->center());
    const bool hidden = DesktopSession::waitFor(
        [&] {
            seen = words(screen());
            return !reads(seen, QStringLiteral("example.com")) && !reads(seen, QStringLiteral("4111"));
        },
        30000, 200);
    screen("5-smart-mosaic");
    EXPECT_TRUE(hidden) << "smart mosaic left: " << joined(seen).toStdString();
    EXPECT_TRUE(reads(seen, QStringLiteral("Subject")));
    key(QStringLiteral("Escape"));

    // The clipboard holds the edited picture as PNG.
    key(QStringLiteral("ctrl+shift+c"));
    QThread::msleep(800);
    QProcess xclip;
    xclip.setProcessEnvironment(desktop.environment());
    xclip.start(QStringLiteral("xclip"), { QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"), QStringLiteral("image/png"), QStringLiteral("-o") });
    ASSERT_TRUE(xclip.waitForFinished(10000));
    const QByteArray png = xclip.readAllStandardOutput();
    ASSERT_TRUE(png.startsWith("\x89PNG")) << "no PNG on the clipboard";
    const QImage copied = QImage::fromData(png, "PNG");
    ASSERT_EQ(copied.size(), QSize(900, 600));
    const QList<Word> copiedWords = words(copied.convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(reads(copiedWords, QStringLiteral("Subject"))) << joined(copiedWords).toStdString();
    EXPECT_FALSE(reads(copiedWords, QStringLiteral("example.com")));
    EXPECT_FALSE(reads(copiedWords, QStringLiteral("4111")));
    EXPECT_FALSE(reads(copiedWords, QStringLiteral("please")));

    // The drawer reads the edited picture: the subject, and none of what the mosaics hide.
    key(QStringLiteral("ctrl+t"));
    const QRect drawerSide(m_window.center().x(), m_window.top() + 60, m_window.width() / 2, m_window.height() - 60);
    const bool filled = DesktopSession::waitFor(
        [&] {
            seen = words(screen());
            return find(seen, QStringLiteral("Payment"), drawerSide).has_value() && find(seen, QStringLiteral("characters"), drawerSide).has_value();
        },
        30000, 200);
    screen("6-drawer");
    EXPECT_TRUE(filled) << joined(seen).toStdString();
    EXPECT_FALSE(reads(seen, QStringLiteral("example.com")));
    EXPECT_FALSE(reads(seen, QStringLiteral("4111")));
}

TEST_F(ImageOutputDesktop, ATurnedPhotoIsCutOutMarkedAndSavedUpright)
{
    // Stored landscape with a red band on the left; orientation 6 shows it
    // portrait with the band on top. The old thumbnail rides along.
    const QString folder = m_dir + QStringLiteral("/photo");
    QDir().mkpath(folder);
    const QString photo = folder + QStringLiteral("/photo.jpg");
    QImage stored(600, 400, QImage::Format_RGB32);
    stored.fill(QColor(64, 90, 128));
    {
        QPainter painter(&stored);
        for (int y = 0; y < 400; y += 20)
            for (int x = (y / 20) % 2 * 20; x < 600; x += 40)
                painter.fillRect(x, y, 20, 20, QColor(76, 100, 138));
        painter.fillRect(0, 0, 90, 400, QColor(224, 48, 32));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(240, 150, 40));
        painter.drawEllipse(QPoint(330, 200), 120, 120);
    }
    ASSERT_TRUE(stored.save(photo, "JPEG", 92));
    ASSERT_TRUE(stored.scaledToWidth(160).save(folder + QStringLiteral("/photo-thumb.jpg"), "JPEG"));
    desktop.run(QStringLiteral("exiv2"), { QStringLiteral("-M"), QStringLiteral("set Exif.Image.Orientation 6"), photo });
    desktop.run(QStringLiteral("exiv2"), { QStringLiteral("-it"), photo });
    ASSERT_TRUE(exiv2Tags(photo).contains(QStringLiteral("Exif.Thumbnail.JPEGInterchangeFormat")));

    const QString window = openWindow(photo, QStringLiteral("^photo\\.jpg$"));
    ASSERT_FALSE(window.isEmpty());
    const QRect content(m_window.left(), m_window.top() + 80, m_window.width(), m_window.height() - 80);
    const QRgb red = qRgb(224, 48, 32);
    const QRgb orange = qRgb(240, 150, 40);
    QImage image;
    QRect band;
    QRect disc;
    DesktopSession::waitFor(
        [&] {
            image = screen("7-photo");
            band = bounds(image, content, red, 30);
            disc = bounds(image, content, orange, 30);
            return !band.isEmpty() && !disc.isEmpty();
        },
        20000, 200);
    ASSERT_FALSE(band.isEmpty());
    ASSERT_FALSE(disc.isEmpty());
    EXPECT_GT(band.width(), band.height()) << "shown upright: the band lies across the top";
    EXPECT_LT(band.bottom(), disc.top());

    // The cut-out drops the band and the ground and keeps the disc.
    key(QStringLiteral("ctrl+b"));
    const bool cut = DesktopSession::waitFor([&] { return countNear(screen(), content, red, 30) < 50; }, 20000, 200);
    image = screen("8-cutout");
    EXPECT_TRUE(cut) << "the band is still there";
    EXPECT_GT(countNear(image, disc, orange, 30), disc.width() * disc.height() / 2);
    const QRect ring = disc.adjusted(-40, -40, 40, 40);
    const int ringArea = ring.width() * ring.height() - disc.width() * disc.height();
    EXPECT_LT(countNear(image, ring, qRgb(70, 95, 133), 12), ringArea / 4) << "the ground around the disc is mostly gone";
    // Hidden again; then a mosaic over the disc, saved in place.
    key(QStringLiteral("ctrl+b"));
    EXPECT_TRUE(DesktopSession::waitFor([&] { return countNear(screen(), content, red, 30) > 1000; }, 5000, 200));
    enterEditing(photo, window);
    ASSERT_TRUE(selectMosaicTool()) << "the mosaic tool";
    QRect discNow;
    DesktopSession::waitFor([&] { return !(discNow = bounds(screen(), content, orange, 30)).isEmpty(); }, 20000, 200);
    ASSERT_FALSE(discNow.isEmpty());
    drag(discNow.topLeft() + QPoint(discNow.width() / 6, discNow.height() / 6), discNow.bottomRight());
    const QDateTime before = QFileInfo(photo).lastModified();
    key(QStringLiteral("ctrl+s"));
    EXPECT_TRUE(DesktopSession::waitFor([&] { return QFileInfo(photo).lastModified() != before; }, 10000));
    QThread::msleep(300);
    screen("9-saved");

    // Written upright: orientation 1, the pixel size written, no thumbnail.
    const QString tags = exiv2Tags(photo);
    EXPECT_TRUE(tags.contains(QRegularExpression(QStringLiteral("Exif.Image.Orientation\\s+Short\\s+1\\s+top, left")))) << tags.toStdString();
    EXPECT_TRUE(tags.contains(QRegularExpression(QStringLiteral("Exif.Photo.PixelXDimension\\s+\\w+\\s+1\\s+400\\b")))) << tags.toStdString();
    EXPECT_TRUE(tags.contains(QRegularExpression(QStringLiteral("Exif.Photo.PixelYDimension\\s+\\w+\\s+1\\s+600\\b")))) << tags.toStdString();
    EXPECT_FALSE(tags.contains(QStringLiteral("Exif.Thumbnail"))) << tags.toStdString();
    QImageReader reader(photo);
    reader.setAutoTransform(true);
    const QImage saved = reader.read();
    ASSERT_EQ(saved.size(), QSize(400, 600));
    EXPECT_TRUE(near(saved.pixel(200, 20), red, 30)) << "the band is on top";
    // The mosaic went into the file: the disc's rim turned blocky, the band did not change.
    const QImage upright = stored.transformed(QTransform().rotate(90));
    int changedRim = 0;
    int changedBand = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 400; ++x) {
            const bool changed = !near(saved.pixel(x, y), upright.pixel(x, y), 40);
            (y < 80 ? changedBand : changedRim) += changed ? 1 : 0;
        }
    }
    EXPECT_GT(changedRim, 300);
    EXPECT_LT(changedBand, 50);
}

} // namespace
} // namespace tolvane

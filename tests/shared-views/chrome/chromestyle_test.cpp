#include "platform/appearance/appearance.h"
#include "shared-views/chrome/chromestyle.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace tolvane;

// Every window of this test is drawn at a display scale of 2.
void tolvaneTestBeforeApplication()
{
    setenv("QT_SCALE_FACTOR", "2", 1);
}

namespace {

// Draws one hairline along its top edge, as the kit's dividers do.
class Rule : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(QRectF(0, 0, width(), hairlineWidth(this)), Qt::black); }
};

} // namespace

TEST(ChromeStyleTest, AHairlineIsOneDevicePixel)
{
    QWidget window;
    window.setPalette(platform::Appearance::lightPalette());
    window.resize(40, 10);
    window.show();
    ASSERT_DOUBLE_EQ(window.devicePixelRatioF(), 2.0);
    Rule rule;
    rule.setParent(&window);
    rule.resize(20, 2);
    EXPECT_DOUBLE_EQ(hairlineWidth(&rule), 0.5);
    const QImage image = rule.grab().toImage();
    ASSERT_EQ(image.height(), 4);
    // The first device row is black, the second shows the window behind.
    EXPECT_EQ(qRed(image.pixel(5, 0)), 0);
    EXPECT_EQ(image.pixel(5, 1), window.palette().color(QPalette::Window).rgb());
    EXPECT_DOUBLE_EQ(hairlineWidth(nullptr), 1.0);
}

TEST(ChromeStyleTest, InkLabelFollowsTheInheritedPalette)
{
    QWidget host;
    host.setPalette(platform::Appearance::lightPalette());
    InkLabel label(SwissPalette::mutedInk(), &host);
    EXPECT_EQ(label.palette().color(QPalette::WindowText).rgb() & 0xFFFFFF, 0x71717Au);
    host.setPalette(platform::Appearance::darkPalette());
    EXPECT_EQ(label.palette().color(QPalette::WindowText).rgb() & 0xFFFFFF, 0xA1A1AAu);
    host.setPalette(platform::Appearance::lightPalette());
    EXPECT_EQ(label.palette().color(QPalette::WindowText).rgb() & 0xFFFFFF, 0x71717Au);
}

// What a label shows comes from files (their names, their tags) and may read
// as markup: it shows as it is, and a picture it names, a pipe here, is never read.
TEST(ChromeStyleTest, InkLabelShowsItsTextAsItIsAndReadsNoPictureItNames)
{
    const QString folder = test::makeTempDir();
    test::PipeReaders pipeReaders(QFile::encodeName(folder + QStringLiteral("/pipe.png")));
    const QString encodedPipe = QString::fromLatin1(QUrl::toPercentEncoding(folder + QStringLiteral("/pipe.png")));
    const QString texts[] = {
        QStringLiteral("<img src=file:%1> title").arg(encodedPipe),
        QStringLiteral("<b>bold</b> & co"),
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        InkLabel label(SwissPalette::ink());
        label.setText(text);
        label.show();
        QCoreApplication::processEvents();
        EXPECT_GE(label.sizeHint().width(), label.fontMetrics().horizontalAdvance(text)) << "every character shows, the markup's too";
    }
    EXPECT_EQ(pipeReaders.count(), 0) << "the pipe was opened to read a picture";
}

TEST(ChromeStyleTest, FadingFromNoFillKeepsTheTargetColour)
{
    const QColor target = srgbColor(0x09090B, 0.08);
    const QColor half = mixColours(Qt::transparent, target, 0.5);
    EXPECT_EQ(half.rgb() & 0xFFFFFF, 0x09090Bu);
    EXPECT_NEAR(half.alphaF(), 0.04, 0.005);
    EXPECT_EQ(mixColours(Qt::transparent, target, 1.0), target);
    EXPECT_EQ(mixColours(Qt::transparent, target, 0.0), QColor(Qt::transparent));
}

TEST(ChromeStyleTest, FontsUsePointsAsLogicalPixels)
{
    // 13 points of the kit are 13 logical pixels, whatever the screen's DPI.
    EXPECT_NEAR(QFontInfo(chromeFont(13)).pixelSize(), 13, 1);
    EXPECT_EQ(chromeFont(11.5, QFont::DemiBold).weight(), QFont::DemiBold);
    EXPECT_EQ(QFontInfo(serifFont(13)).family(), QStringLiteral("DejaVu Serif"));
}

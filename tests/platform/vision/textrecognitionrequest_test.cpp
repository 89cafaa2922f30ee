#include "platform/vision/textrecognitionrequest.h"

#include "platform/vision/boxconversion.h"
#include "platform/vision/engines/textpresence.h"
#include "platform/vision/visionengines.h"
#include "tests/support/textimages.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPainter>
#include <QRadialGradient>

#include <thread>

using namespace tolvane::platform;
using namespace tolvane::platform::vision;
using tolvane::test::drawTextLines;

namespace {

// A recognition box back in pixels from the top-left.
QRect pixelBox(const QRectF &box, const QSize &size)
{
    const double top = (1.0 - box.y() - box.height()) * size.height();
    return QRect(qRound(box.x() * size.width()), qRound(top), qRound(box.width() * size.width()), qRound(box.height() * size.height()));
}

void expectWithin(const QRect &actual, const QRect &expected, int tolerance)
{
    EXPECT_LE(std::abs(actual.left() - expected.left()), tolerance) << "left";
    EXPECT_LE(std::abs(actual.top() - expected.top()), tolerance) << "top";
    EXPECT_LE(std::abs(actual.right() - expected.right()), tolerance) << "right";
    EXPECT_LE(std::abs(actual.bottom() - expected.bottom()), tolerance) << "bottom";
}

std::vector<RecognizedTextObservation> recognize(const QImage &image, const QStringList &languages = { QStringLiteral("en-US") })
{
    const auto request = makeTextRecognitionRequest();
    request->recognitionLanguages = languages;
    request->perform(image);
    EXPECT_TRUE(request->results().has_value());
    return request->results().value_or(std::vector<RecognizedTextObservation> {});
}

} // namespace

TEST(BoxConversion, FlipsToBottomLeftFractions)
{
    const QRectF box = visionRect(QRect(100, 50, 200, 25), QSize(1000, 500));
    EXPECT_DOUBLE_EQ(box.x(), 0.1);
    EXPECT_DOUBLE_EQ(box.y(), 1.0 - 75.0 / 500.0);
    EXPECT_DOUBLE_EQ(box.width(), 0.2);
    EXPECT_DOUBLE_EQ(box.height(), 0.05);
    EXPECT_TRUE(visionRect(QRect(0, 0, 5, 5), QSize(0, 10)).isNull());
}

TEST(TextRecognitionRequest, ReadsDrawnLinesWithTheirInkBoxes)
{
    const auto picture
        = drawTextLines(QSize(900, 300), { QStringLiteral("Invoice number 4711"), QStringLiteral("Delivery to Berlin tomorrow") }, 32, 40, 60, 90);
    const auto lines = recognize(picture.image);
    ASSERT_EQ(lines.size(), 2u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(picture.lines[int(i)].text.toStdString());
        EXPECT_EQ(lines[i].text, picture.lines[int(i)].text);
        EXPECT_GT(lines[i].confidence, 0.8f);
        EXPECT_LE(lines[i].confidence, 1.0f);
        expectWithin(pixelBox(lines[i].boundingBox, picture.image.size()), picture.lines[int(i)].inkBox, 2);
    }
}

TEST(TextRecognitionRequest, SymbolsCarryTheirOffsetsSoRangesHaveBoxes)
{
    const auto picture = drawTextLines(QSize(900, 200), { QStringLiteral("Code 90210 here") }, 40, 40, 60, 90);
    const auto lines = recognize(picture.image);
    ASSERT_EQ(lines.size(), 1u);
    const RecognizedTextObservation &line = lines.front();
    ASSERT_EQ(line.text, QStringLiteral("Code 90210 here"));
    const std::optional<QRectF> digits = line.boundingBoxFor(TextRange { 5, 5 });
    ASSERT_TRUE(digits.has_value());
    const QRect digitPixels = pixelBox(*digits, picture.image.size());
    const QRect digitsInk = tolvane::test::inkBounds(picture.image, QRect(digitPixels.left() - 3, 40, digitPixels.width() + 6, 120));
    expectWithin(digitPixels, digitsInk, 3);
    EXPECT_GT(digits->left(), line.boundingBox.left());
    EXPECT_LT(digits->right(), line.boundingBox.right());
    // The space between words has no symbol; a range past the text has no box.
    EXPECT_FALSE(line.boundingBoxFor(TextRange { 4, 1 }).has_value());
    EXPECT_FALSE(line.boundingBoxFor(TextRange { 11, 10 }).has_value());
}

TEST(TextRecognitionRequest, PictureWithoutTextSucceedsWithNoLines)
{
    QImage blank(400, 300, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const auto lines = recognize(blank);
    EXPECT_TRUE(lines.empty());
}

// Pictures with nothing to read are answered without starting an engine; faint,
// small, inverted text and text over a gradient are still read.
TEST(TextRecognitionRequest, OnlyPicturesThatMayHoldTextStartAnEngine)
{
    const std::size_t before = engines().textEngineCount();
    QImage gradient(1600, 1000, QImage::Format_RGB32);
    for (int y = 0; y < gradient.height(); ++y) {
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixel(x, y, qRgb(x * 255 / 1599, y * 255 / 999, 128));
    }
    QImage flat(800, 600, QImage::Format_RGB32);
    flat.fill(QColor(40, 90, 160));
    QImage soft(800, 600, QImage::Format_RGB32);
    soft.fill(Qt::white);
    {
        QPainter painter(&soft);
        QRadialGradient glow(QPointF(400, 300), 280);
        glow.setColorAt(0, QColor(200, 120, 60));
        glow.setColorAt(1, Qt::white);
        painter.fillRect(soft.rect(), glow);
    }
    for (const QImage *picture : { &gradient, &flat, &soft })
        EXPECT_TRUE(recognize(*picture).empty());
    EXPECT_EQ(engines().textEngineCount(), before) << "no engine for pictures without text";

    struct Case
    {
        const char *label;
        QColor ink;
        QColor paper;
        int pixelSize;
    };
    const Case cases[] = {
        { "faint grey", QColor(150, 150, 150), Qt::white, 30 },
        { "small", Qt::black, Qt::white, 18 },
        { "inverted", Qt::white, QColor(20, 20, 30), 30 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QImage page(900, 160, QImage::Format_RGB32);
        page.fill(c.paper);
        QPainter painter(&page);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(c.pixelSize);
        painter.setFont(font);
        painter.setPen(c.ink);
        painter.drawText(QPointF(40, 90), QStringLiteral("Opening hours"));
        painter.end();
        const auto lines = recognize(page);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines.front().text, QStringLiteral("Opening hours"));
    }
    QImage overGradient = gradient.copy(0, 0, 900, 200);
    {
        QPainter painter(&overGradient);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(40);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QPointF(40, 110), QStringLiteral("Opening hours"));
    }
    const auto lines = recognize(overGradient);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front().text, QStringLiteral("Opening hours"));
}

// The pre-check reads the formats pictures come in as they are.
TEST(TextRecognitionRequest, ThePreCheckReadsEachPixelFormatAsItIs)
{
    QImage blank(600, 200, QImage::Format_RGB32);
    for (int y = 0; y < blank.height(); ++y) {
        for (int x = 0; x < blank.width(); ++x)
            blank.setPixel(x, y, qRgb(x * 255 / 599, 90, 200 - y / 2));
    }
    QImage written = blank.copy();
    {
        QPainter painter(&written);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(24);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(20, 100), QStringLiteral("Menu"));
    }
    for (const QImage::Format format : { QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888,
             QImage::Format_RGBX8888, QImage::Format_RGBA8888, QImage::Format_RGBA8888_Premultiplied }) {
        SCOPED_TRACE(int(format));
        EXPECT_FALSE(mayHoldText(blank.convertToFormat(format)));
        EXPECT_TRUE(mayHoldText(written.convertToFormat(format)));
    }
    EXPECT_TRUE(mayHoldText(blank.convertToFormat(QImage::Format_Grayscale8))) << "a format it does not read may hold text";
    EXPECT_FALSE(mayHoldText(QImage()));
}

TEST(TextRecognitionRequest, LinesUnderTheMinimumHeightAreDropped)
{
    QImage image(1400, 1300, QImage::Format_RGB32);
    image.fill(Qt::white);
    auto big = drawTextLines(QSize(1400, 1300), { QStringLiteral("Large heading text") }, 40, 40, 60, 90);
    const auto request = makeTextRecognitionRequest();
    request->recognitionLanguages = { QStringLiteral("en-US") };
    request->minimumTextHeight = 60.0 / 1300.0;
    request->perform(big.image);
    ASSERT_TRUE(request->results().has_value());
    EXPECT_TRUE(request->results()->empty());
}

TEST(TextRecognitionRequest, ReadsChineseWithTheChineseModel)
{
    const auto picture = drawTextLines(QSize(900, 200), { QStringLiteral("今天天气很好") }, 48, 40, 60, 90, tolvane::test::cjkFamily());
    const auto lines = recognize(picture.image, { QStringLiteral("zh-Hans"), QStringLiteral("en-US") });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(QString(lines.front().text).remove(QLatin1Char(' ')), QStringLiteral("今天天气很好"));
}

// Recognitions on many threads at once, in three configurations, share the process's few engines.
TEST(TextRecognitionRequest, ManyThreadsShareTwoEnginesAcrossConfigurations)
{
    struct Configuration
    {
        QStringList languages;
        bool correction;
    };
    const Configuration configurations[] = {
        { { QStringLiteral("en-US") }, true },
        { { QStringLiteral("en-US") }, false },
        { { QStringLiteral("de-DE") }, true },
    };
    const auto picture = drawTextLines(QSize(700, 120), { QStringLiteral("Delivery tomorrow") }, 36, 20, 30, 60);
    constexpr int threads = 9;
    std::vector<QString> read(threads);
    {
        std::vector<std::jthread> workers;
        for (int i = 0; i < threads; ++i) {
            workers.emplace_back([&, i] {
                const Configuration &configuration = configurations[i % 3];
                const auto request = makeTextRecognitionRequest();
                request->recognitionLanguages = configuration.languages;
                request->usesLanguageCorrection = configuration.correction;
                try {
                    request->perform(picture.image);
                } catch (const VisionRequestError &error) {
                    read[i] = error.message();
                    return;
                }
                if (request->results() && !request->results()->empty())
                    read[i] = request->results()->front().text;
            });
        }
    }
    for (int i = 0; i < threads; ++i)
        EXPECT_EQ(read[i], QStringLiteral("Delivery tomorrow")) << "thread " << i;
    EXPECT_LE(engines().textEngineCount(), 2u);
}

TEST(TextRecognitionRequest, CancelledBeforePerformFailsWithCodeOne)
{
    const auto picture = drawTextLines(QSize(400, 100), { QStringLiteral("Hello") }, 30, 10, 10, 50);
    const auto request = makeTextRecognitionRequest();
    request->cancel();
    try {
        request->perform(picture.image);
        FAIL() << "no error";
    } catch (const VisionRequestError &error) {
        EXPECT_EQ(error.code(), VisionRequestError::requestCancelled);
    }
    EXPECT_FALSE(request->results().has_value());
}

TEST(TextRecognitionRequest, CancelWhileADensePageRunsGivesCodeOneAndNoLines)
{
    const auto page = tolvane::test::densePagePicture();
    const auto request = makeTextRecognitionRequest();
    request->recognitionLanguages = { QStringLiteral("en-US") };
    std::thread canceller([request] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        request->cancel();
    });
    int code = 0;
    try {
        request->perform(page.image);
    } catch (const VisionRequestError &error) {
        code = error.code();
    }
    canceller.join();
    EXPECT_EQ(code, VisionRequestError::requestCancelled);
    EXPECT_FALSE(request->results().has_value());
}

TEST(TextRecognitionRequest, OffersOneCpuDevice)
{
    const auto request = makeTextRecognitionRequest();
    const ComputeStageDevices devices = request->supportedComputeStageDevices();
    ASSERT_EQ(devices.size(), 1u);
    ASSERT_EQ(devices.begin()->second.size(), 1u);
    EXPECT_EQ(devices.begin()->second.front().kind, ComputeDeviceKind::cpu);
}

TEST(TextRecognitionRequest, MapsLanguageTags)
{
    const std::pair<const char *, const char *> rows[]
        = { { "zh-Hans", "chi_sim" }, { "zh-Hant", "chi_tra" }, { "en-US", "eng" }, { "pt-BR", "por" }, { "it-IT", "ita" }, { "xx-YY", "" } };
    for (const auto &[tag, language] : rows) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(tesseractLanguage(QString::fromLatin1(tag)), QString::fromLatin1(language));
    }
}

#include "core/imaging/overlaytranslationengine.h"

#include "core/base/cancellationerror.h"
#include "core/files/fileerror.h"
#include "tests/support/textimages.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tolvane;
using OverlayTranslationEngine::buildBlocks;
using OverlayTranslationEngine::InputLine;

namespace {

constexpr double side = 1000;

QImage canvas(const QColor &color = Qt::white)
{
    QImage image(1000, 1000, QImage::Format_RGBA8888);
    image.fill(color);
    return image;
}

InputLine line(const char *text, double x, double y, double w, double h)
{
    return { QString::fromUtf8(text), QRectF(x / side, y / side, w / side, h / side) };
}

QStringList texts(const QList<OverlayTranslationBlock> &blocks)
{
    QStringList result;
    for (const auto &block : blocks)
        result << block.sourceText();
    return result;
}

} // namespace

TEST(BuildBlocks, GroupsLinesByGeometry)
{
    const struct
    {
        const char *name;
        QList<InputLine> lines;
        QStringList expected;
    } rows[] = {
        { "close body lines join", { line("one", 100, 100, 400, 20), line("two", 100, 126, 380, 20) }, { QStringLiteral("one two") } },
        { "a gap of 13 splits", { line("one", 100, 100, 400, 20), line("two", 100, 133, 380, 20) }, { QStringLiteral("one"), QStringLiteral("two") } },
        { "short lines never join", { line("ok", 100, 100, 80, 20), line("no", 100, 122, 60, 20) }, { QStringLiteral("ok"), QStringLiteral("no") } },
        { "heading close enough", { line("Title", 100, 100, 200, 20), line("body", 100, 125, 400, 20) }, { QStringLiteral("Title body") } },
        { "heading too far", { line("Title", 100, 100, 200, 20), line("body", 100, 126, 400, 20) }, { QStringLiteral("Title"), QStringLiteral("body") } },
        { "heading over a short body", { line("Title", 100, 100, 200, 20), line("body", 100, 126, 250, 20) }, { QStringLiteral("Title body") } },
        { "misaligned", { line("one", 100, 100, 400, 20), line("two", 300, 126, 400, 20) }, { QStringLiteral("one"), QStringLiteral("two") } },
        { "centred", { line("one", 100, 100, 400, 20), line("two", 150, 126, 300, 20) }, { QStringLiteral("one two") } },
        { "different heights", { line("one", 100, 100, 400, 20), line("two", 100, 126, 400, 14) }, { QStringLiteral("one"), QStringLiteral("two") } },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(texts(buildBlocks(row.lines, canvas())), row.expected);
    }
}

TEST(BuildBlocks, JoinedBlockCarriesItsLinesAndColours)
{
    const auto blocks = buildBlocks({ line("one", 100, 100, 400, 20), line("two", 100, 126, 380, 20) }, canvas());
    ASSERT_EQ(blocks.size(), 1);
    const OverlayTranslationBlock &block = blocks.front();
    EXPECT_EQ(block.estimatedLineCount(), 2);
    ASSERT_EQ(block.sourceLines().size(), 2);
    EXPECT_EQ(block.sourceLines()[1], QRectF(0.1, 0.126, 0.38, 0.02));
    EXPECT_EQ(block.normalizedRect(), QRectF(0.1, 0.1, 0.4, 0.046));
    EXPECT_TRUE(block.translatedText().isEmpty());
    EXPECT_EQ(block.backgroundColor(), (OverlayRGBColor { 1, 1, 1 }));
    EXPECT_EQ(block.textColor(), (OverlayRGBColor { 0, 0, 0 }));
}

TEST(BuildBlocks, DifferentBackgroundsStaySeparate)
{
    QImage image = canvas();
    QPainter(&image).fillRect(QRect(0, 123, 1000, 877), QColor(230, 230, 230));
    EXPECT_EQ(buildBlocks({ line("one", 100, 100, 400, 20), line("two", 100, 126, 380, 20) }, image).size(), 2);
}

TEST(BuildBlocks, TextColourFollowsTheBackgroundsLuminance)
{
    const struct
    {
        const char *name;
        QColor background;
        OverlayRGBColor text;
    } rows[] = {
        { "middle grey", QColor(128, 128, 128), { 0, 0, 0 } },
        { "darker grey", QColor(102, 102, 102), { 1, 1, 1 } },
        { "transparent", QColor(0, 0, 0, 0), { 0, 0, 0 } },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const auto blocks = buildBlocks({ line("word", 100, 100, 400, 20) }, canvas(row.background));
        ASSERT_EQ(blocks.size(), 1);
        EXPECT_EQ(blocks.front().textColor(), row.text);
        if (row.background.alpha() == 0)
            EXPECT_EQ(blocks.front().backgroundColor(), (OverlayRGBColor { 1, 1, 1 }));
        else
            EXPECT_NEAR(blocks.front().backgroundColor().r, row.background.redF(), 1e-6);
    }
}

TEST(BuildBlocks, OrderOfInputDoesNotMatter)
{
    const QList<InputLine> lines { line("a", 100, 100, 400, 20), line("b", 100, 126, 400, 20), line("c", 100, 300, 400, 20), line("d", 600, 200, 60, 20) };
    const QList<InputLine> reversed(lines.rbegin(), lines.rend());
    EXPECT_EQ(texts(buildBlocks(lines, canvas())), texts(buildBlocks(reversed, canvas())));
}

TEST(BuildBlocks, ClipsAndDropsLinesOutsideThePicture)
{
    const QList<InputLine> lines { line("half", 900, 100, 200, 20), line("outside", 1100, 100, 200, 20), line("flat", 100, 500, 300, 0),
        { QStringLiteral("nan"), QRectF(std::numeric_limits<double>::quiet_NaN(), 0.1, 0.2, 0.02) },
        { QStringLiteral("inf"), QRectF(0.1, 0.1, std::numeric_limits<double>::infinity(), 0.02) } };
    const auto blocks = buildBlocks(lines, canvas());
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_EQ(blocks.front().sourceText(), QStringLiteral("half"));
    EXPECT_EQ(blocks.front().normalizedRect(), QRectF(0.9, 0.1, 0.1, 0.02));
}

TEST(BuildBlocks, FailsOnAnUnreadablePictureAndWhenCancelled)
{
    try {
        buildBlocks({ line("x", 1, 1, 10, 10) }, QImage());
        FAIL() << "no error";
    } catch (const FileError &error) {
        EXPECT_EQ(error.code(), FileErrorCode::fileReadCorruptFile);
    }
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(buildBlocks({ line("x", 1, 1, 10, 10) }, canvas(), stop.get_token()), CancellationError);
}

TEST(RecognizeBlocks, BuildsTheBlocksOfADrawnPicture)
{
    // A heading and a two-line paragraph in the top quarter, a label far below.
    auto picture = test::drawTextLines(
        QSize(1600, 1000), { QStringLiteral("Opening hours of the museum"), QStringLiteral("Tuesday to Sunday from nine to five") }, 30, 80, 60, 38);
    QPainter painter(&picture.image);
    QFont font(test::latinFamily());
    font.setPixelSize(30);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(1200, 850), QStringLiteral("Exit"));
    painter.end();

    const auto blocks = OverlayTranslationEngine::recognizeBlocks(picture.image);
    ASSERT_EQ(blocks.size(), 2);
    EXPECT_EQ(blocks[0].sourceText(), QStringLiteral("Opening hours of the museum Tuesday to Sunday from nine to five"));
    EXPECT_EQ(blocks[0].estimatedLineCount(), 2);
    EXPECT_LT(blocks[0].normalizedRect().bottom(), 0.25);
    const QRectF first = blocks[0].sourceLines()[0];
    const QRect ink = picture.lines[0].inkBox;
    EXPECT_NEAR(first.left() * 1600, ink.left(), 2);
    EXPECT_NEAR(first.top() * 1000, ink.top(), 2);
    EXPECT_NEAR(first.right() * 1600, ink.right() + 1, 2);
    EXPECT_NEAR(first.bottom() * 1000, ink.bottom() + 1, 2);
    EXPECT_EQ(blocks[1].sourceText(), QStringLiteral("Exit"));
    EXPECT_GT(blocks[1].normalizedRect().top(), 0.75);
}

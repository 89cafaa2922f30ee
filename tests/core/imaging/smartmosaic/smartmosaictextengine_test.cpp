#include "core/imaging/smartmosaic/smartmosaictextengine.h"

#include "tests/core/imaging/smartmosaic/textlines.h"

#include <gtest/gtest.h>

using namespace tolvane;
using namespace tolvane::SmartMosaicTextEngine;
using tolvane::test::column;
using tolvane::test::textLine;
using tolvane::test::u8;
using Category = SmartMosaicCategory;
using Scene = SmartMosaicScene;

namespace {

DraftRegion draft(const QRectF &box, double confidence = 0.9)
{
    return { box, Category::password, confidence, u8("secret"), u8("L2 reason") };
}

SmartMosaicRegion face(const QRectF &rect)
{
    return { QUuid::createUuid(), rect, {}, Category::face, 0.85, u8("Face"), u8("L1 Face detected by Vision") };
}

TEST(AnalyzeText, NonPositiveSizeReturnsTheVisualRegionsUntouched)
{
    const QList<SmartMosaicRegion> visual { face(QRectF(50, 50, 40, 40)), face(QRectF(0, 0, 40, 40)) };
    const QList<SmartMosaicTextLine> lines = column({ "Password: hunter2abc9", "jane@example.com" });
    for (const double width : { 0.0, -3.0 }) {
        const Analysis analysis = analyze(lines, visual, width, 500);
        EXPECT_EQ(analysis.regions, visual);
        EXPECT_TRUE(analysis.scenes.isEmpty());
    }
}

TEST(AnalyzeText, NoLinesGiveTheMergedVisualRegions)
{
    const QList<SmartMosaicRegion> visual { face(QRectF(50, 50, 40, 40)), face(QRectF(0, 0, 40, 40)) };
    const Analysis analysis = analyze({}, visual, 500, 500);
    ASSERT_EQ(analysis.regions.size(), 2);
    EXPECT_EQ(analysis.regions[0].id, visual[1].id);
    EXPECT_TRUE(analysis.scenes.isEmpty());
}

TEST(MakeRegion, ThresholdsAndMargins)
{
    EXPECT_FALSE(makeRegion(draft(QRectF(0.5, 0.5, 0.0005, 0.01)), 1000, 1000));
    const auto tiny = makeRegion(draft(QRectF(0.5, 0.5, 0.002, 0.002)), 1000, 1000);
    ASSERT_TRUE(tiny);
    EXPECT_NEAR(tiny->normalizedRect.width() * 1000, 7, 1e-9);
    EXPECT_NEAR(tiny->normalizedRect.height() * 1000, 5, 1e-9);
    EXPECT_FALSE(makeRegion(draft(QRectF(0, 0, 0.01, 0.01)), 100, 100));
    const auto capped = makeRegion(draft(QRectF(0.1, 0.1, 0.2, 0.05), 1.2), 1000, 1000);
    ASSERT_TRUE(capped);
    EXPECT_DOUBLE_EQ(capped->confidence, 1.0);
}

TEST(MakeRegion, MarginsFollowTheHeight)
{
    const struct
    {
        double height;
        double dx;
        double dy;
    } rows[] = { { 0.02, 2.8, 2 }, { 0.005, 2.5, 1.5 }, { 0.1, 6, 4 } };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.height);
        const auto region = makeRegion(draft(QRectF(0.3, 0.3, 0.2, row.height)), 1000, 1000);
        ASSERT_TRUE(region);
        EXPECT_NEAR(region->normalizedRect.left() * 1000, 300 - row.dx, 1e-9);
        EXPECT_NEAR(region->normalizedRect.top() * 1000, 300 - row.dy, 1e-9);
        EXPECT_NEAR(region->normalizedRect.height() * 1000, row.height * 1000 + 2 * row.dy, 1e-9);
    }
}

TEST(MakeRegion, ClipsAtTheRightEdgeAndRoundsOutward)
{
    const auto clipped = makeRegion(draft(QRectF(0.95, 0.5, 0.2, 0.02)), 1000, 1000);
    ASSERT_TRUE(clipped);
    EXPECT_DOUBLE_EQ(clipped->normalizedRect.right(), 1.0);
    EXPECT_NEAR(clipped->normalizedRect.left(), 0.95 - 0.0028, 1e-12);
    // (10.4, 20.6, 30.2, 8.1) once the margins are added rounds out to whole pixels.
    const auto rounded = makeRegion(draft(QRectF((10.4 + 2.5) / 1000, (20.6 + 1.5) / 1000, (30.2 - 5) / 1000, (8.1 - 3) / 1000)), 1000, 1000);
    ASSERT_TRUE(rounded);
    EXPECT_EQ(rounded->rect, QRectF(10, 20, 31, 9));
    EXPECT_NEAR(rounded->normalizedRect.left() * 1000, 10.4, 1e-9);
}

TEST(AnalyzeText, ThresholdIsSeventyPercentInclusive)
{
    // A label pairing of 0.8 passes; the engine keeps findings of 0.7 and drops lower ones,
    // which shows through makeRegion for the boundary values.
    EXPECT_TRUE(makeRegion(draft(QRectF(0.1, 0.1, 0.2, 0.05), 0.7), 1000, 1000));
    const QList<SmartMosaicTextLine> lines { textLine("Full name", 0.1, 0.3, 0.2, 0.03), textLine("Jane Doe", 0.1, 0.34, 0.2, 0.03) };
    const Analysis analysis = analyze(lines, {}, 1000, 1000);
    ASSERT_EQ(analysis.regions.size(), 1);
    EXPECT_EQ(analysis.regions[0].category, Category::personName);
}

TEST(AnalyzeText, SplitIBANIsReportedPerLineAndCountsForScenes)
{
    const QList<SmartMosaicTextLine> lines = column({ "Kontoauszug IBAN DE89 3704 0044", "0532 0130 00", "Saldo €1.234,56" });
    const Analysis analysis = analyze(lines, {}, 1000, 1000);
    qsizetype ibans = 0;
    for (const SmartMosaicRegion &region : analysis.regions)
        ibans += region.category == Category::iban;
    EXPECT_EQ(ibans, 2);
    EXPECT_TRUE(analysis.scenes.contains(Scene::financialStatement));
}

TEST(AnalyzeText, TextRegionsComeBeforeVisualOnesOfEqualConfidence)
{
    // A text finding and a face of the same place and confidence: the text one is kept.
    const QList<SmartMosaicTextLine> lines { textLine("Password: hunter2abc9", 0.1, 0.1, 0.4, 0.04) };
    const Analysis first = analyze(lines, {}, 1000, 1000);
    ASSERT_EQ(first.regions.size(), 1);
    SmartMosaicRegion visual = first.regions[0];
    visual.id = QUuid::createUuid();
    visual.category = Category::face;
    const Analysis both = analyze(lines, { visual }, 1000, 1000);
    ASSERT_EQ(both.regions.size(), 1);
    EXPECT_EQ(both.regions[0].category, Category::password);
}

TEST(AnalyzeText, EndToEndFindingsOfAnEnvListing)
{
    const QList<SmartMosaicTextLine> lines = column({ "# .env", "DATABASE_URL=postgres://app:S3cr3tPass@db.internal:5432/app", "NODE_ENV=production",
                                                      "STRIPE_SECRET_KEY=sk_live_4eC39HqLyjWDarjtT1zdp7dc", "REDIS_HOST=10.0.0.12", "DEBUG=true" },
                                                    0.05, 0.05, 0.9, 0.03, 0.01);
    const Analysis analysis = analyze(lines, {}, 1600, 900);
    EXPECT_TRUE(analysis.scenes.contains(Scene::developerConfig));
    QStringList texts;
    for (const SmartMosaicRegion &region : analysis.regions)
        texts.append(region.matchedText);
    // The database password's token finding absorbs the e-mail-shaped match around it and keeps its longer text.
    EXPECT_TRUE(texts.contains(u8("S3cr3tPass@db.internal"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(u8("sk_live_4eC39HqLyjWDarjtT1zdp7dc"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(u8("10.0.0.12"))) << texts.join(u'|').toStdString();
    EXPECT_FALSE(texts.contains(u8("production")));
    // Reading order: top to bottom.
    for (qsizetype i = 1; i < analysis.regions.size(); ++i)
        EXPECT_LE(std::floor(analysis.regions[i - 1].rect.top() / 10), std::floor(analysis.regions[i].rect.top() / 10));
}

} // namespace

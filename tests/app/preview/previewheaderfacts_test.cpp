/*
 * Checks the short line of facts about a document at three points: headerFactsText turns a
 * HeaderFactsInput into an optional line, titleDetailAlternatives lists a full line followed by
 * shorter replacements, and headerFactsInput fills the input from an open session. The first two
 * run on hand-made inputs and touch no file; only the last test needs a session. Large table
 * counts are expected through QLocale, so their digit grouping follows the locale of the run.
 */
#include "app/preview/previewheaderfacts.h"

#include "app/session/documentsession.h"
#include "tests/app/session/sessiontestsupport.h"

#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

#include <tuple>

namespace tolvane {
namespace {

// Sets only the category and the size; the other fields keep their defaults, so a row states just
// what it adds.
HeaderFactsInput facts(FileCategory category, const char *size = "2.1 MB")
{
    HeaderFactsInput input;
    input.category = category;
    input.formattedSize = QString::fromUtf8(size);
    return input;
}

// An expected value of nullopt means no line at all, which is not the same as an empty string.
struct FactsRow
{
    // Becomes part of the gtest name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char *name;
    HeaderFactsInput input;
    std::optional<QString> expected;
};

std::vector<FactsRow> rows()
{
    const QString dot = QStringLiteral(" \u00B7 ");
    std::vector<FactsRow> rows;
    rows.push_back({ "markdownShowsSize", facts(FileCategory::markdown), QStringLiteral("2.1 MB") });
    auto image = facts(FileCategory::image);
    // push_back stores a copy, so giving image a pixel size afterwards leaves this row without
    // one.
    rows.push_back({ "imageBeforeItsSizeIsKnown", image, QStringLiteral("2.1 MB") });
    image.imagePixelSize = QSize(4032, 3024);
    rows.push_back({ "imageWithDimensions", image, QStringLiteral("4032\u00D73024") + dot + QStringLiteral("2.1 MB") });
    auto pdf = facts(FileCategory::pdf);
    // The page index counts from zero: (0, 12) reads as 1 / 12.
    pdf.pdfPage = std::pair(0, 12);
    rows.push_back({ "pdfFirstOfTwelve", pdf, QStringLiteral("1 / 12") + dot + QStringLiteral("2.1 MB") });
    auto deck = facts(FileCategory::presentation);
    deck.presentationPosition = QStringLiteral("Slide 2 of 9");
    rows.push_back({ "presentationPositionFirst", deck, QStringLiteral("Slide 2 of 9") + dot + QStringLiteral("2.1 MB") });
    auto html = facts(FileCategory::html);
    html.htmlViewport = HTMLViewportMode::tablet;
    rows.push_back({ "htmlTabletViewport", html, QStringLiteral("768px") + dot + QStringLiteral("2.1 MB") });
    auto mobile = facts(FileCategory::html);
    mobile.htmlViewport = HTMLViewportMode::mobile;
    rows.push_back({ "htmlMobileViewport", mobile, QStringLiteral("390px") + dot + QStringLiteral("2.1 MB") });
    auto table = facts(FileCategory::text);
    // Rows come first, then columns, as the one-row case (1, 4) and the one-column case (7, 1)
    // below show.
    table.tableDimensions = std::pair(qsizetype(1200), qsizetype(4));
    rows.push_back({ "completeTable", table,
        qtTrId("table.dimensions").arg(QLocale().toString(1200), QLocale().toString(4)) + dot + QStringLiteral("2.1 MB") });
    // A count of one has its own text. For 1 by 1 both single-count cases apply, so one_each has
    // to win over the other two.
    for (const auto &[name, size, key] : { std::tuple { "tableOfOneCell", std::pair(qsizetype(1), qsizetype(1)), "table.dimensions.one_each" },
             std::tuple { "tableOfOneRow", std::pair(qsizetype(1), qsizetype(4)), "table.dimensions.one_row" },
             std::tuple { "tableOfOneColumn", std::pair(qsizetype(7), qsizetype(1)), "table.dimensions.one_column" } }) {
        auto small = facts(FileCategory::text);
        small.tableDimensions = size;
        rows.push_back({ name, small, qtTrId(key).arg(QLocale().toString(size.first), QLocale().toString(size.second)) + dot + QStringLiteral("2.1 MB") });
    }
    // The dimensions stay set here; editing alone must keep them out of the line.
    table.isEditing = true;
    rows.push_back({ "tableWhileEditing", table, QStringLiteral("2.1 MB") });
    auto media = facts(FileCategory::audio);
    media.mediaSummary = QStringLiteral("3:12 · 320 kbps");
    rows.push_back({ "mediaSummary", media, QStringLiteral("3:12 · 320 kbps") + dot + QStringLiteral("2.1 MB") });
    rows.push_back({ "folderHasNone", facts(FileCategory::folder), std::nullopt });
    auto app = facts(FileCategory::bundleInfo);
    app.extension = QStringLiteral("APP");
    rows.push_back({ "applicationBundleInAnyCase", app, std::nullopt });
    // The subtitle stands alone: the 2.1 MB in the input is dropped, and the folder category no
    // longer suppresses the line.
    auto subtitle = facts(FileCategory::folder);
    subtitle.dynamicSubtitle = QStringLiteral("12 items");
    rows.push_back({ "subtitleBeatsFolderRule", subtitle, QStringLiteral("12 items") });
    auto entry = subtitle;
    entry.isArchiveEntry = true;
    rows.push_back({ "archiveEntryBeatsSubtitle", entry, qtTrId("archive.temporary") });
    HeaderFactsInput nothing;
    rows.push_back({ "noSummaryNoFacts", nothing, std::nullopt });
    auto imageWithoutSummary = nothing;
    imageWithoutSummary.category = FileCategory::image;
    imageWithoutSummary.imagePixelSize = QSize(10, 20);
    rows.push_back({ "dimensionsAlone", imageWithoutSummary, QStringLiteral("10\u00D720") });
    return rows;
}

class HeaderFactsTest : public ::testing::TestWithParam<FactsRow>
{ };

TEST_P(HeaderFactsTest, BuildsTheFactsLine)
{
    EXPECT_EQ(headerFactsText(GetParam().input), GetParam().expected);
}

// rows() runs when gtest registers the tests, before the first test body, so the expected texts
// use the locale and translations in force at that time.
INSTANTIATE_TEST_SUITE_P(Facts, HeaderFactsTest, ::testing::ValuesIn(rows()), [](const auto &info) { return std::string(info.param.name); });

struct AlternativesRow
{
    const char *name;
    HeaderFactsInput input;
    QStringList expected; // after the facts line itself
};

TEST(TitleDetailAlternativesTest, ShorterDetailsThenAnEmptyLine)
{
    const QString times = QStringLiteral(" \u00D7 ");
    const QString dot = QStringLiteral(" \u00B7 ");
    const QLocale locale;
    std::vector<AlternativesRow> rows;
    auto table = facts(FileCategory::text, "3 KB");
    table.tableDimensions = std::pair(qsizetype(12345), qsizetype(4));
    const QString dimensions = locale.toString(12345) + times + QStringLiteral("4");
    rows.push_back({ "completeTable", table, { dimensions + dot + QStringLiteral("3 KB"), dimensions, QString() } });
    auto tableWithoutSummary = table;
    // Without a size the two shorter forms would be the same text, so the dimensions must appear
    // just once.
    tableWithoutSummary.formattedSize.reset();
    rows.push_back({ "tableWithoutSummary", tableWithoutSummary, { dimensions, QString() } });
    auto editing = table;
    editing.isEditing = true;
    rows.push_back({ "tableWhileEditing", editing, { QString() } });
    auto deck = facts(FileCategory::presentation);
    deck.presentationPosition = QStringLiteral("3 / 9");
    rows.push_back({ "presentation", deck, { QStringLiteral("3 / 9"), QString() } });
    auto pdf = facts(FileCategory::pdf);
    pdf.pdfPage = std::pair(4, 20);
    rows.push_back({ "pdf", pdf, { QStringLiteral("5 / 20"), QString() } });
    auto html = facts(FileCategory::html);
    html.htmlViewport = HTMLViewportMode::tablet;
    rows.push_back({ "htmlTablet", html, { QStringLiteral("768px"), QString() } });
    rows.push_back({ "markdownHasNone", facts(FileCategory::markdown), { QString() } });
    for (const AlternativesRow &row : rows) {
        SCOPED_TRACE(row.name);
        const QStringList alternatives = titleDetailAlternatives(QStringLiteral("full line"), row.input);
        // Stops before first() is called on an empty list, which Qt does not allow.
        ASSERT_FALSE(alternatives.isEmpty());
        EXPECT_EQ(alternatives.first(), QStringLiteral("full line"));
        EXPECT_EQ(alternatives.mid(1), row.expected);
    }
}

TEST(HeaderFactsSessionTest, ReadsTheOpenFileAndACompleteTable)
{
    test::SessionAnalytics analytics;
    DocumentSession session(*analytics.service);
    const QString dir = test::makeTempDir();
    // The extension keeps its spelling here; headerFactsText is what ignores case, as the APP row
    // shows.
    session.open(test::writeFile(dir + QStringLiteral("/Tool.App"), "x"), AnalyticsPreviewSource::osOpen, AnalyticsSurface::window);
    EXPECT_EQ(headerFactsInput(session).extension, QStringLiteral("App"));

    session.open(test::writeFile(dir + QStringLiteral("/people.csv"), "name,age\nada,36\nbob,40\n"), AnalyticsPreviewSource::osOpen,
        AnalyticsSurface::window);
    // The table may not be ready when open returns, so this runs the event loop until it is.
    QTRY_VERIFY(session.text()->tableResult().has_value());
    const HeaderFactsInput input = headerFactsInput(session);
    ASSERT_TRUE(input.tableDimensions.has_value());
    // The file has three lines, but the first holds the column names, which leaves two rows by two
    // columns.
    EXPECT_EQ(*input.tableDimensions, std::pair(qsizetype(2), qsizetype(2)));
    EXPECT_EQ(input.formattedSize, session.fileInfo()->formattedSize());
}

} // namespace
} // namespace tolvane

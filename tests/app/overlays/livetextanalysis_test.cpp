/*
 * Tests the analysis service that runs text recognition and keeps its results per file. The
 * recogniser is replaced by a lambda that counts its calls and returns two fixed lines or throws,
 * so the tests can tell a cached answer from a fresh one. Requests carry a file summary, and its
 * URL, size and date decide whether a kept result still applies. Answers come through a callback,
 * which the tests wait for.
 */
#include "app/overlays/livetextanalysis.h"

#include "core/imaging/visionerror.h"
#include "tests/support/testsupport.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <atomic>

namespace tolvane {
namespace {

using TextLine = ImageProcessingEngine::TextLine;

// The defaults make two calls with the same name describe the same unchanged file; passing another
// size or date describes a changed one. No such file is written, so only the summary can tell them
// apart.
FileInfoSummary summary(const QString &name, qint64 size = 10, std::optional<QDateTime> modified = QDateTime(QDate(2026, 1, 2), QTime(3, 4), Qt::UTC))
{
    return FileInfoSummary { QUrl::fromLocalFile(QStringLiteral("/tmp/") + name), name, FileCategory::image, size, modified };
}

class LiveTextAnalysisTest : public ::testing::Test
{
protected:
    // Asks for an analysis and waits for its answer; none when it never came.
    std::optional<std::optional<LiveTextResult>> ask(const std::optional<FileInfoSummary> &source, std::stop_token stop = {})
    {
        // Two levels of "nothing": the outer optional stays empty when no callback came within two
        // seconds, while a filled outer with an empty inner one means that the callback reported
        // no result.
        std::optional<std::optional<LiveTextResult>> answer;
        analysis.analysis(QImage(8, 8, QImage::Format_RGB32), source, &context, stop, [&](const std::optional<LiveTextResult> &result) { answer = result; });
        test::waitUntil([&] { return answer.has_value(); }, 2000);
        return answer;
    }

    // Atomic so that the recogniser can count from another thread while the test reads it.
    std::atomic<int> calls = 0;
    bool failing = false;
    LiveTextAnalysis analysis { [this](const QImage &, std::stop_token) {
        ++calls;
        if (failing)
            throw VisionError(3);
        return QList<TextLine> { { QStringLiteral("first"), QRectF(0.1, 0.8, 0.5, 0.1) }, { QStringLiteral("second"), QRectF(0.1, 0.6, 0.5, 0.1) } };
    } };
    QObject context;
};

TEST_F(LiveTextAnalysisTest, ASecondViewOfTheSameFileTakesTheCachedResult)
{
    const auto first = ask(summary(QStringLiteral("a.png")));
    ASSERT_TRUE(first && *first);
    EXPECT_EQ((*first)->transcript(), QStringLiteral("first\nsecond"));
    const auto second = ask(summary(QStringLiteral("a.png")));
    ASSERT_TRUE(second && *second);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(analysis.analysesStarted(), 1);
    ASSERT_TRUE(analysis.cachedResult(summary(QStringLiteral("a.png"))));
}

TEST_F(LiveTextAnalysisTest, TwoRequestsAtOnceAnalyseOnce)
{
    int answers = 0;
    // Both requests are made before the event loop runs again, so the second finds the first
    // unfinished and has to share its outcome; each callback is still answered.
    for (int i = 0; i < 2; ++i)
        analysis.analysis(QImage(8, 8, QImage::Format_RGB32), summary(QStringLiteral("a.png")), &context, {}, [&](const auto &result) {
            if (result)
                ++answers;
        });
    ASSERT_TRUE(test::waitUntil([&] { return answers == 2; }));
    EXPECT_EQ(calls, 1);
}

TEST_F(LiveTextAnalysisTest, CachesOnlyUnchangedFilesWithADate)
{
    struct Row
    {
        const char *name;
        std::optional<FileInfoSummary> analysed;
        std::optional<FileInfoSummary> asked;
        bool cached;
    };
    // Each row with a source has its own file name, so an entry from an earlier row can't satisfy
    // it. Without a date a change could go unnoticed, so even an identical summary isn't served
    // from the cache.
    for (const Row &row : {
             Row { "same summary", summary(QStringLiteral("b.png")), summary(QStringLiteral("b.png")), true },
             Row { "size changed", summary(QStringLiteral("c.png")), summary(QStringLiteral("c.png"), 11), false },
             Row { "date changed", summary(QStringLiteral("d.png")), summary(QStringLiteral("d.png"), 10, QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC)), false },
             Row { "no date", summary(QStringLiteral("e.png"), 10, std::nullopt), summary(QStringLiteral("e.png"), 10, std::nullopt), false },
             Row { "no source", std::nullopt, std::nullopt, false },
         }) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(ask(row.analysed));
        EXPECT_EQ(analysis.cachedResult(row.asked).has_value(), row.cached);
    }
}

TEST_F(LiveTextAnalysisTest, AChangedFileIsAnalysedAgainAndReplacesTheEntry)
{
    ask(summary(QStringLiteral("a.png")));
    ask(summary(QStringLiteral("a.png"), 99));
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(analysis.cachedResult(summary(QStringLiteral("a.png"), 99)));
    // The new result took the old one's place: a file has one entry, not one per version.
    EXPECT_FALSE(analysis.cachedResult(summary(QStringLiteral("a.png"))));
}

TEST_F(LiveTextAnalysisTest, KeepsTheLastTwelveFiles)
{
    // The "<=" analyses one file more than fits, f0 to f12, which pushes out the oldest.
    for (int i = 0; i <= LiveTextAnalysis::cacheSize; ++i)
        ask(summary(QStringLiteral("f%1.png").arg(i)));
    EXPECT_FALSE(analysis.cachedResult(summary(QStringLiteral("f0.png"))));
    EXPECT_TRUE(analysis.cachedResult(summary(QStringLiteral("f1.png"))));
    EXPECT_TRUE(analysis.cachedResult(summary(QStringLiteral("f12.png"))));
}

TEST_F(LiveTextAnalysisTest, AStoppedRequestStartsNothingAndHearsNothing)
{
    std::stop_source stop;
    stop.request_stop();
    // The outer optional is empty here: the callback isn't called at all, unlike after a failure.
    EXPECT_FALSE(ask(summary(QStringLiteral("a.png")), stop.get_token()));
    EXPECT_EQ(calls, 0);
}

TEST_F(LiveTextAnalysisTest, AFailureAnswersNothingAndIsNotCached)
{
    failing = true;
    const auto answer = ask(summary(QStringLiteral("a.png")));
    ASSERT_TRUE(answer);
    EXPECT_FALSE(*answer);
    EXPECT_FALSE(analysis.cachedResult(summary(QStringLiteral("a.png"))));
    // A failed run must also be cleared from the running state.
    EXPECT_FALSE(analysis.isRunning());
}

} // namespace
} // namespace tolvane

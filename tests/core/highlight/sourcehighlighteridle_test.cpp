// The highlighter's thread across idle time: the script engine's collector
// timers come due while nothing is highlighted, and highlighting goes on.

#include "core/highlight/sourcehighlighter.h"

#include "core/markdown/markdownassetbundle.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cstdlib>

// The engine reads its options from the environment when it first starts:
// these make its collector's timers due within milliseconds of any work
// instead of after tens of seconds.
void tolvaneTestBeforeApplication()
{
    ::setenv("JSC_collectionTimerMaxPercentCPU", "1", 1);
    ::setenv("JSC_percentCPUPerMBForFullTimer", "1000", 1);
    ::setenv("JSC_percentCPUPerMBForEdenTimer", "1000", 1);
}

namespace tolvane {
namespace {

using Token = SourceHighlighter::Token;

std::vector<Token> await(QFuture<std::vector<Token>> future)
{
    EXPECT_TRUE(test::waitUntil([&] { return future.isFinished(); }, 30000));
    return future.result();
}

// Runs the GUI thread's events for ms, as an idle application does.
void idle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(SourceHighlighterIdle, HighlightsAgainAfterIdlingPastTheCollectorsTimers)
{
    SourceHighlighter highlighter([] { return MarkdownAssetBundle::assetsDirectoryURL(); });
    QString python;
    QString cpp;
    for (int i = 0; i < 400; ++i) {
        python += QStringLiteral("def f%1(a, b=2):\n    return [a * b for _ in range(%1)]  # line\n").arg(i);
        cpp += QStringLiteral("int g%1(int x) { return x * %1; } // line\n").arg(i);
    }
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        for (int text = 0; text < 6; ++text) {
            const bool isPython = text % 2 == 0;
            const std::vector<Token> tokens = await(highlighter.tokens(isPython ? python : cpp, isPython ? QStringLiteral("python") : QStringLiteral("cpp")));
            EXPECT_GT(tokens.size(), 800u);
        }
        // A new script context every other round: the old one's garbage is abandoned at once.
        if (round % 2 == 1)
            highlighter.clearCache().waitForFinished();
        idle(1500);
    }
}

} // namespace
} // namespace tolvane

/*
 * Drives a SettingsWindowFinder through a lookup the test answers by hand, so each test decides
 * when and in which order answers arrive. Calling windows() returns the last accepted rectangles
 * and may also send the next question, while addProcess() changes which process ids that question
 * names. A question still out holds back the next one unless a program was started since, and an
 * answer older than that start is dropped.
 */
#include "app/quickpanel/settingswindowfinder.h"

#include <gtest/gtest.h>

using tolvane::SettingsWindowFinder;

namespace {

// A lookup that answers only when told, like the window system from another thread.
struct PendingLookups
{
    struct Question
    {
        std::vector<qint64> pids;
        std::function<void(std::vector<QRect>)> done;
    };
    // Questions stay here in the order asked and are not removed when answered, so an index keeps
    // naming the same question and size() counts all asked so far.
    std::vector<Question> questions;

    SettingsWindowFinder::Lookup lookup()
    {
        // Captures this, so the PendingLookups must outlive the calls of the lookup; the tests
        // declare it before the finder.
        return [this](const std::vector<qint64> &pids, std::function<void(std::vector<QRect>)> done) { questions.push_back({ pids, std::move(done) }); };
    }
};

const QRect settings(200, 100, 600, 500);

TEST(SettingsWindowFinder, AsksNothingBeforeAProgramStarted)
{
    PendingLookups lookups;
    SettingsWindowFinder finder(lookups.lookup());
    EXPECT_TRUE(finder.windows().empty());
    EXPECT_TRUE(lookups.questions.empty());
}

TEST(SettingsWindowFinder, AnswersFromTheLastLookupWithOneQuestionOut)
{
    PendingLookups lookups;
    SettingsWindowFinder finder(lookups.lookup());
    finder.addProcess(4242);
    EXPECT_TRUE(finder.windows().empty()) << "nothing found yet";
    EXPECT_TRUE(finder.windows().empty());
    ASSERT_EQ(lookups.questions.size(), 1u) << "a tick while the lookup runs asks nothing more";
    EXPECT_EQ(lookups.questions[0].pids, std::vector<qint64> { 4242 });
    lookups.questions[0].done({ settings });
    EXPECT_EQ(finder.windows(), std::vector<QRect> { settings });
    // The windows() call inside the expectation above sent this second question.
    ASSERT_EQ(lookups.questions.size(), 2u) << "each answer lets the next tick ask again";

    // The window went: the next answer says so.
    lookups.questions[1].done({});
    EXPECT_TRUE(finder.windows().empty());
}

// Started again while its window shows, a single-instance program exits and
// the window stays the first one's: the guide must not lose it.
TEST(SettingsWindowFinder, AnotherStartKeepsTheEarlierProgramsWindow)
{
    PendingLookups lookups;
    SettingsWindowFinder finder(lookups.lookup());
    finder.addProcess(100);
    finder.windows();
    lookups.questions[0].done({ settings });
    EXPECT_EQ(finder.windows(), std::vector<QRect> { settings });
    ASSERT_EQ(lookups.questions.size(), 2u);
    finder.addProcess(200);
    EXPECT_EQ(finder.windows(), std::vector<QRect> { settings }) << "what was found stays until a newer answer";
    ASSERT_EQ(lookups.questions.size(), 3u) << "asked again at once, about both";
    EXPECT_EQ(lookups.questions[2].pids, (std::vector<qint64> { 200, 100 }));
    // Question 1 named process 100 alone, so its empty answer must not clear the window now that
    // 200 is known too.
    lookups.questions[1].done({});
    EXPECT_EQ(finder.windows(), std::vector<QRect> { settings }) << "an answer that knew nothing of the new start is dropped";
    EXPECT_EQ(lookups.questions.size(), 3u) << "the newer question is still out";
    lookups.questions[2].done({ QRect(0, 0, 900, 700) });
    EXPECT_EQ(finder.windows(), std::vector<QRect> { QRect(0, 0, 900, 700) });
}

TEST(SettingsWindowFinder, RemembersTheLatestStartsOnly)
{
    PendingLookups lookups;
    SettingsWindowFinder finder(lookups.lookup());
    for (qint64 pid = 1; pid <= 6; ++pid)
        finder.addProcess(pid);
    // Six starts leave 6, 5, 4, 3. Adding 4 again moves it to the front, and 3 keeps its place
    // because a repeat takes no new one.
    finder.addProcess(4);
    EXPECT_EQ(finder.processes(), (std::vector<qint64> { 4, 6, 5, 3 }));
}

TEST(SettingsWindowFinder, AnAnswerAfterTheFinderIsGoneIsIgnored)
{
    PendingLookups lookups;
    {
        SettingsWindowFinder finder(lookups.lookup());
        finder.addProcess(7);
        finder.windows();
    }
    ASSERT_EQ(lookups.questions.size(), 1u);
    // The callback is kept by the test and runs after the finder's block ended, so it must not
    // reach into the finder.
    lookups.questions[0].done({ settings });
}

} // namespace

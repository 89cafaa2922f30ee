#include "app/quickpanel/settingswindowfinder.h"

#include <gtest/gtest.h>

using tolvane::SettingsWindowFinder;

namespace {

// A lookup that answers only when told, like the window system from another thread.
struct PendingLookups
{
    struct Question
    {
        qint64 pid;
        std::function<void(std::vector<QRect>)> done;
    };
    std::vector<Question> questions;

    SettingsWindowFinder::Lookup lookup()
    {
        return [this](qint64 pid, std::function<void(std::vector<QRect>)> done) { questions.push_back({ pid, std::move(done) }); };
    }
};

const QRect settings(200, 100, 600, 500);

TEST(SettingsWindowFinder, AsksNothingBeforeAProgramStarted)
{
    PendingLookups lookups;
    SettingsWindowFinder finder(lookups.lookup());
    EXPECT_TRUE(finder.windows().empty());
    finder.setProcess(std::nullopt);
    EXPECT_TRUE(finder.windows().empty());
    EXPECT_TRUE(lookups.questions.empty());
}

TEST(SettingsWindowFinder, AnswersFromTheLastLookupWithOneQuestionOut)
{
    PendingLookups lookups;
    SettingsWindowFinder finder(lookups.lookup());
    finder.setProcess(4242);
    EXPECT_TRUE(finder.windows().empty()) << "nothing found yet";
    EXPECT_TRUE(finder.windows().empty());
    ASSERT_EQ(lookups.questions.size(), 1u) << "a tick while the lookup runs asks nothing more";
    EXPECT_EQ(lookups.questions[0].pid, 4242);
    lookups.questions[0].done({ settings });
    EXPECT_EQ(finder.windows(), std::vector<QRect> { settings });
    ASSERT_EQ(lookups.questions.size(), 2u) << "each answer lets the next tick ask again";

    // The window went: the next answer says so.
    lookups.questions[1].done({});
    EXPECT_TRUE(finder.windows().empty());
}

TEST(SettingsWindowFinder, AnAnswerAboutAnEarlierProgramIsDropped)
{
    PendingLookups lookups;
    SettingsWindowFinder finder(lookups.lookup());
    finder.setProcess(100);
    finder.windows();
    finder.setProcess(200);
    finder.windows();
    ASSERT_EQ(lookups.questions.size(), 2u) << "the new program is asked about at once";
    EXPECT_EQ(lookups.questions[1].pid, 200);
    lookups.questions[0].done({ QRect(0, 0, 900, 700) });
    EXPECT_TRUE(finder.windows().empty()) << "that frame belongs to the program started before";
    EXPECT_EQ(lookups.questions.size(), 2u) << "the newer question is still out";
    lookups.questions[1].done({ settings });
    EXPECT_EQ(finder.windows(), std::vector<QRect> { settings });

    finder.setProcess(std::nullopt);
    EXPECT_TRUE(finder.windows().empty()) << "forgotten";
    EXPECT_EQ(lookups.questions.size(), 3u);
}

TEST(SettingsWindowFinder, AnAnswerAfterTheFinderIsGoneIsIgnored)
{
    PendingLookups lookups;
    {
        SettingsWindowFinder finder(lookups.lookup());
        finder.setProcess(7);
        finder.windows();
    }
    ASSERT_EQ(lookups.questions.size(), 1u);
    lookups.questions[0].done({ settings });
}

} // namespace

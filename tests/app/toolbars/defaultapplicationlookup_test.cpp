#include "app/toolbars/defaultapplicationlookup.h"

#include "app/toolbars/previewtoolbar.h"
#include "platform/workerpool.h"
#include "tests/app/toolbars/toolbarstestsupport.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <memory>

using namespace tolvane;

namespace {

const auto *const translations = ::testing::AddGlobalTestEnvironment(new test::TranslationsEnvironment);

OpenWithApps::Choice editor()
{
    return { platform::DesktopEntry { QStringLiteral("editor.desktop"), QStringLiteral("/apps/editor.desktop"), QStringLiteral("Editor"), QString(),
                 QStringLiteral("/usr/bin/editor") },
        true };
}

// A worker lookup that answers only once the test lets it, and counts the URLs it was asked for.
struct Gate
{
    QSemaphore open;
    std::atomic<int> asked = 0;

    DefaultApplicationLookup::Find find()
    {
        return [this](const QUrl &) {
            ++asked;
            open.acquire();
            return std::optional(editor());
        };
    }
};

// The answers handed to the GUI thread once the pool is done.
void deliverAll(QThreadPool &pool)
{
    pool.waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(DefaultApplicationLookup, AnswersOnTheGuiThreadWithTheIcon)
{
    Gate gate;
    QThreadPool pool;
    DefaultApplicationLookup lookup(nullptr, gate.find(), &pool);
    std::vector<std::pair<QUrl, std::optional<OpenWithApps::Application>>> answers;
    QObject::connect(&lookup, &DefaultApplicationLookup::found, [&](const QUrl &url, const std::optional<OpenWithApps::Application> &app) {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        answers.emplace_back(url, app);
    });
    const QUrl file = QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt"));
    lookup.start(file);
    EXPECT_EQ(lookup.pending(), file);
    gate.open.release();
    deliverAll(pool);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].first, file);
    ASSERT_TRUE(answers[0].second);
    EXPECT_EQ(answers[0].second->name, QStringLiteral("Editor"));
    EXPECT_EQ(answers[0].second->url, QUrl::fromLocalFile(QStringLiteral("/apps/editor.desktop")));
    EXPECT_TRUE(answers[0].second->isDefault);
    EXPECT_TRUE(lookup.pending().isEmpty());
}

TEST(DefaultApplicationLookup, AReplacedLookupIsDropped)
{
    Gate gate;
    QThreadPool pool;
    DefaultApplicationLookup lookup(nullptr, gate.find(), &pool);
    QList<QUrl> answered;
    QObject::connect(&lookup, &DefaultApplicationLookup::found, [&](const QUrl &url, const auto &) { answered.append(url); });
    const QUrl first = QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt"));
    const QUrl second = QUrl::fromLocalFile(QStringLiteral("/tmp/b.txt"));
    lookup.start(first);
    lookup.start(second);
    gate.open.release(2);
    deliverAll(pool);
    EXPECT_EQ(answered, QList<QUrl> { second });
}

TEST(DefaultApplicationLookup, AnAnswerAfterItsOwnerIsGoneReachesNoOne)
{
    Gate gate;
    QThreadPool pool;
    int delivered = 0;
    {
        auto owner = std::make_unique<QObject>();
        auto *lookup = new DefaultApplicationLookup(owner.get(), gate.find(), &pool);
        QObject::connect(lookup, &DefaultApplicationLookup::found, [&delivered] { ++delivered; });
        lookup->start(QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt")));
        ASSERT_TRUE(test::waitUntil([&] { return gate.asked == 1; }));
    }
    // The worker answers only now, after the lookup and its owner were deleted.
    gate.open.release();
    deliverAll(pool);
    EXPECT_EQ(delivered, 0);
}

PreviewToolbarServices lookupServices(Gate &gate)
{
    PreviewToolbarServices services;
    services.findDefaultApplication = gate.find();
    return services;
}

TEST(PreviewToolbarDefaultApplication, EveryArrangementFillsInWhenTheAnswerArrives)
{
    test::ToolbarSession fixture;
    fixture.open(fixture.write(QStringLiteral("a.txt"), "x"));
    Gate gate;
    PreviewToolbar toolbar(fixture.session, lookupServices(gate));
    const int before = toolbar.arrangementWidth(1);
    for (int arrangement = 1; arrangement <= toolbarArrangementCount; ++arrangement)
        EXPECT_FALSE(toolbar.row(arrangement)->openWithButton()->hasPrimary()) << arrangement;
    gate.open.release();
    ASSERT_TRUE(test::waitUntil([&] { return toolbar.row(1)->openWithButton()->hasPrimary(); }));
    for (int arrangement = 1; arrangement <= toolbarArrangementCount; ++arrangement) {
        SCOPED_TRACE(arrangement);
        const OpenWithButton *button = toolbar.row(arrangement)->openWithButton();
        ASSERT_TRUE(button->defaultApplication());
        EXPECT_EQ(button->defaultApplication()->name, QStringLiteral("Editor"));
    }
    EXPECT_GT(toolbar.arrangementWidth(1), before) << "the rows are measured again with the default application's part";
    // A rebuild for the same file keeps the answer without asking again.
    Q_EMIT fixture.session.fileInfoChanged();
    toolbar.flush();
    EXPECT_TRUE(toolbar.row(1)->openWithButton()->hasPrimary());
    EXPECT_EQ(gate.asked, 1);
}

TEST(PreviewToolbarDefaultApplication, AToolbarGoneBeforeTheAnswerIsSafe)
{
    test::ToolbarSession fixture;
    fixture.open(fixture.write(QStringLiteral("a.txt"), "x"));
    Gate gate;
    auto toolbar = std::make_unique<PreviewToolbar>(fixture.session, lookupServices(gate));
    ASSERT_TRUE(test::waitUntil([&] { return gate.asked == 1; }));
    toolbar.reset();
    gate.open.release();
    deliverAll(*platform::workerPool());
    SUCCEED();
}

} // namespace

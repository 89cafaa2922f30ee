#include "platform/web/isolatedwebpage.h"
#include "platform/web/webenginesharecontext.h"
#include "tests/platform/web/webtestsupport.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QWebEngineProfile>

#include <gtest/gtest.h>

void tolvaneTestBeforeApplication()
{
    tolvane::test::prepareWebEngineAsTheApplication();
}

namespace tolvane::platform {
namespace {

// Whether this platform makes OpenGL contexts at all (offscreen may not).
bool platformMakesContexts()
{
    QOpenGLContext probe;
    return probe.create();
}

// One test: the deferral is a process-wide state that only goes forward.
TEST(WebEngineShareContextTest, TheApplicationObjectLeavesItToTheFirstProfile)
{
    QOpenGLContext *shared = QOpenGLContext::globalShareContext();
    ASSERT_NE(shared, nullptr);
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
    // Neither the application object nor the engine's start-up routine made it.
    EXPECT_FALSE(shared->isValid());

    const bool expected = platformMakesContexts();
    auto profile = IsolatedWebPage::makeIsolatedProfile();
    EXPECT_EQ(QOpenGLContext::globalShareContext(), shared);
    EXPECT_EQ(shared->isValid(), expected);

    // Made once: a later call keeps the same context.
    ensureWebEngineShareContext();
    EXPECT_EQ(QOpenGLContext::globalShareContext(), shared);
    EXPECT_EQ(shared->isValid(), expected);
}

} // namespace
} // namespace tolvane::platform

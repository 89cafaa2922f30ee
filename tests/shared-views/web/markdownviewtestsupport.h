#pragma once

// Helpers of the tests that drive the Markdown editor view.

#include "shared-views/web/unifiedmarkdownwebview.h"
#include "tests/support/testsupport.h"

#include <QJsonValue>

#include <gtest/gtest.h>

#include <optional>

namespace tolvane::test {

// Runs body in the view's page and waits for its value; a failure is a test failure.
inline QJsonValue callInView(UnifiedMarkdownWebView &view, const QString &body)
{
    std::optional<platform::IsolatedWebPage::ScriptResult> result;
    view.page().callInPage(body, {}, &view, [&](const platform::IsolatedWebPage::ScriptResult &r) { result = r; });
    EXPECT_TRUE(waitUntil([&] { return result.has_value(); }, 15000));
    if (!result)
        return {};
    EXPECT_TRUE(result->ok) << result->error.toStdString();
    return result->value;
}

} // namespace tolvane::test

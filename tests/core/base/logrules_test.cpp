#include "core/base/logrules.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

struct Level
{
    const char *category;
    QtMsgType type;
    bool quiet;
    bool debug;
};

TEST(LogRulesTest, DiagnosticsShowOnlyWhenAskedFor)
{
    const Level levels[] = {
        { TOLVANE_IDENTIFIER_PREFIX ".Brevix.Markdown", QtDebugMsg, false, true },
        { TOLVANE_IDENTIFIER_PREFIX ".Brevix.SpaceInterceptor", QtInfoMsg, false, true },
        { TOLVANE_IDENTIFIER_PREFIX ".Brevix.Markdown", QtWarningMsg, true, true },
        { "qt.webenginecontext", QtInfoMsg, false, true },
        { "chrome.Symbols", QtDebugMsg, false, true },
        { "default", QtDebugMsg, false, true },
        { "qt.qpa.xcb", QtWarningMsg, true, true },
    };
    for (const bool debug : { false, true }) {
        QLoggingCategory::setFilterRules(defaultLogRules(debug));
        for (const Level &level : levels) {
            SCOPED_TRACE(std::string(level.category) + (debug ? " asked for" : " by default") + " type " + std::to_string(level.type));
            QLoggingCategory category(level.category);
            EXPECT_EQ(category.isEnabled(level.type), debug ? level.debug : level.quiet);
        }
    }
    QLoggingCategory::setFilterRules(QString());
}

} // namespace
} // namespace tolvane

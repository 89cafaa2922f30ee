#include "app/office/richtextfind.h"

#include "core/base/cancellationerror.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(RichTextFindMatches, IgnoreCaseAndNeverOverlap)
{
    EXPECT_EQ(RichTextFind::findMatches(QStringLiteral("aAaa"), QStringLiteral("aa")), (std::vector<qsizetype> { 0, 2 }));
    EXPECT_EQ(RichTextFind::findMatches(QStringLiteral("Straße STRASSE"), QStringLiteral("straße")), (std::vector<qsizetype> { 0 }));
    EXPECT_EQ(RichTextFind::findMatches(QStringLiteral("ÉTÉ été"), QStringLiteral("été")), (std::vector<qsizetype> { 0, 4 }));
    EXPECT_TRUE(RichTextFind::findMatches(QStringLiteral("text"), QString()).empty());
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(RichTextFind::findMatches(QStringLiteral("xxxx"), QStringLiteral("x"), stop.get_token()), CancellationError);
}

} // namespace
} // namespace tolvane

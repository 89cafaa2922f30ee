#include "platform/textchecking/regularexpression.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

using tolvane::platform::RegularExpression;
using tolvane::platform::TextRange;

namespace {

std::unique_ptr<RegularExpression> compiled(const char16_t *pattern, bool caseInsensitive = false)
{
    QString error;
    std::unique_ptr<RegularExpression> regex = RegularExpression::create(QString::fromUtf16(pattern), caseInsensitive, &error);
    EXPECT_TRUE(regex) << error.toStdString();
    return regex;
}

TEST(RegularExpression, RangesAreUtf16IndicesOfTheText)
{
    const auto regex = compiled(u"(\\d+)");
    // An astral emoji is two UTF-16 units, an accented letter one.
    const QString text = QString::fromUtf8("😀é 42 x 7");
    const QList<RegularExpression::Match> found = regex->matches(text);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].range(), (TextRange { 4, 2 }));
    EXPECT_EQ(found[1].group(1), (TextRange { 9, 1 }));
}

TEST(RegularExpression, SearchesAViewWithoutItsSurroundings)
{
    const auto regex = compiled(u"^ab$");
    const QString text = QStringLiteral("xxabyy");
    EXPECT_TRUE(regex->hasMatch(QStringView(text).sliced(2, 2)));
    EXPECT_FALSE(regex->hasMatch(text));
}

TEST(RegularExpression, GroupThatTookNoPartIsAbsent)
{
    const auto regex = compiled(u"(a)|(b)");
    const std::optional<RegularExpression::Match> match = regex->firstMatch(u"b");
    ASSERT_TRUE(match);
    EXPECT_FALSE(match->group(1));
    EXPECT_EQ(match->group(2), (TextRange { 0, 1 }));
    EXPECT_FALSE(match->group(3));
    EXPECT_EQ(regex->captureGroupCount(), 2);
}

TEST(RegularExpression, IcuEscapesAndCaseFolding)
{
    const auto ideographs = compiled(u"[\\u4e00-\\u9fa5]{2}\\h+x");
    EXPECT_TRUE(ideographs->hasMatch(QString::fromUtf8("北京\u00a0x")));
    EXPECT_FALSE(ideographs->hasMatch(QStringLiteral("ab x")));
    const auto folded = compiled(u"straße", true);
    EXPECT_TRUE(folded->hasMatch(QString::fromUtf8("STRASSE")));
    EXPECT_FALSE(compiled(u"straße")->hasMatch(QString::fromUtf8("STRASSE")));
}

TEST(RegularExpression, EmptyMatchesAdvance)
{
    const auto regex = compiled(u"x*");
    EXPECT_EQ(regex->matches(u"ab").size(), 3);
}

TEST(RegularExpression, VisitorStopsTheSearch)
{
    const auto regex = compiled(u"\\d");
    int visits = 0;
    regex->forEachMatch(u"1 2 3", [&visits](const RegularExpression::Match &) { return ++visits < 2; });
    EXPECT_EQ(visits, 2);
}

TEST(RegularExpression, BadPatternGivesItsError)
{
    QString error;
    EXPECT_FALSE(RegularExpression::create(QStringLiteral("(unclosed"), false, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("U_REGEX"))) << error.toStdString();
}

TEST(RegularExpression, SharedByManyThreads)
{
    const auto regex = compiled(u"(?<!\\d)(\\d{3})-(\\d{4})(?!\\d)");
    std::atomic<int> wrong = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&regex, &wrong, t] {
            for (int i = 0; i < 2000; ++i) {
                const QString text = QStringLiteral("call %1-%2 or 12345-6789").arg(100 + t).arg(1000 + i);
                const QList<RegularExpression::Match> found = regex->matches(text);
                if (found.size() != 1 || text.mid(found[0].group(2)->start, 4) != QString::number(1000 + i))
                    ++wrong;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

} // namespace

#include "core/text/loglines.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

struct SplitCase
{
    const char *label;
    QString text;
    std::vector<QString> rows;
};

void PrintTo(const SplitCase &row, std::ostream *os)
{
    *os << row.label;
}

const SplitCase splitCases[] = {
    { "empty", {}, {} },
    { "crlf_is_one_terminator", QStringLiteral("a\r\nb"), { QStringLiteral("a"), QStringLiteral("b") } },
    { "cr_alone", QStringLiteral("a\rb"), { QStringLiteral("a"), QStringLiteral("b") } },
    { "two_line_feeds_give_empty_line", QStringLiteral("a\n\nb"), { QStringLiteral("a"), QString(), QStringLiteral("b") } },
    { "final_terminator_opens_no_line", QStringLiteral("a\n"), { QStringLiteral("a") } },
    { "lf_cr_is_two_terminators", QStringLiteral("a\n\rb"), { QStringLiteral("a"), QString(), QStringLiteral("b") } },
    { "only_terminator", QStringLiteral("\n"), { QString() } },
    { "cr_lines_before_an_lf", QStringLiteral("a\rb\rc\nd\re\r\nf"),
        { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f") } },
    { "lf_lines_before_a_cr", QStringLiteral("a\nb\n\nc\rd"),
        { QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("c"), QStringLiteral("d") } },
};

class LogLinesSplit : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(LogLinesSplit, SplitsAtTerminators)
{
    const LogLines lines = LogLines::read(GetParam().text, LogLevel::all, {});
    std::vector<QString> texts;
    for (const LogLines::Row &row : lines.rows)
        texts.push_back(row.text);
    EXPECT_EQ(texts, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(LogLines, LogLinesSplit, ::testing::ValuesIn(splitCases), [](const auto &info) { return std::string(info.param.label); });

struct LevelCase
{
    const char *label;
    QByteArray line;
    LogLevel level;
};

void PrintTo(const LevelCase &row, std::ostream *os)
{
    *os << row.label;
}

const LevelCase levelCases[] = {
    { "bracketed_warn_before_error", "[WARN] Error while reading", LogLevel::warn },
    { "date_time_info_colon", "2024-01-02 10:11:12 info: started", LogLevel::info },
    { "critical_before_warning", "critical: a warning follows", LogLevel::error },
    { "fatal_lower_case", "Fatal: disk gone", LogLevel::error },
    { "crit_short_form", "CRIT something", LogLevel::error },
    { "trace_is_debug", "TRACE enter", LogLevel::debug },
    { "plural_is_no_level_word", "Errors: 0, Warnings: 2", LogLevel::all },
    { "short_forms_are_no_levels", "ERR WRN DBG", LogLevel::all },
    { "word_inside_longer_run", "DEBUGGING the thing", LogLevel::all },
    { "digits_separate_runs", "x1ERROR2y", LogLevel::error },
    { "no_word", "just a line", LogLevel::all },
    { "error_cut_at_bound", QByteArray(124, ' ') + "ERROR", LogLevel::all },
    { "warn_ending_at_bound", QByteArray(124, ' ') + "WARN", LogLevel::warn },
    { "level_beyond_bound", QByteArray(130, '.') + "ERROR", LogLevel::all },
    { "utf8_before_word", "caf\xC3\xA9 DEBUG", LogLevel::debug },
};

class LogLinesLevel : public ::testing::TestWithParam<LevelCase>
{
};

TEST_P(LogLinesLevel, FirstLevelWordInFirst128Bytes)
{
    EXPECT_EQ(LogLines::levelOfLine(GetParam().line), GetParam().level);
    const LogLines lines = LogLines::readUtf8(GetParam().line, LogLevel::all, {});
    ASSERT_EQ(lines.rows.size(), 1u);
    EXPECT_EQ(lines.rows.front().level, GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(LogLines, LogLinesLevel, ::testing::ValuesIn(levelCases), [](const auto &info) { return std::string(info.param.label); });

const QString sampleLog = QStringLiteral("Fatal: boom\nno level here\n[WARN] slow\nINFO CONNECTION TIMEOUT\nDEBUG timeout retry\r\nERROR other\n");

TEST(LogLines, LevelFilterKeepsOnlyThatLevel)
{
    const LogLines errors = LogLines::read(sampleLog, LogLevel::error, {});
    ASSERT_EQ(errors.rows.size(), 2u);
    EXPECT_EQ(errors.rows[0], (LogLines::Row { QStringLiteral("Fatal: boom"), LogLevel::error }));
    EXPECT_EQ(errors.rows[1], (LogLines::Row { QStringLiteral("ERROR other"), LogLevel::error }));
    EXPECT_EQ(errors.width, 11);
    EXPECT_EQ(LogLines::read(sampleLog, LogLevel::all, {}).rows.size(), 6u);
}

TEST(LogLines, QueryIgnoresCase)
{
    const LogLines all = LogLines::read(sampleLog, LogLevel::all, QStringLiteral("Timeout"));
    ASSERT_EQ(all.rows.size(), 2u);
    EXPECT_EQ(all.rows[0].text, QStringLiteral("INFO CONNECTION TIMEOUT"));
    EXPECT_EQ(all.rows[1].level, LogLevel::debug);
    const LogLines debug = LogLines::read(sampleLog, LogLevel::debug, QStringLiteral("TIMEOUT"));
    ASSERT_EQ(debug.rows.size(), 1u);
    EXPECT_TRUE(LogLines::read(sampleLog, LogLevel::warn, QStringLiteral("timeout")).rows.empty());
}

TEST(LogLines, WidthCountsUtf8Bytes)
{
    const LogLines lines = LogLines::read(QString(10, QChar(0xE9)) + QStringLiteral("\nabc"), LogLevel::all, {});
    EXPECT_EQ(lines.width, 20);
    EXPECT_EQ(LogLines::read({}, LogLevel::all, {}).width, 0);
    EXPECT_EQ(LogLines().width, 0);
    EXPECT_TRUE(LogLines().rows.empty());
}

TEST(LogLines, InvalidBytesBecomeReplacementCharacters)
{
    const LogLines lines = LogLines::readUtf8("ERROR \xFF\n", LogLevel::error, {});
    ASSERT_EQ(lines.rows.size(), 1u);
    EXPECT_EQ(lines.rows.front().text, QStringLiteral(u"ERROR \uFFFD"));
    EXPECT_EQ(lines.width, 7);
}

TEST(LogLines, CancelledReadReturnsWhatItHas)
{
    std::stop_source stop;
    stop.request_stop();
    const LogLines lines = LogLines::read(sampleLog, LogLevel::all, {}, stop.get_token());
    EXPECT_TRUE(lines.rows.empty());
}

TEST(LogLines, TitlesAreTheLevelKeys)
{
    // No string table is installed in the test, so a title is its key.
    const std::pair<LogLevel, const char *> titles[] = {
        { LogLevel::all, "log.all" },
        { LogLevel::error, "log.error" },
        { LogLevel::warn, "log.warn" },
        { LogLevel::info, "log.info" },
        { LogLevel::debug, "log.debug" },
    };
    ASSERT_EQ(std::size(titles), allLogLevels.size());
    for (size_t i = 0; i < allLogLevels.size(); ++i) {
        EXPECT_EQ(allLogLevels[i], titles[i].first);
        EXPECT_EQ(title(titles[i].first).toStdString(), titles[i].second);
    }
}

TEST(LogLinesSplit, TheTextIsSplitInPlaceAsItsUtf8FormWouldBe)
{
    struct Row
    {
        const char *name;
        QString text;
        LogLevel level;
        QString query;
    };
    const QString wide = QString(60, QChar(0x00E9));
    const Row rows[] = {
        { "mixed_breaks", QStringLiteral("INFO a\r\nWARN b\rERROR c\nDEBUG d"), LogLevel::all, {} },
        { "filtered", QStringLiteral("INFO a\nWARN b\nwarn c\n"), LogLevel::warn, {} },
        { "query", QStringLiteral("INFO Alpha\nINFO beta\n"), LogLevel::all, QStringLiteral("ALPHA") },
        { "level_word_past_128_bytes", wide + QStringLiteral(" ERROR x\n") + QString(62, QChar(0x00E9)) + QStringLiteral("ERROR y\n"), LogLevel::all, {} },
        { "astral", QString::fromUtf8("\xF0\x9F\x98\x80 FATAL z\n"), LogLevel::all, {} },
        { "empty_lines", QStringLiteral("\n\r\n\rINFO\n"), LogLevel::all, {} },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const LogLines split = LogLines::read(row.text, row.level, row.query);
        const LogLines bytes = LogLines::readUtf8(row.text.toUtf8(), row.level, row.query);
        EXPECT_EQ(split.rows, bytes.rows);
        EXPECT_EQ(split.width, bytes.width);
    }
}

} // namespace

/*
 * Checks how delimited text becomes a table of headers and rows, through three entrances: decode
 * with explicit row and column limits, parse, which throws on bad quotes or cancellation, and
 * read, which picks delimiter and limits from the URL, the initial flag and the preview scope and
 * hands errors back in its result. The grammar and limit tests are tables of cases run through
 * parameterized fixtures. The remaining tests cover size thresholds, memory use, long quoted
 * values and byte order marks, partly by writing the table out again with serialized.
 */
#include "core/data/delimitedtable.h"

#include "core/base/cancellationerror.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>

using namespace tolvane;

namespace {

constexpr qint64 unlimited = DelimitedTable::unlimited;

// One text with the table it must give. The header record is kept apart from the rows and does not
// count towards the row limit.
struct GrammarCase
{
    const char *label;
    const char *text;
    std::uint8_t delimiter;
    // Most data rows to read; 0 still reads the header.
    qint64 limit;
    // Fields past this many are dropped from the header and the rows alike, and the table then
    // counts as incomplete.
    qint64 columnLimit;
    // Names after empty ones are filled in as "#" with the column number and repeated ones are
    // numbered.
    QStringList headers;
    // Names as the text has them, without columns that only a wider row brought in.
    QStringList originalHeaders;
    QList<QStringList> rows;
    // False as soon as a limit left something out; a limit met exactly at the end of the text
    // keeps it true.
    bool complete;
};

// GoogleTest finds this overload by argument lookup, so it has to stay in the struct's namespace;
// without it a failure would show the parameter as raw bytes.
void PrintTo(const GrammarCase &row, std::ostream *os)
{
    *os << row.label;
}

// Naming works left to right. In "id,id,,id" the second id becomes "id (2)", the empty third name
// "#3" and the last "id (3)". In "a,a,a (2)" the second a has already taken "a (2)", so the
// literal third name turns into "a (2) (2)". A row wider than the header adds a column: "1,2,3"
// under "a,b" adds "#3" to the headers but not to the original ones. An empty line is a row with
// one empty cell, yet a line break at the very end adds no row.
const GrammarCase grammarCases[] = {
    { "empty_text", "", ',', unlimited, unlimited, {}, {}, {}, true },
    { "only_line_feed", "\n", ',', unlimited, unlimited, { "#1" }, { "" }, {}, true },
    { "wider_row_names_extra_column", "a,b\n1,2,3", ',', unlimited, unlimited, { "a", "b", "#3" }, { "a", "b" }, { { "1", "2", "3" } }, true },
    { "each_line_break_ends_a_record", "h\rx\r\ny\nz", ',', unlimited, unlimited, { "h" }, { "h" }, { { "x" }, { "y" }, { "z" } }, true },
    { "trailing_crlf_adds_no_row", "h\r\nx\r\n", ',', unlimited, unlimited, { "h" }, { "h" }, { { "x" } }, true },
    { "empty_line_is_one_empty_cell", "h\n\nx\n", ',', unlimited, unlimited, { "h" }, { "h" }, { { "" }, { "x" } }, true },
    { "quoted_comma_break_and_quotes", "h\n\"a,\nb \"\"q\"\"\",z\n", ',', unlimited, unlimited, { "h", "#2" }, { "h" }, { { "a,\nb \"q\"", "z" } }, true },
    { "quote_inside_unquoted_is_text", "h\nab\"c\n", ',', unlimited, unlimited, { "h" }, { "h" }, { { "ab\"c" } }, true },
    { "spaces_kept", " a , b \n", ',', unlimited, unlimited, { " a ", " b " }, { " a ", " b " }, {}, true },
    { "trailing_delimiter_gives_empty_cell", "a,b\n1,\n", ',', unlimited, unlimited, { "a", "b" }, { "a", "b" }, { { "1", "" } }, true },
    { "delimiter_before_end", "a,", ',', unlimited, unlimited, { "a", "#2" }, { "a", "" }, {}, true },
    { "tab_delimiter_keeps_commas", "a\tb,c\n1,2\t3\n", '\t', unlimited, unlimited, { "a", "b,c" }, { "a", "b,c" }, { { "1,2", "3" } }, true },
    { "quoted_empty_field", "\"\",x\n", ',', unlimited, unlimited, { "#1", "x" }, { "", "x" }, {}, true },
    { "row_limit_zero_reads_header", "a\n1\n2\n", ',', 0, unlimited, { "a" }, { "a" }, {}, false },
    { "row_limit_stops_early", "a\n1\n2\n", ',', 1, unlimited, { "a" }, { "a" }, { { "1" } }, false },
    { "row_limit_at_end_is_complete", "a\n1\n2\n", ',', 2, unlimited, { "a" }, { "a" }, { { "1" }, { "2" } }, true },
    { "column_limit_drops_fields", "a,b,c\n1,2,3\n", ',', unlimited, 2, { "a", "b" }, { "a", "b" }, { { "1", "2" } }, false },
    { "repeated_and_empty_names", "id,id,,id\n", ',', unlimited, unlimited, { "id", "id (2)", "#3", "id (3)" }, { "id", "id", "", "id" }, {}, true },
    { "candidate_built_from_base_name", "a,a,a (2)\n", ',', unlimited, unlimited, { "a", "a (2)", "a (2) (2)" }, { "a", "a", "a (2)" }, {}, true },
    { "percent_names_are_literal", "%1,%1\n", ',', unlimited, unlimited, { "%1", "%1 (2)" }, { "%1", "%1" }, {}, true },
    { "multibyte_text", "n\xC3\xA4me,\xE2\x82\xAC\n\"\xF0\x9F\x98\x80\",x", ',', unlimited, unlimited, { "n\u00e4me", "\u20ac" }, { "n\u00e4me", "\u20ac" },
        { { "\U0001F600", "x" } }, true },
};

class DelimitedTableGrammar : public ::testing::TestWithParam<GrammarCase>
{
};

TEST_P(DelimitedTableGrammar, ReadsRecords)
{
    const GrammarCase &row = GetParam();
    const DelimitedTable table = DelimitedTable::decode(QByteArrayView(row.text), row.delimiter, row.limit, row.columnLimit);
    EXPECT_EQ(table.headers(), row.headers);
    EXPECT_EQ(table.originalHeaders(), row.originalHeaders);
    EXPECT_EQ(table.rows(), row.rows);
    EXPECT_EQ(table.isComplete(), row.complete);
    EXPECT_EQ(table.delimiter(), row.delimiter);
}

// The labels become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Texts, DelimitedTableGrammar, ::testing::ValuesIn(grammarCases), [](const auto &info) { return std::string(info.param.label); });

struct BadQuoteCase
{
    const char *label;
    const char *text;
};

// In the third text the two quotes after x are an escaped pair, so the field opened by the first
// quote is still open at the end. In the last, the field opens on the final byte.
const BadQuoteCase badQuoteCases[] = {
    { "text_after_closing_quote", "a\n\"x\"y,z\n" },
    { "never_closed", "a\n\"x,y\n" },
    { "never_closed_after_escaped_pair", "\"x\"\"" },
    { "lone_quote_at_end", "a,\"" },
};

TEST(DelimitedTableParse, RejectsBadQuotes)
{
    for (const BadQuoteCase &row : badQuoteCases) {
        SCOPED_TRACE(row.label);
        try {
            (void)DelimitedTable::parse(QByteArrayView(row.text), DelimitedTable::comma);
            // Reached only if parse returns, which makes a missing exception a failure.
            ADD_FAILURE() << "parsed";
        } catch (const DelimitedTable::ParseError &error) {
            EXPECT_EQ(error.key(), QStringLiteral("table.invalid_quotes"));
        }
        // The same text through read must not throw: the error arrives in the result, with no
        // table beside it.
        const DelimitedTableReadResult result
            = DelimitedTable::read(QString::fromUtf8(row.text), QUrl::fromLocalFile("/t/x.csv"), false, PreviewScope::application);
        EXPECT_FALSE(result.table);
        ASSERT_TRUE(result.error);
        // The cast checks that the error kept its concrete type on the way into the result.
        EXPECT_TRUE(dynamic_cast<const DelimitedTable::ParseError *>(result.error.get()));
    }
}

TEST(DelimitedTableParse, CancelledTokenStopsBeforeTheFirstRecord)
{
    std::stop_source source;
    // Stopping before the call makes the outcome independent of timing.
    source.request_stop();
    EXPECT_THROW((void)DelimitedTable::parse(QByteArrayView("a\n1\n"), DelimitedTable::comma, unlimited, source.get_token()), CancellationError);
    const DelimitedTableReadResult result
        = DelimitedTable::read(QByteArrayView("a\n1\n"), QUrl::fromLocalFile("/t/x.csv"), false, PreviewScope::application, source.get_token());
    ASSERT_TRUE(result.error);
    EXPECT_TRUE(dynamic_cast<const CancellationError *>(result.error.get()));
}

TEST(DelimitedTableParse, QStringInputMatchesBytes)
{
    // Accented letters and a line break inside quotes make the field boundaries differ between
    // UTF-16 units and UTF-8 bytes.
    const QString text = QStringLiteral("\u00e9t\u00e9,b\n\"x\ny\",2\n");
    const DelimitedTable table = DelimitedTable::parse(text, DelimitedTable::comma);
    EXPECT_EQ(table.headers(), QStringList({ QStringLiteral("\u00e9t\u00e9"), QStringLiteral("b") }));
    EXPECT_EQ(table.rows(), QList<QStringList>({ { QStringLiteral("x\ny"), QStringLiteral("2") } }));
}

// A text of `rows` data lines of `width` fields, padded to at least `minBytes`.
QByteArray generatedText(int rows, int width, qsizetype minBytes = 0)
{
    QByteArray text;
    for (int column = 0; column < width; ++column)
        text += (column ? "," : "") + QByteArray("c") + QByteArray::number(column);
    text += '\n';
    // Bytes per row including its line feed, rounded up so that the total cannot fall short. For
    // 6000 rows, two columns and 600 KiB this is (614400 - 6 + 5999) / 6000 = 103, and 6000 * 103
    // + 6 = 618006 bytes. Without a minimum size it comes to 0 and the rows stay as they are.
    const qsizetype padding = rows > 0 ? std::max<qsizetype>(0, (minBytes - text.size() + rows - 1) / rows) : 0;
    for (int row = 0; row < rows; ++row) {
        QByteArray line = QByteArray::number(row);
        for (int column = 1; column < width; ++column)
            line += ",v";
        // The filler joins the last field, so with two or more columns the first cell remains the
        // bare row number that the limit test looks for.
        line += QByteArray(std::max<qsizetype>(0, padding - line.size() - 1), 'p');
        text += line + '\n';
    }
    return text;
}

struct LimitCase
{
    const char *label;
    int rows;
    int width;
    // 0 leaves the rows unpadded and the text small.
    qsizetype minBytes;
    // Asks for a first slice; in these cases it shortens only the texts padded past half a
    // mebibyte.
    bool initial;
    PreviewScope scope;
    qsizetype expectedRows;
    qsizetype expectedColumns;
    bool complete;
};

void PrintTo(const LimitCase &row, std::ostream *os)
{
    *os << row.label;
}

// The application scope reads everything except for the 128-row first slice of a large text. Quick
// Look also stops at 1000 rows and 64 columns, whatever the size: 1001 rows give 1000 and an
// incomplete table, while exactly 1000 are complete. Seventy fields are cut to 64, which makes the
// table incomplete although all three rows were read.
const LimitCase limitCases[] = {
    { "large_initial_slice", 6000, 2, 600 * 1024, true, PreviewScope::application, 128, 2, false },
    { "large_full_read", 6000, 2, 600 * 1024, false, PreviewScope::application, 6000, 2, true },
    { "large_initial_in_quick_look", 6000, 2, 600 * 1024, true, PreviewScope::quickLook, 128, 2, false },
    { "large_full_in_quick_look", 6000, 2, 600 * 1024, false, PreviewScope::quickLook, 1000, 2, false },
    { "small_initial_in_quick_look_caps_rows", 1001, 2, 0, true, PreviewScope::quickLook, 1000, 2, false },
    { "small_exactly_thousand_rows", 1000, 2, 0, true, PreviewScope::quickLook, 1000, 2, true },
    { "small_initial_in_application_reads_all", 3000, 2, 0, true, PreviewScope::application, 3000, 2, true },
    { "seventy_fields_in_quick_look", 3, 70, 0, false, PreviewScope::quickLook, 3, 64, false },
    { "seventy_fields_in_application", 3, 70, 0, false, PreviewScope::application, 3, 70, true },
};

class DelimitedTableLimits : public ::testing::TestWithParam<LimitCase>
{
};

TEST_P(DelimitedTableLimits, ReadAppliesScopeLimits)
{
    const LimitCase &row = GetParam();
    const QByteArray text = generatedText(row.rows, row.width, row.minBytes);
    // Guards the generator: a text that came out too small would miss the large-text path.
    ASSERT_GE(text.size(), row.minBytes);
    const DelimitedTableReadResult result = DelimitedTable::read(QByteArrayView(text), QUrl::fromLocalFile("/t/data.csv"), row.initial, row.scope);
    ASSERT_TRUE(result.table);
    EXPECT_EQ(result.table->rows().size(), row.expectedRows);
    EXPECT_EQ(result.table->headers().size(), row.expectedColumns);
    EXPECT_EQ(result.table->isComplete(), row.complete);
    // The slice starts at the first data row, and the header is not among the rows.
    EXPECT_EQ(result.table->rows().front().front(), QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(Scopes, DelimitedTableLimits, ::testing::ValuesIn(limitCases), [](const auto &info) { return std::string(info.param.label); });

TEST(DelimitedTableRead, InitialSliceNeedsMoreThanHalfAMebibyte)
{
    QByteArray text = "a\n";
    while (text.size() < 512 * 1024 - 2)
        text += "x\n";
    text.resize(512 * 1024 - 1);
    text += '\n';
    // Exactly at the threshold of 524288 bytes the initial read still takes the whole text; the
    // two bytes added below tip it into the 128-row slice.
    ASSERT_EQ(text.size(), 512 * 1024);
    const DelimitedTableReadResult exact = DelimitedTable::read(QByteArrayView(text), QUrl::fromLocalFile("/t/a.csv"), true, PreviewScope::application);
    ASSERT_TRUE(exact.table);
    EXPECT_TRUE(exact.table->isComplete());
    text += "y\n";
    const DelimitedTableReadResult over = DelimitedTable::read(QByteArrayView(text), QUrl::fromLocalFile("/t/a.csv"), true, PreviewScope::application);
    ASSERT_TRUE(over.table);
    EXPECT_EQ(over.table->rows().size(), 128);
    EXPECT_FALSE(over.table->isComplete());
}

TEST(DelimitedTableRead, DelimiterComesFromTheExtension)
{
    const struct
    {
        const char *path;
        std::uint8_t delimiter;
    } cases[] = {
        { "/t/a.tsv", DelimitedTable::tab },
        { "/t/A.TSV", DelimitedTable::tab },
        { "/t/a.csv", DelimitedTable::comma },
        { "/t/a.tab", DelimitedTable::comma },
        { "/t/a.txt", DelimitedTable::comma },
        { "/t/noext", DelimitedTable::comma },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.path);
        const DelimitedTableReadResult result
            = DelimitedTable::read(QByteArrayView("a\tb,c\n"), QUrl::fromLocalFile(row.path), false, PreviewScope::application);
        ASSERT_TRUE(result.table);
        EXPECT_EQ(result.table->delimiter(), row.delimiter);
        // Two columns come out either way, "a" and "b,c" for tab or "a\tb" and "c" for comma, so
        // it is the delimiter check above that tells them apart.
        EXPECT_EQ(result.table->headers().size(), 2);
    }
}

// A long quoted value made of doubled quotes: unescaping it once per pair
// moved the rest of the value each time and took seconds.
TEST(DelimitedTableParse, LongRunsOfDoubledQuotesUnescapeInOnePass)
{
    for (const qsizetype quotes : { qsizetype(1024), qsizetype(8 * 1024 * 1024) + 7 }) {
        SCOPED_TRACE(quotes);
        // An opening quote, then each quote of the value written twice, then the closing quote:
        // 1024 quotes in the cell take 2048 bytes between the outer pair.
        const QByteArray text = "h\n\"" + QByteArray(2 * quotes, '"') + "\",x\n";
        const DelimitedTable table = DelimitedTable::parse(text, DelimitedTable::comma);
        ASSERT_EQ(table.rowCount(), 1);
        const QString cell = table.value(0, 0);
        EXPECT_EQ(cell.size(), quotes);
        EXPECT_EQ(cell.count(u'"'), quotes);
        EXPECT_EQ(table.value(0, 1), QStringLiteral("x"));
        // Every quote must be doubled again on output. For 1024 quotes the size is 3 + 2048 + 2 +
        // 4 = 2057, two more than the 2055 bytes read.
        EXPECT_EQ(table.serialized().size(), 3 + 2 * quotes + 2 + 4);
    }
}

// A very wide header used to make every later row hold a buffer that wide;
// under a 2 GiB address-space limit that runs out at once.
TEST(DelimitedTableParse, NarrowRowsAfterAWideHeaderStayNarrow)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "sanitizers reserve more address space than the limit";
#else
    // A million commas make 1000001 empty header fields, and each of the 1500000 rows after them
    // has a single cell.
    QByteArray text = QByteArray(1000000, ',') + '\n';
    text += QByteArray("x\n").repeated(1500000);
    // EXPECT_EXIT runs this in a child process, so neither the lowered limit nor the exit touches
    // the other tests. The text is built beforehand, outside the limit.
    const auto parseUnderLimit = [&] {
        const rlimit limit { rlim_t(2) << 30, rlim_t(2) << 30 };
        setrlimit(RLIMIT_AS, &limit);
        const DelimitedTable table = DelimitedTable::parse(text, DelimitedTable::comma);
        // The last row must come back with its one cell, not filled up to the header's width.
        const bool read = table.headers().size() == 1000001 && table.rowCount() == 1500000 && table.row(1499999) == QStringList { QStringLiteral("x") };
        // The exit code is the only result the parent sees; running out of memory ends the child
        // some other way and fails the expectation too.
        std::exit(read ? 0 : 1);
    };
    EXPECT_EXIT(parseUnderLimit(), ::testing::ExitedWithCode(0), "");
#endif
}

TEST(DelimitedTableParse, SharedAndCopiedInputReadTheSame)
{
    const QByteArray text = "a,b\n\"1,\"\"x\"\"\",2\r\n\xC3\xA9,\n";
    const DelimitedTable shared = DelimitedTable::parse(text, DelimitedTable::comma);
    const DelimitedTable copied = DelimitedTable::parse(QByteArrayView(text), DelimitedTable::comma);
    // The trailing comma gives an empty last cell; Qt compares a null QString equal to an empty
    // one, so either form passes.
    const QList<QStringList> rows { { QStringLiteral("1,\"x\""), QStringLiteral("2") }, { QStringLiteral("\u00e9"), QString() } };
    EXPECT_EQ(shared.rows(), rows);
    EXPECT_EQ(copied.rows(), rows);
    EXPECT_EQ(shared.serialized(), copied.serialized());
    // A short slice of a large text keeps only what it read.
    const QByteArray large = text + QByteArray("y,z\n").repeated(200000);
    const DelimitedTableReadResult first = DelimitedTable::read(large, QUrl::fromLocalFile("/t/a.csv"), true, PreviewScope::application);
    ASSERT_TRUE(first.table);
    // The text is over 800000 bytes, well past the half mebibyte from which an initial read is cut
    // to 128 rows.
    EXPECT_EQ(first.table->rowCount(), 128);
    EXPECT_EQ(first.table->row(0), rows.front());
    EXPECT_EQ(first.table->row(127), QStringList({ QStringLiteral("y"), QStringLiteral("z") }));
}

} // namespace

TEST(DelimitedTableParse, CellsKeepALeadingByteOrderMark)
{
    const QString bom(QChar(0xFEFF));
    struct Row
    {
        const char *name;
        QByteArray text;
        QStringList headers;
        QStringList cells;
    };
    // A mark at the start of the text belongs to the first header like any other character, and
    // two in a row both stay. The literal is split before "a,b" because the hex escape would
    // otherwise take in the letter a.
    const Row rows[] = {
        { "plain_cells", "\xEF\xBB\xBFh,\xEF\xBB\xBF\xEF\xBB\xBFi\r\n\xEF\xBB\xBF" "a,b\r\n", { bom + u'h', bom + bom + u'i' }, { bom + u'a', QStringLiteral("b") } },
        { "quoted_cells", "h,i\r\n\"\xEF\xBB\xBF\"\"q\"\"\",\"\xEF\xBB\xBF,\"\r\n", { QStringLiteral("h"), QStringLiteral("i") },
            { bom + QStringLiteral("\"q\""), bom + u',' } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        DelimitedTable table = DelimitedTable::parse(QByteArrayView(row.text), DelimitedTable::comma);
        EXPECT_EQ(table.originalHeaders(), row.headers);
        EXPECT_EQ(table.row(0), row.cells);
        // QString::fromUtf8 drops a mark at the very start, so it is put back before comparing;
        // marks further in survive the conversion.
        EXPECT_EQ(table.serialized(), QString::fromUtf8(row.text).prepend(row.text.startsWith("\xEF\xBB\xBF") ? bom : QString()));
        // Index 1 is the end of a table with one data row, so row 0 keeps its place.
        table.insertRows(1, { { QStringLiteral("x"), QStringLiteral("y") } });
        EXPECT_EQ(table.row(0), row.cells) << "after an edit elsewhere";
    }
}

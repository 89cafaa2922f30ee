/*
 * Checks that environment text is split into entries that keep each piece of a line, and that
 * writing them back changes nothing but what was edited. EnvironmentEntry::parse makes the
 * entries, and EnvironmentDocument holds them as rows, appends new ones, signals changes and joins
 * them into text again. An edit sets value or label on an entry; serialized then adds quotes or
 * escapes where needed and refuses a bad key. The tables cover parsing and editing, and the single
 * tests after them cover keys, ids, line endings and notifications.
 */
#include "core/text/environmententry.h"

#include "core/text/environmentdocument.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// Texts every field of the first entry.
struct ParseCase
{
    const char *label;
    QString text;
    EnvironmentEntry first;
    // Number of entries in the whole text, which can be smaller than the number of lines because a
    // quoted value may span several.
    qsizetype count;
};

void PrintTo(const ParseCase &row, std::ostream *os)
{
    *os << row.label;
}

// For an assignment the pieces in line order are prefix, label, separator, original, suffix and
// newline. Original is the value as written, quotes included, while value has the outer quotes
// removed. The id keeps its default here; the tests check ids separately.
EnvironmentEntry entry(
    const char *label, std::optional<QString> value, const char *prefix, const char *separator, const char *original, const char *suffix, const char *newline)
{
    EnvironmentEntry e;
    e.label = QString::fromUtf8(label);
    e.value = std::move(value);
    e.prefix = QString::fromUtf8(prefix);
    e.separator = QString::fromUtf8(separator);
    e.original = QString::fromUtf8(original);
    e.suffix = QString::fromUtf8(suffix);
    e.newline = QString::fromUtf8(newline);
    return e;
}

const ParseCase parseCases[] = {
    { "export_prefix", QStringLiteral("export KEY  =  value\n"), entry("KEY", QStringLiteral("value"), "export ", "  =  ", "value", "", "\n"), 1 },
    { "indented", QStringLiteral("\t A=1"), entry("A", QStringLiteral("1"), "\t ", "=", "1", "", ""), 1 },
    { "export_as_key", QStringLiteral("export=1\n"), entry("export", QStringLiteral("1"), "", "=", "1", "", "\n"), 1 },
    { "comment_right_after_equals", QStringLiteral("KEY=#note\n"), entry("KEY", QString(), "", "=", "", "#note", "\n"), 1 },
    { "hash_inside_unquoted_value", QStringLiteral("URL=http://x/#frag # c\n"),
        entry("URL", QStringLiteral("http://x/#frag"), "", "=", "http://x/#frag", " # c", "\n"), 1 },
    { "trailing_blanks", QStringLiteral("A=b  \n"), entry("A", QStringLiteral("b"), "", "=", "b", "  ", "\n"), 1 },
    { "escaped_double_quote", QStringLiteral("A=\"say \\\"hi\\\"\" # c\r\n"),
        entry("A", QStringLiteral("say \\\"hi\\\""), "", "=", "\"say \\\"hi\\\"\"", " # c", "\r\n"), 1 },
    { "single_quotes", QStringLiteral("A='x y'\n"), entry("A", QStringLiteral("x y"), "", "=", "'x y'", "", "\n"), 1 },
    { "quote_spans_three_lines", QStringLiteral("K=\"one\ntwo\nthree\" tail\nB=2\n"),
        entry("K", QStringLiteral("one\ntwo\nthree"), "", "=", "\"one\ntwo\nthree\"", " tail", "\n"), 2 },
    { "unclosed_quote_runs_to_end", QStringLiteral("A=1\nK=`open\nB=2\n"), entry("A", QStringLiteral("1"), "", "=", "1", "", "\n"), 2 },
    { "commented_assignment_masks_value", QStringLiteral("  # SECRET=abc \n"), entry("# SECRET=env.mask", std::nullopt, "  # SECRET=abc ", "", "", "", "\n"),
        1 },
    { "blank_line", QStringLiteral(" \t\nA=1"), entry("", std::nullopt, " \t", "", "", "", "\n"), 2 },
    { "bare_word", QStringLiteral("\n  hello world \n"), entry("", std::nullopt, "", "", "", "", "\n"), 2 },
    { "line_separator_terminates", QStringLiteral(u"A=1\u2028B=2"), entry("A", QStringLiteral("1"), "", "=", "1", "", "\u2028"), 2 },
    { "empty_value", QStringLiteral("A=\n"), entry("A", QString(), "", "=", "", "", "\n"), 1 },
};

class EnvironmentParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(EnvironmentParse, KeepsEveryPieceOfTheLine)
{
    const ParseCase &row = GetParam();
    const QList<EnvironmentEntry> entries = EnvironmentEntry::parse(row.text, false);
    // Fatal, since front() below must not be called on an empty list.
    ASSERT_EQ(entries.size(), row.count);
    EXPECT_EQ(entries.front(), row.first) << entries.front().label.toStdString() << " | " << entries.front().prefix.toStdString();
    for (qsizetype i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i].id, i);
}

// Runs over the same texts as the parse test, including blanks, comments, CR LF, an unclosed quote
// and a last line without an ending; all must come back character for character.
TEST_P(EnvironmentParse, UnchangedEntriesWriteBackExactly)
{
    EnvironmentDocument document(EnvironmentEntry::parse(GetParam().text, false));
    EXPECT_EQ(document.serialized(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(EnvironmentEntry, EnvironmentParse, ::testing::ValuesIn(parseCases), [](const auto &info) { return std::string(info.param.label); });

TEST(EnvironmentEntry, OtherLinesGetPositionLabels)
{
    const QList<EnvironmentEntry> entries = EnvironmentEntry::parse(QStringLiteral("A=1\n  hello world \n"), false);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[1].label, QStringLiteral("#2"));
    // A line that is neither assignment, comment nor blank has its trimmed text as value. Having a
    // value therefore does not make an entry an assignment; isAssignment has to be asked.
    EXPECT_EQ(entries[1].value, QStringLiteral("hello world"));
    EXPECT_FALSE(entries[1].isAssignment());
    EXPECT_TRUE(entries[0].isAssignment());
}

TEST(EnvironmentEntry, UnclosedQuoteValueRunsToTheEnd)
{
    const QList<EnvironmentEntry> entries = EnvironmentEntry::parse(QStringLiteral("A=1\nK=`open\nB=2\n"), false);
    ASSERT_EQ(entries.size(), 2);
    // The value takes in the final line break too, which is why newline is empty below. Otherwise
    // the break would be written twice.
    EXPECT_EQ(entries[1].value, QStringLiteral("open\nB=2\n"));
    EXPECT_TRUE(entries[1].newline.isEmpty());
}

TEST(EnvironmentEntry, AssignmentsOnlyKeepsReducedAssignments)
{
    // With true as the second argument, comments, blank lines and bare words are dropped. The ids
    // count the entries kept, so "B" gets 1 although it stands on the fifth line.
    const QList<EnvironmentEntry> entries = EnvironmentEntry::parse(QStringLiteral("# c\n\nexport A = \"x\" # n\nword\nB=2"), true);
    ASSERT_EQ(entries.size(), 2);
    // The kept entry is reduced: "export", the blanks around the equals sign, the quotes and the
    // comment are gone. Such entries serve for reading and cannot restore the original line.
    EXPECT_EQ(entries[0], entry("A", QStringLiteral("x"), "", "=", "", "", "\n"));
    EXPECT_EQ(entries[0].id, 0);
    EXPECT_EQ(entries[1].id, 1);
    EXPECT_EQ(entries[1].label, QStringLiteral("B"));
}

TEST(EnvironmentEntry, CancelledParseReturnsWhatItHas)
{
    // Cancelling a parse does not throw. With the stop already requested the list is simply empty,
    // so a caller cannot tell this from an empty text by the result alone.
    std::stop_source stop;
    stop.request_stop();
    EXPECT_TRUE(EnvironmentEntry::parse(QStringLiteral("A=1\nB=2\n"), false, stop.get_token()).isEmpty());
}

struct EditCase
{
    const char *label;
    QString text;
    QString value;
    QString expected;
};

void PrintTo(const EditCase &row, std::ostream *os)
{
    *os << row.label;
}

// New values are given in the form that stands between quotes. An existing pair of quotes is kept;
// double quotes are added for a blank, a hash or a leading quote. A quote that already has its
// backslash is not escaped again, and a value ending in one backslash gets a second, or it would
// escape the closing quote. In "A=#note" a blank goes in before the comment, because "v#note"
// would read back as the value.
const EditCase editCases[] = {
    { "plain_to_plain", QStringLiteral("export A = old # c\r\n"), QStringLiteral("new"), QStringLiteral("export A = new # c\r\n") },
    { "needs_quotes_for_blank", QStringLiteral("A=old\n"), QStringLiteral("a b"), QStringLiteral("A=\"a b\"\n") },
    { "needs_quotes_for_hash", QStringLiteral("A=old\n"), QStringLiteral("a#b"), QStringLiteral("A=\"a#b\"\n") },
    { "needs_quotes_for_leading_quote", QStringLiteral("A=old\n"), QStringLiteral("'x"), QStringLiteral("A=\"'x\"\n") },
    { "quote_escaped_in_new_quotes", QStringLiteral("A=old\n"), QStringLiteral("say \"hi\""), QStringLiteral("A=\"say \\\"hi\\\"\"\n") },
    { "already_escaped_quote_kept", QStringLiteral("A=\"x\"\n"), QStringLiteral("a\\\"b"), QStringLiteral("A=\"a\\\"b\"\n") },
    { "odd_trailing_backslash_doubled", QStringLiteral("A='x'\n"), QStringLiteral("dir\\"), QStringLiteral("A='dir\\\\'\n") },
    { "keeps_single_quotes", QStringLiteral("A='x' # c\n"), QStringLiteral("it's"), QStringLiteral("A='it\\'s' # c\n") },
    { "space_before_comment", QStringLiteral("A=#note\n"), QStringLiteral("v"), QStringLiteral("A=v #note\n") },
    { "unclosed_quote_edit", QStringLiteral("A=\"open"), QStringLiteral("closed"), QStringLiteral("A=\"closed\"") },
};

class EnvironmentEdit : public ::testing::TestWithParam<EditCase>
{
};

TEST_P(EnvironmentEdit, ChangesOnlyTheValue)
{
    QList<EnvironmentEntry> entries = EnvironmentEntry::parse(GetParam().text, false);
    ASSERT_EQ(entries.size(), 1);
    // Only value changes; original still holds the old text, so writing has to notice that the two
    // no longer agree.
    entries[0].value = GetParam().value;
    EXPECT_EQ(entries[0].serialized(), GetParam().expected);
    // The written text reads back as one entry that ends where it did.
    const QList<EnvironmentEntry> reread = EnvironmentEntry::parse(GetParam().expected, false);
    // A wrongly escaped quote would leave the value open or end it early, which shows here as a
    // different count or below as a different suffix.
    ASSERT_EQ(reread.size(), 1);
    // Trimmed on both sides because the blank added before "#note" becomes part of the suffix when
    // read again.
    EXPECT_EQ(reread[0].suffix.trimmed(), entries[0].suffix.trimmed());
}

INSTANTIATE_TEST_SUITE_P(EnvironmentEntry, EnvironmentEdit, ::testing::ValuesIn(editCases), [](const auto &info) { return std::string(info.param.label); });

TEST(EnvironmentEntry, InvalidEditedKeysAreRefused)
{
    // Refused are an empty key, a leading digit, a blank, an equals sign and a letter outside
    // ASCII. Dots, hyphens and later digits are allowed, as the check after the loop shows.
    for (const char *key : { "", "1A", "A B", "A=B", "é" }) {
        SCOPED_TRACE(key);
        QList<EnvironmentEntry> entries = EnvironmentEntry::parse(QStringLiteral("A=1\n"), false);
        entries[0].label = QString::fromUtf8(key);
        try {
            (void)entries[0].serialized();
            // Reached only if nothing was thrown. FAIL returns from the test, so the remaining
            // keys are then not tried.
            FAIL() << "serialised";
        } catch (const EnvironmentEntry::InvalidKey &error) {
            EXPECT_EQ(error.key(), QStringLiteral("env.invalid_key"));
        }
    }
    EXPECT_TRUE(EnvironmentEntry::isValidKey(u"_a.b-c9"));
}

TEST(EnvironmentDocument, SerialisationStopsAtTheFirstInvalidKey)
{
    EnvironmentDocument document(EnvironmentEntry::parse(QStringLiteral("A=1\nB=2\n"), false));
    QList<EnvironmentEntry> rows = document.rows();
    rows[1].label = QStringLiteral("B C");
    // Storing the bad label is accepted; the key is checked only when the text is written. The
    // valid first row does not lead to partial output, since the call throws.
    document.setRows(rows);
    EXPECT_THROW((void)document.serialized(), EnvironmentEntry::InvalidKey);
}

TEST(EnvironmentDocument, AppendPicksFreeKeysAndLineEnding)
{
    // With no lines to copy from, new rows end in a line feed. "KEY" is used first, then numbers
    // counted from 2 until a free name is found.
    EnvironmentDocument empty({});
    empty.append();
    empty.append();
    empty.append();
    ASSERT_EQ(empty.rows().size(), 3);
    EXPECT_EQ(empty.rows()[0].label, QStringLiteral("KEY"));
    EXPECT_EQ(empty.rows()[1].label, QStringLiteral("KEY_2"));
    EXPECT_EQ(empty.rows()[2].label, QStringLiteral("KEY_3"));
    EXPECT_EQ(empty.serialized(), QStringLiteral("KEY=\nKEY_2=\nKEY_3=\n"));

    // The last line has no ending, so append must complete it, or the new key would run on from
    // "KEY=1". It uses the CR LF already found in the text.
    EnvironmentDocument crlf(EnvironmentEntry::parse(QStringLiteral("# top\r\nKEY=1"), false));
    crlf.append();
    EXPECT_EQ(crlf.serialized(), QStringLiteral("# top\r\nKEY=1\r\nKEY_2=\r\n"));
}

TEST(EnvironmentDocument, IdsNeverRepeatAfterRemoval)
{
    EnvironmentDocument document(EnvironmentEntry::parse(QStringLiteral("A=1\nB=2\n"), false));
    QList<EnvironmentEntry> rows = document.rows();
    // Removes the row with id 1. The next id is 2 and not 1, so an id held from before the removal
    // can never point to a different row.
    rows.removeLast();
    document.setRows(rows);
    document.append();
    EXPECT_EQ(document.rows().back().id, 2);
}

TEST(EnvironmentDocument, NotifiesOnlyOnChange)
{
    EnvironmentDocument document(EnvironmentEntry::parse(QStringLiteral("A=1\n"), false));
    QSignalSpy spy(&document, &EnvironmentDocument::rowsChanged);
    // Setting equal rows must stay silent; otherwise a listener that writes its rows back on each
    // signal could loop.
    document.setRows(document.rows());
    EXPECT_EQ(spy.count(), 0);
    QList<EnvironmentEntry> rows = document.rows();
    rows[0].value = QStringLiteral("2");
    document.setRows(rows);
    EXPECT_EQ(spy.count(), 1);
    document.append();
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(document.serialized(), QStringLiteral("A=2\nKEY=\n"));
}

} // namespace

TEST(EnvironmentEntry, ValuesKeepALeadingByteOrderMark)
{
    // Decoders often drop a byte order mark at the start of a text, so a value cut out and
    // converted on its own could lose one. The second line has two marks in a row to show that
    // neither is dropped. The third has one before the key; here only the number of entries and
    // the exact write-back are checked.
    const QString text = QStringLiteral(u"A=\uFEFFv\nB=\"\uFEFF\uFEFFq\" # c\n\uFEFFC=1\n");
    const QList<EnvironmentEntry> entries = EnvironmentEntry::parse(text, false);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].value, QStringLiteral(u"\uFEFFv"));
    EXPECT_EQ(entries[1].value, QStringLiteral(u"\uFEFF\uFEFFq"));
    EnvironmentDocument document(entries);
    EXPECT_EQ(document.serialized(), text);
}

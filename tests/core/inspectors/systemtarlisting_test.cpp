/*
 * Feeds text in the form of tar's verbose listing to parseTarListing and compares the entries or
 * error keys that come back. A table covers single lines, while the later tests use several lines
 * at once, where blank lines, order, plain names and hard links to other lines matter. The plain
 * names are a second listing of the same archive, passed along to settle where a name ends when
 * the verbose text could be cut in more than one place. The last test covers the escaping of
 * member names for use as patterns.
 */
#include "core/inspectors/systemtarlisting.h"

#include "core/base/cancellationerror.h"
#include "core/inspectors/inspectionerror.h"
#include "tests/core/inspectors/archivefixtures.h"

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

// One listing line and its outcome. An empty error with no entry means that the line is accepted
// but adds nothing, as for "./".
struct LineCase
{
    const char *label;
    QString line;
    // Key of the error, or empty when the line gives the entry below (or none).
    const char *error;
    std::optional<ArchiveEntry> entry;
};

// GoogleTest finds this overload by its name and signature and prints the label in failure
// messages instead of the raw bytes of the row.
void PrintTo(const LineCase &row, std::ostream *os)
{
    *os << row.label;
}

// Fields without a parameter here keep their defaults, so a row expects the parser to leave those
// alone too.
ArchiveEntry made(const QString &path, bool isDirectory, bool isLink, std::optional<qint64> bytes, const QString &modified, const QString &source)
{
    ArchiveEntry entry;
    entry.path = path;
    entry.isDirectory = isDirectory;
    entry.isLink = isLink;
    entry.bytes = bytes;
    entry.modified = modified;
    entry.source = source;
    return entry;
}

// A line holds eight parts (mode, link count, owner, group, size and three for the date) and then
// the name. Runs of spaces between parts collapse, so "Jan  5 12:00" gives "Jan 5 12:00", but
// spaces inside the name stay. The first letter of the mode picks the case: d is a directory, l
// and h are links, and p, c, b and s are refused with "archive.links".
std::vector<LineCase> lineCases()
{
    // Escapes in a name are undone before the path is judged: "\056\056/x" becomes "../x" and is
    // refused, and a doubled backslash becomes a single one, which is refused as well. Octal
    // escapes stand for bytes, not characters, so \303\251 together make one é, while \377 is not
    // UTF-8 and is shown as the text \xFF. The path loses a leading "./" or trailing "/", but
    // source keeps the name as listed.
    return {
        { "directory", QStringLiteral("drwxr-xr-x  0 user   staff       0 Jan  5 12:00 docs/"), "",
            made(QStringLiteral("docs"), true, false, std::nullopt, QStringLiteral("Jan 5 12:00"), QStringLiteral("docs/")) },
        { "file_with_year", QStringLiteral("-rw-r--r--\t0 user staff 1234 Mar 9 2021 ./a/b.txt"), "",
            made(QStringLiteral("a/b.txt"), false, false, 1234, QStringLiteral("Mar 9 2021"), QStringLiteral("./a/b.txt")) },
        { "spaces_in_name_kept", QStringLiteral("-rw-r--r-- 0 u g 3 Jan 5 12:00 two  spaces .txt"), "",
            made(QStringLiteral("two  spaces .txt"), false, false, 3, QStringLiteral("Jan 5 12:00"), QStringLiteral("two  spaces .txt")) },
        { "symbolic_link", QStringLiteral("lrwxr-xr-x 0 user staff 0 Jan 5 12:00 latest -> releases/current"), "",
            made(QStringLiteral("latest"), false, true, 0, QStringLiteral("Jan 5 12:00"), QStringLiteral("latest")) },
        { "link_cut_at_first_marker", QStringLiteral("lrwxr-xr-x 0 u g 0 Jan 5 12:00 a -> b -> c"), "",
            made(QStringLiteral("a"), false, true, 0, QStringLiteral("Jan 5 12:00"), QStringLiteral("a")) },
        { "hard_link", QStringLiteral("hrw-r--r-- 0 u g 0 Jan 5 12:00 ./copy link to ./orig"), "",
            made(QStringLiteral("copy"), false, true, 0, QStringLiteral("Jan 5 12:00"), QStringLiteral("./copy")) },
        { "dot_slash_adds_nothing", QStringLiteral("drwxr-xr-x 0 u g 0 Jan 5 12:00 ./"), "", std::nullopt },
        { "fifo", QStringLiteral("prw-r--r-- 0 u g 0 Jan 5 12:00 pipe"), "archive.links", std::nullopt },
        { "character_device", QStringLiteral("crw-r--r-- 0 u g 0 Jan 5 12:00 tty"), "archive.links", std::nullopt },
        { "block_device", QStringLiteral("brw-r--r-- 0 u g 0 Jan 5 12:00 disk"), "archive.links", std::nullopt },
        { "socket", QStringLiteral("srw-r--r-- 0 u g 0 Jan 5 12:00 sock"), "archive.links", std::nullopt },
        { "eight_parts", QStringLiteral("-rw-r--r-- 0 u g 3 Jan 5 12:00"), "archive.unreadable", std::nullopt },
        { "eight_parts_and_a_space", QStringLiteral("-rw-r--r-- 0 u g 3 Jan 5 12:00 "), "archive.unreadable", std::nullopt },
        { "negative_size", QStringLiteral("-rw-r--r-- 0 u g -3 Jan 5 12:00 x"), "archive.unreadable", std::nullopt },
        { "size_not_a_number", QStringLiteral("-rw-r--r-- 0 u g 3k Jan 5 12:00 x"), "archive.unreadable", std::nullopt },
        { "link_without_marker", QStringLiteral("lrwxr-xr-x 0 u g 0 Jan 5 12:00 lonely"), "archive.unreadable", std::nullopt },
        { "absolute_name", QStringLiteral("-rw-r--r-- 0 u g 3 Jan 5 12:00 /etc/passwd"), "archive.invalid_path", std::nullopt },
        { "parent_name", QStringLiteral("-rw-r--r-- 0 u g 3 Jan 5 12:00 ../x"), "archive.invalid_path", std::nullopt },
        { "escapes_undone", QStringLiteral("-rw-r--r-- 0 u g 3 Jan 5 12:00 two\\nlines\\tand\\001.txt"), "",
            made(QStringLiteral("two\nlines\tand\x01.txt"), false, false, 3, QStringLiteral("Jan 5 12:00"), QStringLiteral("two\nlines\tand\x01.txt")) },
        { "escaped_backslash", QStringLiteral("-rw-r--r-- 0 u g 3 Jan 5 12:00 a\\\\b.txt"), "archive.invalid_path", std::nullopt },
        { "octal_bytes_of_utf8", QStringLiteral("-rw-r--r-- 0 u g 3 Jan 5 12:00 caf\\303\\251.txt"), "",
            made(QStringLiteral("caf\u00e9.txt"), false, false, 3, QStringLiteral("Jan 5 12:00"), QStringLiteral("caf\u00e9.txt")) },
        { "name_not_utf8_marked", QStringLiteral("-rw-r--r-- 0 u g 3 Jan 5 12:00 report\\377.txt"), "",
            made(QStringLiteral("report\\xFF.txt"), false, false, 3, QStringLiteral("Jan 5 12:00"), QStringLiteral("report\\xFF.txt")) },
        { "name_not_utf8_parent", QStringLiteral("-rw-r--r-- 0 u g 3 Jan 5 12:00 ../report\\377.txt"), "archive.invalid_path", std::nullopt },
        { "escaped_parent_name", QStringLiteral("-rw-r--r-- 0 u g 3 Jan 5 12:00 \\056\\056/x"), "archive.invalid_path", std::nullopt },
    };
}

class TarListingLines : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(TarListingLines, ParseOneLine)
{
    const LineCase &row = GetParam();
    try {
        const std::vector<ArchiveEntry> entries = parseTarListing(row.line + QLatin1Char('\n'));
        // Reached only when the parse returned, so a row that expects an error fails here with its
        // key in the message.
        EXPECT_STREQ(row.error, "");
        // This must be an assertion that ends the test, since entries[0] is read next.
        ASSERT_EQ(entries.size(), row.entry ? 1u : 0u);
        if (row.entry) {
            EXPECT_EQ(entries[0], *row.entry);
        }
    } catch (const InspectionError &error) {
        // A row that expects success has an empty error, so an unexpected exception fails here and
        // shows its key.
        EXPECT_EQ(error.key(), QString::fromLatin1(row.error));
    }
}

// The label becomes part of the test's name, so labels must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lines, TarListingLines, ::testing::ValuesIn(lineCases()), [](const auto &info) { return std::string(info.param.label); });

TEST(TarListing, EmptyLinesAreIgnoredAndOrderKept)
{
    // The names run b, then a, so a parser that sorted its entries would fail here.
    const auto entries = parseTarListing(QStringLiteral("\n-rw-r--r-- 0 u g 1 Jan 5 12:00 b\n\n\n-rw-r--r-- 0 u g 2 Jan 5 12:00 a\n"));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].path, QStringLiteral("b"));
    EXPECT_EQ(entries[1].path, QStringLiteral("a"));
}

TEST(TarListing, PlainNamesTellWhereALinksNameEnds)
{
    // The first line has two " -> " markers, so it may be "./a" pointing to "b -> c" or "./a -> b"
    // pointing to "c". The text alone cannot tell which.
    const QString verbose = QStringLiteral("lrwxr-xr-x 0 u g 0 Jan 5 12:00 ./a -> b -> c\n-rw-r--r-- 0 u g 2 Jan 5 12:00 ./a\n");
    EXPECT_TRUE(tarListingHasAmbiguousLinks(verbose));
    // The first plain name matches the line up to its second marker, so the cut is made there. The
    // names go with the lines by position, one for each.
    const auto entries = parseTarListing(verbose, { QStringLiteral("./a -> b"), QStringLiteral("./a") });
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].path, QStringLiteral("a -> b"));
    EXPECT_EQ(entries[0].source, QStringLiteral("./a -> b"));
    EXPECT_EQ(entries[1].path, QStringLiteral("a"));
    // Names that do not fit the lines are not used.
    EXPECT_EQ(parseTarListing(verbose, { QStringLiteral("./a -> b") })[0].path, QStringLiteral("a"));
    // The count fits here but "other" does not begin the line's name, so the parse falls back to
    // cutting at the first marker.
    EXPECT_EQ(parseTarListing(verbose, { QStringLiteral("other"), QStringLiteral("./a") })[0].path, QStringLiteral("a"));
    EXPECT_FALSE(tarListingHasAmbiguousLinks(QStringLiteral("lrwxr-xr-x 0 u g 0 Jan 5 12:00 a -> b\n")));
}

// Hard links of plain files come as file lines with " link to "; a plain file's
// name may hold those words too, which the plain listing settles.
TEST(TarListing, AHardLinkIsTheFileListedBeforeIt)
{
    // The lines cover a file, a second name for it, a file whose own name holds " link to ", and a
    // link whose target is not in the listing. The second and third have the same shape and differ
    // only in what the plain names say.
    const QString verbose = QStringLiteral("-rw-r--r-- 2 0 0 6 Dec 29 00:48 d/a.txt\n"
                                           "-rw-r--r-- 2 0 0 0 Dec 29 00:48 d/b.txt link to d/a.txt\n"
                                           "-rw-r--r-- 1 0 0 2 Dec 29 00:48 d/x link to y.txt\n"
                                           "hrw-r--r-- 2 0 0 0 Dec 29 00:48 d/c.txt link to d/missing.txt\n");
    EXPECT_TRUE(tarListingHasAmbiguousLinks(verbose));
    const auto entries = parseTarListing(verbose, { QStringLiteral("d/a.txt"), QStringLiteral("d/b.txt"), QStringLiteral("d/x link to y.txt"), QStringLiteral("d/c.txt") });
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[1].path, QStringLiteral("d/b.txt"));
    EXPECT_FALSE(entries[1].isLink);
    // The line itself says 0 bytes. The size of 6 is taken from d/a.txt, so that the entry can be
    // read like a normal file.
    EXPECT_EQ(entries[1].bytes, 6);
    EXPECT_EQ(entries[1].source, QStringLiteral("d/a.txt")) << "its data is the linked file's";
    // Here the plain name covers the whole text, leaving no marker behind it, so nothing is cut
    // off.
    EXPECT_EQ(entries[2].path, QStringLiteral("d/x link to y.txt"));
    EXPECT_FALSE(entries[2].isLink);
    EXPECT_EQ(entries[2].bytes, 2);
    EXPECT_EQ(entries[3].path, QStringLiteral("d/c.txt"));
    EXPECT_TRUE(entries[3].isLink) << "a link to nothing listed stays a link";
    const auto unnamed = parseTarListing(verbose);
    EXPECT_EQ(unnamed[1].path, QStringLiteral("d/b.txt link to d/a.txt")) << "without the plain listing a file line is a file";
    EXPECT_EQ(unnamed[1].source, unnamed[1].path);
    // The mode letter h already says that this is a link, so its name is cut at the marker even
    // without plain names.
    EXPECT_EQ(unnamed[3].path, QStringLiteral("d/c.txt"));
    // The link's own name is fine; the target "../a.txt" is what gets the line refused, so targets
    // go through the path rules too.
    EXPECT_EQ(fixtures::failureOf([] { parseTarListing(QStringLiteral("hrw-r--r-- 2 0 0 0 Dec 29 00:48 b.txt link to ../a.txt\n")); }), QStringLiteral("archive.invalid_path"));
}

// newc cpio stores a file's data with its last name: the earlier names are
// listed empty and the last as a link with the size.
TEST(TarListing, NewcHardLinksReadTheLastNamesData)
{
    // d/b.txt, d/c.txt and d/a.txt are one file, and only the last line carries its 6 bytes. The
    // links point back to d/b.txt, which is listed with 0 bytes, so the size and source cannot
    // simply be copied from the link's target.
    const QString verbose = QStringLiteral("drwxr-xr-x  2 0      0           0 Dec 29 20:02 d\n"
                                           "-rw-r--r--  3 0      0           0 Dec 29 20:02 d/b.txt\n"
                                           "-rw-r--r--  3 0      0           0 Dec 29 20:02 d/c.txt link to d/b.txt\n"
                                           "-rw-r--r--  1 0      0           2 Dec 29 20:02 d/e.txt\n"
                                           "-rw-r--r--  3 0      0           6 Dec 29 20:02 d/a.txt link to d/b.txt\n");
    const auto entries = parseTarListing(verbose, { "d", "d/b.txt", "d/c.txt", "d/e.txt", "d/a.txt" });
    ASSERT_EQ(entries.size(), 5u);
    // These are the three names of the shared file. Index 3 is d/e.txt, which stands between them
    // and must keep its own size and source.
    for (const std::size_t index : { 1u, 2u, 4u }) {
        SCOPED_TRACE(entries[index].path.toStdString());
        EXPECT_FALSE(entries[index].isLink);
        EXPECT_EQ(entries[index].bytes, 6);
        EXPECT_EQ(entries[index].source, QStringLiteral("d/a.txt"));
    }
    EXPECT_EQ(entries[3].bytes, 2);
    EXPECT_EQ(entries[3].source, QStringLiteral("d/e.txt"));
}

TEST(TarListing, CancellationStopsTheParse)
{
    std::stop_source source;
    // The stop is requested before the call, so even a listing of one line must look at the token.
    source.request_stop();
    EXPECT_THROW(parseTarListing(QStringLiteral("-rw-r--r-- 0 u g 1 Jan 5 12:00 b\n"), {}, source.get_token()), CancellationError);
}

TEST(TarListing, MemberPatternsEscapeWildcards)
{
    EXPECT_EQ(escapedMemberPattern(QStringLiteral("a[1]*?.txt")), QStringLiteral("a\\[1\\]\\*\\?.txt"));
    EXPECT_EQ(escapedMemberPattern(QStringLiteral("plain/name")), QStringLiteral("plain/name"));
    // The backslash needs escaping as well, or it would act on the character after it: a\b becomes
    // a\\b.
    EXPECT_EQ(escapedMemberPattern(QStringLiteral("a\\b")), QStringLiteral("a\\\\b"));
}

} // namespace

/*
 * Checks the helpers that take paths and file names apart and turn them into URLs and into text
 * for display. The first tests walk small tables of ASCII paths and names. The native path test
 * takes names as raw bytes, valid UTF-8 or not, through a URL and back, and gathers the URLs in a
 * set to show that no two names share one. The last test covers names that contain line breaks.
 */
#include "core/files/pathname.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace tolvane;

namespace {

struct PathCase
{
    const char *path;
    const char *withoutSlashes;
    const char *lastComponent;
};

// Trailing slashes go, the root stays; the last component ignores them.
const PathCase pathCases[] = {
    { "/a/b", "/a/b", "b" },
    { "/a/b/", "/a/b", "b" },
    { "/a/b///", "/a/b", "b" },
    { "/", "/", "" },
    { "///", "/", "" },
    { "", "", "" },
    { "name", "name", "name" },
    { "dir/", "dir", "dir" },
};

// The last component is checked for a string and for a file URL, and both must agree, even for the
// root and the empty path, where it is empty.
TEST(PathName, TrailingSlashesAndLastComponent)
{
    for (const PathCase &row : pathCases) {
        SCOPED_TRACE(row.path);
        const QString path = QString::fromLatin1(row.path);
        EXPECT_EQ(removingTrailingSlashes(path), QLatin1String(row.withoutSlashes));
        EXPECT_EQ(lastPathComponent(path), QLatin1String(row.lastComponent));
        EXPECT_EQ(lastPathComponent(QUrl::fromLocalFile(path)), QLatin1String(row.lastComponent));
    }
}

struct ExtensionCase
{
    const char *name;
    const char *extension;
    const char *withoutExtension;
};

// A dot that begins or ends the name is no extension; case is kept.
const ExtensionCase extensionCases[] = {
    { "a.txt", "txt", "a" },
    { "archive.tar.GZ", "GZ", "archive.tar" },
    { ".bashrc", "", ".bashrc" },
    { "name.", "", "name." },
    { "plain", "", "plain" },
    { ".env.local", "local", ".env" },
};

// The two functions must split at the same dot: in archive.tar.GZ it is the one at index 11, which
// leaves archive.tar and GZ. Where there is no extension, the name comes back whole, so "name."
// keeps its dot.
TEST(PathName, ExtensionAfterTheLastDot)
{
    for (const ExtensionCase &row : extensionCases) {
        SCOPED_TRACE(row.name);
        const QString name = QString::fromLatin1(row.name);
        EXPECT_EQ(pathExtension(name), QLatin1String(row.extension));
        EXPECT_EQ(deletingPathExtension(name), QLatin1String(row.withoutExtension));
    }
}

} // namespace

namespace {

// Names as the file system gives them: each byte that is no part of valid
// UTF-8 is shown escaped, a valid U+FFFD as itself.
struct NativeCase
{
    const char *label;
    QByteArray name;
    const char *shown;
};

// A hexadecimal escape takes in every hexadecimal digit that follows it, so the character after
// such a byte must not be a digit or a letter from a to f.
const NativeCase nativeCases[] = {
    { "ascii", "report.txt", "report.txt" },
    { "utf8", "r\xc3\xa9sum\xc3\xa9 100%.txt", "r\xc3\xa9sum\xc3\xa9 100%.txt" },
    { "ff", "report\xff.txt", "report\\xFF.txt" },
    { "fe", "report\xfe.txt", "report\\xFE.txt" },
    { "replacement_character", "report\xef\xbf\xbd.txt", "report\xef\xbf\xbd.txt" },
    { "two_bad_bytes", "bad\xff\xfename.txt", "bad\\xFF\\xFEname.txt" },
    { "cut_sequence", "half\xc3.txt", "half\\xC3.txt" },
    { "overlong", "over\xc0\xaf.txt", "over\\xC0\\xAF.txt" },
    { "surrogate", "sur\xed\xa0\x80.txt", "sur\\xED\\xA0\\x80.txt" },
    { "lone_continuation", "\x80x", "\\x80x" },
    { "query_and_fragment_marks", "a#b?c.txt", "a#b?c.txt" },
    { "sub_delimiters", "b, c!$&'()*+;=@:.md", "b, c!$&'()*+;=@:.md" },
};

} // namespace

TEST(PathName, NativePathsKeepEveryByteInTheirURL)
{
    // Decoding bad bytes to U+FFFD would give the rows ff, fe and replacement_character the same
    // URL. The set would then hold fewer entries than the table has rows.
    QSet<QUrl> urls;
    for (const NativeCase &row : nativeCases) {
        SCOPED_TRACE(row.label);
        const QByteArray path = QByteArray("/tmp/folder/") + row.name;
        const QUrl url = fileUrlFromNativePath(path);
        EXPECT_TRUE(url.isLocalFile());
        EXPECT_EQ(nativePath(url), path);
        // The bytes must also survive being written out as an encoded URL and parsed again.
        EXPECT_EQ(nativePath(QUrl::fromEncoded(url.toEncoded())), path) << "the encoded form names the same bytes";
        EXPECT_EQ(displayName(row.name), QString::fromUtf8(row.shown));
        const bool utf8 = QByteArrayView(row.name).isValidUtf8();
        EXPECT_EQ(hasTextPath(url), utf8);
        if (utf8) {
            // A name in valid UTF-8 gets the very URL that Qt makes from its text, so URLs from
            // both sources compare equal.
            EXPECT_EQ(url, QUrl::fromLocalFile(QString::fromUtf8(path)));
        }
        urls.insert(url);
    }
    EXPECT_EQ(urls.size(), qsizetype(std::size(nativeCases))) << "every name has a URL of its own";
    EXPECT_TRUE(nativePath(QUrl(QStringLiteral("https://example.org/a"))).isEmpty());
}

// Each break character gets a mark of its own, so a carriage return with a line feed turns into
// two marks, not one.
TEST(PathName, SingleLineNamesMarkTheirBreaks)
{
    EXPECT_EQ(singleLineName(QStringLiteral("plain.txt")), QStringLiteral("plain.txt"));
    EXPECT_EQ(singleLineName(QStringLiteral("two\nlines\r\n.txt")), QStringLiteral("two\u2424lines\u2424\u2424.txt"));
    EXPECT_EQ(singleLineName(QStringLiteral("a\u2028b\u2029c")), QStringLiteral("a\u2424b\u2424c"));
}

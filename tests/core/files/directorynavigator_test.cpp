#include "core/files/directorynavigator.h"

#include "core/files/pathname.h"
#include "core/files/textpathlink.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

using namespace tolvane;

namespace {

// Entries of a generated folder: "name/" is a folder, "name@" a symbolic link to a.md, others files.
struct SiblingCase
{
    const char *label;
    std::vector<const char *> entries;
    const char *query;
    std::optional<FileCategory> category;
    std::vector<const char *> expected;
};

void PrintTo(const SiblingCase &row, std::ostream *os)
{
    *os << row.label;
}

const SiblingCase siblingCases[] = {
    { "same_category_case_insensitive", { "c.txt", "B.md", "a.md", "notes.md/" }, "a.md", FileCategory::markdown, { "a.md", "B.md" } },
    { "numbers_by_value", { "page10.png", "page2.png", "Page1.png", "page02b.png" }, "page2.png", FileCategory::image,
        { "Page1.png", "page2.png", "page02b.png", "page10.png" } },
    { "any_known_category", { "z.txt", "b.png", "a.md", "data.qqq", "sub/", ".hidden.md" }, "a.md", std::nullopt, { "a.md", "b.png", "z.txt" } },
    { "only_one_of_its_category", { "a.md", "b.png", "c.txt" }, "b.png", FileCategory::image, { "b.png" } },
    { "hidden_file_not_listed", { ".draft.md", "a.md", "b.md" }, ".draft.md", FileCategory::markdown, { "a.md", "b.md" } },
    { "hidden_file_alone", { ".draft.md", "a.txt" }, ".draft.md", FileCategory::markdown, { ".draft.md" } },
    { "unknown_lists_unknowns", { "x.qqq", "y.zzzq", "a.md", "folder.qqq/" }, "x.qqq", FileCategory::unknown, { "x.qqq", "y.zzzq" } },
    { "symbolic_links_left_out", { "a.md", "link.md@" }, "a.md", FileCategory::markdown, { "a.md" } },
    { "query_itself_missing", { "b.md", "c.md" }, "a.md", FileCategory::markdown, { "b.md", "c.md" } },
    { "nothing_matches", { "b.png" }, "a.md", FileCategory::markdown, { "a.md" } },
};

class SiblingFiles : public ::testing::TestWithParam<SiblingCase>
{
};

TEST_P(SiblingFiles, ListsAndOrders)
{
    const SiblingCase &row = GetParam();
    const QDir folder(test::makeTempDir());
    for (const char *raw : row.entries) {
        QString name = QString::fromUtf8(raw);
        if (name.endsWith(QLatin1Char('/')))
            ASSERT_TRUE(folder.mkdir(name.chopped(1)));
        else if (name.endsWith(QLatin1Char('@')))
            ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("a.md")), folder.filePath(name.chopped(1))));
        else
            test::writeFile(folder.filePath(name), "content\n");
    }
    const QList<QUrl> siblings = DirectoryNavigator::siblingFiles(QUrl::fromLocalFile(folder.filePath(QString::fromUtf8(row.query))), row.category);
    QStringList names;
    for (const QUrl &url : siblings) {
        EXPECT_EQ(url, QUrl::fromLocalFile(folder.filePath(url.fileName())));
        names.append(url.fileName());
    }
    QStringList expected;
    for (const char *name : row.expected)
        expected.append(QString::fromUtf8(name));
    EXPECT_EQ(names, expected);
}

INSTANTIATE_TEST_SUITE_P(Folders, SiblingFiles, ::testing::ValuesIn(siblingCases), [](const auto &info) { return std::string(info.param.label); });

TEST(SiblingFiles, VanishedFolderGivesTheFileAlone)
{
    const QUrl url = QUrl::fromLocalFile(QDir(test::makeTempDir()).filePath(QStringLiteral("gone/a.md")));
    EXPECT_EQ(DirectoryNavigator::siblingFiles(url, FileCategory::markdown), QList<QUrl> { url });
    EXPECT_EQ(DirectoryNavigator::siblingFiles(url), QList<QUrl> { url });
}

TEST(SiblingFiles, NamesThatCompareEqualKeepTheListingOrder)
{
    const QDir folder(test::makeTempDir());
    for (const char *name : { "a.md", "A.md", "b.md", "B.md" })
        test::writeFile(folder.filePath(QString::fromLatin1(name)));
    const QStringList listing = folder.entryList(QDir::Files, QDir::Unsorted);
    const QList<QUrl> siblings = DirectoryNavigator::siblingFiles(QUrl::fromLocalFile(folder.filePath(QStringLiteral("a.md"))), FileCategory::markdown);
    ASSERT_EQ(siblings.size(), 4);
    for (const char *letter : { "a", "b" }) {
        SCOPED_TRACE(letter);
        const QString lower = QString::fromLatin1(letter) + QStringLiteral(".md");
        const QString upper = lower.toUpper().replace(QStringLiteral(".MD"), QStringLiteral(".md"));
        const bool lowerFirstInListing = listing.indexOf(lower) < listing.indexOf(upper);
        const qsizetype lowerAt = siblings.indexOf(QUrl::fromLocalFile(folder.filePath(lower)));
        const qsizetype upperAt = siblings.indexOf(QUrl::fromLocalFile(folder.filePath(upper)));
        EXPECT_EQ(lowerAt < upperAt, lowerFirstInListing);
    }
    EXPECT_EQ(siblings[2].fileName().toLower(), QStringLiteral("b.md"));
}

// A sibling whose name is not UTF-8 is listed by its own bytes, so it opens as
// that file; asked through the file's text-path link, the siblings are those
// of the file itself, not of the link's private folder.
TEST(SiblingFiles, NamesThatAreNotUtf8KeepTheirBytesAlsoThroughALink)
{
    const QByteArray folder = QFile::encodeName(test::makeTempDir());
    for (const QByteArray &name : { QByteArray("a.png"), QByteArray("b\xff.png"), QByteArray("b\xef\xbf\xbd.png") })
        test::writeNativeFile(folder + '/' + name, "x");
    const QUrl odd = fileUrlFromNativePath(folder + "/b\xff.png");
    const std::unique_ptr<TextPathLink> link = TextPathLink::create(odd);
    ASSERT_TRUE(link);
    for (const QUrl &asked : { odd, link->url() }) {
        SCOPED_TRACE(asked.toString().toStdString());
        const QList<QUrl> siblings = DirectoryNavigator::siblingFiles(asked, FileCategory::image);
        QList<QByteArray> paths;
        for (const QUrl &url : siblings)
            paths << nativePath(url);
        std::sort(paths.begin(), paths.end());
        EXPECT_EQ(paths, (QList<QByteArray> { folder + "/a.png", folder + "/b\xef\xbf\xbd.png", folder + "/b\xff.png" }));
    }
}

} // namespace

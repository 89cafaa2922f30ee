#include "core/files/fileinfosummary.h"

#include "core/base/localization.h"

#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

#include <utime.h>

using namespace tolvane;
using tolvane::test::makeTempDir;
using tolvane::test::writeFile;

namespace {

TEST(FileInfoSummary, LoadsFileFacts)
{
    const QUrl url = writeFile(makeTempDir() + QStringLiteral("/notes.md"), QByteArray(1234, 'x'));
    const FileInfoSummary summary = FileInfoSummary::load(url);
    EXPECT_EQ(summary.url, url);
    EXPECT_EQ(summary.name, QStringLiteral("notes.md"));
    EXPECT_EQ(summary.category, FileCategory::markdown);
    EXPECT_EQ(summary.fileSizeBytes, 1234);
    ASSERT_TRUE(summary.modificationDate.has_value());
    EXPECT_LE(qAbs(summary.modificationDate->secsTo(QDateTime::currentDateTimeUtc())), 60);
}

TEST(FileInfoSummary, FolderHasNoSizeButADate)
{
    const QString dir = makeTempDir();
    writeFile(dir + QStringLiteral("/inner.txt"), "abc");
    const FileInfoSummary summary = FileInfoSummary::load(QUrl::fromLocalFile(dir));
    EXPECT_EQ(summary.category, FileCategory::folder);
    EXPECT_EQ(summary.fileSizeBytes, 0);
    EXPECT_TRUE(summary.modificationDate.has_value());
}

TEST(FileInfoSummary, MissingFileKeepsNameAndCategory)
{
    const FileInfoSummary summary = FileInfoSummary::load(QUrl::fromLocalFile(makeTempDir() + QStringLiteral("/gone.pdf")));
    EXPECT_EQ(summary.name, QStringLiteral("gone.pdf"));
    EXPECT_EQ(summary.category, FileCategory::pdf);
    EXPECT_EQ(summary.fileSizeBytes, 0);
    EXPECT_FALSE(summary.modificationDate.has_value());
}

TEST(FileInfoSummary, OutsideWriteMakesSummariesUnequal)
{
    const QString path = makeTempDir() + QStringLiteral("/a.txt");
    const QUrl url = writeFile(path, "one");
    const FileInfoSummary before = FileInfoSummary::load(url);
    EXPECT_EQ(before, FileInfoSummary::load(url));

    writeFile(path, "three");
    EXPECT_NE(before, FileInfoSummary::load(url));

    // Same size, other date.
    const FileInfoSummary sameSize = FileInfoSummary::load(url);
    struct utimbuf times {1000000000, 1000000000};
    ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &times), 0);
    EXPECT_NE(sameSize, FileInfoSummary::load(url));
}

TEST(FileInfoSummary, NamesCompareByCanonicalEquivalence)
{
    FileInfoSummary composed;
    composed.name = QString::fromUtf8("caf\u00e9.txt");
    FileInfoSummary decomposed = composed;
    decomposed.name = QString::fromUtf8("cafe\u0301.txt");
    EXPECT_EQ(composed, decomposed);
    FileInfoSummary dated = composed;
    dated.modificationDate = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    EXPECT_NE(composed, dated);
}

TEST(FileInfoSummary, FormattedSizeUsesDecimalUnits)
{
    QLocale::setDefault(QLocale::c());
    installTranslations(*QCoreApplication::instance());
    EXPECT_EQ(formattedByteCount(0), QStringLiteral("0 bytes"));
    EXPECT_EQ(formattedByteCount(1), QStringLiteral("1 byte"));
    EXPECT_EQ(formattedByteCount(999), QStringLiteral("999 bytes"));
    EXPECT_EQ(formattedByteCount(1500), QStringLiteral("2 kB"));
    EXPECT_EQ(formattedByteCount(1234567), QStringLiteral("1.2 MB"));
    EXPECT_EQ(formattedByteCount(2500000000), QStringLiteral("2.50 GB"));
}

} // namespace

/*
 * Checks the image cache that passes pictures on as files: how entries are named, how stageImage
 * copies a source in, how old entries are dropped and how readStagedImage gets a copy back. The
 * name depends on the path text as given, while the source is looked up by the cleaned path. Age
 * is taken from file times, so the tests set these with setAge after writing the entries.
 */
#include "core/ipc/imagestaging.h"

#include "core/files/fileerror.h"
#include "tests/support/testsupport.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

using namespace tolvane;

namespace {

// Computes the expected SHA-256 separately from the code under test, as 64 lower-case hex digits
// over the UTF-8 form of the path.
QString digest(const QString &path)
{
    return QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex());
}

struct NameCase
{
    const char *label;
    const char *path;
    const char *extension;
};

void PrintTo(const NameCase &row, std::ostream *os)
{
    *os << row.label;
}

// The extension is what follows the last dot of the last component, in lower case. A leading dot
// or an empty rest does not count and gives "bin". A trailing slash is skipped for the extension,
// but it still goes into the digest.
const NameCase nameCases[] = {
    { "lower_cased_extension", "/Users/a/Photos/Cat.JPG", "jpg" },
    { "last_extension_only", "/x/notes.tar.gz", "gz" },
    { "no_extension", "/x/README", "bin" },
    { "hidden_name_without_extension", "/x/.profile", "bin" },
    { "trailing_dot", "/x/name.", "bin" },
    { "dot_in_folder_only", "/x.d/name", "bin" },
    { "trailing_slash", "/x/pic.png/", "png" },
    { "non_ascii", "/x/ü/Bild.PNG", "png" },
};

class ImageCacheFileName : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(ImageCacheFileName, IsDigestAndExtension)
{
    const QString path = QString::fromUtf8(GetParam().path);
    EXPECT_EQ(imageCacheFileName(path), digest(path) + QLatin1Char('.') + QString::fromLatin1(GetParam().extension));
}

INSTANTIATE_TEST_SUITE_P(Paths, ImageCacheFileName, ::testing::ValuesIn(nameCases), [](const auto &info) { return std::string(info.param.label); });

TEST(ImageCacheFileNameForms, PathIsTakenAsGiven)
{
    EXPECT_NE(imageCacheFileName(QStringLiteral("/a/b.png")), imageCacheFileName(QStringLiteral("/a/./b.png")));
    // 64 digits plus the four characters of ".png".
    EXPECT_EQ(imageCacheFileName(QStringLiteral("/a/b.png")).size(), 64 + 4);
}

// Tests call this again for the expected content, so they rely on the encoder giving equal bytes
// for equal images.
QByteArray pngBytes()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Works for folders too.
void setAge(const QString &path, qint64 seconds)
{
    // Sets access and modification time to whole seconds in the past, so entries whose ages differ
    // by a second have a definite order.
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = QDateTime::currentSecsSinceEpoch() - seconds;
    times[0].tv_nsec = times[1].tv_nsec = 0;
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

TEST(ImageStaging, StandardisedSourceUnderTheNameOfThePathAsGiven)
{
    const QString dir = test::makeTempDir();
    const QString cache = dir + QStringLiteral("/cache");
    test::writeFile(dir + QStringLiteral("/b.png"), pngBytes());
    const QString plain = stageImage(dir + QStringLiteral("/b.png"), cache);
    // The folder "sub" does not exist, so the source can be found only after "sub/.." is removed
    // from the text. The name still comes from the raw path, which gives two entries with the same
    // content.
    const QString dotted = stageImage(dir + QStringLiteral("/./sub/../b.png"), cache);
    EXPECT_NE(plain, dotted);
    for (const QString &name : { plain, dotted }) {
        QFile file(cache + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), pngBytes());
    }
}

TEST(ImageStaging, RefusedSourceWritesNothing)
{
    const QString dir = test::makeTempDir();
    test::writeFile(dir + QStringLiteral("/fake.png"), "text");
    // The content decides, not the extension: text in a .png file is refused before a cache entry
    // appears.
    EXPECT_THROW(stageImage(dir + QStringLiteral("/fake.png"), dir + QStringLiteral("/cache")), FileError);
    EXPECT_FALSE(QFileInfo::exists(dir + QStringLiteral("/cache/") + imageCacheFileName(dir + QStringLiteral("/fake.png"))));
}

TEST(ImageStaging, SixtyFifthImageRemovesTheOldest)
{
    const QString dir = test::makeTempDir();
    const QString cache = dir + QStringLiteral("/cache");
    for (int i = 0; i < imageCacheEntryLimit; ++i) {
        const QString entry = cache + QStringLiteral("/entry%1.png").arg(i);
        test::writeFile(entry, "x");
        // entry0 is the oldest at 1000 seconds, and each later entry is one second younger. This
        // fills the cache exactly, so staging one more image must push out entry0 alone.
        setAge(entry, 1000 - i);
    }
    test::writeFile(cache + QStringLiteral("/.hidden"), "not counted");
    // Older than all the others, the hidden file would be the first to go if it were counted. The
    // listing below omits hidden files, hence the separate check for it.
    setAge(cache + QStringLiteral("/.hidden"), 5000);
    test::writeFile(dir + QStringLiteral("/new.png"), pngBytes());
    const QString name = stageImage(dir + QStringLiteral("/new.png"), cache);

    QStringList left = QDir(cache).entryList(QDir::Files | QDir::NoDotAndDotDot);
    EXPECT_EQ(left.size(), imageCacheEntryLimit);
    EXPECT_FALSE(left.contains(QStringLiteral("entry0.png"))) << "the oldest goes";
    EXPECT_TRUE(left.contains(QStringLiteral("entry1.png")));
    EXPECT_TRUE(left.contains(name));
    EXPECT_TRUE(QFileInfo::exists(cache + QStringLiteral("/.hidden")));
}

TEST(ImageStaging, PruneKeepsTheNewestAndToleratesFolders)
{
    const QString cache = test::makeTempDir();
    for (int i = 0; i < 5; ++i) {
        const QString entry = cache + QStringLiteral("/e%1").arg(i);
        test::writeFile(entry, "x");
        setAge(entry, 100 - i);
    }
    QDir().mkpath(cache + QStringLiteral("/old-folder/inner"));
    // The age is set after mkpath, because creating "inner" updates the folder's own modification
    // time.
    setAge(cache + QStringLiteral("/old-folder"), 1000);
    setAge(cache + QStringLiteral("/e0"), 10); // rewritten recently: now among the newest
    // By age the order is e0 with 10 seconds, e4 with 96, e3 with 97, then e2, e1 and the folder.
    // Keeping three leaves e0, e4 and e3; the folder takes part like a file and goes although it
    // is not empty.
    pruneImageCache(cache, 3);
    QStringList left = QDir(cache).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    left.sort();
    EXPECT_EQ(left, (QStringList { "e0", "e3", "e4" }));
}

TEST(ImageStaging, StagedCopyReadBack)
{
    const QString dir = test::makeTempDir();
    // A missing file and one that holds no image both give an empty result instead of an
    // exception. A good one comes back as its unchanged file bytes.
    EXPECT_EQ(readStagedImage(dir + QStringLiteral("/none.png")), std::nullopt);
    test::writeFile(dir + QStringLiteral("/bad.png"), "garbage");
    EXPECT_EQ(readStagedImage(dir + QStringLiteral("/bad.png")), std::nullopt);
    test::writeFile(dir + QStringLiteral("/good.png"), pngBytes());
    EXPECT_EQ(readStagedImage(dir + QStringLiteral("/good.png")), pngBytes());
}

} // namespace

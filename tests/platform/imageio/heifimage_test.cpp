#include "platform/imageio/heifimage.h"

#include "tests/support/testsupport.h"

#include <QBuffer>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace tolvane;

namespace {

QString written(const QByteArray &bytes, const char *name = "/image.heic")
{
    const QString path = test::makeTempDir() + QLatin1String(name);
    test::writeFile(path, bytes);
    return path;
}

// Whether a library whose file name starts with prefix is mapped into this process.
bool isMapped(const char *prefix)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = maps.readAll().split('\n');
    return std::any_of(lines.begin(), lines.end(), [&](const QByteArray &line) { return line.mid(line.lastIndexOf('/') + 1).startsWith(prefix); });
}

QByteArray pngBytes()
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(8, 8, QImage::Format_RGB32).save(&buffer, "PNG");
    return png;
}

// One process: libheif and its codecs come with the first HEIF file, not with
// the platform library nor with the question about another picture.
TEST(HeifImage, TheLibraryIsOpenedByTheFirstHeifPictureOnly)
{
    EXPECT_FALSE(isMapped("libheif.so"));
    EXPECT_FALSE(platform::isHeifData(pngBytes()));
    EXPECT_FALSE(platform::isHeifFile(written(pngBytes(), "/picture.png")));
    EXPECT_FALSE(isMapped("libheif.so"));
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const std::optional<QByteArray> heic = platform::encodeHeic(image, 0.9, {});
    ASSERT_TRUE(heic);
    EXPECT_TRUE(platform::isHeifData(heic->left(64)));
    EXPECT_TRUE(isMapped("libheif.so"));
}

TEST(HeifImage, RoundTripsOpaqueAndTransparentPictures)
{
    for (const bool alpha : { false, true }) {
        SCOPED_TRACE(alpha);
        QImage image(96, 48, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        image.fill(QColor(20, 160, 240));
        if (alpha)
            for (int y = 0; y < 48; ++y)
                for (int x = 48; x < 96; ++x)
                    image.setPixelColor(x, y, Qt::transparent);
        const std::optional<QByteArray> heic = platform::encodeHeic(image, 0.95, {});
        ASSERT_TRUE(heic);
        EXPECT_TRUE(platform::isHeifData(heic->left(64)));
        const QString path = written(*heic);
        EXPECT_TRUE(platform::isHeifFile(path));
        EXPECT_EQ(platform::heifTopLevelImageCount(path), 1);
        const QImage decoded = platform::decodeHeifPrimaryImage(path, 1000);
        ASSERT_EQ(decoded.size(), image.size());
        EXPECT_NEAR(decoded.pixelColor(10, 10).blue(), 240, 10);
        EXPECT_NEAR(decoded.pixelColor(10, 10).red(), 20, 10);
        EXPECT_EQ(decoded.pixelColor(80, 10).alpha(), alpha ? 0 : 255);
        EXPECT_EQ(platform::decodeHeifPrimaryImage(path, 24).size(), QSize(24, 12));
    }
}

QStringList g_loadingMessages;

void recordLoading(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (QByteArray(context.category).endsWith("HeifLoading"))
        g_loadingMessages.append(message);
}

// Each in a fresh process whose loader finds a broken libheif first (not a
// library at all, or one without libheif's functions): libheif counts as
// missing, logged once, and a file that names a HEIF brand is still told
// apart from other pictures.
TEST(HeifImage, ALibheifThatCannotBeUsedIsMissing)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QByteArray searchPath = qgetenv("LD_LIBRARY_PATH");
    for (const bool garbage : { true, false }) {
        SCOPED_TRACE(garbage);
        const QString dir = test::makeTempDir();
        const QString broken = dir + QLatin1String("/libheif.so.1");
        if (garbage)
            test::writeFile(broken, "garbage\n");
        else
            ASSERT_TRUE(QFile::copy(QStringLiteral(TOLVANE_EMPTY_LIBRARY), broken));
        // The child's loader takes its search path from the environment it starts with.
        qputenv("LD_LIBRARY_PATH", QFile::encodeName(dir) + (searchPath.isEmpty() ? QByteArray() : ':' + searchPath));
        EXPECT_EXIT(
            {
                qInstallMessageHandler(recordLoading);
                const QByteArray heicHead("\0\0\0\x18"
                                          "ftypheic\0\0\0\0mif1heic",
                    24);
                const QByteArray mp4Head("\0\0\0\x18"
                                         "ftypisom\0\0\0\0isommp41",
                    24);
                const bool missing = QByteArray(platform::heifUnavailableLibrary()) == "libheif.so.1";
                const bool told = platform::isHeifData(heicHead) && !platform::isHeifData(mp4Head) && !platform::isHeifData(pngBytes());
                const bool nothing
                    = platform::decodeHeifPrimaryImage(written(heicHead), 100).isNull() && !platform::encodeHeic(QImage(8, 8, QImage::Format_RGB32), 0.5, {});
                qInstallMessageHandler(nullptr);
                const bool loggedOnce = g_loadingMessages.size() == 1 && g_loadingMessages[0].contains(QLatin1String("libheif.so.1"));
                std::fprintf(
                    stderr, "missing %d told %d nothing %d logged %s\n", missing, told, nothing, qPrintable(g_loadingMessages.join(QLatin1String(" | "))));
                std::exit(missing && told && nothing && loggedOnce ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
        qputenv("LD_LIBRARY_PATH", searchPath);
        if (searchPath.isEmpty())
            qunsetenv("LD_LIBRARY_PATH");
    }
}

TEST(HeifImage, TheBuiltLibheifIsThere)
{
    EXPECT_EQ(platform::heifUnavailableLibrary(), nullptr);
}

TEST(HeifImage, RejectsWhatIsNotHeif)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(8, 8, QImage::Format_RGB32).save(&buffer, "PNG");
    EXPECT_FALSE(platform::isHeifData(png));
    EXPECT_FALSE(platform::isHeifData(QByteArray("\0\0\0\x18"
                                                 "ftyp",
        8)));
    const QString path = written(png, "/fake.heic");
    EXPECT_FALSE(platform::isHeifFile(path));
    EXPECT_EQ(platform::heifTopLevelImageCount(path), 0);
    EXPECT_TRUE(platform::decodeHeifPrimaryImage(path, 100).isNull());
    EXPECT_FALSE(platform::encodeHeic(QImage(), 0.5, {}));
}

TEST(HeifImage, TruncatedFileDecodesToNothing)
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::red);
    const std::optional<QByteArray> heic = platform::encodeHeic(image, 0.9, {});
    ASSERT_TRUE(heic);
    const QString path = written(heic->left(heic->size() / 2));
    EXPECT_TRUE(platform::decodeHeifPrimaryImage(path, 100).isNull());
}

} // namespace

/*
 * Checks that readLocalImageData returns the unchanged bytes of a local image and throws a
 * FileError with a fitting code for anything else. Small helpers build images in memory, pad them
 * to exact sizes and write them to disk. A table pairs each file with its expected error or with
 * none, and one parameterised test runs through it. A separate test checks the padding helpers,
 * and another reads a locked file as an unprivileged user.
 */
#include "core/files/localimagedata.h"

#include "core/files/fileerror.h"
#include "tests/support/testsupport.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

using namespace tolvane;

namespace {

// Encodes a plain red image in memory, so no image files have to be kept with the tests. The icon
// formats are asked for at usual icon sizes instead of 3 by 2.
QByteArray encodedImage(const char *format, int width = 3, int height = 2)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray pngBytes()
{
    return encodedImage("PNG");
}

// The width and height matter: the table has an SVG without them, and that one is refused as
// corrupt.
const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="blue"/></svg>)";

// A valid PNG padded after its end to exactly size bytes; decoders stop at the end chunk.
QByteArray paddedPng(qint64 size)
{
    // The size must not be below that of the PNG itself, since the padding makes up the
    // difference.
    const QByteArray bytes = pngBytes();
    return bytes + QByteArray(size - bytes.size(), '\0');
}

// A valid SVG padded with a comment to exactly size bytes.
QByteArray paddedSvg(qint64 size)
{
    // The comment marks take 7 bytes, 4 to open and 3 to close, so the spaces fill the size less
    // the SVG and those 7. XML allows a comment after the root element, so the padded file still
    // parses.
    const QByteArray open = "<!--", close = "-->";
    const QByteArray padding(size - svg.size() - open.size() - close.size(), ' ');
    return svg + open + padding + close;
}

struct ImageCase
{
    const char *label;
    // Creates the file in dir and returns the path to read.
    std::function<QString(const QString &dir)> make;
    std::optional<FileErrorCode> error; // nothing: the bytes are returned
};

void PrintTo(const ImageCase &row, std::ostream *os)
{
    *os << row.label;
}

// Hands the path back so that a row can create its file and name it in one expression.
QString write(const QString &path, const QByteArray &bytes)
{
    test::writeFile(path, bytes);
    return path;
}

// The rows show which error wins. A name that is no image, a folder and a file over 32 MiB give
// fileReadUnsupportedScheme, while content that can't be decoded gives fileReadCorruptFile. An SVG
// over its own lower limit counts as corrupt, not as unsupported. For a link, the name of the
// target decides and not that of the link.
const ImageCase imageCases[] = {
    { "png", [](const QString &d) { return write(d + "/a.png", pngBytes()); }, std::nullopt },
    { "png_under_upper_case_name", [](const QString &d) { return write(d + "/A.PNG", pngBytes()); }, std::nullopt },
    { "svg", [](const QString &d) { return write(d + "/a.svg", svg); }, std::nullopt },
    // ICO has no magic number; ICNS tells its size only once decoded.
    { "ico", [](const QString &d) { return write(d + "/a.ico", encodedImage("ICO", 32, 32)); }, std::nullopt },
    { "icns", [](const QString &d) { return write(d + "/a.icns", encodedImage("ICNS", 16, 16)); }, std::nullopt },
    { "text_named_ico", [](const QString &d) { return write(d + "/a.ico", "just some text"); }, FileErrorCode::fileReadCorruptFile },
    { "exactly_32_mib", [](const QString &d) { return write(d + "/big.png", paddedPng(maximumLocalImageBytes)); }, std::nullopt },
    { "one_byte_over_32_mib", [](const QString &d) { return write(d + "/big.png", paddedPng(maximumLocalImageBytes + 1)); },
        FileErrorCode::fileReadUnsupportedScheme },
    { "svg_of_8_mib", [](const QString &d) { return write(d + "/big.svg", paddedSvg(maximumSvgImageBytes)); }, std::nullopt },
    { "svg_over_8_mib", [](const QString &d) { return write(d + "/big.svg", paddedSvg(maximumSvgImageBytes + 1)); }, FileErrorCode::fileReadCorruptFile },
    { "svg_without_size", [](const QString &d) { return write(d + "/a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"></svg>)"); },
        FileErrorCode::fileReadCorruptFile },
    { "text_named_png", [](const QString &d) { return write(d + "/a.png", "just some text"); }, FileErrorCode::fileReadCorruptFile },
    { "empty_png", [](const QString &d) { return write(d + "/a.png", ""); }, FileErrorCode::fileReadCorruptFile },
    { "folder_named_png",
        [](const QString &d) {
            // Writing the inner file brings the folder into being, so a folder carries the image
            // name.
            test::writeFile(d + "/pics.png/inner.txt", "x");
            return d + "/pics.png";
        },
        FileErrorCode::fileReadUnsupportedScheme },
    { "link_png_to_text",
        [](const QString &d) {
            write(d + "/notes.txt", "text");
            QFile::link(d + "/notes.txt", d + "/link.png");
            return d + "/link.png";
        },
        FileErrorCode::fileReadUnsupportedScheme },
    { "link_txt_to_png",
        [](const QString &d) {
            write(d + "/real.png", pngBytes());
            QFile::link(d + "/real.png", d + "/link.txt");
            return d + "/link.txt";
        },
        std::nullopt },
    { "not_an_image_by_name", [](const QString &d) { return write(d + "/a.txt", pngBytes()); }, FileErrorCode::fileReadUnsupportedScheme },
    { "missing", [](const QString &d) { return d + "/gone.png"; }, FileErrorCode::fileNoSuchFile },
    { "dangling_link",
        [](const QString &d) {
            // A symbolic link can be made without its target. Reading it gives the same error as a
            // file that isn't there.
            QFile::link(d + "/nowhere.png", d + "/dangling.png");
            return d + "/dangling.png";
        },
        FileErrorCode::fileNoSuchFile },
};

class LocalImageData : public ::testing::TestWithParam<ImageCase>
{
};

// One body serves both kinds of row: those without an error compare bytes, the others must throw.
TEST_P(LocalImageData, ReadsOnlyLocalImages)
{
    const ImageCase &row = GetParam();
    const QString path = row.make(test::makeTempDir());
    if (!row.error) {
        // Resolves links first, so that link.txt is compared with the bytes of real.png. The
        // comparison covers the whole file, padding included.
        QFile file(QFileInfo(path).canonicalFilePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(readLocalImageData(path), file.readAll());
        return;
    }
    // Guards the table: no refused file may be larger than one byte over the limit. A missing file
    // has size 0 and passes.
    ASSERT_TRUE(QFileInfo(path).size() <= maximumLocalImageBytes + 1);
    try {
        readLocalImageData(path);
        ADD_FAILURE() << "no error";
    } catch (const FileError &error) {
        EXPECT_EQ(error.code(), *row.error);
    }
}

// The rows at the size limits prove something only if the padding is exact to the byte.
TEST(LocalImageDataFixtures, PaddingGivesExactSizes)
{
    EXPECT_EQ(paddedPng(1000).size(), 1000);
    EXPECT_EQ(paddedSvg(1000).size(), 1000);
}

INSTANTIATE_TEST_SUITE_P(Files, LocalImageData, ::testing::ValuesIn(imageCases), [](const auto &info) { return std::string(info.param.label); });

TEST(LocalImageDataPermissions, UnreadableFileIsRefusedForPermission)
{
    // Root reads every file: the read runs as an unprivileged user.
    const QString path = test::makeUnprivilegedTempDir() + QStringLiteral("/locked.png");
    test::writeFile(path, pngBytes());
    // Leaves the owner the right to write but not to read, so even the user who owns the file is
    // refused.
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    // The outcome comes back as a number, and 0 stands for the one expected error.
    const int status = test::runUnprivileged([&] {
        try {
            readLocalImageData(path);
            return 1;
        } catch (const FileError &error) {
            return error.code() == FileErrorCode::fileReadNoPermission ? 0 : 2;
        }
    });
    EXPECT_EQ(status, 0) << "1: read succeeded, 2: another error, 125: could not drop privileges";
}

} // namespace

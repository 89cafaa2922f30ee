/*
 * Tests that a picture's size is read from its file as a viewer would see it, with the stored
 * orientation applied, and that nothing comes back for files that cannot be read as images. Both
 * tests work on files in a temporary directory.
 */
#include "core/imaging/imagepixelsize.h"

#include "tests/support/testsupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace tolvane;

namespace {

QString writeImage(const QString &path, const char *format, QImageIOHandler::Transformations transformation)
{
    // The unequal sides make a quarter turn visible as 20 x 30. The writer records the
    // transformation beside the pixels, which stay stored as 30 x 20.
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QImageWriter writer(path, format);
    writer.setTransformation(transformation);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return one.
    EXPECT_TRUE(writer.write(image)) << qPrintable(writer.errorString());
    return path;
}

TEST(ImagePixelSize, SizeIsAsShownAfterTheOrientation)
{
    const QString dir = test::makeTempDir();
    EXPECT_EQ(imagePixelSize(QUrl::fromLocalFile(writeImage(dir + QStringLiteral("/plain.png"), "png", QImageIOHandler::TransformationNone))), QSize(30, 20));
    EXPECT_EQ(
        imagePixelSize(QUrl::fromLocalFile(writeImage(dir + QStringLiteral("/upright.jpg"), "jpeg", QImageIOHandler::TransformationNone))), QSize(30, 20));
    EXPECT_EQ(
        imagePixelSize(QUrl::fromLocalFile(writeImage(dir + QStringLiteral("/turned.jpg"), "jpeg", QImageIOHandler::TransformationRotate90))), QSize(20, 30));
    EXPECT_EQ(
        imagePixelSize(QUrl::fromLocalFile(writeImage(dir + QStringLiteral("/flipped.jpg"), "jpeg", QImageIOHandler::TransformationRotate180))), QSize(30, 20));
}

TEST(ImagePixelSize, NothingForUnreadableFilesPipesAndMissingFiles)
{
    const QString dir = test::makeTempDir();
    EXPECT_FALSE(imagePixelSize(test::writeFile(dir + QStringLiteral("/broken.png"), "not an image")));
    EXPECT_FALSE(imagePixelSize(QUrl::fromLocalFile(dir + QStringLiteral("/none.png"))));
    const QString fifo = dir + QStringLiteral("/pipe.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    // Started just before the call, so only the handling of the pipe is timed.
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(imagePixelSize(QUrl::fromLocalFile(fifo)));
    // A blocking open of a pipe with no writer never returns.
    EXPECT_LT(clock.elapsed(), 20000);
}

} // namespace

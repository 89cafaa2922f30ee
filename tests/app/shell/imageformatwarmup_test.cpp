#include "app/shell/imageformatwarmup.h"

#include <QFile>
#include <QImageReader>
#include <QList>

#include <gtest/gtest.h>

#include <algorithm>

namespace tolvane {
namespace {

// Whether a library whose file name starts with prefix is mapped into this process.
bool isMapped(const char *prefix)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = maps.readAll().split('\n');
    return std::any_of(lines.begin(), lines.end(), [&](const QByteArray &line) { return line.mid(line.lastIndexOf('/') + 1).startsWith(prefix); });
}

// One process: the image format plugins Qt itself installs (GIF and JPEG among
// them) are loaded by the warm-up's worker, with no picture read here.
TEST(ImageFormatWarmUp, LoadsTheImageFormatPluginsOnItsWorker)
{
    EXPECT_FALSE(isMapped("libqgif.so"));
    EXPECT_FALSE(isMapped("libqjpeg.so"));
    startImageFormatWarmUp().join();
    EXPECT_TRUE(isMapped("libqgif.so"));
    EXPECT_TRUE(isMapped("libqjpeg.so"));
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    EXPECT_TRUE(formats.contains("gif") && formats.contains("jpeg"));
}

} // namespace
} // namespace tolvane

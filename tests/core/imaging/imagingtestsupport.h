#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace tolvane::test {

// A width x height image of one colour, in the engines' format.
inline QImage solidImage(int width, int height, const QColor &color, QImage::Format format = QImage::Format_RGBA8888_Premultiplied)
{
    QImage image(width, height, format);
    image.fill(color);
    return image;
}

// Left half black, right half white: filters and strokes show at the edge.
inline QImage halvesImage(int width, int height)
{
    QImage image = solidImage(width, height, Qt::white);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 2; ++x)
            image.setPixelColor(x, y, Qt::black);
    return image;
}

inline QByteArray encodedBytes(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

inline QImage decoded(const QByteArray &bytes)
{
    return QImage::fromData(bytes);
}

// Output of a peer tool; empty when it fails.
inline QString runTool(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The value of one metadata key as exiv2 prints it; empty when absent.
inline QString exivValue(const QString &path, const QString &key)
{
    return runTool(QStringLiteral("exiv2"), { QStringLiteral("-q"), QStringLiteral("-Pv"), QStringLiteral("-K"), key, path }).trimmed();
}

// Sum over all channels of the absolute differences of two same-size images.
inline long long pixelDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGBA8888);
    const QImage y = b.convertToFormat(QImage::Format_RGBA8888);
    if (x.size() != y.size())
        return -1;
    long long sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar *p = x.constScanLine(row);
        const uchar *q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 4; ++i)
            sum += std::abs(int(p[i]) - int(q[i]));
    }
    return sum;
}

} // namespace tolvane::test

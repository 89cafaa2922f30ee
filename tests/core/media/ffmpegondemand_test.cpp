// FFmpeg's codec and container libraries are opened by the first read, not
// with the framework. The test links the framework alone, not FFmpeg.

#include "core/media/mediaanalysis.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace tolvane {
namespace {

// The file names of the libraries mapped into this process.
QStringList mappedLibraries()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype slash = line.lastIndexOf('/');
        if (slash >= 0)
            names.append(QString::fromLocal8Bit(line.mid(slash + 1)));
    }
    return names;
}

bool isMapped(const char *prefix)
{
    const QStringList names = mappedLibraries();
    return std::any_of(names.begin(), names.end(), [&](const QString &name) { return name.startsWith(QLatin1String(prefix)); });
}

void appendLittleEndian(QByteArray &bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xffu));
}

// Half a second of 16-bit mono silence at 8 kHz as a WAV file.
QByteArray silentWave()
{
    constexpr quint32 rate = 8000;
    const QByteArray samples(int(rate), '\0');
    QByteArray wave("RIFF");
    appendLittleEndian(wave, quint32(36 + samples.size()), 4);
    wave += "WAVEfmt ";
    appendLittleEndian(wave, 16, 4);
    appendLittleEndian(wave, 1, 2); // PCM
    appendLittleEndian(wave, 1, 2); // mono
    appendLittleEndian(wave, rate, 4);
    appendLittleEndian(wave, rate * 2, 4);
    appendLittleEndian(wave, 2, 2);
    appendLittleEndian(wave, 16, 2);
    wave += "data";
    appendLittleEndian(wave, quint32(samples.size()), 4);
    return wave + samples;
}

constexpr const char *openedOnDemand[] = { "libavformat.so", "libavcodec.so", "libswscale.so", "libswresample.so" };

// One process: nothing of them is mapped until a file is read, which reads through them.
TEST(FFmpegOnDemand, TheCodecAndContainerLibrariesOpenWithTheFirstRead)
{
    for (const char *library : openedOnDemand) {
        SCOPED_TRACE(library);
        EXPECT_FALSE(isMapped(library));
    }
    const MediaAudioInfo info = MediaAnalysis::audioInfo(silentWave());
    EXPECT_DOUBLE_EQ(info.sampleRate, 8000);
    EXPECT_EQ(info.channels, 1);
    EXPECT_NEAR(info.duration, 0.5, 0.01);
    EXPECT_FALSE(info.codec.isEmpty());
    EXPECT_TRUE(isMapped("libavformat.so"));
    EXPECT_TRUE(isMapped("libavcodec.so"));
}

} // namespace
} // namespace tolvane

// FFmpeg's codec and container libraries are opened by the first read, not
// with the framework. The test links the framework alone, not FFmpeg.

#include "core/media/mediaanalysis.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

extern "C" {
#include <libavcodec/version.h>
#include <libavformat/version.h>
#include <libswscale/version.h>
}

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

QStringList g_loadingMessages;

void recordLoading(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (qstrcmp(context.category, "tolvane.media.ffmpeg") == 0)
        g_loadingMessages.append(message);
}

// Each in a fresh process whose loader finds a broken copy of one library
// first (not a library at all, or one without FFmpeg's functions): every read
// fails naming that library, not as damage or lack of memory, and the loader
// says so once.
TEST(FFmpegOnDemand, ALibraryThatCannotBeUsedIsNamed)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct
    {
        const char *file;
        bool garbage;
        const char *named; // libavformat needs libavcodec, so a broken one fails it
    } cases[] = {
        { "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR), true, "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR) },
        { "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR), false, "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR) },
        { "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR), false, "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR) },
    };
    const QByteArray searchPath = qgetenv("LD_LIBRARY_PATH");
    for (const auto &each : cases) {
        SCOPED_TRACE(each.file);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString broken = dir.filePath(QString::fromLatin1(each.file));
        if (each.garbage) {
            QFile file(broken);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("garbage\n");
        } else {
            ASSERT_TRUE(QFile::copy(QStringLiteral(TOLVANE_EMPTY_LIBRARY), broken));
        }
        // The child's loader takes its search path from the environment it starts with.
        qputenv("LD_LIBRARY_PATH", QFile::encodeName(dir.path()) + (searchPath.isEmpty() ? QByteArray() : ':' + searchPath));
        EXPECT_EXIT(
            {
                qInstallMessageHandler(recordLoading);
                int named = 0;
                for (int read = 0; read < 2; ++read) {
                    try {
                        MediaAnalysis::audioInfo(silentWave());
                    } catch (const MediaError &error) {
                        if (error.code() == MediaError::librariesUnavailable && error.description().contains(QLatin1String(each.named)))
                            ++named;
                    }
                }
                qInstallMessageHandler(nullptr);
                const bool loggedOnce = g_loadingMessages.size() == 1 && g_loadingMessages[0].contains(QLatin1String(each.named));
                std::fprintf(stderr, "named %d, logged %s\n", named, qPrintable(g_loadingMessages.join(QLatin1String(" | "))));
                std::exit(named == 2 && loggedOnce ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
        qputenv("LD_LIBRARY_PATH", searchPath);
        if (searchPath.isEmpty())
            qunsetenv("LD_LIBRARY_PATH");
    }
}

} // namespace
} // namespace tolvane

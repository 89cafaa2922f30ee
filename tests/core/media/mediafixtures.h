/*
 * Makes media files for tests by running ffmpeg and reads their properties back through ffprobe.
 * The path makeMedia returns is what probe takes; probe picks out one stream, and probeNumber
 * turns a field of either object into a number. Checks are EXPECT ones, which work in functions
 * that return a value, so a caller still gets a path or a Probe after a failed run.
 */
#pragma once

#include "tests/support/testsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

namespace tolvane::test {

// Runs ffmpeg with the arguments and the output path last; returns the output path.
inline QString makeMedia(const QString &name, const QStringList &arguments)
{
    const QString path = makeTempDir() + QLatin1Char('/') + name;
    QProcess process;
    process.start(QStringLiteral("ffmpeg"), QStringList { QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                                                           QStringLiteral("-nostdin"), QStringLiteral("-y") }
                                                + arguments + QStringList { path });
    EXPECT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    return path;
}

// ffprobe's view of the file: the format object and the first stream of the type.
struct Probe {
    QJsonObject format;
    QJsonObject stream;
};

inline Probe probe(const QString &path, const QString &streamType)
{
    QProcess process;
    process.start(QStringLiteral("ffprobe"), { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_format"), QStringLiteral("-show_streams"),
                                               QStringLiteral("-show_entries"), QStringLiteral("stream_side_data"), QStringLiteral("-of"),
                                               QStringLiteral("json"), path });
    EXPECT_TRUE(process.waitForFinished(60000));
    const QJsonObject root = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    Probe result;
    result.format = root.value(QLatin1String("format")).toObject();
    for (const QJsonValue &value : root.value(QLatin1String("streams")).toArray()) {
        const QJsonObject stream = value.toObject();
        // Cover art is listed as a video stream with attached_pic set to 1, so a search for video
        // passes over it. With no match the stream object stays empty.
        if (stream.value(QLatin1String("codec_type")).toString() == streamType
            && stream.value(QLatin1String("disposition")).toObject().value(QLatin1String("attached_pic")).toInt() == 0) {
            result.stream = stream;
            break;
        }
    }
    return result;
}

// ffprobe writes values such as duration as JSON strings, hence the way through toString. A field
// held as a JSON number, such as width, gives 0, and so does a missing one.
inline double probeNumber(const QJsonObject &object, const char *key) { return object.value(QLatin1String(key)).toString().toDouble(); }

} // namespace tolvane::test

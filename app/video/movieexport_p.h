#pragma once

// What the passthrough and transcode exports share: the source with its
// first video stream, the clip, the MPEG-4 or QuickTime container, and the
// output file from its creation to its place. Private to app/video.

#include "app/video/exportoutput.h"
#include "app/video/mediaexportengine.h"

#include "core/base/cancellationerror.h"
#include "core/media/ffmpegexport_p.h"

#include <atomic>
#include <memory>
#include <stop_token>
#include <utility>
#include <vector>

namespace tolvane::mediaio {

// Codecs FFmpeg writes into MPEG-4 and QuickTime under an object type of
// its own, which other players do not read.
inline bool privatelyTagged(const AVOutputFormat *format, AVCodecID codec)
{
    const QByteArray name(format->name);
    return (codec == AV_CODEC_ID_VORBIS || codec == AV_CODEC_ID_THEORA) && (name.contains("mp4") || name.contains("mov"));
}

// Whether the container's muxer takes the streams as they are, asked of it
// before any file is made: FFmpeg lists codecs for the container that its
// muxer then refuses (VP9, Opus or FLAC in QuickTime, FLAC in MPEG-4), and
// some it takes only under its own tag.
inline bool muxerTakes(const AVOutputFormat *format, const std::vector<const AVStream *> &streams)
{
    for (const AVStream *input : streams) {
        if (privatelyTagged(format, input->codecpar->codec_id))
            return false;
    }
    FileSink nowhere;
    nowhere.discarding = true;
    MediaMuxer muxer(nowhere, format, QStringLiteral("probe"), [](int) {});
    for (const AVStream *input : streams) {
        AVStream *stream = muxer.newStream();
        if (int result = avcodec_parameters_copy(stream->codecpar, input->codecpar); result < 0)
            failFFmpeg(result);
        stream->codecpar->codec_tag = 0;
        stream->time_base = input->time_base;
    }
    return avformat_init_output(muxer.context(), nullptr) >= 0;
}

class MovieExport
{
protected:
    MovieExport(const QUrl &source, MediaTimeRange clip, const VideoExportOptions &options, const QUrl &destination, std::stop_token stop,
                std::atomic<double> &fraction)
        : m_input(source, stop)
        , m_options(options)
        , m_stop(std::move(stop))
        , m_fraction(fraction)
        , m_video(exportedVideo(m_input))
        , m_clip(ClipSpan::of(clip.start, clip.duration, m_input.format(), m_video))
        , m_format(outputFormat(extension()))
        , m_output(destination.toLocalFile(), QString::fromLatin1(extension()))
    {
    }

    const char *extension() const { return m_options.format == VideoExportFormat::mov ? "mov" : "mp4"; }

    // Creates the file, opens the muxer, runs write (the streams, the header
    // and the packets), then writes the trailer and puts the file in place.
    template<typename Write>
    void writeFile(Write &&write)
    {
        writeExport(m_output, [&] {
            m_sink.fd = m_output.create();
            m_muxer = std::make_unique<MediaMuxer>(m_sink, m_format, m_output.temporaryPath(),
                                                   [this](int error) { throw writeFailure(error, m_output.destination()); });
            write();
            throwIfCancelled(m_stop);
            m_muxer->finish();
            throwIfCancelled(m_stop);
            m_output.place();
        });
    }

    MediaInput m_input;
    VideoExportOptions m_options;
    std::stop_token m_stop;
    std::atomic<double> &m_fraction;
    AVStream *m_video = nullptr;
    ClipSpan m_clip;
    const AVOutputFormat *m_format = nullptr;
    ExportOutput m_output;
    FileSink m_sink;
    std::unique_ptr<MediaMuxer> m_muxer;
};

} // namespace tolvane::mediaio

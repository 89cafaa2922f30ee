#pragma once

// The filter graphs of the picture exports. Private to app/video.

#include "core/media/ffmpegexport_p.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <utility>

#include <QString>

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
}

namespace tolvane::mediaio {

struct GraphCloser
{
    void operator()(AVFilterGraph *graph) const { avfilter_graph_free(&graph); }
};

// A graph whose filters slice on as many threads as FFmpeg chooses.
inline std::unique_ptr<AVFilterGraph, GraphCloser> makePictureGraph()
{
    std::unique_ptr<AVFilterGraph, GraphCloser> graph(avfilter_graph_alloc());
    if (!graph)
        failFFmpeg(AVERROR(ENOMEM));
    graph->nb_threads = 0;
    return graph;
}

// The "buffer" source that takes the decoder's frames in the stream's time base.
inline AVFilterContext *addPictureSource(AVFilterGraph *graph, const char *name, const AVCodecContext *decoder, const AVStream *stream)
{
    const AVRational aspect = decoder->sample_aspect_ratio.num > 0 ? decoder->sample_aspect_ratio : AVRational { 1, 1 };
    const QByteArray arguments = QStringLiteral("video_size=%1x%2:pix_fmt=%3:time_base=%4/%5:pixel_aspect=%6/%7")
                                     .arg(decoder->width)
                                     .arg(decoder->height)
                                     .arg(int(decoder->pix_fmt))
                                     .arg(stream->time_base.num)
                                     .arg(stream->time_base.den)
                                     .arg(aspect.num)
                                     .arg(aspect.den)
                                     .toLatin1();
    AVFilterContext *source = nullptr;
    checkExport(avfilter_graph_create_filter(&source, avfilter_get_by_name("buffer"), name, arguments.constData(), nullptr, graph));
    return source;
}

// Parses the chain between the graph's named sources (each an output of the
// description, as "[in]" or "[palette]") and the sink as "out", then configures the graph.
inline void linkPictureChain(AVFilterGraph *graph, const QString &description, std::initializer_list<std::pair<const char *, AVFilterContext *>> sources,
                             AVFilterContext *sink)
{
    AVFilterInOut *outputs = nullptr;
    AVFilterInOut *inputs = avfilter_inout_alloc();
    bool allocated = inputs != nullptr;
    for (auto it = std::rbegin(sources); allocated && it != std::rend(sources); ++it) {
        AVFilterInOut *output = avfilter_inout_alloc();
        allocated = output != nullptr;
        if (!output)
            break;
        output->name = av_strdup(it->first);
        output->filter_ctx = it->second;
        output->next = outputs;
        outputs = output;
    }
    if (!allocated) {
        avfilter_inout_free(&outputs);
        avfilter_inout_free(&inputs);
        failFFmpeg(AVERROR(ENOMEM));
    }
    inputs->name = av_strdup("out");
    inputs->filter_ctx = sink;
    const int result = avfilter_graph_parse_ptr(graph, description.toLatin1().constData(), &inputs, &outputs, nullptr);
    avfilter_inout_free(&outputs);
    avfilter_inout_free(&inputs);
    checkExport(result);
    checkExport(avfilter_graph_config(graph, nullptr));
}

// The buffer sink "out" the graph's frames come from.
inline AVFilterContext *addPictureSink(AVFilterGraph *graph)
{
    AVFilterContext *sink = nullptr;
    checkExport(avfilter_graph_create_filter(&sink, avfilter_get_by_name("buffersink"), "out", nullptr, nullptr, graph));
    return sink;
}

// Ends the source at the clip end, or where the pictures ended before it, so
// that the last frame keeps its length.
inline void closePictureSource(AVFilterContext *source, const AVStream *stream, const ClipSpan &clip, double picturesEnd)
{
    const double end = std::min(clip.length, std::max(picturesEnd - clip.start, 0.0));
    checkExport(av_buffersrc_close(source, int64_t(std::llround(end / av_q2d(stream->time_base))), AV_BUFFERSRC_FLAG_PUSH));
}

} // namespace tolvane::mediaio

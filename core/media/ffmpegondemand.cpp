// The calls into FFmpeg's codec, container and conversion libraries, forwarded
// to libraries opened on the first call instead of linked: with what they pull
// in (a hundred codec, network and font libraries) their load was a large share
// of every start, also of one that shows no media. libavutil stays linked. The
// forwarders are hidden, so they bind only within the library built with this
// file (the framework and the application each have their own) and FFmpeg's
// own calls never come back through them.

#include "core/media/ffmpegondemand_p.h"

#include <QLoggingCategory>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <utility>

#include <dlfcn.h>

#pragma GCC visibility push(hidden)
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavcodec/bsf.h>
#include <libavformat/avformat.h>
#include <libavformat/avio.h>
#include <libavutil/error.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}
#pragma GCC visibility pop

namespace {

Q_LOGGING_CATEGORY(ffmpegLoading, "tolvane.media.ffmpeg")

// The functions forwarded to each library, all checked when it is opened.
constexpr const char *codecFunctions[] = {
    "av_bsf_alloc",
    "av_bsf_free",
    "av_bsf_get_by_name",
    "av_bsf_init",
    "av_bsf_receive_packet",
    "av_bsf_send_packet",
    "av_get_bits_per_sample",
    "av_grow_packet",
    "av_packet_alloc",
    "av_packet_clone",
    "av_packet_free",
    "av_packet_move_ref",
    "av_packet_rescale_ts",
    "av_packet_unref",
    "av_parser_close",
    "av_parser_init",
    "av_parser_parse2",
    "avcodec_alloc_context3",
    "avcodec_find_decoder",
    "avcodec_find_encoder",
    "avcodec_find_encoder_by_name",
    "avcodec_flush_buffers",
    "avcodec_free_context",
    "avcodec_get_name",
    "avcodec_open2",
    "avcodec_parameters_alloc",
    "avcodec_parameters_copy",
    "avcodec_parameters_free",
    "avcodec_parameters_from_context",
    "avcodec_parameters_to_context",
    "avcodec_receive_frame",
    "avcodec_receive_packet",
    "avcodec_send_frame",
    "avcodec_send_packet",
};

// An entry must match the forwarder's symbol exactly, because openLibrary and real both look it up
// by this spelling. A forwarder added below without an entry here would miss the check at opening,
// and its pointer could then be null on its own while the rest of the library works.
constexpr const char *formatFunctions[] = {
    "av_guess_format",
    "av_interleaved_write_frame",
    "av_read_frame",
    "av_seek_frame",
    "av_stream_get_side_data",
    "av_stream_new_side_data",
    "av_write_frame",
    "av_write_trailer",
    "avformat_alloc_context",
    "avformat_alloc_output_context2",
    "avformat_close_input",
    "avformat_find_stream_info",
    "avformat_free_context",
    "avformat_init_output",
    "avformat_new_stream",
    "avformat_open_input",
    "avformat_query_codec",
    "avformat_write_header",
    "avio_alloc_context",
    "avio_context_free",
    "avio_flush",
};

// The array's length is part of its type, which lets openLibrary loop over it without a separate
// count or an end marker: the five names here make count 5.
constexpr const char *resampleFunctions[] = {
    "swr_alloc_set_opts2",
    "swr_convert",
    "swr_free",
    "swr_get_out_samples",
    "swr_init",
};

constexpr const char *scaleFunctions[] = {
    "sws_freeContext",
    "sws_getCoefficients",
    "sws_getContext",
    "sws_scale",
    "sws_setColorspaceDetails",
};

// The library, or null when it cannot be loaded or lacks one of functions
// (logged once: a library without them is as good as none).
template <size_t count>
void *openLibrary(const char *name, const char *const (&functions)[count])
{
    // RTLD_LOCAL keeps the library's symbols out of the lookup for libraries loaded later; the
    // forwarders reach them through the returned handle. RTLD_LAZY leaves the library's own
    // function references to be bound at their first use, which shortens the opening.
    void *library = ::dlopen(name, RTLD_LAZY | RTLD_LOCAL);
    if (!library) {
        // dlerror describes the most recent failure and is cleared by being read, so it is taken
        // here, before another dl call.
        qCWarning(ffmpegLoading).noquote() << "cannot load" << name << ::dlerror();
        return nullptr;
    }
    for (const char *function : functions) {
        // Checking each name now means a forwarder never finds half a library: either its whole
        // table resolves or its forwarders all take their fallback.
        if (!::dlsym(library, function)) {
            qCWarning(ffmpegLoading).noquote() << "cannot load" << name << "without" << function;
            ::dlclose(library);
            // The caller keeps this null for good, so the other functions of the library are
            // refused too, even those that were found.
            return nullptr;
        }
    }
    return library;
}

// TOLVANE_FFMPEG_FUNCTION puts its first argument after Library::, so the forwarders name these
// enumerators directly and a rename has to reach them too.
enum class Library { codec, format, resample, scale };

// The major version comes from the headers this was compiled against, because structure layouts
// and signatures may change between majors. With a major of 61 the name is "libavcodec.so.61", and
// a system that has only libavcodec.so.60 counts as having none.
constexpr const char *codecFile = "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR);
constexpr const char *formatFile = "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR);
constexpr const char *resampleFile = "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR);
constexpr const char *scaleFile = "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR);

// Each library opened once, on the first call of one of its functions.
void *library(Library which)
{
    switch (which) {
    case Library::codec: {
        // A local static is initialised once even when several threads arrive together: the others
        // wait until the opening is done. The result stays for the life of the process, null
        // included, so a library installed later is not picked up before a restart. A successful
        // handle is not closed, which keeps the function pointers taken from it valid.
        static void *const handle = openLibrary(codecFile, codecFunctions);
        return handle;
    }
    case Library::format: {
        // A static for each case keeps the openings apart, so asking for one library runs
        // openLibrary for that one alone. The loader still brings in what it links against:
        // libavformat pulls in libavcodec.
        static void *const handle = openLibrary(formatFile, formatFunctions);
        return handle;
    }
    case Library::resample: {
        static void *const handle = openLibrary(resampleFile, resampleFunctions);
        return handle;
    }
    case Library::scale: {
        static void *const handle = openLibrary(scaleFile, scaleFunctions);
        return handle;
    }
    }
    // Reached only with a value that is no enumerator, since each case above returns.
    return nullptr;
}

// The library's own definition of function, or null when it cannot be loaded.
template <typename Function>
Function *real(Library which, const char *name)
{
    // Going through library() makes the first forwarder called trigger the opening. A name from
    // that library's table was already found there, so a null result then means that the handle
    // itself is null.
    void *handle = library(which);
    // Function is a whole function type such as int(AVBSFContext *), so the pointer is called with
    // the header's signature. POSIX allows the object pointer from dlsym to be turned into a
    // function pointer.
    return handle ? reinterpret_cast<Function *>(::dlsym(handle, name)) : nullptr;
}

} // namespace

namespace tolvane::mediaio {

// Shares the statics in library() with the forwarders: what is opened here is already open for
// their first call, and asking again loads nothing more.
const char *unavailableLibrary()
{
    // The order decides which name is reported. libavformat links against libavcodec, so when
    // libavcodec is missing libavformat fails to load as well and its file name is the one
    // returned.
    constexpr std::pair<Library, const char *> libraries[]
        = { { Library::format, formatFile }, { Library::codec, codecFile }, { Library::resample, resampleFile }, { Library::scale, scaleFile } };
    for (const auto &[which, file] : libraries) {
        // Stops at the first failure. If libswresample fails, libavformat and libavcodec have been
        // opened, its name is returned and libswscale is not tried by this call.
        if (!library(which))
            return file;
    }
    return nullptr;
}

} // namespace tolvane::mediaio

// Declares the forwarder's pointer, looked up on its first call and then reused.
// TOLVANE_FFMPEG_FUNCTION(codec, av_bsf_init) becomes
// real<decltype(::av_bsf_init)>(Library::codec, "av_bsf_init"): the type comes from the FFmpeg
// header and the string from the same token, so the two cannot drift apart. A failed lookup is
// remembered as null as well.
#define TOLVANE_FFMPEG_FUNCTION(library, name) static auto *const function = real<decltype(::name)>(Library::library, #name)

extern "C" {

// libavcodec

int av_bsf_alloc(const AVBitStreamFilter *filter, AVBSFContext **ctx)
{
    TOLVANE_FFMPEG_FUNCTION(codec, av_bsf_alloc);
    // AVERROR(ENOSYS) is negative, so a caller that tests for a result below 0 handles a missing
    // library like any other FFmpeg failure. The same code is used below wherever an int result
    // can be an error, except in sws_setColorspaceDetails.
    return function ? function(filter, ctx) : AVERROR(ENOSYS);
}

void av_bsf_free(AVBSFContext **ctx)
{
    TOLVANE_FFMPEG_FUNCTION(codec, av_bsf_free);
    // Doing nothing leaks nothing: without the library av_bsf_alloc made no context to free. The
    // other freeing forwarders rest on the same reasoning.
    if (function)
        function(ctx);
}

const AVBitStreamFilter *av_bsf_get_by_name(const char *name)
{
    TOLVANE_FFMPEG_FUNCTION(codec, av_bsf_get_by_name);
    // Null is also FFmpeg's answer for an unknown filter name, so callers need no separate case
    // for a missing library.
    return function ? function(name) : nullptr;
}

int av_bsf_init(AVBSFContext *ctx)
{
    TOLVANE_FFMPEG_FUNCTION(codec, av_bsf_init);
    return function ? function(ctx) : AVERROR(ENOSYS);
}

int av_bsf_receive_packet(AVBSFContext *ctx, AVPacket *pkt)
{
    TOLVANE_FFMPEG_FUNCTION(codec, av_bsf_receive_packet);
    // ENOSYS differs from both AVERROR(EAGAIN) and AVERROR_EOF, so a receive loop ends with an
    // error instead of asking for more input or taking this as a normal end.
    return function ? function(ctx, pkt) : AVERROR(ENOSYS);
}

int av_bsf_send_packet(AVBSFContext *ctx, AVPacket *pkt)
{
    TOLVANE_FFMPEG_FUNCTION(codec, av_bsf_send_packet);
    return function ? function(ctx, pkt) : AVERROR(ENOSYS);
}

int av_get_bits_per_sample(enum AVCodecID codec_id)
{
    TOLVANE_FFMPEG_FUNCTION(codec, av_get_bits_per_sample);
    // The result is a bit count and not a status, so the fallback is 0, which FFmpeg also gives
    // for a codec without a fixed sample size.
    return function ? function(codec_id) : 0;
}

int av_grow_packet(AVPacket *pkt, int grow_by)
{
    TOLVANE_FFMPEG_FUNCTION(codec, av_grow_packet);
    return function ? function(pkt, grow_by) : AVERROR(ENOSYS);
}

AVPacket *av_packet_alloc(void)
{
    TOLVANE_FFMPEG_FUNCTION(codec, av_packet_alloc);
    // Callers see null as they would when memory runs out, and must check it before filling the
    // packet.
    return function ? function() : nullptr;
}

AVPacket *av_packet_clone(const AVPacket *src)
{
    TOLVANE_FFMPEG_FUNCTION(codec, av_packet_clone);
    return function ? function(src) : nullptr;
}

void av_packet_free(AVPacket **pkt)
{
    TOLVANE_FFMPEG_FUNCTION(codec, av_packet_free);
    if (function)
        function(pkt);
}

void av_packet_move_ref(AVPacket *dst, AVPacket *src)
{
    TOLVANE_FFMPEG_FUNCTION(codec, av_packet_move_ref);
    // There is no result to report a missing library with: dst and src both stay as they were.
    if (function)
        function(dst, src);
}

void av_packet_rescale_ts(AVPacket *pkt, AVRational tb_src, AVRational tb_dst)
{
    TOLVANE_FFMPEG_FUNCTION(codec, av_packet_rescale_ts);
    // Converts the packet's times between time bases, so a pts of 90 in 1/1000 becomes 8100 in
    // 1/90000. Without the library the times keep their old unit.
    if (function)
        function(pkt, tb_src, tb_dst);
}

void av_packet_unref(AVPacket *pkt)
{
    TOLVANE_FFMPEG_FUNCTION(codec, av_packet_unref);
    if (function)
        function(pkt);
}

void av_parser_close(AVCodecParserContext *s)
{
    TOLVANE_FFMPEG_FUNCTION(codec, av_parser_close);
    if (function)
        function(s);
}

AVCodecParserContext *av_parser_init(int codec_id)
{
    TOLVANE_FFMPEG_FUNCTION(codec, av_parser_init);
    return function ? function(codec_id) : nullptr;
}

int av_parser_parse2(AVCodecParserContext *s, AVCodecContext *avctx, uint8_t **poutbuf, int *poutbuf_size, const uint8_t *buf, int buf_size, int64_t pts,
                     int64_t dts, int64_t pos)
{
    TOLVANE_FFMPEG_FUNCTION(codec, av_parser_parse2);
    // A real result is the number of bytes consumed, so test for a negative one before advancing
    // buf. On the fallback poutbuf and poutbuf_size are not written.
    return function ? function(s, avctx, poutbuf, poutbuf_size, buf, buf_size, pts, dts, pos) : AVERROR(ENOSYS);
}

AVCodecContext *avcodec_alloc_context3(const AVCodec *codec)
{
    TOLVANE_FFMPEG_FUNCTION(codec, avcodec_alloc_context3);
    return function ? function(codec) : nullptr;
}

const AVCodec *avcodec_find_decoder(enum AVCodecID id)
{
    TOLVANE_FFMPEG_FUNCTION(codec, avcodec_find_decoder);
    // Null reads as "no such decoder", so a missing library takes the same path in the caller as
    // an unsupported codec.
    return function ? function(id) : nullptr;
}

const AVCodec *avcodec_find_encoder(enum AVCodecID id)
{
    TOLVANE_FFMPEG_FUNCTION(codec, avcodec_find_encoder);
    return function ? function(id) : nullptr;
}

const AVCodec *avcodec_find_encoder_by_name(const char *name)
{
    TOLVANE_FFMPEG_FUNCTION(codec, avcodec_find_encoder_by_name);
    return function ? function(name) : nullptr;
}

void avcodec_flush_buffers(AVCodecContext *avctx)
{
    TOLVANE_FFMPEG_FUNCTION(codec, avcodec_flush_buffers);
    if (function)
        function(avctx);
}

void avcodec_free_context(AVCodecContext **avctx)
{
    TOLVANE_FFMPEG_FUNCTION(codec, avcodec_free_context);
    if (function)
        function(avctx);
}

const char *avcodec_get_name(enum AVCodecID id)
{
    TOLVANE_FFMPEG_FUNCTION(codec, avcodec_get_name);
    // FFmpeg's own function never returns null and gives this same text for an id it does not
    // know, so callers may print the result unchecked.
    return function ? function(id) : "unknown_codec";
}

int avcodec_open2(AVCodecContext *avctx, const AVCodec *codec, AVDictionary **options)
{
    // The parameter named codec does not clash with the macro's argument, which is only used as
    // Library::codec.
    TOLVANE_FFMPEG_FUNCTION(codec, avcodec_open2);
    return function ? function(avctx, codec, options) : AVERROR(ENOSYS);
}

AVCodecParameters *avcodec_parameters_alloc(void)
{
    TOLVANE_FFMPEG_FUNCTION(codec, avcodec_parameters_alloc);
    return function ? function() : nullptr;
}

int avcodec_parameters_copy(AVCodecParameters *dst, const AVCodecParameters *src)
{
    TOLVANE_FFMPEG_FUNCTION(codec, avcodec_parameters_copy);
    return function ? function(dst, src) : AVERROR(ENOSYS);
}

void avcodec_parameters_free(AVCodecParameters **par)
{
    TOLVANE_FFMPEG_FUNCTION(codec, avcodec_parameters_free);
    if (function)
        function(par);
}

int avcodec_parameters_from_context(AVCodecParameters *par, const AVCodecContext *codec)
{
    TOLVANE_FFMPEG_FUNCTION(codec, avcodec_parameters_from_context);
    return function ? function(par, codec) : AVERROR(ENOSYS);
}

int avcodec_parameters_to_context(AVCodecContext *codec, const AVCodecParameters *par)
{
    TOLVANE_FFMPEG_FUNCTION(codec, avcodec_parameters_to_context);
    return function ? function(codec, par) : AVERROR(ENOSYS);
}

int avcodec_receive_frame(AVCodecContext *avctx, AVFrame *frame)
{
    TOLVANE_FFMPEG_FUNCTION(codec, avcodec_receive_frame);
    return function ? function(avctx, frame) : AVERROR(ENOSYS);
}

int avcodec_receive_packet(AVCodecContext *avctx, AVPacket *avpkt)
{
    TOLVANE_FFMPEG_FUNCTION(codec, avcodec_receive_packet);
    return function ? function(avctx, avpkt) : AVERROR(ENOSYS);
}

int avcodec_send_frame(AVCodecContext *avctx, const AVFrame *frame)
{
    TOLVANE_FFMPEG_FUNCTION(codec, avcodec_send_frame);
    // A null frame, which tells an encoder to start draining, is passed on unchanged; only the
    // function pointer is tested here.
    return function ? function(avctx, frame) : AVERROR(ENOSYS);
}

int avcodec_send_packet(AVCodecContext *avctx, const AVPacket *avpkt)
{
    TOLVANE_FFMPEG_FUNCTION(codec, avcodec_send_packet);
    return function ? function(avctx, avpkt) : AVERROR(ENOSYS);
}

// libavformat

const AVOutputFormat *av_guess_format(const char *short_name, const char *filename, const char *mime_type)
{
    TOLVANE_FFMPEG_FUNCTION(format, av_guess_format);
    return function ? function(short_name, filename, mime_type) : nullptr;
}

int av_interleaved_write_frame(AVFormatContext *s, AVPacket *pkt)
{
    TOLVANE_FFMPEG_FUNCTION(format, av_interleaved_write_frame);
    // The library takes over the packet's reference even when it fails. On the fallback the packet
    // is not touched, so the caller still holds it.
    return function ? function(s, pkt) : AVERROR(ENOSYS);
}

int av_read_frame(AVFormatContext *s, AVPacket *pkt)
{
    TOLVANE_FFMPEG_FUNCTION(format, av_read_frame);
    // As with the codec receive calls, ENOSYS is not AVERROR_EOF, so a missing library is not
    // mistaken for the end of the file.
    return function ? function(s, pkt) : AVERROR(ENOSYS);
}

int av_seek_frame(AVFormatContext *s, int stream_index, int64_t timestamp, int flags)
{
    TOLVANE_FFMPEG_FUNCTION(format, av_seek_frame);
    return function ? function(s, stream_index, timestamp, flags) : AVERROR(ENOSYS);
}

uint8_t *av_stream_get_side_data(const AVStream *stream, enum AVPacketSideDataType type, size_t *size)
{
    TOLVANE_FFMPEG_FUNCTION(format, av_stream_get_side_data);
    // size is not written on the fallback, so it may be read only after a non-null result.
    return function ? function(stream, type, size) : nullptr;
}

uint8_t *av_stream_new_side_data(AVStream *stream, enum AVPacketSideDataType type, size_t size)
{
    TOLVANE_FFMPEG_FUNCTION(format, av_stream_new_side_data);
    return function ? function(stream, type, size) : nullptr;
}

int av_write_frame(AVFormatContext *s, AVPacket *pkt)
{
    TOLVANE_FFMPEG_FUNCTION(format, av_write_frame);
    return function ? function(s, pkt) : AVERROR(ENOSYS);
}

int av_write_trailer(AVFormatContext *s)
{
    TOLVANE_FFMPEG_FUNCTION(format, av_write_trailer);
    return function ? function(s) : AVERROR(ENOSYS);
}

AVFormatContext *avformat_alloc_context(void)
{
    TOLVANE_FFMPEG_FUNCTION(format, avformat_alloc_context);
    return function ? function() : nullptr;
}

int avformat_alloc_output_context2(AVFormatContext **ctx, const AVOutputFormat *oformat, const char *format_name, const char *filename)
{
    TOLVANE_FFMPEG_FUNCTION(format, avformat_alloc_output_context2);
    // The library clears *ctx before anything can fail, and callers may test the pointer instead
    // of the result. The fallback therefore sets it to null as well as returning the error.
    if (function)
        return function(ctx, oformat, format_name, filename);
    *ctx = nullptr;
    return AVERROR(ENOSYS);
}

void avformat_close_input(AVFormatContext **s)
{
    TOLVANE_FFMPEG_FUNCTION(format, avformat_close_input);
    if (function)
        function(s);
}

int avformat_find_stream_info(AVFormatContext *ic, AVDictionary **options)
{
    TOLVANE_FFMPEG_FUNCTION(format, avformat_find_stream_info);
    return function ? function(ic, options) : AVERROR(ENOSYS);
}

void avformat_free_context(AVFormatContext *s)
{
    TOLVANE_FFMPEG_FUNCTION(format, avformat_free_context);
    if (function)
        function(s);
}

int avformat_init_output(AVFormatContext *s, AVDictionary **options)
{
    TOLVANE_FFMPEG_FUNCTION(format, avformat_init_output);
    return function ? function(s, options) : AVERROR(ENOSYS);
}

AVStream *avformat_new_stream(AVFormatContext *s, const AVCodec *c)
{
    TOLVANE_FFMPEG_FUNCTION(format, avformat_new_stream);
    return function ? function(s, c) : nullptr;
}

int avformat_open_input(AVFormatContext **ps, const char *url, const AVInputFormat *fmt, AVDictionary **options)
{
    TOLVANE_FFMPEG_FUNCTION(format, avformat_open_input);
    // On failure the library frees a context the caller passed in and clears *ps. The fallback
    // leaves *ps alone; avformat_alloc_context gives null without the library, so there is no
    // context of its making to free.
    return function ? function(ps, url, fmt, options) : AVERROR(ENOSYS);
}

int avformat_query_codec(const AVOutputFormat *ofmt, enum AVCodecID codec_id, int std_compliance)
{
    TOLVANE_FFMPEG_FUNCTION(format, avformat_query_codec);
    // Compare the result with 1 instead of testing for nonzero: 1 means the codec can be stored, 0
    // that it cannot, and a negative value, as here, that the answer is not known.
    return function ? function(ofmt, codec_id, std_compliance) : AVERROR(ENOSYS);
}

int avformat_write_header(AVFormatContext *s, AVDictionary **options)
{
    TOLVANE_FFMPEG_FUNCTION(format, avformat_write_header);
    return function ? function(s, options) : AVERROR(ENOSYS);
}

AVIOContext *avio_alloc_context(unsigned char *buffer, int buffer_size, int write_flag, void *opaque, int (*read_packet)(void *opaque, uint8_t *buf, int buf_size), int (*write_packet)(void *opaque, uint8_t *buf, int buf_size), int64_t (*seek)(void *opaque, int64_t offset, int whence))
{
    TOLVANE_FFMPEG_FUNCTION(format, avio_alloc_context);
    // With a null result the buffer has not been taken over and stays with the caller to free.
    return function ? function(buffer, buffer_size, write_flag, opaque, read_packet, write_packet, seek) : nullptr;
}

void avio_context_free(AVIOContext **s)
{
    TOLVANE_FFMPEG_FUNCTION(format, avio_context_free);
    if (function)
        function(s);
}

void avio_flush(AVIOContext *s)
{
    TOLVANE_FFMPEG_FUNCTION(format, avio_flush);
    if (function)
        function(s);
}

// libswresample

int swr_alloc_set_opts2(struct SwrContext **ps, AVChannelLayout *out_ch_layout, enum AVSampleFormat out_sample_fmt, int out_sample_rate, AVChannelLayout *in_ch_layout, enum AVSampleFormat in_sample_fmt, int in_sample_rate, int log_offset, void *log_ctx)
{
    TOLVANE_FFMPEG_FUNCTION(resample, swr_alloc_set_opts2);
    // ps is not written on the fallback, so judge by the result and not by the pointer.
    return function ? function(ps, out_ch_layout, out_sample_fmt, out_sample_rate, in_ch_layout, in_sample_fmt, in_sample_rate, log_offset, log_ctx) : AVERROR(ENOSYS);
}

int swr_convert(struct SwrContext *s, uint8_t **out, int out_count, const uint8_t **in, int in_count)
{
    TOLVANE_FFMPEG_FUNCTION(resample, swr_convert);
    // A real result is the number of samples written per channel, 0 included; only a negative one
    // is a failure.
    return function ? function(s, out, out_count, in, in_count) : AVERROR(ENOSYS);
}

void swr_free(struct SwrContext **s)
{
    TOLVANE_FFMPEG_FUNCTION(resample, swr_free);
    if (function)
        function(s);
}

int swr_get_out_samples(struct SwrContext *s, int in_samples)
{
    TOLVANE_FFMPEG_FUNCTION(resample, swr_get_out_samples);
    // Callers size buffers with this number, so a negative result has to be caught before it is
    // multiplied into an allocation.
    return function ? function(s, in_samples) : AVERROR(ENOSYS);
}

int swr_init(struct SwrContext *s)
{
    TOLVANE_FFMPEG_FUNCTION(resample, swr_init);
    return function ? function(s) : AVERROR(ENOSYS);
}

// libswscale

void sws_freeContext(struct SwsContext *swsContext)
{
    TOLVANE_FFMPEG_FUNCTION(scale, sws_freeContext);
    if (function)
        function(swsContext);
}

const int *sws_getCoefficients(int colorspace)
{
    TOLVANE_FFMPEG_FUNCTION(scale, sws_getCoefficients);
    // FFmpeg falls back to a default table for a colorspace it does not know, so null here means
    // only that libswscale is unavailable.
    return function ? function(colorspace) : nullptr;
}

struct SwsContext *sws_getContext(int srcW, int srcH, enum AVPixelFormat srcFormat, int dstW, int dstH, enum AVPixelFormat dstFormat, int flags, SwsFilter *srcFilter, SwsFilter *dstFilter, const double *param)
{
    TOLVANE_FFMPEG_FUNCTION(scale, sws_getContext);
    return function ? function(srcW, srcH, srcFormat, dstW, dstH, dstFormat, flags, srcFilter, dstFilter, param) : nullptr;
}

int sws_scale(struct SwsContext *c, const uint8_t *const srcSlice[], const int srcStride[], int srcSliceY, int srcSliceH, uint8_t *const dst[], const int dstStride[])
{
    TOLVANE_FFMPEG_FUNCTION(scale, sws_scale);
    // A real result is the height of the slice written, so a negative one cannot be confused with
    // a count of rows.
    return function ? function(c, srcSlice, srcStride, srcSliceY, srcSliceH, dst, dstStride) : AVERROR(ENOSYS);
}

int sws_setColorspaceDetails(
    struct SwsContext *c, const int inv_table[4], int srcRange, const int table[4], int dstRange, int brightness, int contrast, int saturation)
{
    TOLVANE_FFMPEG_FUNCTION(scale, sws_setColorspaceDetails);
    // -1 is what libswscale itself returns when a conversion does not support these settings, so
    // callers treat both cases alike.
    return function ? function(c, inv_table, srcRange, table, dstRange, brightness, contrast, saturation) : -1;
}

} // extern "C"

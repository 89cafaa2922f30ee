/*
 * Reads facts and pictures from audio and video through FFmpeg and returns them as plain values
 * and QImages. The public calls at the end either open a MediaInput on a URL or on bytes and hand
 * it to a reader in the unnamed namespace, or pass the source on to the waveform code. The info
 * readers take what they need from stream parameters and metadata without decoding. The picture
 * readers run a StreamDecoder through frameNear, which seeks, lets a pick function choose a frame,
 * and passes it to toImage and scaleFrame for size, colour and turning. Failures leave as
 * exceptions that carry a message key.
 */
#include "core/media/mediaanalysis.h"

#include "core/files/userfile.h"
#include "core/media/ffmpegmedia_p.h"
#include "core/media/mediaanalysis_p.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

extern "C" {
#include <libswresample/swresample.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace tolvane::mediaio {

// The caller allocates the image, and its size and format decide the scaling target. The pixels
// are overwritten in place, without turning.
void scaleFrame(const AVFrame *frame, QImage &image)
{
    // Both accepted formats take 4 bytes a pixel, which the row copy at the end relies on.
    if (image.isNull() || (image.format() != QImage::Format_RGBX8888 && image.format() != QImage::Format_RGBA8888))
        fail(MediaError::decodeFailed);
    const AVPixelFormat target = image.format() == QImage::Format_RGBX8888 ? AV_PIX_FMT_RGB0 : AV_PIX_FMT_RGBA;
    std::unique_ptr<SwsContext, SwsCloser> scaler(sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), image.width(), image.height(),
                                                                 target, SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!scaler)
        fail(MediaError::decodeFailed);
    // The colours by the frame's own matrix and range, as ffmpeg converts them.
    const AVPixFmtDescriptor *descriptor = av_pix_fmt_desc_get(AVPixelFormat(frame->format));
    // RGB frames have no YUV matrix to choose, so they keep the scaler's defaults. Frames with any
    // other colour space than the two named below use the default matrix.
    if (descriptor && !(descriptor->flags & AV_PIX_FMT_FLAG_RGB)) {
        int matrix = SWS_CS_DEFAULT;
        if (frame->colorspace == AVCOL_SPC_BT709)
            matrix = SWS_CS_ITU709;
        else if (frame->colorspace == AVCOL_SPC_BT2020_NCL || frame->colorspace == AVCOL_SPC_BT2020_CL)
            matrix = SWS_CS_BT2020;
        // The yuvj formats mean full range by their name alone, even when color_range is unset.
        // Taking limited range for full would leave 8-bit black at 16 and white at 235, so the
        // picture would look washed out.
        const bool full = frame->color_range == AVCOL_RANGE_JPEG || QByteArray(descriptor->name).startsWith("yuvj");
        // The output is full range (the 1 after the second table), with brightness 0 and contrast
        // and saturation at 1 << 16, which is 1.0 in 16.16 fixed point.
        sws_setColorspaceDetails(scaler.get(), sws_getCoefficients(matrix), full ? 1 : 0, sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
    }
    // libswscale's SIMD paths write past the end of rows that are not padded
    // and aligned as av_frame_get_buffer makes them: scale into such a frame,
    // then copy the rows out.
    const FramePtr scaled(av_frame_alloc());
    if (!scaled)
        failFFmpeg(AVERROR(ENOMEM));
    // av_frame_get_buffer works out the planes from format, width and height, so all three must be
    // set before it is called.
    scaled->format = target;
    scaled->width = image.width();
    scaled->height = image.height();
    if (const int result = av_frame_get_buffer(scaled.get(), 64); result < 0)
        failFFmpeg(result);
    if (sws_scale(scaler.get(), frame->data, frame->linesize, 0, frame->height, scaled->data, scaled->linesize) <= 0)
        fail(MediaError::decodeFailed);
    // The two buffers may have different strides, so only the pixels of each row are copied. A row
    // of 100 pixels holds 400 bytes, while a stride that is a multiple of 64 takes at least 448.
    const size_t rowBytes = size_t(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), scaled->data[0] + std::ptrdiff_t(y) * scaled->linesize[0], rowBytes);
}

} // namespace tolvane::mediaio

namespace tolvane {

namespace {

using namespace mediaio;

QString ownKey(MediaError::Code code)
{
    switch (code) {
    case MediaError::exportFailed:
        return QStringLiteral("media.export_failed");
    case MediaError::formatNotRecognized:
        return QStringLiteral("media.format_not_recognized");
    case MediaError::decodeFailed:
        return QStringLiteral("media.decode_failed");
    case MediaError::invalidSourceMedia:
        return QStringLiteral("media.invalid_source");
    case MediaError::decoderNotFound:
        return QStringLiteral("media.decoder_not_found");
    case MediaError::librariesUnavailable:
        return QStringLiteral("media.libraries_unavailable");
    }
    // Reached only by a value that is none of the enumerators above.
    return QStringLiteral("media.decode_failed");
}

// The container's entry wins, and the stream is asked only when the container has none, since
// formats such as Ogg keep their tags on the stream. Blank text counts as no tag, so callers never
// get an empty string.
std::optional<QString> tag(const AVFormatContext *format, const AVStream *stream, const char *key)
{
    const AVDictionaryEntry *entry = av_dict_get(format->metadata, key, nullptr, 0);
    if (!entry && stream)
        entry = av_dict_get(stream->metadata, key, nullptr, 0);
    if (!entry || !entry->value)
        return std::nullopt;
    const QString text = QString::fromUtf8(entry->value).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

// Relies on FFmpeg numbering its PCM codecs in one block that ends where the ADPCM codecs begin.
bool isPcm(AVCodecID id) { return id >= AV_CODEC_ID_PCM_S16LE && id < AV_CODEC_ID_ADPCM_IMA_QT; }

// Tries the fixed names first, then PCM with its bit depth, then the container's four-character
// tag, and last FFmpeg's own short name.
QString codecName(const AVCodecParameters *parameters)
{
    switch (parameters->codec_id) {
    case AV_CODEC_ID_AAC:
    case AV_CODEC_ID_AAC_LATM:
        return QStringLiteral("AAC");
    case AV_CODEC_ID_MP3:
        return QStringLiteral("MP3");
    case AV_CODEC_ID_ALAC:
        return QStringLiteral("ALAC");
    case AV_CODEC_ID_FLAC:
        return QStringLiteral("FLAC");
    case AV_CODEC_ID_OPUS:
        return QStringLiteral("Opus");
    default:
        break;
    }
    if (isPcm(parameters->codec_id)) {
        int bits = av_get_bits_per_sample(parameters->codec_id);
        if (bits <= 0)
            bits = parameters->bits_per_coded_sample;
        return QStringLiteral("PCM %1-bit").arg(bits);
    }
    // The tag holds its first character in the lowest byte: 0x332d6361 gives 61 63 2d 33, which
    // reads "ac-3". Numeric tags, as in WAV files, contain unprintable bytes and fall through to
    // FFmpeg's name.
    const uint32_t tag = parameters->codec_tag;
    const char chars[4] = { char(tag & 0xff), char((tag >> 8) & 0xff), char((tag >> 16) & 0xff), char(tag >> 24) };
    bool printable = tag != 0;
    // Bytes from 0x80 up are refused whether char is signed or not: they are either negative or
    // above 0x7f.
    for (const char c : chars)
        printable = printable && c >= 0x20 && c < 0x7f;
    if (printable)
        return QString::fromLatin1(chars, 4);
    return QString::fromUtf8(avcodec_get_name(parameters->codec_id));
}

// The frame as RGBA at the given size (before turning), then turned as displayed;
// RGBX (alpha 255, none in the image's format) for a picture without alpha.
QImage toImage(const AVFrame *frame, int width, int height, int rotation)
{
    if (frame->width <= 0 || frame->height <= 0 || width <= 0 || height <= 0)
        fail(MediaError::decodeFailed);
    // Checks the decoded frame itself, whose size can differ from the one the stream declared, as
    // well as the target. The products are taken in 64 bits, because 65536 x 65536 x 4 would
    // overflow an int.
    if (qint64(width) * qint64(height) * 4 > MediaAnalysis::frameByteLimit
        || qint64(frame->width) * qint64(frame->height) * 4 > MediaAnalysis::frameByteLimit)
        fail(MediaError::decodeFailed);
    const AVPixFmtDescriptor *descriptor = av_pix_fmt_desc_get(AVPixelFormat(frame->format));
    // A format without a descriptor is treated as having alpha.
    const bool opaque = descriptor && !(descriptor->flags & AV_PIX_FMT_FLAG_ALPHA);
    QImage image(width, height, opaque ? QImage::Format_RGBX8888 : QImage::Format_RGBA8888);
    if (image.isNull())
        fail(MediaError::decodeFailed);
    scaleFrame(frame, image);
    if (rotation == 0)
        return image;
    // A quarter turn swaps the sides: an image scaled to 1920 x 1080 and turned by 90 comes out as
    // 1080 x 1920. Callers must therefore pass the size before turning.
    return image.transformed(QTransform().rotate(rotation));
}

// Where the file's time line starts, in seconds; 0 without a start.
double fileStart(const AVFormatContext *format)
{
    // start_time counts in units of AV_TIME_BASE, a million to the second, so 1500000 becomes 1.5.
    const double seconds = format->start_time == AV_NOPTS_VALUE ? 0 : double(format->start_time) / AV_TIME_BASE;
    return std::isfinite(seconds) ? seconds : 0;
}

// Refuses a stream by its declared size before a decoder is set up for it. A declared size of zero
// passes here; toImage checks the real frame later.
void checkFrameSize(const AVCodecParameters *parameters)
{
    if (qint64(parameters->width) * qint64(parameters->height) * 4 > MediaAnalysis::frameByteLimit)
        fail(MediaError::decodeFailed);
}

// The length of a stream from its packets' durations, read without decoding; 0 when they carry none.
double packetDuration(MediaInput &input, const AVStream *stream)
{
    const PacketPtr packet(av_packet_alloc());
    if (!packet)
        failFFmpeg(AVERROR(ENOMEM));
    int64_t total = 0;
    // This reads the input on to its end, so the caller may afterwards use only what the headers
    // gave, not expect more packets. A read error ends the loop as the end of the file does.
    while (av_read_frame(input.format(), packet.get()) >= 0) {
        // The comparison is arranged so that the sum cannot overflow; a packet that would push it
        // past INT64_MAX is not counted.
        if (packet->stream_index == stream->index && packet->duration > 0 && total <= INT64_MAX - packet->duration)
            total += packet->duration;
        // Every packet read holds a reference, those of other streams included, and must be
        // released before the next read.
        av_packet_unref(packet.get());
    }
    // With a time base of 1/44100, 1000 packets of 1152 ticks make 1152000 / 44100, about 26.12
    // seconds.
    return double(total) * av_q2d(stream->time_base);
}

MediaAudioInfo readAudioInfo(MediaInput &input)
{
    double duration = 0;
    const AVStream *stream = input.playableStream(AVMEDIA_TYPE_AUDIO, &duration);
    // An MP3 without a seek table only has a length estimated from its first
    // frames' bit rate (far off for VBR): count its packets instead.
    if (stream->codecpar->codec_id == AV_CODEC_ID_MP3 && input.format()->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE) {
        // The estimate stays in place when the packets carry no durations.
        const double counted = packetDuration(input, stream);
        if (std::isfinite(counted) && counted > 0)
            duration = counted;
    }
    const AVCodecParameters *parameters = stream->codecpar;
    if (parameters->sample_rate <= 0 || parameters->ch_layout.nb_channels <= 0)
        fail(MediaError::decodeFailed);
    MediaAudioInfo info;
    info.codec = codecName(parameters);
    info.sampleRate = parameters->sample_rate;
    info.channels = parameters->ch_layout.nb_channels;
    info.duration = duration;
    const AVFormatContext *format = input.format();
    // Takes the first attached picture and looks no further, even if it is empty. The bytes are
    // copied, so the result outlives the input.
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVStream *candidate = format->streams[i];
        if (candidate->disposition & AV_DISPOSITION_ATTACHED_PIC) {
            if (candidate->attached_pic.data && candidate->attached_pic.size > 0)
                info.artwork = QByteArray(reinterpret_cast<const char *>(candidate->attached_pic.data), candidate->attached_pic.size);
            break;
        }
    }
    // The stream's declared rate comes first, then one worked out from the block size, then an
    // average over the file.
    if (parameters->bit_rate > 0) {
        info.bitRate = double(parameters->bit_rate);
    } else if (parameters->block_align > 0) {
        // For PCM a block is one sample of every channel: 16-bit stereo has 4 bytes, and 4 x 44100
        // x 8 gives 1411200 bits a second.
        info.bitRate = double(parameters->block_align) * info.sampleRate * 8;
    } else {
        // Artwork is left out because it is not sound: 5000000 bytes with a 200000 byte cover over
        // 240 seconds give 4800000 x 8 / 240 = 160000 bits a second. The max keeps the difference
        // from going below zero.
        const qint64 artwork = info.artwork ? info.artwork->size() : 0;
        const double rate = double(std::max<qint64>(input.size() - artwork, 0)) * 8 / duration;
        // A duration of zero makes the division infinite or NaN, which is reported as 0.
        info.bitRate = std::isfinite(rate) ? rate : 0;
    }
    info.startTime = fileStart(format);
    info.title = tag(format, stream, "title");
    info.artist = tag(format, stream, "artist");
    info.album = tag(format, stream, "album");
    return info;
}

MediaVideoInfo readVideoInfo(MediaInput &input)
{
    double duration = 0;
    const AVStream *stream = input.playableStream(AVMEDIA_TYPE_VIDEO, &duration);
    const AVCodecParameters *parameters = stream->codecpar;
    MediaVideoInfo info;
    const double width = std::max(parameters->width, 0);
    const double height = std::max(parameters->height, 0);
    info.rotation = displayRotation(stream);
    // The size is as displayed, so a quarter turn swaps the sides. It still counts stored pixels;
    // their shape is given separately in pixelAspect.
    info.size = quarterTurn(info.rotation) ? QSizeF(height, width) : QSizeF(width, height);
    info.pixelAspect = pixelAspect(stream);
    info.startTime = fileStart(input.format());
    const AVRational rate = stream->avg_frame_rate;
    // An unknown rate is 0/0 in FFmpeg and must not be divided; it becomes 0. A rate of 30000/1001
    // gives about 29.97.
    info.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
    info.duration = duration;
    return info;
}

// The decoded frame that satisfies the pick, or the last one at the end of the stream.
// beforeSend sees each packet before the decoder does.
template<typename Pick, typename BeforeSend = void (*)(const AVPacket *)>
// Without a width and height the frame keeps its own size, shown with square pixels of the aspect.
QImage frameNear(
    StreamDecoder &decoder, double seconds, const std::stop_token &stop, Pick &&pick, int width, int height, int rotation, double aspect,
    BeforeSend &&beforeSend = [](const AVPacket *) {})
{
    // Decoding starts ahead of the wanted time and goes forward, with pick judging each frame: 0
    // goes on, 1 takes this frame, and anything else takes the one before. A pick may ask for the
    // one before only when told that there is one.
    decoder.seekBefore(seconds);
    FramePtr previous(av_frame_alloc());
    FramePtr chosen(av_frame_alloc());
    if (!previous || !chosen)
        failFFmpeg(AVERROR(ENOMEM));
    bool havePrevious = false;
    bool found = false;
    decoder.run(stop, [&](AVFrame *frame) {
        const int64_t timestamp = frame->best_effort_timestamp;
        // A frame without a timestamp cannot be placed in time, so it is passed over and never
        // becomes the previous one.
        if (timestamp == AV_NOPTS_VALUE)
            return true;
        const double time = decoder.seconds(timestamp);
        const int choice = pick(time, decoder.endOf(timestamp, frame->pkt_duration), havePrevious);
        if (choice == 0) { // keep looking
            // av_frame_ref needs an empty target, so the older frame is released first; otherwise
            // its buffers would leak.
            av_frame_unref(previous.get());
            if (av_frame_ref(previous.get(), frame) < 0)
                failFFmpeg(AVERROR(ENOMEM));
            havePrevious = true;
            return true;
        }
        if (choice == 1) { // this frame
            if (av_frame_ref(chosen.get(), frame) < 0)
                failFFmpeg(AVERROR(ENOMEM));
        } else { // the one before
            av_frame_move_ref(chosen.get(), previous.get());
        }
        found = true;
        return false;
    }, beforeSend);
    // The stream ended before pick was satisfied, as for a time past the end: the last frame
    // refused is the answer. With no timed frame at all there is nothing to show.
    if (!found) {
        if (!havePrevious)
            fail(MediaError::decodeFailed);
        av_frame_move_ref(chosen.get(), previous.get());
    }
    // This is the size before turning, as toImage expects.
    const QSize size = width > 0 && height > 0 ? QSize(width, height) : squarePixelSize(chosen->width, chosen->height, aspect);
    return toImage(chosen.get(), size.width(), size.height(), rotation);
}

QImage readFrame(MediaInput &input, double seconds, const std::stop_token &stop)
{
    input.findStreamInfo();
    AVStream *stream = input.firstStream(AVMEDIA_TYPE_VIDEO);
    if (!stream)
        fail(MediaError::formatNotRecognized);
    checkFrameSize(stream->codecpar);
    // Past the start the frame may lie many frames after its keyframe: FFmpeg's
    // threads decode them; the first frame alone comes sooner on this thread.
    StreamDecoder decoder(input, stream, seconds > 0 ? 0 : 1);
    // 1: this frame's span holds the time; -1: the time fell before this frame, so the previous one.
    auto pick = [seconds](double time, double end, bool havePrevious) {
        // A time before the first frame gets that first frame. In a gap the earlier frame stays
        // up: with one frame from 0.04 to 0.08 and the next at 0.20, a request for 0.10 refuses
        // the first, then goes back to it on seeing the second.
        if (time > seconds)
            return havePrevious ? -1 : 1;
        // A frame whose end is not after its start has no usable length, so the next frame has to
        // decide.
        if (end > time && seconds < end)
            return 1;
        return 0;
    };
    // A frame that shows and ends before the time, while a later frame at or
    // before it is decoded in full, is never the one picked: the decoder may
    // leave it out when no other frame refers to it.
    double latestFull = -HUGE_VAL;
    AVCodecContext *codec = decoder.codec();
    auto beforeSend = [&](const AVPacket *packet) {
        bool skippable = false;
        double time = 0;
        if (packet->pts != AV_NOPTS_VALUE) {
            time = decoder.seconds(packet->pts);
            const double end = decoder.endOf(packet->pts, packet->duration);
            // Take frames 0.04 long, sent in the order 0.00, 0.12, 0.04, 0.08, and a request for
            // 0.13. The frame at 0.12 is decoded in full and sets latestFull, so those at 0.04 and
            // 0.08 may be left out.
            skippable = end > time && end <= seconds && time < latestFull;
        }
        // skip_frame stays set on the codec context, so it has to be written for every packet,
        // also to switch skipping off again.
        codec->skip_frame = skippable ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
        // Packets after the wanted time do not count. If they did, the last frame before a gap
        // could be left out with nothing to stand in for it.
        if (!skippable && packet->pts != AV_NOPTS_VALUE && time <= seconds)
            latestFull = std::max(latestFull, time);
    };
    return frameNear(decoder, seconds, stop, pick, 0, 0, displayRotation(stream), pixelAspect(stream), beforeSend);
}

QList<QImage> readThumbnails(MediaInput &input, int count, double maxWidth, const std::stop_token &stop)
{
    double duration = 0;
    AVStream *stream = input.playableStream(AVMEDIA_TYPE_VIDEO, &duration);
    checkFrameSize(stream->codecpar);
    const int rotation = displayRotation(stream);
    const bool swapped = quarterTurn(rotation);
    const double aspect = pixelAspect(stream);
    const QSize square = squarePixelSize(stream->codecpar->width, stream->codecpar->height, aspect);
    // The sides as displayed, with square pixels and after turning, because the limit applies to
    // what the viewer sees.
    const double shownWidth = stream->codecpar->width > 0 ? (swapped ? square.height() : square.width()) : 0;
    const double shownHeight = stream->codecpar->height > 0 ? (swapped ? square.width() : square.height()) : 0;
    if (!(shownWidth > 0) || !(shownHeight > 0))
        fail(MediaError::decodeFailed);
    const double box = std::isfinite(maxWidth) ? std::max(maxWidth, 1.0) : shownWidth;
    // The limit holds for both sides, and the 1.0 prevents enlarging. With a limit of 320, 1920 x
    // 1080 has a factor of 1/6 and becomes 320 x 180.
    const double factor = std::min({ 1.0, box / shownWidth, box / shownHeight });
    // A very flat or narrow picture could round to zero on one side, which toImage would refuse.
    const int fittedWidth = std::max(1, int(std::lround(shownWidth * factor)));
    const int fittedHeight = std::max(1, int(std::lround(shownHeight * factor)));
    // Scaling comes before turning, so the sides are swapped back: a thumbnail shown as 180 x 320
    // is scaled to 320 x 180 first.
    const int width = swapped ? fittedHeight : fittedWidth;
    const int height = swapped ? fittedWidth : fittedHeight;

    // A third of a thumbnail's share of the duration, but at least 0.05 seconds. For 60 seconds
    // and 5 images that is 60 / 15 = 4 seconds.
    const double tolerance = std::max(duration / std::max(3.0 * count, 1.0), 0.05);
    // A count of zero or less still yields one image.
    const int n = count >= 2 ? count : 1;
    // One decoder serves all the images; frameNear seeks it anew for each.
    StreamDecoder decoder(input, stream);
    QList<QImage> images;
    images.reserve(n);
    for (int i = 0; i < n; ++i) {
        throwIfCancelled(stop);
        // The middle of each equal share: 5 images of 60 seconds aim at 6, 18, 30, 42 and 54.
        const double time = (i + 0.5) / n * duration;
        // Takes the first frame no more than the tolerance early, so one aimed at 18 seconds may
        // come from 14. That spares decoding up to the exact time.
        auto pick = [time, tolerance](double frameTime, double, bool) { return frameTime >= time - tolerance ? 1 : 0; };
        images.append(frameNear(decoder, time, stop, pick, width, height, rotation, aspect));
    }
    return images;
}

bool startsWith(const QString &path, const QByteArray &signature)
{
    try {
        return UserFile(path).read(signature.size()) == signature;
    } catch (const FileError &error) {
        // A file that cannot be read is reported under a key of its own and not as a MediaError,
        // so handlers for MediaError do not catch it.
        throw TolvaneError(QStringLiteral("media.unreadable"), error.detail());
    }
}

} // namespace

MediaError::MediaError(Code code)
    : TolvaneError(ownKey(code))
    , m_code(code)
{
}

MediaError::MediaError(Code code, QString detail)
    : TolvaneError(ownKey(code), std::move(detail))
    , m_code(code)
{
}

// A plain int selects this overload. FFmpeg's codes all share one message key and are told apart
// by m_code and the detail.
MediaError::MediaError(int ffmpegCode, QString detail)
    : TolvaneError(QStringLiteral("media.failed"), std::move(detail))
    , m_code(ffmpegCode)
{
}

// The qualification is needed: inside the class the bare name would find this method and call
// itself without end.
void MediaAnalysis::limitAllocations() { mediaio::limitAllocations(); }

// Only local files ending in webm or ogg are opened, and the first bytes must then match the
// extension.
bool MediaAnalysis::hasWebMediaSignature(const QUrl &url)
{
    if (!url.isLocalFile())
        return false;
    const QString path = url.toLocalFile();
    const QString extension = QFileInfo(path).suffix().toLower();
    QByteArray signature;
    if (extension == QLatin1String("webm"))
        signature = QByteArray("\x1a\x45\xdf\xa3", 4);
    else if (extension == QLatin1String("ogg"))
        signature = QByteArrayLiteral("OggS");
    else
        return false;
    // A missing path or a directory answers false here, whereas a file that exists but cannot be
    // read makes startsWith throw.
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return false;
    return startsWith(path, signature);
}

MediaAudioInfo MediaAnalysis::audioInfo(const QUrl &url)
{
    MediaInput input(url);
    return readAudioInfo(input);
}

MediaVideoInfo MediaAnalysis::videoInfo(const QUrl &url)
{
    MediaInput input(url);
    return readVideoInfo(input);
}

QList<float> MediaAnalysis::waveform(const QUrl &url, std::stop_token stop)
{
    return mediaio::waveformOf(url, stop, mediaio::WaveformPlan {});
}

QImage MediaAnalysis::videoFrame(const QUrl &url, double seconds, std::stop_token stop)
{
    // Checked before the file is opened. With NaN every comparison in readFrame's pick is false,
    // so the whole stream would be decoded. Negative times are allowed and give the first frame.
    if (!std::isfinite(seconds))
        fail(MediaError::invalidSourceMedia);
    MediaInput input(url);
    return readFrame(input, seconds, stop);
}

QList<QImage> MediaAnalysis::videoThumbnails(const QUrl &url, int count, double maxWidth, std::stop_token stop)
{
    // A request stopped while it waited ends here, before the file is opened.
    throwIfCancelled(stop);
    MediaInput input(url);
    return readThumbnails(input, count, maxWidth, stop);
}

// The overloads for bytes share the readers above and differ only in how the input is opened. The
// input is local to the call, so it is gone before the caller's data can be.
MediaAudioInfo MediaAnalysis::audioInfo(const QByteArray &data)
{
    MediaInput input(data);
    return readAudioInfo(input);
}

MediaVideoInfo MediaAnalysis::videoInfo(const QByteArray &data)
{
    MediaInput input(data);
    return readVideoInfo(input);
}

QList<float> MediaAnalysis::waveform(const QByteArray &data, std::stop_token stop)
{
    return mediaio::waveformOf(data, stop, mediaio::WaveformPlan {});
}

QImage MediaAnalysis::videoFrame(const QByteArray &data, double seconds, std::stop_token stop)
{
    if (!std::isfinite(seconds))
        fail(MediaError::invalidSourceMedia);
    MediaInput input(data);
    return readFrame(input, seconds, stop);
}

} // namespace tolvane

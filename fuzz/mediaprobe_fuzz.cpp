// Opens arbitrary bytes through the media opener over memory, as every media
// reader and the exports do, and reads the facts the exports start from: the
// first audio and video stream and the media facts. Each input gets about a
// second; only the reader's own errors may come out.
#include "core/media/ffmpegmedia_p.h"

#include "fuzz/mediafuzz.h"

namespace {

// What the audio export reads before it decodes.
void readExportFacts(const QByteArray &bytes, const std::stop_token &stop)
{
    tolvane::mediaio::MediaInput input(bytes, stop);
    input.findStreamInfo();
    if (const AVStream *audio = input.firstStream(AVMEDIA_TYPE_AUDIO)) {
        volatile int facts = audio->codecpar->sample_rate + audio->codecpar->ch_layout.nb_channels;
        (void)facts;
    }
    if (AVStream *video = input.firstStream(AVMEDIA_TYPE_VIDEO)) {
        volatile int turn = tolvane::mediaio::displayRotation(video);
        (void)turn;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    tolvane::fuzz::initializeMediaFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using tolvane::MediaAnalysis;
    tolvane::fuzz::readMedia(
        data, size, readExportFacts, [](const QByteArray &bytes, const std::stop_token &) { (void)MediaAnalysis::audioInfo(bytes); },
        [](const QByteArray &bytes, const std::stop_token &) { (void)MediaAnalysis::videoInfo(bytes); });
    return 0;
}

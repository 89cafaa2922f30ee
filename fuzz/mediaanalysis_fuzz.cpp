// Reads arbitrary bytes as a media file in memory: facts, waveform and one frame.
// Each input gets at most about a second and FFmpeg at most 64 MiB per allocation;
// only the reader's own errors may come out.
#include "fuzz/mediafuzz.h"

using tolvane::MediaAnalysis;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    tolvane::fuzz::initializeMediaFuzzing(64 << 20);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    tolvane::fuzz::readMedia(
        data, size, [](const QByteArray &bytes, const std::stop_token &) { (void)MediaAnalysis::audioInfo(bytes); },
        [](const QByteArray &bytes, const std::stop_token &) { (void)MediaAnalysis::videoInfo(bytes); },
        [](const QByteArray &bytes, const std::stop_token &stop) { (void)MediaAnalysis::waveform(bytes, stop); },
        [](const QByteArray &bytes, const std::stop_token &stop) { (void)MediaAnalysis::videoFrame(bytes, 0.5, stop); });
    return 0;
}

#pragma once

// The waveform reader with its decoding plan and the frame scaler, for the
// framework and its tests.

#include "core/media/mediaanalysis.h"

#include <QImage>

struct AVFrame;

namespace tolvane::mediaio {

// How a waveform is decoded. With one decoder the stream is decoded in one
// pass. With more, one thread reads the packets and hands chunks of
// chunkPackets to the decoders; each chunk also gets the rollPackets before
// and after it, whose output is dropped, so that every kept frame decodes as
// in one pass. Streams whose decoders may keep state for longer, or whose
// packets are not in strictly increasing time order, are decoded in one pass.
struct WaveformPlan {
    int decoders = 4;
    int chunkPackets = 1000;
    int rollPackets = 8;
};

QList<float> waveformOf(const QUrl &url, const std::stop_token &stop, const WaveformPlan &plan);
QList<float> waveformOf(const QByteArray &data, const std::stop_token &stop, const WaveformPlan &plan);

// Scales a decoded frame to the image's size, as RGBX for Format_RGBX8888 and
// RGBA for Format_RGBA8888; writes nothing outside the image's rows.
void scaleFrame(const AVFrame *frame, QImage &image);

} // namespace tolvane::mediaio

#pragma once

// What the media fuzz targets share: FFmpeg capped and quiet once, and each
// input read over memory in about a second, where only the reader's own
// errors may come out.

#include "core/base/tolvaneerror.h"
#include "core/media/mediaanalysis.h"

#include "fuzz/fuzzdeadline.h"

#include <QByteArray>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <stop_token>

extern "C" {
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

namespace tolvane::fuzz {

// The process-wide cap first, then a tighter one when given (0 keeps the cap).
inline void initializeMediaFuzzing(size_t allocationLimit = 0)
{
    MediaAnalysis::limitAllocations();
    if (allocationLimit > 0)
        av_max_alloc(allocationLimit);
    av_log_set_level(AV_LOG_QUIET);
}

// Runs each reader over the input's bytes with the stop of one deadline; a
// refusal of ours ends that reader and the next one runs.
template<typename... Readers>
void readMedia(const uint8_t *data, size_t size, Readers &&...readers)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const Deadline deadline(std::chrono::milliseconds(1000));
    const std::stop_token stop = deadline.token();
    const auto read = [&](auto &&reader) {
        try {
            reader(bytes, stop);
        } catch (const TolvaneError &) { }
    };
    (read(readers), ...);
}

} // namespace tolvane::fuzz

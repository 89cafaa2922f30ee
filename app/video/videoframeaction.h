#pragma once

namespace tolvane {

// What to do with the video frame at the playhead.
enum class VideoFrameAction {
    copy,
    save,
    annotate,
};

} // namespace tolvane

# The FFmpeg layer's own tests build frames and streams with FFmpeg's headers.
target_link_libraries(core_media_ffmpegmedia_test PRIVATE PkgConfig::TOLVANE_FFMPEG)

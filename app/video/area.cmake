# app/video: the media export engine writes its files over FFmpeg (scripts/deps/media.apt).
target_link_libraries(BrevixApp PRIVATE PkgConfig::TOLVANE_FFMPEG)

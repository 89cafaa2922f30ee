# app/video: the media export engine writes its files over FFmpeg (scripts/deps/media.apt).
# libavfilter is opened when a filter graph is first made (avfilterondemand.cpp), and
# the codec, container and conversion libraries on their first call (the framework's
# core/media/ffmpegondemand.cpp, built in here too); only libavutil is linked.
pkg_check_modules(BREVIX_AVFILTER REQUIRED IMPORTED_TARGET libavfilter)
target_sources(BrevixApp PRIVATE ${PROJECT_SOURCE_DIR}/core/media/ffmpegondemand.cpp)
target_link_libraries(BrevixApp PRIVATE PkgConfig::TOLVANE_AVUTIL ${CMAKE_DL_LIBS})
target_include_directories(BrevixApp PRIVATE ${TOLVANE_FFMPEG_INCLUDE_DIRS} ${BREVIX_AVFILTER_INCLUDE_DIRS})
target_compile_options(BrevixApp PRIVATE ${TOLVANE_FFMPEG_CFLAGS_OTHER} ${BREVIX_AVFILTER_CFLAGS_OTHER})

# The FFmpeg layer's own tests build frames and streams with FFmpeg's headers,
# through their own copy of the forwarders, as the libraries built with that layer.
target_link_libraries(core_media_ffmpegmedia_test PRIVATE PkgConfig::TOLVANE_FFMPEG ${CMAKE_DL_LIBS})
target_sources(core_media_ffmpegmedia_test PRIVATE ${PROJECT_SOURCE_DIR}/core/media/ffmpegondemand.cpp)

# A library without any of FFmpeg's functions, for the loader's tests.
add_library(TolvaneEmptyLibrary MODULE ${CMAKE_CURRENT_LIST_DIR}/emptylibrary.cpp)
add_dependencies(core_media_ffmpegondemand_test TolvaneEmptyLibrary)
target_compile_definitions(core_media_ffmpegondemand_test PRIVATE TOLVANE_EMPTY_LIBRARY="$<TARGET_FILE:TolvaneEmptyLibrary>")

# The font tests draw the same text with FreeType directly, to compare.
pkg_check_modules(TOLVANE_TEST_FREETYPE REQUIRED IMPORTED_TARGET freetype2)
target_link_libraries(core_media_fontinspector_test PRIVATE PkgConfig::TOLVANE_TEST_FREETYPE)

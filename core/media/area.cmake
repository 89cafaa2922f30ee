# core/media: media facts, waveforms and frames over FFmpeg; font faces over FreeType, HarfBuzz and ICU.
# libavutil is linked; the codec, container and conversion libraries are opened on
# their first call (ffmpegondemand.cpp, built into the application as well).
find_package(Qt6 REQUIRED COMPONENTS Gui)
pkg_check_modules(TOLVANE_FFMPEG REQUIRED IMPORTED_TARGET GLOBAL libavformat libavcodec libavutil libswscale libswresample)
pkg_check_modules(TOLVANE_AVUTIL REQUIRED IMPORTED_TARGET GLOBAL libavutil)
pkg_check_modules(TOLVANE_FONT_LIBS REQUIRED IMPORTED_TARGET freetype2 harfbuzz icu-uc)
target_include_directories(TolvaneCore PRIVATE ${TOLVANE_FFMPEG_INCLUDE_DIRS})
target_compile_options(TolvaneCore PRIVATE ${TOLVANE_FFMPEG_CFLAGS_OTHER})
target_link_libraries(TolvaneCore PUBLIC Qt6::Gui PRIVATE PkgConfig::TOLVANE_AVUTIL PkgConfig::TOLVANE_FONT_LIBS ${CMAKE_DL_LIBS})

# core/media: media facts, waveforms and frames over FFmpeg; font faces over FreeType, HarfBuzz and ICU.
find_package(Qt6 REQUIRED COMPONENTS Gui)
pkg_check_modules(TOLVANE_FFMPEG REQUIRED IMPORTED_TARGET GLOBAL libavformat libavcodec libavutil libswscale libswresample)
pkg_check_modules(TOLVANE_FONT_LIBS REQUIRED IMPORTED_TARGET freetype2 harfbuzz icu-uc)
target_link_libraries(TolvaneCore PUBLIC Qt6::Gui PRIVATE PkgConfig::TOLVANE_FFMPEG PkgConfig::TOLVANE_FONT_LIBS)

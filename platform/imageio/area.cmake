# platform/imageio: HEIC and AVIF through libheif, JPEG writing through libjpeg-turbo,
# PNG deflated through libdeflate, image metadata through exiv2.
# libheif is opened on its first call (heifondemand.cpp), not linked.
pkg_check_modules(LIBHEIF REQUIRED IMPORTED_TARGET libheif)
pkg_check_modules(EXIV2 REQUIRED IMPORTED_TARGET exiv2)
pkg_check_modules(LIBJPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(LIBDEFLATE REQUIRED IMPORTED_TARGET libdeflate)
target_include_directories(TolvanePlatform PRIVATE ${LIBHEIF_INCLUDE_DIRS})
target_compile_options(TolvanePlatform PRIVATE ${LIBHEIF_CFLAGS_OTHER})
target_compile_definitions(TolvanePlatform PRIVATE TOLVANE_HEIF_LIBRARY="libheif.so.1")
target_link_libraries(TolvanePlatform PUBLIC Qt6::Gui PRIVATE PkgConfig::EXIV2 PkgConfig::LIBJPEG PkgConfig::LIBDEFLATE ${CMAKE_DL_LIBS})

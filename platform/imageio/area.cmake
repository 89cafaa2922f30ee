# platform/imageio: HEIC and AVIF through libheif, JPEG writing through libjpeg-turbo,
# PNG deflated through libdeflate, image metadata through exiv2.
pkg_check_modules(LIBHEIF REQUIRED IMPORTED_TARGET libheif)
pkg_check_modules(EXIV2 REQUIRED IMPORTED_TARGET exiv2)
pkg_check_modules(LIBJPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(LIBDEFLATE REQUIRED IMPORTED_TARGET libdeflate)
target_link_libraries(TolvanePlatform PUBLIC Qt6::Gui PRIVATE PkgConfig::LIBHEIF PkgConfig::EXIV2 PkgConfig::LIBJPEG PkgConfig::LIBDEFLATE)

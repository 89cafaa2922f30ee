# platform/imageio: HEIC and AVIF through libheif, image metadata through exiv2.
pkg_check_modules(LIBHEIF REQUIRED IMPORTED_TARGET libheif)
pkg_check_modules(EXIV2 REQUIRED IMPORTED_TARGET exiv2)
target_link_libraries(TolvanePlatform PUBLIC Qt6::Gui PRIVATE PkgConfig::LIBHEIF PkgConfig::EXIV2)

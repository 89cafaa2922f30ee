# core/inspectors: archive listing and reading over zlib, liblzma and libzstd.
find_package(ZLIB REQUIRED)
pkg_check_modules(LIBLZMA REQUIRED IMPORTED_TARGET liblzma)
pkg_check_modules(LIBZSTD REQUIRED IMPORTED_TARGET libzstd)
target_link_libraries(TolvaneCore PRIVATE ZLIB::ZLIB PkgConfig::LIBLZMA PkgConfig::LIBZSTD)

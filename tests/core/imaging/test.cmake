# The thumbnail tests build a HEIF file of two top-level images with libheif itself.
pkg_check_modules(TEST_LIBHEIF REQUIRED IMPORTED_TARGET libheif)
target_link_libraries(core_imaging_imagethumbnail_test PRIVATE PkgConfig::TEST_LIBHEIF)

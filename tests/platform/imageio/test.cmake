# A library without libheif's functions (tests/core/media), for the loader's test.
add_dependencies(platform_imageio_heifimage_test TolvaneEmptyLibrary)
target_compile_definitions(platform_imageio_heifimage_test PRIVATE TOLVANE_EMPTY_LIBRARY="$<TARGET_FILE:TolvaneEmptyLibrary>")

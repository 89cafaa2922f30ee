# The deck benchmark deflates its generated parts with zlib.
find_package(ZLIB REQUIRED)
target_link_libraries(pptxparser_bench PRIVATE ZLIB::ZLIB)

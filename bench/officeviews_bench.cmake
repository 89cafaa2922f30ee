# The office viewer benchmark deflates its generated files with zlib.
find_package(ZLIB REQUIRED)
target_link_libraries(officeviews_bench PRIVATE ZLIB::ZLIB)

# The workbook benchmark deflates its generated parts with zlib.
find_package(ZLIB REQUIRED)
target_link_libraries(xlsxparser_bench PRIVATE ZLIB::ZLIB)

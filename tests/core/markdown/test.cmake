find_package(Qt6 REQUIRED COMPONENTS Concurrent)
find_package(ZLIB REQUIRED)
target_link_libraries(core_markdown_markdownlongpng_test PRIVATE Qt6::Concurrent ZLIB::ZLIB)
target_compile_definitions(core_markdown_markdownassetbundle_test PRIVATE TOLVANE_CORE_DIR="$<TARGET_FILE_DIR:TolvaneCore>")

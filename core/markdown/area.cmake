# core/markdown: long-PNG export and the local-image URL scheme.
find_package(ZLIB REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Concurrent)
target_link_libraries(TolvaneCore PUBLIC Qt6::Gui PRIVATE ZLIB::ZLIB Qt6::Concurrent)

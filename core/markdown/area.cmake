# core/markdown: long-PNG export and the local-image URL scheme.
find_package(ZLIB REQUIRED)
target_link_libraries(TolvaneCore PUBLIC Qt6::Gui PRIVATE ZLIB::ZLIB)

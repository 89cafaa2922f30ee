# app/pdfedit: the PDF engine's byte reader and writer, over zlib.
find_package(ZLIB REQUIRED)
target_link_libraries(BrevixApp PRIVATE ZLIB::ZLIB)

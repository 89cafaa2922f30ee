# app/pdfedit: the PDF engine's byte reader and writer, over zlib; the
# advances of standard fonts through fontconfig and FreeType.
find_package(ZLIB REQUIRED)
find_package(Freetype REQUIRED)
find_package(Fontconfig REQUIRED)
target_link_libraries(BrevixApp PRIVATE ZLIB::ZLIB Freetype::Freetype Fontconfig::Fontconfig)

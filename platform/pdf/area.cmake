# platform/pdf: the PDF engine (MuPDF, linked statically with its private libraries).
pkg_check_modules(MUPDF REQUIRED mupdf)
target_include_directories(TolvanePlatform SYSTEM PRIVATE ${MUPDF_STATIC_INCLUDE_DIRS})
target_link_directories(TolvanePlatform PRIVATE ${MUPDF_STATIC_LIBRARY_DIRS} /usr/lib)
target_link_libraries(TolvanePlatform PUBLIC Qt6::Gui)
target_link_libraries(TolvanePlatform PRIVATE ${MUPDF_STATIC_LIBRARIES} harfbuzz freetype)
# The engine stays inside the platform library: its symbols are not exported.
target_link_options(TolvanePlatform PRIVATE "LINKER:--exclude-libs,libmupdf.a:libmupdf-third.a")

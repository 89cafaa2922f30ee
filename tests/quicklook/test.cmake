# The loader's table also runs through the extension's --dump.
target_compile_definitions(quicklook_quicklookdocument_test PRIVATE BREVIX_QUICKLOOK_EXECUTABLE="$<TARGET_FILE:BrevixQuickLook>")
add_dependencies(quicklook_quicklookdocument_test BrevixQuickLook)
target_compile_definitions(quicklook_quicklookgallery_test PRIVATE GALLERY_DIR="${CMAKE_BINARY_DIR}/gallery")

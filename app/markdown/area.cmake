# app/markdown: the Markdown document view over the shared editor view, its export and rich copy.
find_package(Qt6 REQUIRED COMPONENTS WebEngineWidgets WebChannel Concurrent)
target_link_libraries(BrevixApp PUBLIC TolvanePlatformWeb Qt6::WebEngineWidgets Qt6::WebChannel Qt6::Concurrent)

# pandoc's own reference document with the export's body style (sans-serif,
# 14 pt, line height 1.6), since pandoc takes no CSS.
set(_md_reference ${CMAKE_CURRENT_BINARY_DIR}/markdown/reference.docx)
add_custom_command(OUTPUT ${_md_reference}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${_md_reference} -P ${CMAKE_CURRENT_LIST_DIR}/referencedocx.cmake
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/referencedocx.cmake
    VERBATIM)
set_source_files_properties(${_md_reference} PROPERTIES GENERATED TRUE)
qt_add_resources(BrevixApp "brevix_markdown_reference" PREFIX /tolvane/markdown BASE ${CMAKE_CURRENT_BINARY_DIR}/markdown FILES ${_md_reference})

target_compile_definitions(core_highlight_sourcehighlighter_test PRIVATE
    APP_HIGHLIGHT_QM="${CMAKE_BINARY_DIR}/app/highlight.qm"
    QUICKLOOK_HIGHLIGHT_QM="${CMAKE_BINARY_DIR}/quicklook/highlight.qm")
add_dependencies(core_highlight_sourcehighlighter_test brevix BrevixQuickLook)

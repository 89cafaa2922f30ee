target_compile_definitions(shared-views_textviews_tableeditor_test PRIVATE
    APP_TEXTVIEWS_QM="${CMAKE_BINARY_DIR}/app/textviews.qm"
    QUICKLOOK_TEXTVIEWS_QM="${CMAKE_BINARY_DIR}/quicklook/textviews.qm")
add_dependencies(shared-views_textviews_tableeditor_test brevix BrevixQuickLook)

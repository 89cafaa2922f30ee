target_compile_definitions(core_previewactions_previewactionregistry_test PRIVATE
    APP_QM="${CMAKE_BINARY_DIR}/app/files.qm"
    QUICKLOOK_QM="${CMAKE_BINARY_DIR}/quicklook/files.qm")
add_dependencies(core_previewactions_previewactionregistry_test brevix BrevixQuickLook)

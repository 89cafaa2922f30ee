target_compile_definitions(core_files_fileerror_test PRIVATE
    APP_FILEERROR_QM="${CMAKE_BINARY_DIR}/app/fileerror.qm"
    QUICKLOOK_FILEERROR_QM="${CMAKE_BINARY_DIR}/quicklook/fileerror.qm")
add_dependencies(core_files_fileerror_test brevix BrevixQuickLook)

target_compile_definitions(shared-views_data_environmentrows_test PRIVATE
    APP_ENVFILES_QM="${CMAKE_BINARY_DIR}/app/envfiles.qm"
    QUICKLOOK_ENVFILES_QM="${CMAKE_BINARY_DIR}/quicklook/envfiles.qm")
add_dependencies(shared-views_data_environmentrows_test brevix BrevixQuickLook)

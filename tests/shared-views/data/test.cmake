# shared-views/data: the node test checks its keys in both executables' tables.
target_compile_definitions(shared-views_data_structurededitnode_test PRIVATE
    APP_STRUCTURED_QM="${CMAKE_BINARY_DIR}/app/structured.qm"
    QUICKLOOK_STRUCTURED_QM="${CMAKE_BINARY_DIR}/quicklook/structured.qm")
add_dependencies(shared-views_data_structurededitnode_test brevix BrevixQuickLook)
target_compile_definitions(shared-views_data_structuredtreemodel_test PRIVATE APP_STRUCTURED_QM="${CMAKE_BINARY_DIR}/app/structured.qm")
add_dependencies(shared-views_data_structuredtreemodel_test brevix)
target_compile_definitions(shared-views_data_environmentrows_test PRIVATE
    APP_ENVFILES_QM="${CMAKE_BINARY_DIR}/app/envfiles.qm"
    QUICKLOOK_ENVFILES_QM="${CMAKE_BINARY_DIR}/quicklook/envfiles.qm")
add_dependencies(shared-views_data_environmentrows_test brevix BrevixQuickLook)

# A probe carrying the extension's manifest, to check the scope it decides.
add_executable(scope_probe_quicklook ${CMAKE_CURRENT_LIST_DIR}/scopeprobe/main.cpp)
target_link_libraries(scope_probe_quicklook PRIVATE TolvaneCore)
qt_add_resources(scope_probe_quicklook "probe_manifest" PREFIX /tolvane BASE ${PROJECT_SOURCE_DIR}/quicklook/manifest
    FILES ${PROJECT_SOURCE_DIR}/quicklook/manifest/Info.json)
target_compile_definitions(core_files_previewscope_test PRIVATE
    SCOPE_PROBE="$<TARGET_FILE:scope_probe_quicklook>"
    APP_QM="${CMAKE_BINARY_DIR}/app/files.qm"
    QUICKLOOK_QM="${CMAKE_BINARY_DIR}/quicklook/files.qm")
add_dependencies(core_files_previewscope_test scope_probe_quicklook brevix BrevixQuickLook)
target_compile_definitions(core_files_fileerror_test PRIVATE
    APP_FILEERROR_QM="${CMAKE_BINARY_DIR}/app/fileerror.qm"
    QUICKLOOK_FILEERROR_QM="${CMAKE_BINARY_DIR}/quicklook/fileerror.qm")
add_dependencies(core_files_fileerror_test brevix BrevixQuickLook)

# A probe carrying the extension's manifest, to run framework calls in the extension's scope.
add_executable(files_probe_quicklook ${CMAKE_CURRENT_LIST_DIR}/filesprobe/main.cpp)
target_link_libraries(files_probe_quicklook PRIVATE TolvaneCore)
qt_add_resources(files_probe_quicklook "files_probe_manifest" PREFIX /tolvane BASE ${PROJECT_SOURCE_DIR}/quicklook/manifest
    FILES ${PROJECT_SOURCE_DIR}/quicklook/manifest/Info.json)
foreach(_probe_user core_files_inspectioncommand_test core_files_markdownassetbundle_test)
    target_compile_definitions(${_probe_user} PRIVATE FILES_PROBE="$<TARGET_FILE:files_probe_quicklook>")
    add_dependencies(${_probe_user} files_probe_quicklook)
endforeach()
target_compile_definitions(core_files_markdownassetbundle_test PRIVATE TOLVANE_CORE_DIR="$<TARGET_FILE_DIR:TolvaneCore>")
target_compile_definitions(core_files_previewactionregistry_test PRIVATE
    APP_QM="${CMAKE_BINARY_DIR}/app/files.qm"
    QUICKLOOK_QM="${CMAKE_BINARY_DIR}/quicklook/files.qm")
add_dependencies(core_files_previewactionregistry_test brevix BrevixQuickLook)

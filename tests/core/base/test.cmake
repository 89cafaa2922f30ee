# A probe carrying the extension's manifest, to check the scope it decides.
add_executable(scope_probe_quicklook ${CMAKE_CURRENT_LIST_DIR}/scopeprobe/main.cpp)
target_link_libraries(scope_probe_quicklook PRIVATE TolvaneCore)
qt_add_resources(scope_probe_quicklook "probe_manifest" PREFIX /tolvane BASE ${PROJECT_SOURCE_DIR}/quicklook/manifest
    FILES ${PROJECT_SOURCE_DIR}/quicklook/manifest/Info.json)
target_compile_definitions(core_base_previewscope_test PRIVATE
    SCOPE_PROBE="$<TARGET_FILE:scope_probe_quicklook>"
    APP_QM="${CMAKE_BINARY_DIR}/app/files.qm"
    QUICKLOOK_QM="${CMAKE_BINARY_DIR}/quicklook/files.qm")
add_dependencies(core_base_previewscope_test scope_probe_quicklook brevix BrevixQuickLook)

# String tables in English, German and Brazilian Portuguese for the language choice.
tolvane_add_translations(core_base_localization_test ${CMAKE_CURRENT_LIST_DIR}/i18n)

# The enumeration test checks the application's raw-value enumerations too.
target_link_libraries(core_base_rawvalue_test PRIVATE BrevixApp)

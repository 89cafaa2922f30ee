# A probe carrying the extension's manifest, to check the scope it decides.
add_executable(scope_probe_quicklook ${CMAKE_CURRENT_LIST_DIR}/scopeprobe/main.cpp)
target_link_libraries(scope_probe_quicklook PRIVATE TolvaneCore)
qt_add_resources(scope_probe_quicklook "probe_manifest" PREFIX /tolvane BASE ${PROJECT_SOURCE_DIR}/quicklook/manifest
    FILES ${PROJECT_SOURCE_DIR}/quicklook/manifest/Info.json)
target_compile_definitions(core_base_previewscope_test PRIVATE SCOPE_PROBE="$<TARGET_FILE:scope_probe_quicklook>")
add_dependencies(core_base_previewscope_test scope_probe_quicklook)

# The catalogue test reads the framework's sources and both executables' compiled string tables.
target_compile_definitions(core_base_localizationcatalogue_test PRIVATE
    TOLVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    APP_QM_FILES="$<JOIN:$<TARGET_PROPERTY:BrevixMain,TOLVANE_TRANSLATIONS>,|>"
    QUICKLOOK_QM_FILES="$<JOIN:$<TARGET_PROPERTY:BrevixQuickLook,TOLVANE_TRANSLATIONS>,|>")
add_dependencies(core_base_localizationcatalogue_test brevix BrevixQuickLook)

# String tables in English, German and Brazilian Portuguese for the language choice.
tolvane_add_translations(core_base_localization_test ${CMAKE_CURRENT_LIST_DIR}/i18n)

# The enumeration test checks the application's raw-value enumerations too, and
# reads the sources to find every one.
target_link_libraries(core_base_rawvalue_test PRIVATE BrevixApp)
target_compile_definitions(core_base_rawvalue_test PRIVATE TOLVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

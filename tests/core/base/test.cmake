# A probe carrying the extension's manifest, to check the scope it decides.
add_executable(scope_probe_quicklook ${CMAKE_CURRENT_LIST_DIR}/scopeprobe/main.cpp)
target_link_libraries(scope_probe_quicklook PRIVATE TolvaneCore)
qt_add_resources(scope_probe_quicklook "probe_manifest" PREFIX /tolvane BASE ${PROJECT_SOURCE_DIR}/quicklook/manifest
    FILES ${PROJECT_SOURCE_DIR}/quicklook/manifest/Info.json)
target_compile_definitions(core_base_previewscope_test PRIVATE SCOPE_PROBE="$<TARGET_FILE:scope_probe_quicklook>")
add_dependencies(core_base_previewscope_test scope_probe_quicklook)

# The catalogue test reads the framework's sources and the string tables each
# executable loads: the framework's, the shared views' and its own, compiled
# and as sources.
set(_tables_of_both TolvaneCore TolvaneSharedViews)
foreach(_kind IN ITEMS TRANSLATIONS TRANSLATION_SOURCES)
    set(_app_${_kind})
    set(_quicklook_${_kind})
    foreach(_library IN LISTS _tables_of_both)
        list(APPEND _app_${_kind} "$<JOIN:$<TARGET_PROPERTY:${_library},TOLVANE_${_kind}>,|>")
        list(APPEND _quicklook_${_kind} "$<JOIN:$<TARGET_PROPERTY:${_library},TOLVANE_${_kind}>,|>")
    endforeach()
    list(APPEND _app_${_kind} "$<JOIN:$<TARGET_PROPERTY:BrevixMain,TOLVANE_${_kind}>,|>")
    list(APPEND _quicklook_${_kind} "$<JOIN:$<TARGET_PROPERTY:BrevixQuickLook,TOLVANE_${_kind}>,|>")
    list(JOIN _app_${_kind} "|" _app_${_kind})
    list(JOIN _quicklook_${_kind} "|" _quicklook_${_kind})
endforeach()
target_compile_definitions(core_base_localizationcatalogue_test PRIVATE
    TOLVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    APP_QM_FILES="${_app_TRANSLATIONS}"
    QUICKLOOK_QM_FILES="${_quicklook_TRANSLATIONS}"
    APP_TS_FILES="${_app_TRANSLATION_SOURCES}"
    QUICKLOOK_TS_FILES="${_quicklook_TRANSLATION_SOURCES}")
add_dependencies(core_base_localizationcatalogue_test brevix BrevixQuickLook)

# String tables in English, German and Brazilian Portuguese for the language choice.
tolvane_add_translations(core_base_localization_test ${CMAKE_CURRENT_LIST_DIR}/i18n)

# The enumeration test checks the application's raw-value enumerations too, and
# reads the sources to find every one.
target_link_libraries(core_base_rawvalue_test PRIVATE BrevixApp)
target_compile_definitions(core_base_rawvalue_test PRIVATE TOLVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

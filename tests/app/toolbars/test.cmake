# The toolbar tests show the application's texts; the presentation rows build decks with zlib.
find_package(ZLIB REQUIRED)
foreach(_test app_toolbars_readonlytoolbar_test app_toolbars_texttoolbar_test app_toolbars_previewrequests_test)
    tolvane_add_translations(${_test} ${PROJECT_SOURCE_DIR}/app/i18n)
endforeach()
target_link_libraries(app_toolbars_readonlytoolbar_test PRIVATE ZLIB::ZLIB)
tolvane_add_translations(app_toolbars_gallery_test ${PROJECT_SOURCE_DIR}/app/i18n)
target_compile_definitions(app_toolbars_gallery_test PRIVATE GALLERY_DIR="${CMAKE_BINARY_DIR}/gallery")
# The layout tests compare measured widths and formatted titles of the application's texts.
foreach(_test app_toolbars_toolbargroups_test app_toolbars_overflowmenu_test app_toolbars_previewtoolbar_test app_toolbars_mediapopovers_test)
    tolvane_add_translations(${_test} ${PROJECT_SOURCE_DIR}/app/i18n)
endforeach()
tolvane_add_translations(app_toolbars_defaultapplicationlookup_test ${PROJECT_SOURCE_DIR}/app/i18n)

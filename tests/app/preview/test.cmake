# The preview root grabs its views with the application's texts.
tolvane_add_translations(app_preview_previewrootview_test ${PROJECT_SOURCE_DIR}/app/i18n)
# The header test builds a slide deck with zlib.
find_package(ZLIB REQUIRED)
target_link_libraries(app_preview_previewheaderbar_test PRIVATE ZLIB::ZLIB)

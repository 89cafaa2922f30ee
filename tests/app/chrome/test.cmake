# The gallery and the badge's format test read the English string tables.
tolvane_add_translations(app_chrome_gallery_test ${PROJECT_SOURCE_DIR}/app/i18n)
tolvane_add_translations(app_chrome_updatebadgepill_test ${PROJECT_SOURCE_DIR}/app/i18n)
target_compile_definitions(app_chrome_gallery_test PRIVATE GALLERY_DIR="${CMAKE_BINARY_DIR}/gallery")

# The settings window's tests read the English string tables; its gallery writes PNG files to look at.
tolvane_add_translations(app_settings_settingswindow_test ${PROJECT_SOURCE_DIR}/app/i18n)
target_compile_definitions(app_settings_settingswindow_test PRIVATE GALLERY_DIR="${CMAKE_BINARY_DIR}/gallery")

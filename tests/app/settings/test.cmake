# The settings window's tests read the English string tables; its gallery writes PNG files to look at.
tolvane_add_translations(app_settings_settingswindow_test ${PROJECT_SOURCE_DIR}/app/i18n)
target_compile_definitions(app_settings_settingswindow_test PRIVATE GALLERY_DIR="${CMAKE_BINARY_DIR}/gallery")
# A probe that runs the default-application model in XDG folders the test prepares.
add_executable(settings_defaultapps_probe ${CMAKE_CURRENT_LIST_DIR}/settingsprobe/main.cpp)
set_target_properties(settings_defaultapps_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(settings_defaultapps_probe PRIVATE BrevixApp)
target_compile_definitions(app_settings_defaultappsdesktop_test PRIVATE
    SETTINGS_PROBE="$<TARGET_FILE:settings_defaultapps_probe>"
    BREVIX_DESKTOP_FILE="${PROJECT_SOURCE_DIR}/app/desktop/io.brevix.Brevix.desktop"
    BREVIX_BIN_DIR="$<TARGET_FILE_DIR:brevix>")
add_dependencies(app_settings_defaultappsdesktop_test settings_defaultapps_probe brevix)
# The Thunar card's test starts the real xfconfd on a private bus.
target_link_libraries(app_settings_thunarcard_test PRIVATE TolvaneIpcTestSupport)
tolvane_add_translations(app_settings_generalsettings_test ${PROJECT_SOURCE_DIR}/app/i18n)
target_compile_definitions(app_settings_generalsettings_test PRIVATE GALLERY_DIR="${CMAKE_BINARY_DIR}/gallery")

# The single-instance tests start the real application on a private bus.
target_link_libraries(app_shell_singleinstance_test PRIVATE TolvaneIpcTestSupport)
target_compile_definitions(app_shell_singleinstance_test PRIVATE BREVIX_EXECUTABLE="$<TARGET_FILE:brevix>")
add_dependencies(app_shell_singleinstance_test brevix)
# The window keys test builds its workbook and deck with zlib.
find_package(ZLIB REQUIRED)
target_link_libraries(app_shell_windowkeys_test PRIVATE ZLIB::ZLIB)
# The menus in each interface language read the application's own tables.
tolvane_add_translations(app_shell_menulanguages_test ${PROJECT_SOURCE_DIR}/app/i18n)

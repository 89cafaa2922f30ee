# Desktop tests run alone: their windows, focus and timing suffer from a loaded machine.
# The space-bar desktop test runs the interceptor against a real Thunar in a
# desktop of its own (tests/support/desktop-session.sh, label "desktop").
add_executable(app_quickpanel_spacebar_desktop ${CMAKE_CURRENT_LIST_DIR}/desktop/spacebardesktop.cpp)
set_target_properties(app_quickpanel_spacebar_desktop PROPERTIES AUTOMOC ON RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(app_quickpanel_spacebar_desktop PRIVATE TolvaneTestSupport TolvaneTestScreen BrevixApp TolvaneCore TolvanePlatform)
add_test(NAME app_quickpanel_spacebar_desktop
    COMMAND ${PROJECT_SOURCE_DIR}/tests/support/desktop-session.sh $<TARGET_FILE:app_quickpanel_spacebar_desktop>)
set_tests_properties(app_quickpanel_spacebar_desktop PROPERTIES LABELS desktop TIMEOUT 900 ${TOLVANE_DESKTOP_TEST_PROPERTIES_B})
target_compile_definitions(app_quickpanel_spacebar_desktop PRIVATE FAKE_PREVIEWER="$<TARGET_FILE:fake_previewer>")
add_dependencies(app_quickpanel_spacebar_desktop fake_previewer)
# The accessibility settings the desktop test starts through a desktop file of its own.
add_executable(settings_window_stub ${CMAKE_CURRENT_LIST_DIR}/desktop/settingswindowstub.cpp)
set_target_properties(settings_window_stub PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(settings_window_stub PRIVATE Qt6::Widgets)
target_compile_definitions(app_quickpanel_spacebar_desktop PRIVATE SETTINGS_WINDOW_STUB="$<TARGET_FILE:settings_window_stub>")
add_dependencies(app_quickpanel_spacebar_desktop settings_window_stub)
# The guide's card screenshots show the application's texts.
tolvane_add_translations(app_quickpanel_accessibilitypermissionguidecontroller_test ${PROJECT_SOURCE_DIR}/app/i18n)
# The hand-off cases run against a previewer on a private bus.
target_link_libraries(app_quickpanel_quickglimpanelcontroller_test PRIVATE TolvaneIpcTestSupport Qt6::DBus)

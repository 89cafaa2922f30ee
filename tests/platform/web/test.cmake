find_package(Qt6 REQUIRED COMPONENTS WebEngineWidgets)
target_link_libraries(platform_web_isolatedwebpage_test PRIVATE Qt6::WebEngineWidgets)

foreach(_test platform_web_isolatedwebpage_test platform_web_localcontentrules_test platform_web_webengineflags_test platform_web_webenginesharecontext_test
    platform_web_webviewgraphics_test)
    target_link_libraries(${_test} PRIVATE TolvanePlatformWeb)
endforeach()

# Loads a page in a process of its own, with or without the engine switches of the isolated pages.
add_executable(platform_web_hostilepageprobe ${CMAKE_CURRENT_LIST_DIR}/hostilepageprobe/main.cpp)
set_target_properties(platform_web_hostilepageprobe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(platform_web_hostilepageprobe PRIVATE TolvanePlatformWeb Qt6::WebEngineWidgets)
target_link_libraries(platform_web_networkchannels_test PRIVATE TolvanePlatformWeb)
target_compile_definitions(platform_web_networkchannels_test PRIVATE HOSTILE_PAGE_PROBE="$<TARGET_FILE:platform_web_hostilepageprobe>")
add_dependencies(platform_web_networkchannels_test platform_web_hostilepageprobe)

# A web view in a real window over Xvfb's software OpenGL (tests/support/desktop-session.sh).
add_executable(platform_web_webviewgraphics_desktop ${CMAKE_CURRENT_LIST_DIR}/webviewgraphicsdesktop.cpp)
set_target_properties(platform_web_webviewgraphics_desktop PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
find_package(Qt6 REQUIRED COMPONENTS QuickWidgets Multimedia)
target_link_libraries(platform_web_webviewgraphics_desktop PRIVATE TolvaneTestSupport TolvanePlatformWeb Qt6::WebEngineWidgets Qt6::QuickWidgets Qt6::Multimedia)
add_test(NAME platform_web_webviewgraphics_desktop COMMAND ${PROJECT_SOURCE_DIR}/tests/support/desktop-session.sh $<TARGET_FILE:platform_web_webviewgraphics_desktop>)
set_tests_properties(platform_web_webviewgraphics_desktop PROPERTIES LABELS desktop TIMEOUT 900 ${TOLVANE_DESKTOP_TEST_PROPERTIES_B})

# A probe that opens a URL with the default browser of XDG folders the test prepares.
add_executable(browser_probe ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
set_target_properties(browser_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(browser_probe PRIVATE TolvanePlatform)
target_compile_definitions(platform_gio_defaultbrowser_test PRIVATE BROWSER_PROBE="$<TARGET_FILE:browser_probe>")
add_dependencies(platform_gio_defaultbrowser_test browser_probe)

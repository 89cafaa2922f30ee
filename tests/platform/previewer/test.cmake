# A fake desktop previewer on the test's own bus, for these tests and the quick panel's desktop tests.
add_executable(fake_previewer ${CMAKE_CURRENT_LIST_DIR}/fakepreviewer/main.cpp)
set_target_properties(fake_previewer PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(fake_previewer PRIVATE Qt6::Widgets Qt6::DBus)
target_compile_definitions(platform_previewer_desktoppreviewer_test PRIVATE FAKE_PREVIEWER="$<TARGET_FILE:fake_previewer>")
add_dependencies(platform_previewer_desktoppreviewer_test fake_previewer)
target_link_libraries(platform_previewer_desktoppreviewer_test PRIVATE TolvaneIpcTestSupport Qt6::DBus)

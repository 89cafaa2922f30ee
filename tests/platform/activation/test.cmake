# A window under either policy, shown on the test's own X server.
add_executable(taskbar_peer ${CMAKE_CURRENT_LIST_DIR}/taskbarpeer/main.cpp)
set_target_properties(taskbar_peer PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(taskbar_peer PRIVATE TolvanePlatform Qt6::Widgets)
target_compile_definitions(platform_activation_activationpolicy_test PRIVATE TASKBAR_PEER="$<TARGET_FILE:taskbar_peer>")
add_dependencies(platform_activation_activationpolicy_test taskbar_peer)

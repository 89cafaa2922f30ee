# The forwarding tests run on a private bus; the launcher's test starts the real program.
target_link_libraries(app_launcher_instanceforwarding_test PRIVATE TolvaneIpcTestSupport)
target_link_libraries(app_launcher_main_test PRIVATE TolvaneIpcTestSupport)
target_compile_definitions(app_launcher_main_test PRIVATE BREVIX_EXECUTABLE="$<TARGET_FILE:brevix>")
add_dependencies(app_launcher_main_test brevix)

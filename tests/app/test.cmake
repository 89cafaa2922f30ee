# The installation test installs this build into a temporary prefix.
target_compile_definitions(app_main_test PRIVATE CMAKE_COMMAND="${CMAKE_COMMAND}" BUILD_DIR="${CMAKE_BINARY_DIR}")
add_dependencies(app_main_test brevix BrevixQuickLook TolvaneMarkdownAssets)

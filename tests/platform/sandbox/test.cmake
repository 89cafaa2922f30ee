# Runs inside the sandbox in place of a preview and prints what it can reach and do.
add_executable(sandbox_probe ${CMAKE_CURRENT_LIST_DIR}/sandboxprobe/main.cpp)
target_compile_definitions(platform_sandbox_previewsandbox_test PRIVATE SANDBOX_PROBE="$<TARGET_FILE:sandbox_probe>")
add_dependencies(platform_sandbox_previewsandbox_test sandbox_probe)

# The start-up benchmark runs the real application under its own X server.
target_compile_definitions(startup_bench PRIVATE BREVIX_EXECUTABLE="$<TARGET_FILE:brevix>")
add_dependencies(startup_bench brevix)

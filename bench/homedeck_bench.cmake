# The home deck's CPU runs the real application in a desktop of its own (Xvfb and openbox).
target_compile_definitions(homedeck_bench PRIVATE BREVIX_EXECUTABLE="$<TARGET_FILE:brevix>")
add_dependencies(homedeck_bench brevix)
target_link_libraries(homedeck_bench PRIVATE TolvaneTestSupport)

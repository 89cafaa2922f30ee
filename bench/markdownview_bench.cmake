# The Markdown view benchmark runs the real application under its own X server.
target_compile_definitions(markdownview_bench PRIVATE BREVIX_EXECUTABLE="$<TARGET_FILE:brevix>")
add_dependencies(markdownview_bench brevix)
# It reads the window's pixels from the X server itself.
target_link_libraries(markdownview_bench PRIVATE xcb)

# The first-paint benchmark runs the real application under its own X server and reads its pixels.
find_package(X11 REQUIRED)
target_link_libraries(imageviewer_bench PRIVATE X11::X11)
target_compile_definitions(imageviewer_bench PRIVATE BREVIX_EXECUTABLE="$<TARGET_FILE:brevix>")
add_dependencies(imageviewer_bench brevix)

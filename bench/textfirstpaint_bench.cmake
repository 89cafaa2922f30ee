# The first-paint benchmark runs the real application under its own X server
# and reads the screen through MIT-SHM; it presses keys through XTest.
target_compile_definitions(textfirstpaint_bench PRIVATE BREVIX_EXECUTABLE="$<TARGET_FILE:brevix>")
add_dependencies(textfirstpaint_bench brevix)
pkg_check_modules(TEXTFIRSTPAINT_X11 REQUIRED IMPORTED_TARGET x11 xext xtst)
target_link_libraries(textfirstpaint_bench PRIVATE PkgConfig::TEXTFIRSTPAINT_X11)

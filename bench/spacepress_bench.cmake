# The space press runs the real application over Thunar in a desktop of its
# own (tests/support/desktop-session.sh), reads the screen through MIT-SHM and
# presses keys through XTest.
target_compile_definitions(spacepress_bench PRIVATE BREVIX_EXECUTABLE="$<TARGET_FILE:brevix>")
add_dependencies(spacepress_bench brevix)
pkg_check_modules(SPACEPRESS_X11 REQUIRED IMPORTED_TARGET x11 xext xtst)
target_link_libraries(spacepress_bench PRIVATE PkgConfig::SPACEPRESS_X11 TolvaneTestSupport TolvanePlatform Qt6::DBus)

# platform/previewer: the desktop's file previewer over the session bus, and
# the window manager's close and activate requests (X11).
find_package(Qt6 REQUIRED COMPONENTS DBus)
target_link_libraries(TolvanePlatform PUBLIC Qt6::DBus)
find_package(PkgConfig REQUIRED)
pkg_check_modules(TOLVANE_PREVIEWER_X11 REQUIRED IMPORTED_TARGET x11)
target_link_libraries(TolvanePlatform PRIVATE PkgConfig::TOLVANE_PREVIEWER_X11)
find_package(Qt6 REQUIRED COMPONENTS Concurrent)
target_link_libraries(TolvanePlatform PRIVATE Qt6::Concurrent)

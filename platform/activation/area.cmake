# platform/activation: whether the application shows in the taskbar (X11 window states).
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
find_package(Qt6 REQUIRED COMPONENTS Gui Widgets)
target_link_libraries(TolvanePlatform PUBLIC Qt6::Gui PRIVATE Qt6::Widgets PkgConfig::XCB)

# platform/x11input: the space-bar grab and key posting on X11 (XInput 2.2, XTest).
find_package(PkgConfig REQUIRED)
pkg_check_modules(TOLVANE_X11INPUT REQUIRED IMPORTED_TARGET x11 xi xtst)
target_link_libraries(TolvanePlatform PRIVATE PkgConfig::TOLVANE_X11INPUT)

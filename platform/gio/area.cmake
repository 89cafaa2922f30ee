# platform/gio: default applications for content types, through GIO.
pkg_check_modules(GIO REQUIRED IMPORTED_TARGET GLOBAL gio-2.0 gio-unix-2.0)
target_link_libraries(TolvanePlatform PRIVATE PkgConfig::GIO)

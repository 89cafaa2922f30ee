# platform/gio: default applications for content types, through GIO.
pkg_check_modules(GIO REQUIRED IMPORTED_TARGET GLOBAL gio-2.0 gio-unix-2.0)
target_link_libraries(TolvanePlatform PRIVATE PkgConfig::GIO)
find_package(Qt6 REQUIRED COMPONENTS Concurrent)
target_link_libraries(TolvanePlatform PRIVATE Qt6::Concurrent)

# platform/atspi: reading the file manager through the accessibility bus (libatspi).
find_package(PkgConfig REQUIRED)
pkg_check_modules(TOLVANE_ATSPI REQUIRED IMPORTED_TARGET atspi-2)
target_link_libraries(TolvanePlatform PRIVATE PkgConfig::TOLVANE_ATSPI)

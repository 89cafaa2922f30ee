# The reader runs against a fake accessibility tree on the test's own bus; the tree uses the protocol's constants.
pkg_check_modules(TOLVANE_TEST_ATSPI REQUIRED IMPORTED_TARGET atspi-2)
target_link_libraries(platform_atspi_fileselectionreader_test PRIVATE TolvaneIpcTestSupport Qt6::DBus PkgConfig::TOLVANE_TEST_ATSPI)
target_link_libraries(platform_atspi_filemanageraccessibility_test PRIVATE TolvaneIpcTestSupport Qt6::DBus PkgConfig::TOLVANE_TEST_ATSPI)

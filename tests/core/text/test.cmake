# The text-source test builds binary property lists with dates of its own.
pkg_check_modules(TEXT_TEST_PLIST REQUIRED IMPORTED_TARGET libplist-2.0)
target_link_libraries(core_text_textsource_test PRIVATE PkgConfig::TEXT_TEST_PLIST)

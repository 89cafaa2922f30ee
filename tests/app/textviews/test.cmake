# The text state test builds binary property lists to edit as text.
pkg_check_modules(TEXTVIEWS_TEST_PLIST REQUIRED IMPORTED_TARGET libplist-2.0)
target_link_libraries(app_textviews_textpreviewstate_test PRIVATE PkgConfig::TEXTVIEWS_TEST_PLIST)

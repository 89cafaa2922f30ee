# core/text: text encodings, text files, logs, environment files, property-list text.
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc)
pkg_check_modules(PLIST REQUIRED IMPORTED_TARGET libplist-2.0)
target_link_libraries(TolvaneCore PRIVATE PkgConfig::ICU PkgConfig::PLIST)

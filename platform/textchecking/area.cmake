# platform/textchecking: ICU regular expressions and libphonenumber's phone-number matcher.
pkg_check_modules(TEXTCHECKING_ICU REQUIRED IMPORTED_TARGET icu-i18n icu-uc)
find_library(TEXTCHECKING_PHONENUMBER phonenumber REQUIRED)
target_link_libraries(TolvanePlatform PRIVATE PkgConfig::TEXTCHECKING_ICU ${TEXTCHECKING_PHONENUMBER})

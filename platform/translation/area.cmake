# platform/translation: language detection through CLD2, language names through
# ICU, translation through Apertium (an external process, no link).
pkg_check_modules(ICU_UC REQUIRED IMPORTED_TARGET icu-uc)
find_path(TOLVANE_CLD2_INCLUDE_DIR cld2/public/compact_lang_det.h REQUIRED)
find_library(TOLVANE_CLD2_LIBRARY cld2 REQUIRED)
target_include_directories(TolvanePlatform SYSTEM PRIVATE ${TOLVANE_CLD2_INCLUDE_DIR})
target_link_libraries(TolvanePlatform PRIVATE PkgConfig::ICU_UC ${TOLVANE_CLD2_LIBRARY})

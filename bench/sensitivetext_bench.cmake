# The sensitive-text benchmark compares with a plain ICU search loop over the same patterns.
pkg_check_modules(BENCH_ICU REQUIRED IMPORTED_TARGET icu-i18n icu-uc)
target_link_libraries(sensitivetext_bench PRIVATE PkgConfig::BENCH_ICU)

# The Markdown benchmark compares with Debian's cmark-gfm on the same input.
pkg_check_modules(BENCH_CMARK_GFM REQUIRED IMPORTED_TARGET libcmark-gfm)
find_library(BENCH_CMARK_GFM_EXTENSIONS cmark-gfm-extensions REQUIRED)
target_link_libraries(markdownrenderer_bench PRIVATE PkgConfig::BENCH_CMARK_GFM ${BENCH_CMARK_GFM_EXTENSIONS})

target_compile_definitions(fontpreview_bench PRIVATE BREVIX_CORPUS_DIR="${CMAKE_BINARY_DIR}/corpus")

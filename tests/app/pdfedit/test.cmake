# The engine's tests build zlib streams of their own and read the application's string tables.
find_package(ZLIB REQUIRED)
target_link_libraries(app_pdfedit_pdfbytedocument_test PRIVATE ZLIB::ZLIB)
target_compile_definitions(app_pdfedit_pdfbytedocument_test PRIVATE APP_QM_FILES="$<JOIN:$<TARGET_PROPERTY:BrevixMain,TOLVANE_TRANSLATIONS>,|>")
add_dependencies(app_pdfedit_pdfbytedocument_test BrevixMain)

# The writer's replay test reads the fuzz corpora.
target_compile_definitions(app_pdfedit_pdfwriter_test PRIVATE FUZZ_CORPUS_DIR="${PROJECT_SOURCE_DIR}/fuzz/corpus")

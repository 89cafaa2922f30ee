# The structured-value tests read the application's compiled strings.
target_compile_definitions(core_data_structuredvaluedecoder_test PRIVATE APP_QM="${CMAKE_BINARY_DIR}/app/data.qm")
add_dependencies(core_data_structuredvaluedecoder_test brevix)
